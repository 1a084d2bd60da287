#include "astro/sun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

#include "astro/angles.h"
#include "astro/day_event.h"
#include "astro/local_time.h"
#include "astro/polynomial.h"
#include "astro/recent_results.h"
#include "astro/turn.h"
#include "base/numeric.h"
#include "data/earth_vsop87.h"

namespace merido::astro {
namespace {

double MillenniaFromJ2000(double jd) { return (jd - 2451545) / 365250; }

// The radius series counts in 1e-8 AU; this many kilometres.
constexpr double kKilometresPerRadiusUnit = 1.495979f;

// The value of a VSOP87 variable: sum of list n times tau^n.
template <std::size_t N>
double SeriesValue(const std::array<std::span<const data::VsopTerm>, N>& lists, double tau) {
    std::array<double, N> sums{};
    for (std::size_t n = 0; n < N; ++n)
        for (const data::VsopTerm& term : lists[n]) sums[n] += term.a * std::cos(term.b + term.c * tau);
    return Horner(tau, sums);
}

// The same at each of a row of instants close together, in order (at most kMostDistances):
// each term's cosine turned on from one instant to the next instead of worked out anew.
template <std::size_t N>
void SeriesValues(const std::array<std::span<const data::VsopTerm>, N>& lists, std::span<const double> taus,
                  std::span<double> values) {
    std::array<std::array<double, N>, kMostDistances> sums{};
    const std::size_t count = std::min({taus.size(), values.size(), kMostDistances});
    for (std::size_t n = 0; n < N; ++n) {
        for (const data::VsopTerm& term : lists[n]) {
            Argument angle;
            for (std::size_t i = 0; i < count; ++i) {
                angle = Follow(i > 0 ? &angle : nullptr, term.b + term.c * taus[i]);
                sums[i][n] += term.a * angle.turn.cos;
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) values[i] = Horner(taus[i], sums[i]);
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

// The instant of least (perihelion) or greatest (aphelion) distance on a grid of 15 minutes
// within 4 hours of the mean-orbit instant.
double ComputeRefinedApsis(double jde, Apsis apsis) {
    const double first = jde - 0.1667f;
    const double last = jde + 0.1667f;
    const double step = 0.0104f;
    // The grid's sun distances at once (33 instants).
    std::array<double, kMostDistances> instants{};
    std::size_t count = 0;
    while (count < instants.size() && first + static_cast<double>(count) * step <= last) {
        instants[count] = first + static_cast<double>(count) * step;
        ++count;
    }
    std::array<double, kMostDistances> distances{};
    SunDistances(std::span<const double>(instants.data(), count), distances);
    double best = jde;
    double extreme = apsis == Apsis::kPerihelion ? SunDistance(jde) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = instants[i];
        const double r = distances[i];
        if (apsis == Apsis::kPerihelion ? r < extreme : r > extreme) {
            extreme = r;
            best = t;
        }
    }
    return best;
}

// Every day within two of the apsis asks for the same refinement.
double RefinedApsis(double jde, Apsis apsis) {
    static RecentResults<ApsisKey, double> recent;
    return recent.Get(ApsisKey{jde, apsis}, [&] { return ComputeRefinedApsis(jde, apsis); });
}

bool NearDay(double instant, DayNumber n, const Observer& observer) {
    if (LocalDayFarFrom(instant, n, 1, observer)) return false;
    return std::abs(LocalEventTime(instant, observer).day - n) < 2;
}

}  // namespace

double SunEclipticLongitude(double jd) {
    return SeriesValue(data::kEarthLongitudeSeries, MillenniaFromJ2000(jd)) / 1e8 / kRadiansPerDegree + 180;
}

double SunDistance(double jd) {
    return kKilometresPerRadiusUnit * SeriesValue(data::kEarthRadiusSeries, MillenniaFromJ2000(jd));
}

void SunDistances(std::span<const double> jds, std::span<double> distances) {
    std::array<double, kMostDistances> taus{};
    const std::size_t count = std::min({jds.size(), distances.size(), kMostDistances});
    for (std::size_t i = 0; i < count; ++i) taus[i] = MillenniaFromJ2000(jds[i]);
    SeriesValues(data::kEarthRadiusSeries, std::span<const double>(taus.data(), count), distances);
    for (std::size_t i = 0; i < count; ++i) distances[i] *= kKilometresPerRadiusUnit;
}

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
    if (NearDay(perihelion, n, observer)) return {RefinedApsis(perihelion, Apsis::kPerihelion), 0};
    const double aphelion = MeanApsis(base::Int(years) + 0.5, Apsis::kAphelion);
    if (NearDay(aphelion, n, observer)) return {0, RefinedApsis(aphelion, Apsis::kAphelion)};
    return {perihelion, aphelion};
}

}  // namespace merido::astro
