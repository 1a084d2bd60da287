#include "calendar/jewish.h"

#include <algorithm>
#include <limits>

#include "base/numeric.h"
#include "calendar/date_check.h"
#include "data/names.h"

namespace merido::calendar {

using base::Int;
using base::Mod;

namespace {

// The Christian year (no year 0) whose spring holds the Passover of Jewish year A: A - 3760 from
// year 3761 on, A - 3761 before. Kept within 32 bits for years no typed date can reach.
std::int32_t ChristianYearOfPassover(std::int64_t jewishYear) {
    const std::int64_t y = jewishYear >= 3761 ? jewishYear - 3760 : jewishYear - 3761;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(y, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The Jewish year whose Passover falls in the Christian year y.
std::int64_t JewishYearOfPassoverIn(std::int32_t christianYear) {
    return std::int64_t{christianYear} + 3760 + (christianYear < 1 ? 1 : 0);
}

// 15 Nisan counted from 0 March as a Julian date of the given year.
std::int64_t MarchDayToDayNumber(int d, std::int32_t year) {
    int month = 3;
    if (d > 153) month = 8, d -= 153;
    if (d > 122) month = 7, d -= 122;
    if (d > 92) month = 6, d -= 92;
    if (d > 61) month = 5, d -= 61;
    if (d > 31) month = 4, d -= 31;
    return JulianDateToDayNumber(d, month, year);
}

}  // namespace

std::int64_t PassoverDayNumber(std::int32_t christianYear) {
    const std::int64_t A = JewishYearOfPassoverIn(christianYear);
    const auto year = static_cast<double>(A);
    // Truncating remainders: from year 1 on they are the places of the year in its cycles. Before
    // year 1 they leave those ranges, so the years there are not the fixed calendar's (some have
    // 356 or 382 days); they are reckoned all the same, so that every day has a date.
    const auto a = static_cast<double>(Mod(12 * A + 17, 19));  // place in the 19-year cycle
    const auto b = static_cast<double>(Mod(A, 4));
    double M = 4343.0 / 98496.0 + 32 + a + (272953.0 / 492480.0) * a + b / 4;
    M -= (313.0 / 98496.0) * year;
    const double m = M - Int(M);  // the fraction of the molad
    const std::int64_t c = Mod(3 * A + 5 * static_cast<std::int64_t>(b) + static_cast<std::int64_t>(Int(M)) + 5, 7);
    // The postponements of the new year, moved to Passover 163 days before it.
    if (c == 2 || c == 4 || c == 6) M += 1;
    if (c == 1 && a > 6 && m >= 1367.0 / 2160.0) M += 2;
    if (c == 0 && a > 11 && m >= 23269.0 / 25920.0) M += 1;
    return MarchDayToDayNumber(static_cast<int>(Int(M)), christianYear);
}

JewishYear JewishYearInfo(std::int32_t year) {
    JewishYear info;
    info.passover = PassoverDayNumber(ChristianYearOfPassover(year));
    info.length = static_cast<int>(info.passover - PassoverDayNumber(ChristianYearOfPassover(std::int64_t{year} - 1)));
    for (std::size_t m = 1; m <= 13; ++m) info.monthLengths[m] = data::kJewishMonthLengths[m - 1];
    // A regular year (354 or 384 days) as the month table has it, Adar and Veadar by the kind;
    // a complete year lengthens Marcheschwan, a deficient one shortens Kislev.
    const bool leap = info.length > 380;
    int excess = info.length - (leap ? 384 : 354);  // -1, 0 or 1 from year 1 on
    info.monthLengths[6] = static_cast<std::int16_t>(leap ? 30 : 29);
    info.monthLengths[7] = static_cast<std::int16_t>(leap ? 29 : 0);
    if (excess == 1) {
        info.monthLengths[2] = 30;
    } else if (excess == -1) {
        info.monthLengths[3] = 29;
    } else {
        // Only before year 1: a year of none of the six kinds keeps the regular months and takes
        // the difference from the months at its end, one day each, so that they fill the year.
        for (std::size_t m = 13; m >= 1 && excess != 0; --m) {
            if (excess > 0 && info.monthLengths[m] == 29) info.monthLengths[m] = 30, --excess;
            if (excess < 0 && info.monthLengths[m] == 30) info.monthLengths[m] = 29, ++excess;
        }
    }
    return info;
}

CalendarDate DayNumberToJewishDate(DayNumber n) {
    // The Jewish year whose Passover lies in the Julian year of n began in the autumn before;
    // n lies in it or, after its last day (Elul 29, Passover + 162), in the next.
    std::int32_t year = static_cast<std::int32_t>(JewishYearOfPassoverIn(DayNumberToJulianDate(n).year));
    JewishYear info = JewishYearInfo(year);
    if (n > info.passover + 162) info = JewishYearInfo(++year);
    std::int64_t day = n - info.NewYear() + 1;  // 1 ... 385
    int month = 1;
    while (month < 13 && day > info.monthLengths[static_cast<std::size_t>(month)])
        day -= info.monthLengths[static_cast<std::size_t>(month++)];
    return {static_cast<std::int16_t>(day), static_cast<std::int16_t>(month), year};
}

std::int64_t JewishDateToDayNumber(int day, int month, std::int32_t year) {
    const JewishYear info = JewishYearInfo(year);
    std::int64_t n = info.NewYear() - 1;
    for (int m = 1; m < month && m <= 13; ++m) n += info.monthLengths[static_cast<std::size_t>(m)];
    return n + day;
}

Validation ValidateJewishDate(int day, int month, std::int32_t year) {
    constexpr DateSystem kJewish = DateSystem::kJewish;
    if (year == 0) return Fault(DateFault::kYear, kJewish);
    if (month < 1 || month > 13) return Fault(DateFault::kMonth, kJewish);
    const JewishYear info = JewishYearInfo(year);
    if (day < 1 || day > info.monthLengths[static_cast<std::size_t>(month)]) return Fault(DateFault::kDay, kJewish);
    return CheckRange(JewishDateToDayNumber(day, month, year), kJewish);
}

EntryOutcome CheckJewishEntry(std::string_view text, const CalendarDate& today) {
    return CheckDateEntry(text, today, YearWindow::kOn, ValidateJewishDate, JewishDateToDayNumber);
}

}  // namespace merido::calendar
