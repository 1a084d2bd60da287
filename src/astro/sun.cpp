#include "astro/sun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

#include "astro/angles.h"
#include "astro/day_event.h"
#include "astro/local_time.h"
#include "astro/moon.h"
#include "astro/polynomial.h"
#include "astro/recent_results.h"
#include "base/numeric.h"
#include "data/earth_vsop87.h"

namespace merido::astro {
namespace {

double MillenniaFromJ2000(double jd) { return (jd - 2451545) / 365250; }

// The radius series counts in 1e-8 AU; this many kilometres.
constexpr double kKilometresPerRadiusUnit = 1.495979f;

// Every term of a series.
struct AllTerms {
    constexpr bool operator()(const data::VsopTerm&) const { return true; }
};

// The value of a VSOP87 variable: sum of list n times tau^n, over the terms `keep` takes.
template <std::size_t N, typename Keep = AllTerms>
double SeriesValue(const std::array<std::span<const data::VsopTerm>, N>& lists, double tau, Keep keep = {}) {
    std::array<double, N> sums{};
    for (std::size_t n = 0; n < N; ++n)
        for (const data::VsopTerm& term : lists[n])
            if (keep(term)) sums[n] += term.a * std::cos(term.b + term.c * tau);
    return Horner(tau, sums);
}

// The periodic terms of the Earth's apsides (Meeus, chapter 38): sin(a0 + a1 k) with the
// coefficient of the perihelion and of the aphelion.
struct ApsisTerm {
    double a0;
    double a1;
    double perihelion;
    double aphelion;
};
constexpr std::array<ApsisTerm, 5> kEarthApsisTerms = {{
    {328.41f, 132.788585, 1.278f, -1.352f},
    {316.13f, 584.903153, -0.055f, 0.061f},
    {346.20f, 450.380738, -0.091f, 0.062f},
    {136.95f, 659.306737, -0.056f, 0.029f},
    {249.52f, 329.653368, -0.045f, 0.031f},
}};

enum class Apsis { kPerihelion, kAphelion };

// A kept apsis: its number or mean instant, and which of the two it is.
struct ApsisKey {
    double at;
    Apsis apsis;
    bool operator==(const ApsisKey&) const = default;
};

// k is whole for a perihelion and whole + 0.5 for the aphelion after it.
double ComputeMeanApsis(double k, Apsis apsis) {
    double jde = Horner(k, {2451547.507, 365.2596358, 0.0000000158f});
    for (const ApsisTerm& term : kEarthApsisTerms)
        jde += (apsis == Apsis::kPerihelion ? term.perihelion : term.aphelion) * SinDeg(term.a0 + term.a1 * k);
    return jde;
}

// The days of half a year ask for the same perihelion and aphelion.
double MeanApsis(double k, Apsis apsis) {
    static RecentResults<ApsisKey, double> recent;
    return recent.Get(ApsisKey{k, apsis}, [&] { return ComputeMeanApsis(k, apsis); });
}

// The terms of the radius series that move with the moon, known by their rates in radians per
// millennium: the mean elongation D, l - D, D - M, D + M and D + l (l the moon's mean anomaly, M
// the sun's). Together they are the Earth's swing about the Earth-Moon barycentre, as far as the
// abridged series keeps it.
constexpr std::array<double, 5> kLunarRates = {77713.7715, 5573.143, 71430.7, 83996.85, 161000.69};

bool MovesWithTheMoon(const data::VsopTerm& term) {
    return std::any_of(kLunarRates.begin(), kLunarRates.end(), [&](double rate) { return std::abs(term.c - rate) < 0.01; });
}

// The barycentre lies this part of the moon's distance from the Earth's centre (Earth/Moon mass
// ratio 81.30056, IAU 2009).
constexpr double kBarycentreShare = 1 / 82.30056;

// The Earth's own distance from the sun. Within an hour of an apsis it differs from the extreme
// by less than a kilometre, so the small terms of the moon's swing that the abridged series
// leaves out move the extreme by up to three quarters of an hour. Here the barycentre's distance
// comes from the series without the moon's terms, and the Earth's offset from the barycentre
// along the line from the sun from the moon's full place (the sun's longitude as the caller
// gives it: a hundredth of a degree is plenty).
double EarthDistance(double jd, double sunLongitude) {
    const double barycentre = kKilometresPerRadiusUnit *
                              SeriesValue(data::kEarthRadiusSeries, MillenniaFromJ2000(jd),
                                          [](const data::VsopTerm& term) { return !MovesWithTheMoon(term); });
    // At new moon the Earth is on the barycentre's far side from the sun.
    const MoonPosition moon = MoonEclipticPosition(jd);
    return barycentre + kBarycentreShare * moon.distance * CosDeg(moon.latitude) * CosDeg(moon.longitude - sunLongitude);
}

// The instant of the extreme distance, which lies up to half a day from the mean-orbit instant
// jde: the vertex of the parabola through the distances half a day either side and at the
// middle, then again an hour either side of that vertex. The distance is smooth enough there
// that the second vertex lies within seconds of the extreme.
double ComputeRefinedApsis(double jde) {
    // The sun's longitude runs evenly across the day either side of an apsis.
    const double before = SunEclipticLongitude(jde - 0.5);
    const double after = SunEclipticLongitude(jde + 0.5);
    const auto distance = [&](double t) { return EarthDistance(t, before + (after - before) * (t - jde + 0.5)); };
    double vertex = jde;
    for (const double h : {0.5, 1.0 / 24}) {
        const double left = distance(vertex - h);
        const double middle = distance(vertex);
        const double right = distance(vertex + h);
        vertex += h * (left - right) / (2 * (left - 2 * middle + right));
    }
    return vertex;
}

// Every day within two of the apsis asks for the same refinement.
double RefinedApsis(double jde) {
    static RecentResults<double, double> recent;
    return recent.Get(jde, [&] { return ComputeRefinedApsis(jde); });
}

bool NearDay(double instant, DayNumber n, const Observer& observer) {
    if (LocalDayFarFrom(instant, n, 1, observer)) return false;
    return std::abs(LocalEventTime(instant, observer).day - n) < 2;
}

}  // namespace

double SunEclipticLongitude(double jd) {
    return SeriesValue(data::kEarthLongitudeSeries, MillenniaFromJ2000(jd)) / 1e8 / kRadiansPerDegree + 180;
}

double SunDistance(double jd) { return kKilometresPerRadiusUnit * SeriesValue(data::kEarthRadiusSeries, MillenniaFromJ2000(jd)); }

SunPosition SunEclipticPosition(double jd) {
    SunPosition p;
    p.longitude = SunEclipticLongitude(jd);
    p.latitude = -SeriesValue(data::kEarthLatitudeSeries, MillenniaFromJ2000(jd)) / 1e8 / kRadiansPerDegree;
    p.distance = SunDistance(jd);
    return p;
}

EarthApsisInstants EarthApsides(DayNumber n, const Observer& observer) {
    // The perihelion and the aphelion nearest to day n, counted in anomalistic years from the
    // perihelion of January 2000. (Counted from the calendar year, a perihelion that falls in
    // December, as it does in every Julian year and in many Gregorian ones before 1850, would
    // belong to a year whose days never see it.)
    const double years = (n - 2451547.507) / 365.2596358;
    const double perihelion = MeanApsis(base::Int(years + 0.5), Apsis::kPerihelion);
    if (NearDay(perihelion, n, observer)) return {RefinedApsis(perihelion), 0};
    const double aphelion = MeanApsis(base::Int(years) + 0.5, Apsis::kAphelion);
    if (NearDay(aphelion, n, observer)) return {0, RefinedApsis(aphelion)};
    return {perihelion, aphelion};
}

}  // namespace merido::astro
