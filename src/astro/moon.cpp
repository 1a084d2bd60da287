#include "astro/moon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "astro/angles.h"
#include "astro/day_event.h"
#include "astro/polynomial.h"
#include "astro/recent_results.h"
#include "base/numeric.h"
#include "data/moon_apsis_terms.h"
#include "data/moon_declination_terms.h"
#include "data/moon_terms.h"

namespace merido::astro {

namespace {

// The moon's fundamental arguments in degrees: mean elongation D, the sun's mean anomaly M, the
// moon's mean anomaly M' and its argument of latitude F.
struct Arguments {
    double d = 0, m = 0, mp = 0, f = 0;
};

double TermArgument(int d, int m, int mp, int f, const Arguments& a) { return d * a.d + m * a.m + mp * a.mp + f * a.f; }

// Terms with the sun's anomaly shrink with the eccentricity of the Earth's orbit: E^|m|.
double EccentricityFactor(int m, double e) {
    switch (std::abs(m)) {
        case 0: return 1;
        case 1: return e;
        default: return e * e;
    }
}

// The year of the day, the days since the start of that year and the year's length in a form
// the mean-element estimates count with: February as the main calendar has it on that date.
struct YearPlace {
    double year = 0;       // astronomical: -1 counts as 0
    double dayOfYear = 0;  // days after the given first day
    double yearLength = 0;
};

YearPlace PlaceInYear(DayNumber n, calendar::CalendarDate date, std::int64_t firstDay, const calendar::Reform& reform) {
    YearPlace p;
    p.yearLength = calendar::FebruaryLength(date, reform) + 337;
    p.dayOfYear = static_cast<double>(n - firstDay);
    p.year = date.year < 0 ? date.year + 1 : date.year;
    return p;
}

double ApsisCorrection(const data::MoonApsisTerm* terms, int count, const Arguments& a, double t) {
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        const data::MoonApsisTerm& term = terms[i];
        sum += (term.c + term.cT * t) * SinDeg(TermArgument(term.d, term.m, 0, term.f, a));
    }
    return sum;
}

// The instant of the apsis of number k (a whole k is a perigee, a half one an apogee).
double ComputeApsisInstant(double k, const data::MoonApsisTerm* terms, int count) {
    double t = k / 1325.55f;  // Meeus (50.3)
    Arguments a;
    a.d = 171.9179f + 335.9106046 * k + Horner(t, {0, 0, -0.010025f, -0.00001156f, 0.000000055f});
    a.m = 347.3477f + 27.1577721 * k + Horner(t, {0, 0, -0.0008323f, -0.000001f});
    a.f = 316.6109f + 364.5287911 * k + Horner(t, {0, 0, -0.0125131f, -0.0000148f});
    double jde = 2451534.6698 + 27.55454988 * k + Horner(t, {0, 0, -0.0006886f, -0.000001098f, 0.0000000052f});  // (50.1)
    return jde + ApsisCorrection(terms, count, a, t);
}

// The days of a month ask for the same apogee and perigee.
double ApsisInstant(double k, const data::MoonApsisTerm* terms, int count) {
    struct Key {
        double k;
        const data::MoonApsisTerm* terms;
        bool operator==(const Key&) const = default;
    };
    static RecentResults<Key, double> recent;
    return recent.Get(Key{k, terms}, [&] { return ComputeApsisInstant(k, terms, count); });
}

double DeclinationSum(const data::MoonDeclinationTerm* terms, int count, bool north, const Arguments& a, double e) {
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        const data::MoonDeclinationTerm& term = terms[i];
        double x = TermArgument(term.d, term.m, term.mp, term.f, a);
        double c = north ? term.north : term.south;
        sum += c * EccentricityFactor(term.m, e) * (term.cosine ? CosDeg(x) : SinDeg(x));
    }
    return sum;
}

// Cycle k of the extremes as estimated from the day's place in its Julian year (whatever the
// reform, which only gives that year's February).
std::int32_t DeclinationCycle(DayNumber n, const calendar::Reform& reform) {
    calendar::CalendarDate date = calendar::DayNumberToJulianDate(n);
    YearPlace p = PlaceInYear(n, date, calendar::JulianDateToDayNumber(1, 1, date.year), reform);
    std::int32_t k = base::RoundToInt32(base::Fix(13.3686f * (p.dayOfYear / p.yearLength + p.year - 2000.03f)));
    if (n > 2451576) ++k;  // after 1 February 2000
    return k;
}

