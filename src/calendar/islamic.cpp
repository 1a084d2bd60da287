/*
 * Converts between day numbers and dates of the tabular Islamic calendar, and checks such dates.
 * Both directions start from the variant's epoch, jump whole 30-year cycles, then walk single
 * years and months, so they stay inverse to each other only while they share one leap rule and one
 * table of month lengths. The variant is passed in by the caller, and no state is kept between
 * calls.
 */
#include "calendar/islamic.h"

#include <cstdlib>

#include "base/numeric.h"
#include "calendar/date_check.h"
#include "data/names.h"

namespace merido::calendar {

using base::FloorDiv;

namespace {

constexpr std::int64_t kCycleDays = 10631;  // 30 x 354 + 11 leap days
static_assert(kCycleDays == 30 * 354 + 11);

// Month 1 ... 12 of a common or a leap year.
int MonthLengthOf(int month, bool leapYear) {
    return month == 12 && leapYear ? 30 : data::kIslamicMonthLengths[static_cast<std::size_t>(month - 1)];
}

// Days of months 1 ... month - 1 of a common or a leap year; months above 12 count as 12.
int DaysBeforeIslamicMonth(int month, bool leapYear) {
    int days = 0;
    for (int i = 1; i < month && i <= 12; ++i) days += MonthLengthOf(i, leapYear);
    return days;
}

}  // namespace

IslamicVariant IslamicVariantOf(int number) {
    switch (number) {
        case 2: return {2, kIslamicCivilEpoch, 15, false};
        case 3: return {3, kIslamicAstronomicalEpoch, 16, true};
        case 4: return {4, kIslamicAstronomicalEpoch, 15, true};
        default: return {1, kIslamicCivilEpoch, 16, false};
    }
}

bool IsIslamicLeapYear(std::int32_t year, const IslamicVariant& variant) {
    // The residue is taken without sign, so the years before 1 mirror the cycle; every block of
    // years 30c + 1 ... 30c + 30 still holds each residue once.
    const int r = std::abs(year % 30);
    switch (r) {
        case 2:
        case 5:
        case 7:
        case 10:
        case 13:
        case 18:
        case 21:
        case 24:
        case 26:
        case 29: return true;
        // The ten residues above and this one make the 11 leap days in kCycleDays. The extra
        // residue must therefore not be one of the ten, or the years of a cycle would no longer
        // fill 10631 days.
        default: return r == variant.extraLeapResidue;
    }
}

int IslamicYearLength(std::int32_t year, const IslamicVariant& variant) { return IsIslamicLeapYear(year, variant) ? 355 : 354; }

int IslamicMonthLength(int month, std::int32_t year, const IslamicVariant& variant) {
    return MonthLengthOf(month, month == 12 && IsIslamicLeapYear(year, variant));
}

CalendarDate DayNumberToIslamicDate(DayNumber n, const IslamicVariant& variant) {
    const std::int64_t r = std::int64_t{n} - variant.epoch;  // 1 = 1 Moharrem 1
    // The 1 is taken off so that the last day of a cycle stays in it: r = 10631 gives cycle 0 and
    // d = 10631. Flooring carries this below the epoch: r = 0 gives cycle -1, first year -29 and d
    // = 10631, the last day of year 0.
    const std::int64_t cycle = FloorDiv(r - 1, kCycleDays);
    auto year = static_cast<std::int32_t>(30 * cycle + 1);
    std::int64_t d = r - kCycleDays * cycle;  // 1 ... 10631
    while (d > IslamicYearLength(year, variant)) d -= IslamicYearLength(year++, variant);
    const bool leap = IsIslamicLeapYear(year, variant);
    // The month loop has no stop at 12: d is at most the year's length by now, and the twelve
    // months must add up to exactly that.
    int month = 1;
    while (d > MonthLengthOf(month, leap)) d -= MonthLengthOf(month++, leap);
    return {static_cast<std::int16_t>(d), static_cast<std::int16_t>(month), year};
}

std::int64_t IslamicDateToDayNumber(int day, int month, std::int32_t year, const IslamicVariant& variant) {
    const std::int64_t cycle = FloorDiv(std::int64_t{year} - 1, 30);
    std::int64_t n = variant.epoch + kCycleDays * cycle;
    // Adds at most 29 years. For year 0 the cycle is -1, so the sum runs over the years -29 to -1.
    for (std::int64_t y = 30 * cycle + 1; y < year; ++y) n += IslamicYearLength(static_cast<std::int32_t>(y), variant);
    return n + DaysBeforeIslamicMonth(month, IsIslamicLeapYear(year, variant)) + day;
}

Validation ValidateIslamicDate(int day, int month, std::int32_t year, const IslamicVariant& variant) {
    // Year 0 is a year of this calendar, so there is no year check.
    constexpr DateSystem kIslamic = DateSystem::kIslamic;
    // Must come before the day check, which uses the month as a table index.
    if (month < 1 || month > 12) return Fault(DateFault::kMonth, kIslamic);
    if (day < 1 || day > IslamicMonthLength(month, year, variant)) return Fault(DateFault::kDay, kIslamic);
    return CheckRange(IslamicDateToDayNumber(day, month, year, variant), kIslamic);
}

EntryOutcome CheckIslamicEntry(std::string_view text, const CalendarDate& today, const IslamicVariant& variant) {
    return CheckDateEntry(
        text, today, YearWindow::kOff, [&variant](int d, int m, std::int32_t y) { return ValidateIslamicDate(d, m, y, variant); },
        [&variant](int d, int m, std::int32_t y) { return IslamicDateToDayNumber(d, m, y, variant); });
}

}  // namespace merido::calendar
