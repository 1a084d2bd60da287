// The Jewish calendar, reckoned from Gauss's Passover formula: 15 Nisan of every year as a Julian
// date, and the year between two Passovers. From year 1 on this is the fixed calendar. The formula
// is followed on into the years before year 1, which are numbered with a year 0 (0, -1, -2, ...)
// so that both directions stay inverse there too; a typed year 0 is refused all the same, so the
// days of year 0 are shown but cannot be typed.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calendar/day_number.h"

namespace merido::calendar {

// The day number of 15 Nisan of the Jewish year whose Passover falls in the Christian (Julian)
// year y; y = 0 is read like 1, as the Julian conversion reads it.
std::int64_t PassoverDayNumber(std::int32_t christianYear);

struct JewishYear {
    std::int64_t passover = 0;  // day number of 15 Nisan
    int length = 0;             // 353 ... 355 common, 383 ... 385 leap years (356, 382 before year 1)
    // Index 1 ... 13 in the order of the civil year from Tischri; 0 for Veadar in a common year.
    std::array<std::int16_t, 14> monthLengths{};
    std::int64_t NewYear() const { return passover + 162 - length + 1; }  // 1 Tischri
};

JewishYear JewishYearInfo(std::int32_t year);

CalendarDate DayNumberToJewishDate(DayNumber n);
// Checks nothing; a day beyond its month runs on into the next.
std::int64_t JewishDateToDayNumber(int day, int month, std::int32_t year);

Validation ValidateJewishDate(int day, int month, std::int32_t year);
EntryOutcome CheckJewishEntry(std::string_view text, const CalendarDate& today);  // "Jüdisches Datum:"

}  // namespace merido::calendar
