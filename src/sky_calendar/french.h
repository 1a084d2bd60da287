// The French Revolutionary calendar, carried over the whole range of day numbers: the year
// begins on the day of the September equinox in Paris mean time; twelve months of 30 days and
// five or six complementary days as month 13.
#pragma once

#include <cstdint>
#include <string_view>

#include "calendar/day_number.h"

namespace merido::calendar {

// The day before the equinox day (Paris mean time) of the September equinox of the proleptic
// Gregorian year of day n.
DayNumber DayBeforeFrenchNewYear(DayNumber n);

CalendarDate DayNumberToFrenchDate(DayNumber n);
// Checks nothing: 6.13. of a year with five complementary days is the next new year's day;
// year 0 is year -1.
std::int64_t FrenchDateToDayNumber(int day, int month, std::int32_t year);

// The name of the day in the ten-day week ("Primedi " ...), in month 13 that of the
// complementary day ("Genius      " ...); "" for a day outside its month.
std::string_view FrenchDayName(int day, int month);

Validation ValidateFrenchDate(int day, int month, std::int32_t year);
EntryOutcome CheckFrenchEntry(std::string_view text, const CalendarDate& today);  // "Französisches Datum:", no two-digit window

}  // namespace merido::calendar