struct CycleStart {
    double d, m, mp, f, jd;
};
CycleStart StartOf(bool north) {
    return north ? CycleStart{152.2029f, 14.8591f, 4.6881f, 325.8867f, 2451562.5897}
                 : CycleStart{345.6676f, 1.3951f, 186.21f, 145.1633f, 2451548.9289};
}

double CycleCenturies(std::int32_t k) { return static_cast<double>(k) / 1336.86f; }

// The extreme's instant without the periodic terms.
double MeanExtremeInstant(std::int32_t k, bool north) {
    const double t = CycleCenturies(k);
    return StartOf(north).jd + 27.321582241 * k + Horner(t, {0, 0, 0.000100695f, -0.000000141f});
}

// How far the periodic terms move the instant at the most, with the eccentricity of cycle k.
double MostTimeCorrection(std::int32_t k, bool north) {
    static const auto sums = [] {
        std::array<double, 2> s{};
        for (int i = 0; i < data::kMoonExtremeTimeTermCount; ++i) {
            s[0] += std::fabs(data::kMoonExtremeTimeTerms[i].south);
            s[1] += std::fabs(data::kMoonExtremeTimeTerms[i].north);
        }
        return s;
    }();
    const double e = Horner(CycleCenturies(k), {1, -0.002516f, -0.0000074f});
    return sums[north ? 1 : 0] * std::max(1.0, e * e);
}

DeclinationExtreme ComputeDeclinationExtreme(std::int32_t k, bool north) {
    double t = CycleCenturies(k);
    const CycleStart s = StartOf(north);
    Arguments a;
    a.d = s.d + 333.0705546 * k + Horner(t, {0, 0, -0.0004025f, 0.00000011f});
    a.m = s.m + 26.9281592 * k + Horner(t, {0, 0, -0.0000544f, -0.0000001f});
    a.mp = s.mp + 356.9562795 * k + Horner(t, {0, 0, 0.0103126f, 0.00001251f});
    a.f = s.f + 1.4467806 * k + Horner(t, {0, 0, -0.0020708f, -0.00000215f});
    double e = Horner(t, {1, -0.002516f, -0.0000074f});

    DeclinationExtreme x;
    x.instant = MeanExtremeInstant(k, north) +
                DeclinationSum(data::kMoonExtremeTimeTerms, data::kMoonExtremeTimeTermCount, north, a, e);
    x.declination = Horner(t, {23.6961f, -0.013004f}) +
                    DeclinationSum(data::kMoonExtremeDeclinationTerms, data::kMoonExtremeDeclinationTermCount, north, a, e);
    return x;
}

// A page looks at up to six extremes for each of its days, of only a few cycles.
DeclinationExtreme DeclinationExtremeOfCycle(std::int32_t k, bool north) {
    struct Key {
        std::int32_t k;
        bool north;
        bool operator==(const Key&) const = default;
    };
    static RecentResults<Key, DeclinationExtreme, 8> recent;
    return recent.Get(Key{k, north}, [&] { return ComputeDeclinationExtreme(k, north); });
}

}  // namespace

MoonSums MoonPeriodicSums(double d, double m, double mp, double f, double e) {
    const Arguments a{d, m, mp, f};
    MoonSums sums;
    for (const data::MoonLongitudeDistanceTerm& term : data::kMoonLongitudeDistanceTerms) {
        double x = TermArgument(term.d, term.m, term.mp, term.f, a);
        double factor = EccentricityFactor(term.m, e);
        sums.sumL += term.sumL * factor * SinDeg(x);
        sums.sumR += term.sumR * factor * CosDeg(x);
    }
    for (const data::MoonLatitudeTerm& term : data::kMoonLatitudeTerms) {
        sums.sumB += term.sumB * EccentricityFactor(term.m, e) * SinDeg(TermArgument(term.d, term.m, term.mp, term.f, a));
    }
    return sums;
}

