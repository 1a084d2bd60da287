// What the Persian and the French calendar share: years that begin on a day fixed by an
// equinox, counted from the proleptic Gregorian year of that equinox.
#pragma once

#include <cstdint>

#include "base/numeric.h"
#include "calendar/day_number.h"

namespace merido::calendar {

// Day n as the day of its equinox year: the calendar's year (astronomical count, year 0 before
// 1) and the day of the year (1 = new year's day). dayBeforeNewYear(m) gives the day before the
// new year of the equinox in m's Gregorian year; the calendar's year 1 begins in the Gregorian
// year firstGregorianYear.
//
// The year is counted from the Gregorian year of the new year that begins it, so that it
// changes exactly on the new year's day. (A count by the mean year of 365.2421875 days drifts
// from the equinox days by up to four days over the range and would give the first days of many
// years the number of the year before.)
struct EquinoxYearDay {
    std::int32_t year = 0;
    int day = 0;
};

template <typename DayBeforeNewYear>
EquinoxYearDay FindEquinoxYearDay(DayNumber n, DayBeforeNewYear dayBeforeNewYear, std::int32_t firstGregorianYear) {
    std::int32_t gregorianYear = AstronomicalYear(DayNumberToGregorianDate(n).year);
    DayNumber k = dayBeforeNewYear(n);
    if (n <= k) {  // before this Gregorian year's new year: the year began in the one before
        k = dayBeforeNewYear(n - 365);
        --gregorianYear;
    }
    return {gregorianYear - firstGregorianYear + 1, n - k};
}

// The day before the new year of a typed year (year 0 is read as -1). The mean year of
// 365.2421875 days from the calendar's epoch (its 1.1.1) gives a day within a few days of that
// new year, which fixes the Gregorian year of its equinox. A typed year far beyond the range of
// day numbers keeps that estimate, which is enough to tell that the date lies outside the range
// (and keeps the equinox arithmetic within its integer types).
template <typename DayBeforeNewYear>
std::int64_t DayBeforeTypedNewYear(std::int32_t year, DayNumber epoch, DayBeforeNewYear dayBeforeNewYear) {
    std::int64_t a = base::RoundToInt64(365.2421875 * year + epoch);
    if (a > epoch - 365) a -= 365;  // counted from 1.1.1, a positive year comes out a year late
    if (a < -1000 || a > kMaxDayNumber + 1000) return a;
    return dayBeforeNewYear(static_cast<DayNumber>(a));
}

}  // namespace merido::calendar
