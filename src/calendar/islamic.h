// The tabular Islamic calendar: 30-year cycles of 10631 days, in four variants that differ in the
// epoch (civil or astronomical) and in one leap year of the cycle (year 15 or 16). Years are
// counted with a year 0 (the year before 1 is 0, then -1, ...).
#pragma once

#include <cstdint>
#include <string_view>

#include "calendar/day_number.h"

namespace merido::calendar {

inline constexpr DayNumber kIslamicCivilEpoch = 1948439;         // 1 Moharrem 1 = 16.7.622 Julian
inline constexpr DayNumber kIslamicAstronomicalEpoch = 1948438;  // one day earlier

// One of the four variants: its epoch and the residue of its eleventh leap year in the cycle.
struct IslamicVariant {
    int number = 1;                        // 1 ... 4, as the settings hold it
    DayNumber epoch = kIslamicCivilEpoch;  // the day before 1 Moharrem 1
    int extraLeapResidue = 16;             // 16 or 15
    bool astronomical = false;             // the epoch a day earlier than the civil one
};

// The variant of its number as the settings hold it (1 ... 4); 0 (never chosen) and any stray
// value count as 1.
IslamicVariant IslamicVariantOf(int number);
inline IslamicVariant IslamicVariantOf(const base::SettingsState& s) { return IslamicVariantOf(s.IslamicVariant); }

bool IsIslamicLeapYear(std::int32_t year, const IslamicVariant& variant);
int IslamicYearLength(std::int32_t year, const IslamicVariant& variant);  // 354 or 355
// Month 1 ... 12 of that year: 30 and 29 days in turn, the last month 30 in a leap year.
int IslamicMonthLength(int month, std::int32_t year, const IslamicVariant& variant);

CalendarDate DayNumberToIslamicDate(DayNumber n, const IslamicVariant& variant);
// Checks nothing; a day beyond its month runs on into the next.
std::int64_t IslamicDateToDayNumber(int day, int month, std::int32_t year, const IslamicVariant& variant);

Validation ValidateIslamicDate(int day, int month, std::int32_t year, const IslamicVariant& variant);
// "Islamisches Datum:"
EntryOutcome CheckIslamicEntry(std::string_view text, const CalendarDate& today, const IslamicVariant& variant);

}  // namespace merido::calendar
