#include "calendar/badi.h"

#include <algorithm>
#include <limits>

#include "base/numeric.h"
#include "calendar/date_check.h"
#include "data/names.h"

namespace merido::calendar {

using base::FloorDiv;
using base::FloorMod;

namespace {

constexpr std::int64_t kYearOffset = 1843;  // Badí year b begins in the (astronomical) Gregorian year b + 1843

// The Gregorian year, for astronomical years beyond 32 bits kept at the nearest end (such years
// lie far outside the range; the checks need only see that).
std::int32_t GregorianYear(std::int64_t astronomical) {
    return YearFromAstronomical(std::clamp<std::int64_t>(astronomical, std::numeric_limits<std::int32_t>::min() + 1,
                                                         std::numeric_limits<std::int32_t>::max()));
}

// 21 March of an astronomical Gregorian year.
std::int64_t NewYearDay(std::int64_t astronomical) { return GregorianDateToDayNumber(21, 3, GregorianYear(astronomical)); }

// The intercalary days fall in February of the Gregorian year after the one the Badí year begins in.
int IntercalaryDays(std::int64_t astronomicalBadiYear) {
    return IsGregorianLeapYear(GregorianYear(astronomicalBadiYear + kYearOffset + 1)) ? 5 : 4;
}

// Place of a year counted from year 1 (0 for year 1, -1 for year -1).
std::int64_t YearsFromOne(std::int32_t year) { return std::int64_t{AstronomicalYear(year)} - 1; }

}  // namespace

BadiDate DayNumberToBadiDate(DayNumber n) {
    std::int64_t b = AstronomicalYear(DayNumberToGregorianDate(n).year) - kYearOffset;
    std::int64_t start = NewYearDay(b + kYearOffset);
    if (n < start) start = NewYearDay(--b + kYearOffset);
    const std::int64_t d = n - start;  // 0 = 21 March ... 365
    int month = static_cast<int>(d / 19 + 1);
    int day = static_cast<int>(d % 19 + 1);
    const int h = IntercalaryDays(b);
    // Month 19 holds only the h intercalary days; what the nineteen-day count puts beyond them is
    // the start of month 20, and month 20 is shifted on by the days month 19 lacks.
    if (month == 20) day = day - h + 19;
    else if (month == 19 && day > h) month = 20, day -= h;
    const std::int32_t year = YearFromAstronomical(b);
    const std::int64_t p = YearsFromOne(year);
    return {{static_cast<std::int16_t>(day), static_cast<std::int16_t>(month), year},
            static_cast<int>(FloorMod(FloorDiv(p, 19), 19) + 1),
            static_cast<int>(FloorDiv(p, 19 * 19) + 1)};
}

std::int64_t BadiDateToDayNumber(int day, int month, std::int32_t year) {
    const std::int64_t b = AstronomicalYear(year);
    std::int64_t r = day + 342;  // month 19: 26 February on
    if (month <= 18) r = 19 * std::int64_t{month - 1} + day;
    if (month >= 20) r += IntercalaryDays(b);
    return NewYearDay(b + kYearOffset) + r - 1;
}

const char* BadiYearName(std::int32_t year) {
    return data::kBadiYearNames[static_cast<std::size_t>(FloorMod(YearsFromOne(year) + 1, 19))];
}

Validation ValidateBadiDate(int day, int month, std::int32_t year) {
    constexpr DateSystem kBadi = DateSystem::kBadi;
    if (month < 1 || month > 20) return Fault(DateFault::kMonth, kBadi);
    if (day < 1 || day > (month == 19 ? 5 : 19)) return Fault(DateFault::kDay, kBadi);
    if (year == 0) return Fault(DateFault::kYear, kBadi);
    return CheckRange(BadiDateToDayNumber(day, month, year), kBadi);
}

EntryOutcome CheckBadiEntry(std::string_view text, const CalendarDate& today) {
    return CheckDateEntry(text, today, YearWindow::kOff, ValidateBadiDate, BadiDateToDayNumber);
}

}  // namespace merido::calendar
