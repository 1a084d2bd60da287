#include "calendar/easter.h"

#include "base/numeric.h"

namespace merido::calendar {

using base::FloorDiv;
using base::FloorMod;

namespace {

int LunarCycleIndex(std::int32_t year) { return static_cast<int>(FloorMod(AstronomicalYear(year), 19)); }

}  // namespace

Epact JulianEpact(std::int32_t year) {
    const int g = LunarCycleIndex(year);
    int e = (8 + 11 * g) % 30;
    if (e <= 0) e += 30;
    return {e, g};
}

Epact GregorianEpact(std::int32_t year) {
    const std::int64_t shift = year < 1 ? 1 : 0;
    std::int64_t e = 1;
    // Solar correction: three leap days dropped in every 400 years from 1700 on.
    std::int64_t t = year - 1600 + shift;
    e = e - FloorDiv(t, 100) + FloorDiv(t, 400);
    // Lunar correction: eight days in every 2500 years, one every 300 years seven times, the
    // eighth after 400 (1800, 2100, ..., 3900, then 4300).
    t = year - 1800 + shift;
    const std::int64_t q = t / 2500;
    e += 8 * q;
    const std::int64_t r = t - 2500 * q;
    e += r < 2100 ? (r + 300) / 300 : 8;
    const int g = LunarCycleIndex(year);
    e = (e + 11 * g) % 30 + shift;
    if (e <= 0) e += 30;
    return {static_cast<int>(e), g};
}

bool GregorianFullMoonMovesBack(const Epact& epact) {
    // 43 - e and the lunations reach 19 April (F + 80) only from epact 24, 18 April only from 25.
    return epact.epact == 24 || (epact.epact == 25 && epact.cycle > 10);
}

int PaschalFebruary(std::int32_t year, EasterRule rule, const Reform& reform) {
    if (rule == EasterRule::kGregorian) return FebruaryLength({1, 1, year}, reform);
    return MonthLength(2, IsJulianLeapYear(year));
}

int PaschalFullMoon(std::int32_t year, EasterRule rule, const Reform& reform) {
    return PaschalFullMoonCounted(year, rule, PaschalFebruary(year, rule, reform));
}

int PaschalFullMoonCounted(std::int32_t year, EasterRule rule, int february) {
    const Epact epact = rule == EasterRule::kJulian ? JulianEpact(year) : GregorianEpact(year);
    // A full moon of January by the epact, then lunations of 30 and 29 days until the first full
    // moon on or after 21 March (F + 51 days after 1 January).
    int p = 43 - epact.epact + (february == 29 ? 1 : 0);
    for (int s = 30; p < february + 51; s = 59 - s) p += s;
    if (rule == EasterRule::kGregorian && GregorianFullMoonMovesBack(epact)) --p;
    return p;
}

int EasterSundayOffset(std::int32_t year, EasterRule rule, const Reform& reform) {
    const int p = PaschalFullMoon(year, rule, reform);
    const std::int64_t newYear = rule == EasterRule::kJulian ? JulianDateToDayNumber(1, 1, year)
                                                             : GregorianDateToDayNumber(1, 1, year);
    const int w = WeekdayOf(static_cast<DayNumber>(newYear + p));
    return p + 7 - (w == 7 ? 0 : w);
}

}  // namespace merido::calendar
