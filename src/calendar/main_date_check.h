// The checks of dates typed in the main calendar (Gregorian, Julian, or either by the reform), of
// typed day numbers and of the day and year jumps. The other calendars' checks stand beside
// their arithmetic.
#pragma once

#include <cstdint>
#include <string_view>

#include "calendar/day_number.h"

namespace merido::calendar {

Validation ValidateGregorianDate(int day, int month, std::int32_t year);
Validation ValidateJulianDate(int day, int month, std::int32_t year);
Validation ValidateMainDate(int day, int month, std::int32_t year, const Reform& reform);

EntryOutcome CheckGregorianEntry(std::string_view text, const CalendarDate& today);  // "Gregorianisches:"
EntryOutcome CheckJulianEntry(std::string_view text, const CalendarDate& today);     // "Julianisches Datum:"
// "Datum:", "Differenzdatum:"; a date given whole (a command line's) is refused in another form.
EntryOutcome CheckMainEntry(std::string_view text, const CalendarDate& today, const Reform& reform, DateForm form = DateForm::kTyped);
// DateSystem::kModifiedJulianDay: a modified Julian day; otherwise a Julian day.
EntryOutcome CheckDayNumberEntry(std::string_view text, DateSystem system);
EntryOutcome CheckDayJump(std::string_view text, DayNumber current);
EntryOutcome CheckYearJump(std::string_view text, DayNumber current, const Reform& reform);

}  // namespace merido::calendar
