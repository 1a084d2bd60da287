// The commands of the calendar page: everything a key, a menu item or a click can ask for. A key
// finds its command in the binding table (key_bindings.h), a menu item names its own
// (menus.cpp), and the main loop's command table carries each out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace merido::ui {

enum class Command : std::uint8_t {
    kNone,
    // Keys of the page.
    kLineUp,
    kLineDown,
    kPageUp,
    kPageDown,
    kTypeDate,  // begun by the typed digit
    kDayJump,   // begun by the typed "+" or "-"
    kYearJump,  // begun by the typed "*" or "/"
    kRedrawPage,
    kResetPage,  // the frame drawn anew and the cursor on the first day line
    kMenuBar,    // pulled down at the menu of the Alt key that gave it
    kToday,      // the page from today, the cursor on it
    // Keys of an info page, with the line and page steps above.
    kTextStart,
    kTextEnd,
    kLeaveText,
    // The program.
    kEnd,
    kAutoEnd,
    kCoordinates,
    kReform,
    kMayaEpochs,
    kSetClock,
    kLines25,
    kLines28,
    kLines43,
    kLines50,
    kLinesOfWindow,  // the window's height
    // Markings, holidays and name days.
    kAddMarking,
    kRemoveMarking,
    kSearchNameDay,
    kEnterNameDay,
    kEditFixedHoliday,
    kEditEasterDay,
    kEditAdventDay,
    kEditWeekdayHoliday,
    kChooseLand,  // whose legal holidays the page shows
    // The entries.
    kNewEntry,  // asks for the kind first
    kNewAbsoluteEntry,
    kNewYearlyEntry,
    kNewWeekdayEntry,
    kNextEntry,
    kPreviousEntry,
    kFirstEntry,
    kLastEntry,
    kDeleteEntriesOfDay,  // every kind
    kDeleteAbsoluteOfDay,
    kDeleteYearlyOfDay,
    kDeleteWeekdayOfDay,
    kDeleteEntriesBeforeToday,
    kDeleteAllAbsolute,
    kDeleteAllYearly,
    kDeleteAllWeekday,
    kDeleteAllMarkings,
    kExportHtml,
    kExportIcs,
    kImportIcs,
    // The option commands (ApplyOptionCommand): the second calendar shown ...
    kShowGregorian,
    kShowJulian,
    kShowIslamic,
    kShowCoptic,
    kShowJewish,
    kShowKhayam,
    kShowEthiopian,
    kShowBadi,
    kShowEgyptian,
    kShowFrench,
    kShowMaya,
    kShowChinese,
    kShowJulianDays,
    kShowModifiedJulianDays,
    kShowBiorhythm,
    kShowWorld,
    kShowRoman,
    kShowEasterMoon,
    // ... the day text and the holiday lists ...
    kCalendarText,
    kNameDays,
    kHolidays,
    kOrthodoxHolidays,
    kIslamicHolidays,
    kCopticHolidays,
    kJewishHolidays,
    kChineseHolidays,
    // ... the sky events, the panels ...
    kMoonPhases,
    kMoonDeclination,
    kEclipses,
    kMoonApsides,
    kSunApsides,
    kSeasons,
    kZodiac,
    kRiseSet,
    kMoonPosition,
    kSunPosition,
    kFarmersRules,
    kShowEntries,  // every panel off, so that the entries show
    // ... and the page's other options and the clock modes.
    kAutoSummerTime,
    kGermanMonthNames,
    kWeekNumber,
    kBinaryClock,
    kJewishClock,
    kLocalMeanTime,
    kSiderealTime,
    kYearClock,
    kJulianTime,
    kStopClock,
    // A date typed in a second calendar (its row's date entry).
    kGregorianDate,
    kJulianDate,
    kIslamicDate,
    kCopticDate,
    kJewishDate,
    kKhayamDate,
    kEthiopianDate,
    kBadiDate,
    kEgyptianDate,
    kFrenchDate,
    kMayaDate,
    kChineseDate,
    kJulianDayNumber,
    kModifiedJulianDayNumber,
    kReferenceDay,
    // The info pages.
    kInfoAuthor,
    kInfoMouse,
    kInfoKeyboard,
    kInfoDateEntry,
    kInfoCalendars,
    kInfoAstronomy,
    kInfoFiles,
    kInfoHtml,
    kCount  // the number of commands, none itself
};

inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::kCount);

constexpr std::size_t IndexOf(Command command) { return static_cast<std::size_t>(command); }

// The groups whose commands one handler carries out, each a run of the list above.
struct CommandRange {
    Command first, last;
    constexpr bool Holds(Command command) const { return command >= first && command <= last; }
};
inline constexpr CommandRange kOptionCommands{Command::kShowGregorian, Command::kStopClock};
inline constexpr CommandRange kDateEntryCommands{Command::kGregorianDate, Command::kReferenceDay};
inline constexpr CommandRange kInfoPageCommands{Command::kInfoAuthor, Command::kInfoHtml};
inline constexpr CommandRange kTextCommands{Command::kTextStart, Command::kLeaveText};

// Rows that carry a `command` member, placed so that a command finds its row at its own index;
// a command without a row finds a default one (its command kNone). Two rows for one command
// stop the build.
template <class Row>
using CommandTable = std::array<Row, kCommandCount>;

template <class Row, std::size_t N>
constexpr CommandTable<Row> TableByCommand(const Row (&rows)[N]) {
    CommandTable<Row> table{};
    for (const Row& row : rows) {
        Row& place = table[IndexOf(row.command)];
        if (place.command != Command::kNone || row.command == Command::kNone) throw "one row per command";
        place = row;
    }
    return table;
}

}  // namespace merido::ui
