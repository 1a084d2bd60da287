#include "calendar/other_holidays.h"

#include "calendar/coptic.h"
#include "calendar/easter.h"
#include "calendar/islamic.h"
#include "calendar/jewish.h"
#include "data/other_holidays.h"

namespace merido::calendar {

namespace {

DayNumber JulianNewYear(std::int32_t year) { return static_cast<DayNumber>(JulianDateToDayNumber(1, 1, year)); }

// The row whose key equals the days from the anchor (days after 1 January) to the day.
std::string AnchoredFeast(DayNumber n, std::int32_t year, int anchor, std::span<const data::KeyedText> list) {
    const std::int64_t days = std::int64_t{n} - JulianNewYear(year);
    for (const data::KeyedText& row : list) {
        if (anchor + row.key > days) break;  // the list is ascending
        if (anchor + row.key == days) return row.text;
    }
    return {};
}

void AddIfFound(std::vector<std::string>& found, std::string text) {
    if (!text.empty()) found.push_back(std::move(text));
}

}  // namespace

std::string OtherCalendarHoliday(std::span<const data::KeyedText> list, int day, int month) {
    const std::int32_t key = 100 * month + day;
    for (const data::KeyedText& row : list)
        if (row.key == key) return row.text;
    return {};
}

std::string OtherEasterFeast(DayNumber n, std::int32_t julianYear, std::span<const data::KeyedText> list, Reform reform) {
    return AnchoredFeast(n, julianYear, EasterSundayOffset(julianYear, EasterRule::kJulian, reform), list);
}

std::string JulianAdventSunday(DayNumber n, std::int32_t julianYear) {
    const DayNumber d27 = static_cast<DayNumber>(JulianDateToDayNumber(27, 11, julianYear));
    const int advent = d27 - JulianNewYear(julianYear) + 7 - WeekdayOf(d27);
    return AnchoredFeast(n, julianYear, advent, data::kJulianAdventSundays);
}

std::string JewishHoliday(int day, int month, int weekday, int yearLength) {
    const std::int32_t key = 100 * month + day;
    for (const data::JewishHolidayRow& row : data::kJewishHolidays) {
        if (row.key != key) continue;
        const int mask = row.mask;
        const bool shortYear = yearLength == 353 || yearLength == 383;
        if ((mask & data::kOnlyThursday) && weekday != 4) return {};
        if ((mask & data::kNotSaturday) && weekday == 6) return {};
        if ((mask & data::kOnlySunday) && weekday != 7) return {};
        if ((mask & data::kOnlyCommonYear) && yearLength > 382) return {};
        if (mask == data::kNotShortYear && shortYear) return {};
        if (mask == data::kOnlyShortYear && !shortYear) return {};
        return row.name;
    }
    return {};
}

std::vector<std::string> OrthodoxHolidaysOn(DayNumber n, Reform reform) {
    const CalendarDate j = DayNumberToJulianDate(n);
    std::vector<std::string> found;
    AddIfFound(found, OtherEasterFeast(n, j.year, data::kOrthodoxEasterFeasts, reform));
    AddIfFound(found, OtherCalendarHoliday(data::kOrthodoxFixedFeasts, j.day, j.month));
    AddIfFound(found, JulianAdventSunday(n, j.year));
    return found;
}

std::vector<std::string> CopticHolidaysOn(DayNumber n, Reform reform) {
    const CalendarDate j = DayNumberToJulianDate(n);
    const CalendarDate c = DayNumberToCopticDate(n, kCopticEpoch);
    std::vector<std::string> found;
    AddIfFound(found, OtherEasterFeast(n, j.year, data::kCopticEasterFeasts, reform));
    AddIfFound(found, OtherCalendarHoliday(data::kCopticFixedFeasts, c.day, c.month));
    return found;
}

std::string IslamicHolidayOn(DayNumber n, const IslamicVariant& variant) {
    const CalendarDate d = DayNumberToIslamicDate(n, variant);
    return OtherCalendarHoliday(data::kIslamicHolidays, d.day, d.month);
}

std::string JewishHolidayOn(DayNumber n) {
    const CalendarDate d = DayNumberToJewishDate(n);
    // The year the date lies in: its length decides the masks of Chanukka and the fasts.
    const JewishYear year = JewishYearInfo(d.year);
    return JewishHoliday(d.day, d.month, WeekdayOf(n), year.length);
}

}  // namespace merido::calendar
