#include "calendar/coptic.h"

#include "base/numeric.h"
#include "calendar/date_check.h"

namespace merido::calendar {

using base::FloorDiv;
using base::FloorMod;

namespace {

CalendarDate DateOfYearDay(std::int64_t dayOfYear, std::int64_t astronomicalYear) {  // day 0 ... 365
    return {static_cast<std::int16_t>(dayOfYear % 30 + 1), static_cast<std::int16_t>(dayOfYear / 30 + 1),
            YearFromAstronomical(astronomicalYear)};
}

std::int64_t DaysBeforeInYear(int day, int month) { return 30 * std::int64_t{month - 1} + day; }

// The first fault of a typed date of thirteen months: year, month, day (months of 30 days, the
// thirteenth of `extraDays`), then the range.
template <typename Convert>
Validation ValidateThirteenMonthDate(int day, int month, std::int32_t year, int extraDays, Convert convert, DateSystem system) {
    if (year == 0) return Fault(DateFault::kYear, system);
    if (month < 1 || month > 13) return Fault(DateFault::kMonth, system);
    if (day < 1 || day > (month == 13 ? extraDays : 30)) return Fault(DateFault::kDay, system);
    return CheckRange(convert(day, month, year), system);
}

// The Coptic and the Ethiopian calendar: one reckoning, two epochs and ranges.
struct CopticKind {
    DayNumber epoch;
    DateSystem system;
};
constexpr CopticKind kCoptic = {kCopticEpoch, DateSystem::kCoptic};
constexpr CopticKind kEthiopian = {kEthiopianEpoch, DateSystem::kEthiopian};

}  // namespace

bool IsCopticLeapYear(std::int32_t year) { return FloorMod(std::int64_t{AstronomicalYear(year)} + 1, 4) == 0; }

CalendarDate DayNumberToCopticDate(DayNumber n, DayNumber epoch) {
    // Four-year cycles of 1461 = 4 x 365 + 1 days counted from the start of astronomical year 0,
    // so that the leap year (astronomical year 3 of the cycle) ends each cycle.
    const std::int64_t z = std::int64_t{n} - epoch + 364;
    const std::int64_t cycle = FloorDiv(z, 1461);
    const std::int64_t doc = z - 1461 * cycle;        // 0 ... 1460
    const std::int64_t yoc = doc / 365 - doc / 1460;  // 0 ... 3
    return DateOfYearDay(doc - 365 * yoc, 4 * cycle + yoc);
}

std::int64_t CopticDateToDayNumber(int day, int month, std::int32_t year, DayNumber epoch) {
    const std::int64_t a = AstronomicalYear(year);
    return epoch + 365 * (a - 1) + FloorDiv(a, 4) + DaysBeforeInYear(day, month);
}

namespace {

Validation ValidateCopticKind(int day, int month, std::int32_t year, const CopticKind& kind) {
    return ValidateThirteenMonthDate(
        day, month, year, IsCopticLeapYear(year) ? 6 : 5,
        [&kind](int d, int m, std::int32_t y) { return CopticDateToDayNumber(d, m, y, kind.epoch); }, kind.system);
}

EntryOutcome CheckCopticKindEntry(std::string_view text, const CalendarDate& today, const CopticKind& kind) {
    return CheckDateEntry(
        text, today, YearWindow::kOff, [&kind](int d, int m, std::int32_t y) { return ValidateCopticKind(d, m, y, kind); },
        [&kind](int d, int m, std::int32_t y) { return CopticDateToDayNumber(d, m, y, kind.epoch); });
}

}  // namespace

EgyptianDate DayNumberToEgyptianDate(DayNumber n) {
    const std::int64_t r = std::int64_t{n} - (kEgyptianEpoch + 1);  // 0 = 1.1.1
    const std::int64_t years = FloorDiv(r, 365);
    return {DateOfYearDay(r - 365 * years, years + 1), static_cast<std::int32_t>(1 + FloorDiv(r, kSothisPeriodDays))};
}

std::int64_t EgyptianDateToDayNumber(int day, int month, std::int32_t year) {
    return kEgyptianEpoch + 365 * (std::int64_t{AstronomicalYear(year)} - 1) + DaysBeforeInYear(day, month);
}

Validation ValidateCopticDate(int day, int month, std::int32_t year) { return ValidateCopticKind(day, month, year, kCoptic); }

Validation ValidateEthiopianDate(int day, int month, std::int32_t year) { return ValidateCopticKind(day, month, year, kEthiopian); }

Validation ValidateEgyptianDate(int day, int month, std::int32_t year) {
    return ValidateThirteenMonthDate(day, month, year, 5, EgyptianDateToDayNumber, DateSystem::kEgyptian);
}

EntryOutcome CheckCopticEntry(std::string_view text, const CalendarDate& today) {
    return CheckCopticKindEntry(text, today, kCoptic);
}

EntryOutcome CheckEthiopianEntry(std::string_view text, const CalendarDate& today) {
    return CheckCopticKindEntry(text, today, kEthiopian);
}

EntryOutcome CheckEgyptianEntry(std::string_view text, const CalendarDate& today) {
    return CheckDateEntry(text, today, YearWindow::kOff, ValidateEgyptianDate, EgyptianDateToDayNumber);
}

}  // namespace merido::calendar
