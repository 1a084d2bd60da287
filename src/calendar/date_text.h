// Typed dates: the general syntax "Tag.Monat.Jahr" shared by most calendars, and the four-number
// syntax of the Chinese calendar. (The Maya long count has its own reader with its range check.)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/system_clock.h"
#include "calendar/day_number.h"

namespace merido::calendar {

enum class YearWindow { kOff, kOn };

// A date written "day.month.year" as it is typed: the numbers as they are ("5.5.1999"), or with
// day and month in two places and the year in four ("05.05.1999").
enum class DateDigits { kAsTheyAre, kZeroPadded };
std::string DateText(const CalendarDate& date, DateDigits digits = DateDigits::kAsTheyAre);

// Splits a typed date into day, month and year; 0 where the text gives none. An empty text is
// today. Day and month alone take today's year, or the next when the month is already past. With
// the window on, a year 0 ... 99 not followed by "#" becomes 2000 ... 2049 or 1950 ... 1999.
// A day or month beyond 16 bits becomes the nearest 16-bit value, which every check refuses.
CalendarDate ParseDateText(std::string_view text, YearWindow window, const CalendarDate& today);

// A date given whole (DateForm::kWhole): "day.month.year", or "day.month" (also with its dot)
// for this year or the next, each number its digits alone, a "-" before the year and the "#"
// after it as typed. Nothing for any other text; an empty one is today. A 0 is kept where it
// stands, for the check to refuse.
std::optional<CalendarDate> ParseWholeDateText(std::string_view text, YearWindow window, const CalendarDate& today);

// Day, month (+ 100 for a leap month, typed as "*" after the month), year of the cycle, cycle.
struct ChineseTypedDate {
    std::int16_t day = 0;
    std::int16_t month = 0;
    std::int16_t cycleYear = 0;
    std::int16_t cycle = 0;
};
ChineseTypedDate ParseChineseText(std::string_view text);

// The date of a time of the system clock.
CalendarDate DateOf(const base::SystemDateTime& t);

}  // namespace merido::calendar
