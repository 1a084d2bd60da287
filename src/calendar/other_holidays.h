// The built-in holidays of other traditions: Orthodox, Coptic, Islamic and Jewish, reckoned from
// the rows in data/ (the Chinese ones need the sky: sky_calendar/chinese_holidays.h).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "calendar/day_number.h"
#include "calendar/islamic.h"
#include "data/keyed_text.h"

namespace merido::calendar {

// The first row of a list keyed by 100 x month + day of its calendar ("" when none).
std::string OtherCalendarHoliday(std::span<const data::KeyedText> list, int day, int month);
// The row of an ascending list keyed by days after the Julian Easter Sunday.
std::string OtherEasterFeast(DayNumber n, std::int32_t julianYear, std::span<const data::KeyedText> list, Reform reform);
// The Advent Sundays of the Julian calendar.
std::string JulianAdventSunday(DayNumber n, std::int32_t julianYear);
// The row of the Jewish list for the date, unless its mask forbids the day; weekday 1 = Monday.
std::string JewishHoliday(int day, int month, int weekday, int yearLength);

// The holidays of each tradition on a day, in the order the lookups are made (the page shows
// the first, the HTML export all of them).
std::vector<std::string> OrthodoxHolidaysOn(DayNumber n, Reform reform);
std::vector<std::string> CopticHolidaysOn(DayNumber n, Reform reform);
std::string IslamicHolidayOn(DayNumber n, const IslamicVariant& variant);
std::string JewishHolidayOn(DayNumber n);

}  // namespace merido::calendar
