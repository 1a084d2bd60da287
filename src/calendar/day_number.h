// The day number on which every calendar of the system meets, the Julian and the proleptic
// Gregorian calendar, the main calendar that switches between them at the reform, the weekday,
// what a check of a typed date finds (the checks of the main calendar: main_date_check.h) and
// the Julian-period cycles.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/settings_state.h"

namespace merido::calendar {

// Day N is the civil day, midnight to midnight, whose noon is Julian Date N.
using DayNumber = std::int32_t;
inline constexpr DayNumber kMaxDayNumber = 2914694;          // 22.1.3268 Gregorian, 31.12.3267 Julian
inline constexpr DayNumber kModifiedJulianOffset = 2400001;  // modified day 0 is 17.11.1858

// Day, month and year of a calendar. Years have no year 0: the year before 1 is -1.
struct CalendarDate {
    std::int16_t day = 0;
    std::int16_t month = 0;
    std::int32_t year = 0;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// year x 10000 + month x 100 + day. Wide, so that any typed year compares without overflow.
std::int64_t DateKey(std::int64_t day, std::int64_t month, std::int64_t year);

// The calendar reform of the main calendar: Gregorian from the day FirstGregorianDay on, Julian
// before it.
struct Reform {
    DayNumber FirstGregorianDay = 2299161;
    // The key of the last Julian date, the day before FirstGregorianDay (15821004 by default).
    std::int32_t LastJulianDateKey() const;
    friend bool operator==(const Reform&, const Reform&) = default;
};
inline Reform ReformOf(const base::SettingsState& s) { return {s.FirstGregorianDay}; }
// The reform whose last Julian day is the given Julian date.
Reform ReformEndingOn(int lastJulianDay, int lastJulianMonth, std::int32_t lastJulianYear);

// The astronomical year (-1 is 0, -2 is -1, ...); leap rules apply to it.
inline std::int32_t AstronomicalYear(std::int32_t year) { return year < 0 ? year + 1 : year; }
// The calendar year of an astronomical year, for calendars without a year 0 (0 is -1, -1 is -2).
inline std::int32_t YearFromAstronomical(std::int64_t a) { return static_cast<std::int32_t>(a <= 0 ? a - 1 : a); }
bool IsJulianLeapYear(std::int32_t year);
bool IsGregorianLeapYear(std::int32_t year);

// Days of month 1 ... 12 in a common or a leap year of the Julian or Gregorian calendar.
int MonthLength(int month, bool leapYear);
// February's length in the main calendar as it stands on that date: the Gregorian leap rule
// counts from the last Julian date on, so a reform inside February gives the days before it the
// Julian February and the days from it on the Gregorian one.
int FebruaryLength(const CalendarDate& on, const Reform& reform);
// The length of the month of that date in the main calendar, February as on that date.
int MainMonthLength(const CalendarDate& date, const Reform& reform);

// Conversions. The to-day-number directions check nothing: a day beyond its month runs on into
// the next (31.4. converts like 1.5.); year 0 converts like year 1. The result is wide so that
// the checks can see a date far outside the range.
std::int64_t JulianDateToDayNumber(int day, int month, std::int32_t year);
std::int64_t GregorianDateToDayNumber(int day, int month, std::int32_t year);
CalendarDate DayNumberToJulianDate(DayNumber n);
CalendarDate DayNumberToGregorianDate(DayNumber n);

// The main calendar: Julian before FirstGregorianDay, Gregorian from it on.
CalendarDate DateFromDayNumber(DayNumber n, const Reform& reform);
// A date after LastJulianDateKey is read as Gregorian, any other as Julian (so a date in the
// reform gap lands ten days earlier in the Julian part).
std::int64_t DayNumberFromDate(int day, int month, std::int32_t year, const Reform& reform);

// 1 = Monday ... 7 = Sunday. With n = 0 and a year other than 0, n is first taken from the
// main calendar's date and written back.
int WeekdayOf(int day, int month, std::int32_t year, DayNumber& n, const Reform& reform);
inline int WeekdayOf(DayNumber n) {
    const int w = n % 7 + 1;
    return w < 1 ? w + 7 : w;
}

// The calendars and number entries whose checks name their own faults and limits.
enum class DateSystem : std::uint8_t {
    kGregorian,
    kJulian,
    kIslamic,
    kJewish,
    kCoptic,
    kEthiopian,
    kEgyptian,
    kKhayam,
    kBadi,
    kFrench,
    kMaya,
    kChinese,
    kJulianDay,
    kModifiedJulianDay,
    kDayJump,
    kYearJump,
};

// What a check of a typed date found first.
enum class DateFault : std::uint8_t {
    kNone,
    kYear,
    kMonth,
    kDay,
    kCycle,           // Chinese: the sixty-year cycle
    kCycleYear,       // Chinese: the year in the cycle
    kLeapMonth,       // Chinese: no such leap month
    kTooManyNumbers,  // Maya: more than five numbers
    kNumberTooLarge,  // Maya: the number at place `number`
    kAboveRange,      // after the last day the system names (a day-number entry: `number`)
    kBelowRange,      // before its first day
    kOutsideRange,    // a jump leaves the range
    kForm,            // a date given whole has another form (DateForm::kWhole)
};

// The result of a check of a typed date: the fault, the system that found it, and the number
// its message names.
struct Validation {
    DateFault fault = DateFault::kNone;
    DateSystem system = DateSystem::kGregorian;
    std::int64_t number = 0;
    bool Ok() const { return fault == DateFault::kNone; }
};

// How a date is given: typed on the input line, which reads any text as some date
// (ParseDateText), or whole, as a script names it, where a text of another form is refused.
enum class DateForm { kTyped, kWhole };

// The outcome of a typed entry on the input line: accepted with its day number, or refused with
// the fault to show (the user then edits the same text again).
struct EntryOutcome {
    bool accepted = false;
    DayNumber day = 0;
    Validation refusal;
};

EntryOutcome AcceptEntry(std::int64_t day);
EntryOutcome RefuseEntry(const Validation& refusal);

// The year of the Julian period (1 ... 7980) and its places in the three cycles whose product it
// is: the solar cycle (1 ... 28), the golden number (1 ... 19) and the indiction (1 ... 15).
struct ScaligerResult {
    std::int32_t year = 0;
    int solarCycle = 0;
    int goldenNumber = 0;
    int indiction = 0;
};
ScaligerResult ScaligerCycles(DayNumber n);

// The named reform dates of the calendar-reform dialog.
struct ReformPreset {
    const char* name;
    std::int32_t lastJulianDateKey;
    DayNumber firstGregorianDay;
};
inline constexpr int kReformPresetCount = 14;
extern const std::array<ReformPreset, kReformPresetCount> ReformPresets;

}  // namespace merido::calendar
