#include "astro/moon_phases.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/polynomial.h"
#include "astro/recent_results.h"
#include "base/numeric.h"
#include "data/eclipse_terms.h"
#include "data/lunar_phase_terms.h"

namespace merido::astro {
namespace {

constexpr PhaseKind kNewMoon = PhaseKind::kNewMoon;
constexpr PhaseKind kFirstQuarter = PhaseKind::kFirstQuarter;
constexpr PhaseKind kFullMoon = PhaseKind::kFullMoon;
constexpr PhaseKind kLastQuarter = PhaseKind::kLastQuarter;

// The day numbers around the new moon of 6.1.2000 (k = 0), where the estimate changes sides.
constexpr DayNumber kLastDayBeforeEpoch = 2451548;
constexpr DayNumber kFirstDayAfterEpoch = 2451553;
constexpr DayNumber kEpochNewMoonDay = 2451550;

// The mean phase of lunation k and the elements at it, Meeus (49.1) ... (49.7).
LunarPhase MeanPhase(double k) {
    LunarPhase p;
    p.k = k;
    p.t = k / 1236.85f;
    const double t = p.t;
    p.instant = 2451550.09765 + 29.530588853 * k + t * t * Horner(t, {0.0001337f, -0.00000015f, 0.00000000073f});
    p.e = Horner(t, {1, -0.002516f, -0.0000074f});
    p.m = 2.5534f + 29.10535669 * k + t * t * Horner(t, {-0.0000218f, -0.00000011f});
    // 0.0107438 T^2 as published (the first edition; 0.0107582 in the second).
    p.mPrime = 201.5643f + 385.81693528 * k + t * t * Horner(t, {0.0107438f, 0.00001239f, -0.000000058f});
    p.f = 160.7108f + 390.67050274 * k + t * t * Horner(t, {-0.0016341f, -0.00000227f, 0.000000011f});
    p.omega = 124.7746f - 1.5637558 * k + t * t * Horner(t, {0.0020691f, 0.00000215f});
    return p;
}

double ArgumentValue(const data::PhaseArgument& a, const LunarPhase& p) {
    return a.mPrime * p.mPrime + a.m * p.m + a.f * p.f + a.omega * p.omega;
}

double EFactor(const data::PhaseArgument& a, double e) { return a.ePower == 2 ? e * e : a.ePower == 1 ? e : 1; }

// The periodic correction of the phase of that kind.
double PhaseCorrection(const LunarPhase& p) {
    double c = 0;
    if (p.kind == kNewMoon || p.kind == kFullMoon) {
        const bool newMoon = p.kind == kNewMoon;
        for (const data::SyzygyTerm& term : data::kSyzygyTerms)
            c += (newMoon ? term.newMoon : term.fullMoon) * EFactor(term.argument, p.e) * SinDeg(ArgumentValue(term.argument, p));
    } else if (p.kind == kFirstQuarter || p.kind == kLastQuarter) {
        for (const data::QuarterTerm& term : data::kQuarterTerms)
            c += term.coefficient * EFactor(term.argument, p.e) * SinDeg(ArgumentValue(term.argument, p));
        double w = 0;
        for (const data::QuarterTerm& term : data::kQuarterCosineTerms)
            w += term.coefficient * EFactor(term.argument, p.e) * CosDeg(ArgumentValue(term.argument, p));
        c += p.kind == kFirstQuarter ? w : -w;
    }
    for (const data::PlanetaryTerm& term : data::kPlanetaryPhaseTerms)
        c += term.coefficient * SinDeg(term.a0 + term.a1 * p.k + term.a2 * p.t * p.t);
    return c;
}

// The angles of the eclipse terms at a phase: F1 is the argument of latitude corrected by the
// node, A1 the first planetary argument.
struct EclipseAngles {
    double mPrime, m, f, omega, a1, e;
};

EclipseAngles EclipseAnglesOf(const LunarPhase& p) {
    const double f1 = p.f - 0.02665f * SinDeg(p.omega);
    const double a1 = 299.77f + 0.107408f * p.k - 0.009173f * p.t * p.t;
    return {p.mPrime, p.m, f1, p.omega, a1, p.e};
}

double EclipseTermValue(const data::EclipseArgument& a, double coefficient, const EclipseAngles& x, double (*wave)(double)) {
    const double argument = a.mPrime * x.mPrime + a.m * x.m + a.f * x.f + a.omega * x.omega + a.a1 * x.a1;
    return coefficient * (a.ePower == 1 ? x.e : 1) * wave(argument);
}

// The terms summed in the book's order, so that the result is the same to the last bit as the
// expression written out.
template <std::size_t N>
double EclipseSeries(const std::array<data::EclipseTerm, N>& terms, const EclipseAngles& x, double (*wave)(double)) {
    double sum = 0;
    for (const data::EclipseTerm& term : terms) sum += EclipseTermValue(term.argument, term.coefficient, x, wave);
    return sum;
}

struct PhaseChoice {
    double k;
    PhaseKind kind;
};

// The quarter step after (positive lunations) or before (negative ones) the estimate k with
// its signed fraction f; the kind is kNone when f lies on the side that chooses nothing.
PhaseChoice ChoosePhase(DayNumber n, double k, double f, double epochEstimate) {
    const double whole = base::Int(k);
    if (n >= kFirstDayAfterEpoch) {
        if (f <= 0) return {k, PhaseKind::kNone};
        if (f <= 0.25) return {whole + 0.25, kFirstQuarter};
        if (f <= 0.5) return {whole + 0.5, kFullMoon};
        if (f <= 0.75) return {whole + 0.75, kLastQuarter};
        return {whole + 1, kNewMoon};
    }
    if (n > kLastDayBeforeEpoch) return {base::Int(epochEstimate), kNewMoon};
    if (f > 0) return {k, PhaseKind::kNone};
    if (f <= -0.75) return {whole, kNewMoon};
    if (f <= -0.5) return {whole + 0.25, kFirstQuarter};
    if (f <= -0.25) return {whole + 0.5, kFullMoon};
    return {whole + 0.75, kLastQuarter};
}

LunarPhase ComputePhase(const PhaseChoice& choice, bool eclipses) {
    LunarPhase phase = MeanPhase(choice.k);
    phase.kind = choice.kind;
    phase.instant += PhaseCorrection(phase);
    if (eclipses) EclipseCheck(phase);
    return phase;
}

// The days of a quarter of a lunation choose the same phase.
LunarPhase PhaseOf(const PhaseChoice& choice, bool eclipses) {
    struct Key {
        double k;
        PhaseKind kind;
        bool eclipses;
        bool operator==(const Key&) const = default;
    };
    static RecentResults<Key, LunarPhase> recent;
    return recent.Get(Key{choice.k, choice.kind, eclipses}, [&] { return ComputePhase(choice, eclipses); });
}

}  // namespace

bool IsEclipse(PhaseKind kind) { return kind >= PhaseKind::kSolarEclipsePartial; }

LunarPhase LunarPhaseForDay(DayNumber n, bool newMoonSwitch, bool eclipses, const calendar::Reform& reform) {
    // The lunation estimate from the day's place in its Julian year, pushed some days forward.
    const calendar::CalendarDate date = calendar::DayNumberToJulianDate(n);
    const double yearLength = calendar::FebruaryLength(date, reform) + 337;
    const std::int32_t year = calendar::AstronomicalYear(date.year);
    const double yearStart = static_cast<double>(calendar::JulianDateToDayNumber(1, 1, date.year)) - (year > 1999 ? 6 : 10);
    auto estimate = [&](double day) { return 12.3685f * ((day - yearStart) / yearLength + year - 2000); };
    const double k = estimate(n);
    double f = k - base::Fix(k);
    if (newMoonSwitch) f = f > 0 ? 0.8f : -0.75f;
    return PhaseOf(ChoosePhase(n, k, f, estimate(kEpochNewMoonDay)), eclipses);
}

void EclipseCheck(LunarPhase& p) {
    if (p.kind == kFirstQuarter || p.kind == kLastQuarter) return;
    if (std::fabs(SinDeg(p.f)) > 0.36f) return;  // the moon is too far from the node
    const bool solar = p.kind == kNewMoon;
    const EclipseAngles angles = EclipseAnglesOf(p);
    // Meeus, chapter 54: gamma, the least distance of the shadow axis from the Earth's centre in
    // Earth radii, and u, the radius of the umbral cone in the fundamental plane.
    const double pp = EclipseSeries(data::kEclipsePTerms, angles, SinDeg);
    const double q = EclipseSeries(data::kEclipseQTerms, angles, CosDeg);
    const double gamma = (pp * CosDeg(angles.f) + q * SinDeg(angles.f)) * (1 - 0.0048f * std::fabs(CosDeg(angles.f)));
    const double u = EclipseSeries(data::kEclipseUTerms, angles, CosDeg);

    if (solar) {
        if (std::fabs(gamma) > 1.5433f + u) return;
        // 0 partial, 1 annular, 2 total; the central and non-central umbral cases alike.
        int kind = 0;
        if (std::fabs(gamma) <= 0.9972f || std::fabs(gamma) < std::fabs(u) + 0.9972f) kind = 1;
        if (kind == 1) {
            if (u < 0) kind = 2;
            // An annular-total eclipse north of the Earth's centre is named total.
            if (gamma > 0 && u >= 0 && u <= 0.0047f && gamma * gamma < 1 && u < 0.00464f * std::sqrt(1 - gamma * gamma)) kind = 2;
        }
        p.kind = kind == 0   ? PhaseKind::kSolarEclipsePartial
                 : kind == 1 ? PhaseKind::kSolarEclipseAnnular
                             : PhaseKind::kSolarEclipseTotal;
    } else {
        if ((1.0248f - u - std::fabs(gamma)) / 0.545f < 0) return;  // no umbral magnitude
        const double totality = 0.4678f - u;
        p.kind = totality * totality - gamma * gamma > 0 ? PhaseKind::kLunarEclipseTotal : PhaseKind::kLunarEclipsePartial;
    }

    // The instant of greatest eclipse from the mean phase. The moon's anomaly term has the sign
    // of the phase's own (-0.4072 sin M' at new moon): with + the instant would lie up to 20
    // hours off, often on another day.
    double instant = MeanPhase(p.k).instant;
    for (const data::EclipseInstantTerm& term : data::kEclipseInstantTerms)
        instant += EclipseTermValue(term.argument, solar ? term.solar : term.lunar, angles, SinDeg);
    p.instant = instant;
}
}  // namespace merido::astro
