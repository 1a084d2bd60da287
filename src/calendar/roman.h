// The Roman day designation of the main calendar's date (counted backwards, inclusively, to the
// next Kalends, Nones or Ides), the letter of the eight-day market week, and Roman numerals.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/day_number.h"

namespace merido::calendar {

// The numeral of |n| ("" for 0); "M" repeats as often as needed.
std::string RomanNumeral(std::int32_t n);

struct RomanDay {
    char weekLetter = 'A';  // "A" ... "H"; day 6 is an "A" day
    std::string longText;   // "ante diem IV Kalendae Apriles"
    std::string shortText;  // "a.d.IV"
};

// The day n of the main calendar.
RomanDay RomanDayDesignation(DayNumber n, const Reform& reform);

}  // namespace merido::calendar
