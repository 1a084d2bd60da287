// The Easter reckoning of both calendars: the place of a year in the 19-year lunar cycle, its
// epact, the Paschal full moon and Easter Sunday, each as days after 1 January of the year (1
// January itself is 0), so that the caller adds it to 1 January of the calendar it works in.
#pragma once

#include <cstdint>

#include "calendar/day_number.h"

namespace merido::calendar {

enum class EasterRule { kJulian, kGregorian };

struct Epact {
    int epact = 0;  // 1 ... 30
    int cycle = 0;  // 0 ... 18; the golden number is cycle + 1
};

Epact JulianEpact(std::int32_t year);
Epact GregorianEpact(std::int32_t year);

// The two exceptions of the Gregorian rule: the full moon that the lunations put on 19 April
// (epact 24), or on 18 April (epact 25) in the years 12 ... 19 of the cycle, is taken a day earlier.
bool GregorianFullMoonMovesBack(const Epact& epact);

// The February that the reckoning counts with: the Julian rule the Julian one, the Gregorian rule
// the main calendar's February as it stands on 1 January of the year.
int PaschalFebruary(std::int32_t year, EasterRule rule, const Reform& reform);

// The day after which Easter falls; counted with a February of the given length.
int PaschalFullMoon(std::int32_t year, EasterRule rule, const Reform& reform);
int PaschalFullMoonCounted(std::int32_t year, EasterRule rule, int february);

// The first Sunday strictly after the Paschal full moon.
int EasterSundayOffset(std::int32_t year, EasterRule rule, const Reform& reform);

}  // namespace merido::calendar
