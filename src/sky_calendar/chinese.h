// The Chinese calendar, reckoned astronomically: a month begins on the day (Peking time, zone
// +8 h) of a new moon; its number follows the sector of 30 degrees of the sun's longitude at
// its beginning, and a month in which the sun enters no new sector is a leap month. Years are
// counted in cycles of sixty, and years and days carry a stem (1 ... 10) and a branch
// (1 ... 12). A simplified reckoning: the new moons and the sun's longitude are those of the
// astronomy without the correction of dynamical to universal time, so a month may begin a day
// off where a new moon or a sector change lies close to Peking midnight.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/settings_state.h"
#include "calendar/day_number.h"

namespace merido::calendar {

// What the months take from the settings: the new moons follow the option "Finsternisse" (a new
// moon that is a solar eclipse gives the instant of greatest eclipse) and the reform of the main
// calendar (the lunation estimate counts the February it gives).
struct ChineseSky {
    bool Eclipses = true;
    calendar::Reform Reform;
};
inline ChineseSky ChineseSkyOf(const base::SettingsState& s) {
    return {base::OptionOn(s.OptionWord, base::kOptEclipses), ReformOf(s)};
}

struct ChineseDate {
    std::int16_t day = 0;         // 1 ... 30
    std::int16_t month = 0;       // 1 ... 12; 100 + m for the leap month after month m
    std::int16_t cycleYear = 0;   // 1 ... 60
    std::int16_t cycle = 0;       // ... -2, -1, 1, 2 ...: no cycle 0
    std::int16_t yearStem = 0;    // 1 ... 10
    std::int16_t yearBranch = 0;  // 1 ... 12
    std::int16_t dayStem = 0;
    std::int16_t dayBranch = 0;
};

// Day n (0 ... kMaxDayNumber) as a Chinese date. The month boundaries and the month number of
// the previous call are kept, so that consecutive days (a page, an export) need the astronomy
// only at the start of a month; calls in any order give the same dates.
ChineseDate ChineseDateFromDayNumber(DayNumber n, const ChineseSky& sky);
// Forgets the kept month boundaries, as at the start of the program.
void ResetChineseMonthCache();

// A typed date found by stepping through the months from an estimate; not found when no month
// of that number lies in that year (a leap month that does not exist). Day 30 of a month of 29
// days is the first of the next month.
struct ChineseSearch {
    std::int64_t day = 0;
    bool found = false;
};
ChineseSearch DayNumberFromChineseDate(int day, int month, int cycleYear, int cycle, const ChineseSky& sky);

// The checks of a typed date, with its day number when it passes.
struct ChineseValidation {
    Validation validation;
    std::int64_t day = 0;
};
ChineseValidation ValidateChineseDate(int day, int month, int cycleYear, int cycle, const ChineseSky& sky);

// "Tag.Monat.Zyklusjahr.Zyklus", a leap month typed with "*" after its number.
EntryOutcome CheckChineseEntry(std::string_view text, const ChineseSky& sky);

}  // namespace merido::calendar
