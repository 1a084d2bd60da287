// The ecclesiastical lunar calendars of the Easter reckoning: months of 29 and 30 days from the
// day after the new moon, so that moon day 14 is the full moon; the Paschal full moon is the
// Easter limit. Two variants: the traditional Julian one and the Gregorian one. The Gregorian
// Easter limit follows the main calendar's February (see PaschalFebruary), hence the reform.
#pragma once

#include "calendar/day_number.h"

namespace merido::calendar {

struct EasterMoonDate {
    int moonDay = 0;
    int moonMonth = 0;         // 1 ... 13; 12 or 13 for the month begun in the previous year
    int goldenNumber = 0;      // 1 ... 19
    int epact = 0;             // Julian: 0 ... 29 (30 shown as 0); Gregorian: 1 ... 30
    bool easterLimit = false;  // the day of the Paschal full moon
    int embolismicMonth = 0;   // Julian variant: the inserted month of the year, 0 for none
};

EasterMoonDate JulianEasterMoonDate(DayNumber n, const Reform& reform);
EasterMoonDate GregorianEasterMoonDate(DayNumber n, const Reform& reform);
// The variant as the settings hold it: 1 Gregorian, any other Julian.
EasterMoonDate EasterMoonDateOf(DayNumber n, int variant, const Reform& reform);

}  // namespace merido::calendar