MoonPosition MoonEclipticPosition(double jd) {
    double t = (jd - 2451545) / 36525;                                                                  // Meeus (22.1)
    double lp = Horner(t, {218.3164591, 481267.88134236, -0.0013268f, 1.0 / 538841, -1.0 / 65194000});  // (47.1)
    double d = Horner(t, {297.8502042, 445267.11151686, -0.00163f, 1.0 / 545868, -1.0 / 113065000});    // (47.2)
    double m = Horner(t, {357.5291092, 35999.0502909, -0.0001536f, 1.0 / 24490000});                    // (47.3)
    double mp = Horner(t, {134.9634114, 477198.8676313, 0.008997f, 1.0 / 69699, -1.0 / 14712000});      // (47.4)
    double f = Horner(t, {93.2720993, 483202.0175273, -0.0034029f, -1.0 / 3526000, 1.0 / 863310000});   // (47.5)
    double a1 = 119.75f + 131.849f * t;                                                                 // Venus
    double a2 = 53.09f + 479264.29 * t;                                                                 // Jupiter
    double a3 = 313.45f + 481266.484 * t;
    double e = Horner(t, {1, -0.002516f, -0.0000074f});  // (47.6)

    MoonSums s = MoonPeriodicSums(d, m, mp, f, e);
    s.sumL += 3958 * SinDeg(a1) + 1962 * SinDeg(lp - f) + 318 * SinDeg(a2);
    s.sumB += -2235 * SinDeg(lp) + 382 * SinDeg(a3) + 175 * SinDeg(a1 - f) + 175 * SinDeg(a1 + f) + 127 * SinDeg(lp - mp) -
              115 * SinDeg(lp + mp);

    MoonPosition p;
    p.longitude = Normalize360(lp + s.sumL / 1000000 + 0.00461f);
    p.latitude = Normalize360(s.sumB / 1000000);
    p.distance = 385000.56 + s.sumR / 1000;
    return p;
}

MoonApsisInstants MoonApsides(DayNumber n, const calendar::Reform& reform) {
    calendar::CalendarDate date = calendar::DateFromDayNumber(n, reform);
    std::int64_t firstDay = calendar::DayNumberFromDate(1, 1, date.year, reform);
    YearPlace p = PlaceInYear(n, date, firstDay, reform);
    MoonApsisInstants result;
    // Meeus (50.2): k counts the apsides from that of December 1999.
    double apogeeK = base::Int(13.2555f * (p.dayOfYear / p.yearLength + p.year - 1999.97f)) + 0.5;
    result.apogee = ApsisInstant(apogeeK, data::kMoonApogeeTerms, data::kMoonApogeeTermCount);
    // The perigee counts the days from ten days after 1 January up to 1999 and from six days
    // before it later on.
    double shift = p.year > 1999 ? 6 : -10;
    double perigeeK = base::Fix(13.2555f * ((p.dayOfYear + shift) / p.yearLength + p.year - 1999.97f));
    result.perigee = ApsisInstant(perigeeK, data::kMoonPerigeeTerms, data::kMoonPerigeeTermCount);
    return result;
}

DeclinationExtreme MoonDeclinationExtreme(DayNumber n, int selector, const calendar::Reform& reform) {
    return DeclinationExtremeOfCycle(DeclinationCycle(n, reform), selector == 1);
}

std::optional<DeclinationOnDay> MoonDeclinationOnDay(DayNumber n, const Observer& observer) {
    const std::int32_t k = DeclinationCycle(n, observer.Reform);
    struct Candidate {
        std::int32_t k;
        bool north;
    };
    for (Candidate c : {Candidate{k, true}, Candidate{k, false}, Candidate{k + 1, false}, Candidate{k - 1, false},
                        Candidate{k + 1, true}, Candidate{k - 1, true}}) {
        // An extreme whose periodic terms cannot bring it near the day is not worked out.
        if (LocalDayFarFrom(MeanExtremeInstant(c.k, c.north), n, MostTimeCorrection(c.k, c.north), observer)) continue;
        const DeclinationExtreme x = DeclinationExtremeOfCycle(c.k, c.north);
        if (std::optional<LocalTime> t = LocalTimeOnDay(x.instant, n, observer)) return DeclinationOnDay{x, c.north, *t};
    }
    return std::nullopt;
}

}  // namespace merido::astro
