#include "calendar/main_date_check.h"

#include "base/number_text.h"
#include "base/numeric.h"
#include "calendar/date_check.h"
#include "calendar/date_text.h"

namespace merido::calendar {

namespace {

Validation ValidateWestern(int day, int month, std::int32_t year, bool gregorian) {
    const DateSystem system = gregorian ? DateSystem::kGregorian : DateSystem::kJulian;
    if (year == 0) return Fault(DateFault::kYear, system);
    if (month < 1 || month > 12) return Fault(DateFault::kMonth, system);
    const bool leap = gregorian ? IsGregorianLeapYear(year) : IsJulianLeapYear(year);
    if (day < 1 || day > MonthLength(month, leap)) return Fault(DateFault::kDay, system);
    std::int64_t n = gregorian ? GregorianDateToDayNumber(day, month, year) : JulianDateToDayNumber(day, month, year);
    return CheckRange(n, system);
}

}  // namespace

Validation ValidateGregorianDate(int day, int month, std::int32_t year) { return ValidateWestern(day, month, year, true); }

Validation ValidateJulianDate(int day, int month, std::int32_t year) { return ValidateWestern(day, month, year, false); }

Validation ValidateMainDate(int day, int month, std::int32_t year, const Reform& reform) {
    return DateKey(day, month, year) > reform.LastJulianDateKey() ? ValidateGregorianDate(day, month, year)
                                                                  : ValidateJulianDate(day, month, year);
}

EntryOutcome CheckGregorianEntry(std::string_view text, const CalendarDate& today) {
    return CheckDateEntry(text, today, YearWindow::kOn, ValidateGregorianDate, GregorianDateToDayNumber);
}

EntryOutcome CheckJulianEntry(std::string_view text, const CalendarDate& today) {
    return CheckDateEntry(text, today, YearWindow::kOn, ValidateJulianDate, JulianDateToDayNumber);
}

EntryOutcome CheckMainEntry(std::string_view text, const CalendarDate& today, const Reform& reform, DateForm form) {
    return CheckDateEntry(
        text, today, YearWindow::kOn, [&reform](int d, int m, std::int32_t y) { return ValidateMainDate(d, m, y, reform); },
        [&reform](int d, int m, std::int32_t y) { return DayNumberFromDate(d, m, y, reform); }, form);
}

EntryOutcome CheckDayNumberEntry(std::string_view text, DateSystem system) {
    const std::int64_t offset = system == DateSystem::kModifiedJulianDay ? -std::int64_t{kModifiedJulianOffset} : 0;
    const std::int64_t v = base::RoundToInt32(base::Val(text));
    if (v > offset + kMaxDayNumber) return RefuseEntry(Fault(DateFault::kAboveRange, system, offset + kMaxDayNumber));
    if (v < offset) return RefuseEntry(Fault(DateFault::kBelowRange, system, offset));
    return AcceptEntry(v - offset);
}

EntryOutcome CheckDayJump(std::string_view text, DayNumber current) {
    const double target = current + base::Val(text);
    if (!(target >= 0 && target <= kMaxDayNumber)) return RefuseEntry(Fault(DateFault::kOutsideRange, DateSystem::kDayJump));
    return AcceptEntry(base::RoundToInt32(target));
}

EntryOutcome CheckYearJump(std::string_view text, DayNumber current, const Reform& reform) {
    const EntryOutcome outside = RefuseEntry(Fault(DateFault::kOutsideRange, DateSystem::kYearJump));
    const CalendarDate date = DateFromDayNumber(current, reform);
    const double x = base::Val(text);
    if (!(date.year + x >= -4713 && date.year + x <= 3267)) return outside;
    // Years are counted without a year 0: one year back from 1 is -1.
    std::int64_t year = date.year + base::RoundToInt32(x);
    if (date.year > 0 && year <= 0) --year;
    if (date.year < 0 && year >= 0) ++year;
    if (year < -4713 || year > 3267) return outside;
    const std::int64_t n = DayNumberFromDate(date.day, date.month, static_cast<std::int32_t>(year), reform);
    if (n < 0 || n > kMaxDayNumber) return outside;
    return AcceptEntry(n);
}

}  // namespace merido::calendar
