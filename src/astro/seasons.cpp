#include "astro/seasons.h"

#include "astro/angles.h"
#include "astro/polynomial.h"
#include "astro/recent_results.h"
#include "data/equinox_terms.h"

namespace merido::astro {
namespace {

// The first day that uses the polynomials of the years from 1000 on is the day after
// 1.1.1000 Julian, not the first of a Gregorian year.
constexpr DayNumber kLastDayBefore1000 = 2086307;

}  // namespace

namespace {

Season ComputeSeason(std::size_t row, double year, bool after1000) {
    const data::EquinoxPolynomial& p = after1000 ? data::kEquinoxesAfter1000[row] : data::kEquinoxesBefore1000[row];
    const double y = after1000 ? (year - 2000) / 1000 : year / 1000;
    const double jde0 = Horner(y, {p.c0, p.c1, p.c2, p.c3, p.c4});  // Meeus, tables 27.A and 27.B
    const double t = (jde0 - 2451545) / 36525;
    const double w = 35999.373 * t - 2.47f;
    const double dLambda = 1 + 0.0334f * CosDeg(w) + 0.0007f * CosDeg(2 * w);
    double s = 0;
    for (const data::EquinoxTerm& term : data::kEquinoxPeriodicTerms) s += term.a * CosDeg(term.b + term.c * t);
    return {jde0 + 0.00001f * s / dLambda, static_cast<SeasonKind>(row + 1)};
}

}  // namespace

Season SeasonStart(DayNumber n, int selector) {
    const calendar::CalendarDate date = calendar::DayNumberToGregorianDate(n);
    const int month = selector != 0 ? selector : date.month;
    if (month != 3 && month != 6 && month != 9 && month != 12) return {};
    const std::size_t row = static_cast<std::size_t>(month / 3 - 1);
    const double year = calendar::AstronomicalYear(date.year);
    const bool after1000 = n > kLastDayBefore1000;
    // The days of a month, and the French and Persian years, ask for the same season.
    struct Key {
        std::size_t row;
        double year;
        bool after1000;
        bool operator==(const Key&) const = default;
    };
    static RecentResults<Key, Season> recent;
    return recent.Get(Key{row, year, after1000}, [&] { return ComputeSeason(row, year, after1000); });
}

}  // namespace merido::astro
