// The settings of a run: the option word, the reform, the observer's place, the calendar
// variants and epochs, the entry-file widths. The run owns one SettingsState and hands it (or
// the values taken from it) to whatever needs them; the settings file is read and written by the
// store layer, the value type lives here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/land.h"

namespace merido::base {

// Bits of the option word. Bits 0 ... 23 choose the second calendar (at most one is set).
enum OptionBit : int {
    kOptJulianDays = 2,
    kOptModifiedJulianDays = 3,
    kOptJulian = 4,
    kOptBiorhythm = 5,
    kOptIslamic = 6,
    kOptEgyptian = 7,
    kOptJewish = 9,
    kOptFrench = 10,
    kOptMaya = 11,
    kOptCoptic = 12,
    kOptGregorian = 13,
    kOptRoman = 14,
    kOptChinese = 15,
    kOptWorld = 16,
    kOptKhayam = 17,
    kOptEthiopian = 18,
    kOptEasterMoon = 19,
    kOptBadi = 21,
    kOptJewishClock = 24,
    kOptAutoSummerTime = 25,
    kOptEclipses = 26,
    kOptWeekNumber = 27,
    kOptHolidays = 28,
    kOptLocalMeanTime = 29,
    kOptZodiac = 30,
    kOptSiderealTime = 31,
    kOptStopClock = 32,
    kOptSunPosition = 33,
    kOptYearClock = 34,
    kOptIslamicHolidays = 35,
    kOptCopticHolidays = 36,
    kOptMoonDeclination = 37,
    kOptOrthodoxHolidays = 38,
    kOptGermanMonthNames = 39,
    kOptSunApsides = 40,
    kOptMoonPhases = 41,
    kOptMoonApsides = 42,
    kOptSeasons = 43,
    kOptChineseHolidays = 44,
    kOptCalendarText = 45,
    kOptFarmersRules = 46,
    kOptJulianTime = 47,
    kOptBinaryClock = 49,
    kOptRiseSet = 50,
    kOptMoonPosition = 51,
    kOptJewishHolidays = 52,
    kOptNameDays = 53,
};

inline constexpr std::string_view kDefaultOptionString = "0010000000000000000000110111100000000001010101000010010000000000";

std::uint64_t OptionWordFromString(std::string_view text);  // character p is bit p - 1; "1" sets it
std::string OptionStringFromWord(std::uint64_t word);

// The screen's line count as the settings hold it: one of the fixed counts, or the window's
// height, which a new folder starts with (a file saved before that choice existed holds a fixed
// count and keeps it).
inline constexpr std::int16_t kWindowLines = 0;
inline constexpr std::int16_t kFixedLineCounts[] = {25, 28, 43, 50};
bool IsLineChoice(std::int64_t screenRows);

struct SettingsState {
    std::uint64_t OptionWord = OptionWordFromString(kDefaultOptionString);
    std::int16_t ScreenRows = kWindowLines;
    std::int32_t ReferenceDay = 0;  // the difference date, also the biorhythm's birth date

    // The observer's place as stored (settings lines 5-7) and as in use this run.
    float StoredLongitude = -11.27f;
    float StoredLatitude = 48.15f;
    float StoredTimeZone = 1.0f;
    double ObserverLongitude = static_cast<double>(-11.27f);  // d.mm, east negative
    double ObserverLatitude = static_cast<double>(48.15f);    // d.mm, south negative
    double TimeZoneHours = 1.0;

    std::int16_t IslamicVariant = 0;           // 1 ... 4; 0 (never chosen) counts as 1
    std::int32_t FirstGregorianDay = 2299161;  // the reform; the file also holds its last Julian date
    std::int16_t ChineseNaming = 0;            // 1 German names, 2 Chinese syllables, 0 none
    std::int32_t MayaLongCountEpoch = 584286;
    std::int32_t TzolkinEpoch = 167;
    std::int32_t HaabEpoch = 303;
    // The entry files' width lines as the settings file holds them; they size no record (the
    // store reads an entry file's width from the folder when it uses it).
    std::int16_t AbsoluteTextWidth = 0;
    std::int16_t YearlyTextWidth = 0;
    std::int16_t WeekdayTextWidth = 0;
    std::int32_t AutoEndSeconds = 0;
    std::string HomePageAddress;  // written into exported HTML files; empty by default

    std::int16_t EasterMoonVariant = 0;  // 0 Julian, 1 Gregorian; held for the run only
    // The Land whose legal holidays show beside the tables; none by default. Given on the
    // command line for the run only (the settings file does not hold it yet).
    std::optional<Land> LegalHolidayLand;
};

inline bool OptionOn(std::uint64_t optionWord, int bit) { return (optionWord >> bit) & 1u; }
inline void SetOption(std::uint64_t& optionWord, int bit, bool on) {
    if (on) optionWord |= (std::uint64_t{1} << bit);
    else optionWord &= ~(std::uint64_t{1} << bit);
}

// The four panel options of the right half, which exclude each other, in the order the page
// looks at them.
inline constexpr int kPanelOptions[] = {kOptFarmersRules, kOptRiseSet, kOptMoonPosition, kOptSunPosition};
bool AnyPanelOptionOn(std::uint64_t optionWord);
// Leaves on only the first panel option that is on (a settings file edited by hand may hold more).
void KeepFirstPanelOption(std::uint64_t& optionWord);

}  // namespace merido::base
