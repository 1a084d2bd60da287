#include "sky_calendar/chinese.h"

#include <limits>

#include "astro/angles.h"
#include "astro/moon_phases.h"
#include "astro/recent_results.h"
#include "astro/sun.h"
#include "base/numeric.h"
#include "calendar/date_check.h"
#include "calendar/date_text.h"

namespace merido::calendar {
namespace {

constexpr DayNumber kChineseYearEpoch = 758326;       // the day from which the years are counted
constexpr DayNumber kChineseDayCycleOrigin = 758330;  // origin of the day stems and branches
constexpr double kMeanYear = 365.2421875;
// Peking's zone, and the half day from the noon-based Julian Date to the civil day.
constexpr double kPekingOffset = 8.0 / 24 + 0.5;

// The month boundaries of the last conversion, kept for the next day (a memo of the program's
// one Chinese calendar: it saves the astronomy, the dates it gives are those of a fresh
// reckoning with the same settings). Before the first conversion nothing is known: no day may
// pass for a month start or for the day after the last one converted (with zeros, a first
// conversion of day 0 or 1 would take them as such).
constexpr DayNumber kNoDay = std::numeric_limits<DayNumber>::min();
struct MonthCache {
    ChineseSky sky;  // the settings the months were reckoned with
    DayNumber monthStartDay = kNoDay;
    DayNumber nextMonthStartDay = kNoDay;
    DayNumber lastConvertedDay = kNoDay;
    std::int16_t lastMonth = 0;
};
MonthCache cache;

DayNumber PekingDay(double instant) { return static_cast<DayNumber>(base::Int(instant + kPekingOffset)); }

// The Peking day of the new moon that the phase reckoning finds for day n.
DayNumber NewMoonDay(DayNumber n, const ChineseSky& sky) {
    return PekingDay(astro::LunarPhaseForDay(n, true, sky.Eclipses, sky.Reform).instant);
}

bool SameSky(const ChineseSky& a, const ChineseSky& b) { return a.Eclipses == b.Eclipses && a.Reform == b.Reform; }

void FindMonthBounds(DayNumber n, const ChineseSky& sky) {
    // Months reckoned with other settings (the reform or the eclipse option changed in the
    // session) are reckoned anew.
    if (!SameSky(cache.sky, sky)) cache = MonthCache{sky};
    if (n == cache.nextMonthStartDay) {
        cache.monthStartDay = cache.nextMonthStartDay;
        cache.nextMonthStartDay = NewMoonDay(cache.monthStartDay + 27, sky);
    }
    if (cache.monthStartDay <= n && n < cache.nextMonthStartDay) return;
    const DayNumber s = NewMoonDay(n, sky);
    if (s <= n) {
        cache.monthStartDay = s;
        cache.nextMonthStartDay = NewMoonDay(n + 29, sky);
    } else {
        cache.nextMonthStartDay = s;
        cache.monthStartDay = NewMoonDay(n - 29, sky);
    }
}

// The sun's longitude at the Peking midnight that begins day n. The start of the next month
// is the start of the month after it: each month start is reckoned once.
double SunLongitudeAtStart(DayNumber n) {
    static astro::RecentResults<DayNumber, double> recent;
    return recent.Get(n, [n] { return astro::Normalize360(astro::SunEclipticLongitude(n - kPekingOffset)); });
}

// Month 1 is the month in which the sun passes 330 degrees, month 2 the one in which it
// passes 0 degrees, ...; a month that stays within one sector is the leap month after the one
// before (100 + m).
std::int16_t MonthNumber() {
    const double first = SunLongitudeAtStart(cache.monthStartDay);
    const double next = SunLongitudeAtStart(cache.nextMonthStartDay);
    int month = 1 + static_cast<int>(base::Int(astro::Normalize360(first + 60) / 30));
    if (base::Int(next / 30) == base::Int(first / 30)) month += 99;
    return static_cast<std::int16_t>(month);
}

// Stems and branches count from 1; a remainder of 0 is the cycle's last.
std::int16_t CyclePosition(std::int64_t count, int length) {
    std::int64_t r = base::Mod(count, length);
    if (r < 0) r += length;
    return static_cast<std::int16_t>(r == 0 ? length : r);
}

}  // namespace

ChineseDate ChineseDateFromDayNumber(DayNumber n, const ChineseSky& sky) {
    FindMonthBounds(n, sky);
    ChineseDate date;
    int day = n - cache.monthStartDay + 1;
    // Around the new moon of 6.1.2000 the reckoning changes from the lunation before the
    // estimate to the one after it, and one month start comes out a lunation early.
    if (n > 2451550 && n < 2451580 && day > 30) {
        cache.monthStartDay = 2451551;
        day -= 30;
    }
    if (day < 2 || n != cache.lastConvertedDay + 1) cache.lastMonth = MonthNumber();
    cache.lastConvertedDay = n;
    int month = cache.lastMonth;

    // The year count: the day moved towards the middle of its Chinese year.
    const int w = month > 99 ? 99 : 0;
    const int c = 29 * (6 - month + w);
    std::int32_t y = static_cast<std::int32_t>(base::Int((n - kChineseYearEpoch + c) / kMeanYear));
    if (month == 100) {  // the leap month after month 12, found at the start of a year
        --y;
        month = 112;
    }
    std::int32_t cycle = static_cast<std::int32_t>(base::Int(y / 60.0));
    if (cycle >= 0) ++cycle;
    std::int32_t cycleYear = y - 60 * cycle;
    cycleYear += cycleYear < 0 ? 61 : 1;

    date.day = static_cast<std::int16_t>(day);
    date.month = static_cast<std::int16_t>(month);
    date.cycleYear = static_cast<std::int16_t>(cycleYear);
    date.cycle = static_cast<std::int16_t>(cycle);
    date.yearStem = CyclePosition(1 + std::int64_t{y}, 10);
    date.yearBranch = CyclePosition(1 + std::int64_t{y}, 12);
    date.dayStem = CyclePosition(std::int64_t{n} - kChineseDayCycleOrigin, 10);
    date.dayBranch = CyclePosition(std::int64_t{n} - kChineseDayCycleOrigin + 4, 12);
    return date;
}

void ResetChineseMonthCache() { cache = MonthCache{}; }

ChineseSearch DayNumberFromChineseDate(int day, int month, int cycleYear, int cycle, const ChineseSky& sky) {
    // From a day in the year before, step by less than the shortest month, so that no month is
    // passed over, until the month is found.
    const std::int32_t e = 60 * (cycle - 1) + cycleYear - 2;
    std::int64_t n = kChineseYearEpoch + static_cast<std::int64_t>(base::Int(kMeanYear * e)) + 308;
    int wantedCycle = cycle;
    if (cycle < 0) {  // there is no cycle 0
        wantedCycle = cycle - 1;
        n += 21924;
    }
    for (int i = 0; i < 25; ++i) {
        n += 26;
        const ChineseDate found = ChineseDateFromDayNumber(static_cast<DayNumber>(n), sky);
        if (found.month == month && wantedCycle <= found.cycle && found.cycleYear == cycleYear) return {n - found.day + day, true};
    }
    return {n, false};
}

ChineseValidation ValidateChineseDate(int day, int month, int cycleYear, int cycle, const ChineseSky& sky) {
    constexpr DateSystem kChinese = DateSystem::kChinese;
    if (day < 1 || day > 30) return {Fault(DateFault::kDay, kChinese), 0};
    if (!(month >= 1 && month <= 12) && !(month >= 101 && month <= 112)) return {Fault(DateFault::kMonth, kChinese), 0};
    if (cycleYear < 1 || cycleYear > 60) return {Fault(DateFault::kCycleYear, kChinese), 0};
    if (cycle < -35 || cycle == 0 || cycle > 99) return {Fault(DateFault::kCycle, kChinese), 0};
    ChineseSearch found = DayNumberFromChineseDate(day, month, cycleYear, cycle, sky);
    if (!found.found) return {Fault(DateFault::kLeapMonth, kChinese), found.day};
    if (found.day < 0) return {Fault(DateFault::kBelowRange, kChinese), found.day};
    if (found.day > kMaxDayNumber) return {Fault(DateFault::kAboveRange, kChinese), found.day};
    return {{}, found.day};
}

EntryOutcome CheckChineseEntry(std::string_view text, const ChineseSky& sky) {
    const ChineseTypedDate typed = ParseChineseText(text);
    const ChineseValidation v = ValidateChineseDate(typed.day, typed.month, typed.cycleYear, typed.cycle, sky);
    if (!v.validation.Ok()) return RefuseEntry(v.validation);
    return AcceptEntry(v.day);
}

}  // namespace merido::calendar
