/*
 * Defines the program's menu tree and ties its option commands to the settings. The
 * second-calendar table supplies the calendar, date entry and holiday items, and kOptionRules
 * describes the remaining options, so marks and actions read the same rows. RunMainMenu hands
 * CommandOptionOn to the menu bar, which asks it for the marks when the bar opens. A chosen
 * command comes back to the caller; ApplyOptionCommand changes the option word for it and reports
 * whether it was handled, whether the page needs drawing and what has to follow. Neither of these
 * two draws anything itself.
 */
#include "ui/menus.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "base/settings_state.h"
#include "toolkit/input.h"
#include "ui/menu_bar.h"
#include "ui/second_calendar.h"
#include "toolkit/toolkit.h"


namespace merido::ui {

using namespace base;

namespace {

// Its command stays Command::kNone, which is what makes the menu bar show a line that cannot be
// chosen.
constexpr MenuItem kSeparator{};

// The second calendars of menu 1 or 2, as the items that choose them.
std::vector<MenuItem> CalendarItems(int menu) {
    // The items keep the order of the table rows, so a new row with this menu number appears in
    // the menu without a change here.
    std::vector<MenuItem> items;
    for (const SecondCalendarRow& row : SecondCalendars())
        if (row.menu == menu) items.push_back({row.menuItem, row.command});
    return items;
}

// The "Datum" menu: the date entry of every calendar that has one.
std::vector<MenuItem> DateEntryItems() {
    std::vector<MenuItem> items;
    for (const SecondCalendarRow& row : SecondCalendars())
        if (row.entry.menuItem != nullptr) items.push_back({row.entry.menuItem, row.entry.command});
    return items;
}

// The "Text" menu: the text column and the tables, with the holiday lists of the calendars.
std::vector<MenuItem> TextItems() {
    std::vector<MenuItem> items = {{"Kalendertext", Command::kCalendarText},
                                   kSeparator,
                                   {"Namenstage", Command::kNameDays},
                                   {"Feiertage", Command::kHolidays}};
    // The calendars' holiday lists follow "Feiertage" directly, within the group of columns and
    // tables that can be switched on. The searches and input commands are added after them, behind
    // a separator.
    for (const SecondCalendarRow& row : SecondCalendars())
        if (row.holidays.menuItem != nullptr) items.push_back({row.holidays.menuItem, row.holidays.command});
    items.insert(items.end(), {kSeparator,
                               {"Suche Namenstag", Command::kSearchNameDay},
                               {"Namenstag eingeben", Command::kEnterNameDay},
                               {"Feiertag eingeben", Command::kEditFixedHoliday},
                               {"Ostertag eingeben", Command::kEditEasterDay},
                               {"Adventtag eingeben", Command::kEditAdventDay},
                               {"Monatswochentag eingeben", Command::kEditWeekdayHoliday},
                               {"Gesetzliche Feiertage (Land)", Command::kChooseLand}});
    return items;
}

}  // namespace

// The tree is built on the first call and then shared, so the second-calendar rows are read once,
// and later changes to them would not show. The position of a menu is its number for openMenu,
// counted from 1. Each title has a hot character of its own, such as "a" in "K^alender2" because
// "K" is taken; a new title needs an unused one, since the first match wins.
const MenuTree& MainMenuTree() {
    static const MenuTree tree = {"X",
                                  {
                                      {"^Programm",
                                       {{"^Ende <Esc>", Command::kEnd},
                                        {"Automatisches Ende", Command::kAutoEnd},
                                        kSeparator,
                                        {"Ortskoordinaten", Command::kCoordinates},
                                        {"Kalenderreform", Command::kReform},
                                        {"Epochen der Mayakalender", Command::kMayaEpochs},
                                        kSeparator,
                                        {"Kalendermarkierung", Command::kAddMarking},
                                        {"Kalendermarkierung löschen", Command::kRemoveMarking},
                                        {"Alle Kalendermarkierungen löschen", Command::kDeleteAllMarkings}}},
                                      {"^Kalender1", CalendarItems(1)},
                                      {"K^alender2", CalendarItems(2)},
                                      {"^Datum", DateEntryItems()},
                                      {"^Text", TextItems()},
                                      {"T^erm1",
                                       {{"Termine anzeigen", Command::kShowEntries},
                                        {"Termine als HTML-Datei", Command::kExportHtml},
                                        {"iCalendar-Export …", Command::kExportIcs},
                                        {"iCalendar-Import …", Command::kImportIcs},
                                        kSeparator,
                                        {"^Absoluten Termin eingeben", Command::kNewAbsoluteEntry},
                                        {"^Jährlichen Termin eingeben", Command::kNewYearlyEntry},
                                        {"^Wochentag im Monat eingeben", Command::kNewWeekdayEntry},
                                        kSeparator,
                                        {"^Nächster absoluter Termin", Command::kNextEntry},
                                        {"Vo^rheriger absoluter Termin", Command::kPreviousEntry},
                                        {"Zum ersten absoluten Termin", Command::kFirstEntry},
                                        {"Zum letzten absoluten Termin", Command::kLastEntry}}},
                                      {"Te^rm2",
                                       {{"Die absolute Terminzeile ^löschen", Command::kDeleteAbsoluteOfDay},
                                        {"Die jährliche Terminzeile ^löschen", Command::kDeleteYearlyOfDay},
                                        {"Die wochentägliche Terminzeile ^löschen", Command::kDeleteWeekdayOfDay},
                                        kSeparator,
                                        {"Die abs. Termine vor ^Heute löschen", Command::kDeleteEntriesBeforeToday},
                                        kSeparator,
                                        {"Alle absoluten Termine löschen", Command::kDeleteAllAbsolute},
                                        {"Alle jährlichen Termine löschen", Command::kDeleteAllYearly},
                                        {"Alle wochentäglichen Termine löschen", Command::kDeleteAllWeekday}}},
                                      {"Opt^1",
                                       {{"Mondphasen", Command::kMoonPhases},
                                        {"Max. Monddeklination", Command::kMoonDeclination},
                                        {"Finsternisse", Command::kEclipses},
                                        {"Max. Mondnähe und -ferne", Command::kMoonApsides},
                                        {"Max. Sonnennähe und -ferne", Command::kSunApsides},
                                        {"Jahreszeiten", Command::kSeasons},
                                        {"Tierkreiszeichen", Command::kZodiac},
                                        kSeparator,
                                        {"Aufgang und Untergang", Command::kRiseSet},
                                        {"Mondposition", Command::kMoonPosition},
                                        {"Sonnenposition", Command::kSunPosition},
                                        {"Bauernregeln", Command::kFarmersRules}}},
                                      {"Opt^2",
                                       {{"25 Zeilen", Command::kLines25},
                                        {"28 Zeilen", Command::kLines28},
                                        {"43 Zeilen", Command::kLines43},
                                        {"50 Zeilen", Command::kLines50},
                                        {"Fensterhöhe", Command::kLinesOfWindow},
                                        kSeparator,
                                        {"Autom. Sommerzeit", Command::kAutoSummerTime},
                                        {"Deutsche Monatsnamen", Command::kGermanMonthNames},
                                        {"Wochennummer", Command::kWeekNumber},
                                        {"Uhrzeit eingeben", Command::kSetClock},
                                        {"Binäruhr", Command::kBinaryClock},
                                        {"Jüdische Uhr", Command::kJewishClock},
                                        {"Ortszeit", Command::kLocalMeanTime},
                                        {"Sternzeit", Command::kSiderealTime},
                                        {"Jahresuhr", Command::kYearClock},
                                        {"Julianische Zeit", Command::kJulianTime},
                                        {"Uhrzeit anhalten", Command::kStopClock}}},
                                      {"^Info",
                                       {{"Autor", Command::kInfoAuthor},
                                        {"Maus", Command::kInfoMouse},
                                        {"Tastatur", Command::kInfoKeyboard},
                                        {"Datumeingabe", Command::kInfoDateEntry},
                                        {"Kalender", Command::kInfoCalendars},
                                        {"Astronomie", Command::kInfoAstronomy},
                                        {"Dateien", Command::kInfoFiles},
                                        {"HTML-Datei", Command::kInfoHtml}}},
                                  }};
    return tree;
}

namespace {

// How ApplyOptionCommand treats a rule. kToggle flips one bit; kPanel and kClockMode flip one bit
// and clear the rest of their group, so at most one of the group is on. kClockMode and
// kToggleNoRedraw do not ask for a new page. kPanelsOff has no bit and clears the whole panel
// group.
enum class Kind { kToggle, kPanel, kClockMode, kToggleNoRedraw, kPanelsOff };

// The defaults describe a command that is no option: ApplyOptionCommand recognises it by
// Command::kNone, and CommandOptionOn by the bit of -1.
struct OptionRule {
    Command command = Command::kNone;
    int bit = -1;
    Kind kind = Kind::kToggle;
};

// The option commands other than the second calendars and their holiday lists, which their
// rows give.
constexpr OptionRule kOptionRules[] = {
    {Command::kJewishClock, kOptJewishClock, Kind::kClockMode},
    {Command::kAutoSummerTime, kOptAutoSummerTime, Kind::kToggle},
    {Command::kEclipses, kOptEclipses, Kind::kToggle},
    {Command::kWeekNumber, kOptWeekNumber, Kind::kToggle},
    {Command::kHolidays, kOptHolidays, Kind::kToggle},
    {Command::kLocalMeanTime, kOptLocalMeanTime, Kind::kClockMode},
    {Command::kZodiac, kOptZodiac, Kind::kToggle},
    {Command::kSiderealTime, kOptSiderealTime, Kind::kClockMode},
    {Command::kStopClock, kOptStopClock, Kind::kToggleNoRedraw},
    {Command::kSunPosition, kOptSunPosition, Kind::kPanel},
    {Command::kYearClock, kOptYearClock, Kind::kClockMode},
    {Command::kMoonDeclination, kOptMoonDeclination, Kind::kToggle},
    {Command::kGermanMonthNames, kOptGermanMonthNames, Kind::kToggle},
    {Command::kSunApsides, kOptSunApsides, Kind::kToggle},
    {Command::kMoonPhases, kOptMoonPhases, Kind::kToggle},
    {Command::kMoonApsides, kOptMoonApsides, Kind::kToggle},
    {Command::kSeasons, kOptSeasons, Kind::kToggle},
    {Command::kCalendarText, kOptCalendarText, Kind::kToggle},
    {Command::kFarmersRules, kOptFarmersRules, Kind::kPanel},
    {Command::kJulianTime, kOptJulianTime, Kind::kClockMode},
    {Command::kBinaryClock, kOptBinaryClock, Kind::kClockMode},
    {Command::kRiseSet, kOptRiseSet, Kind::kPanel},
    {Command::kMoonPosition, kOptMoonPosition, Kind::kPanel},
    {Command::kNameDays, kOptNameDays, Kind::kToggle},
    {Command::kShowEntries, -1, Kind::kPanelsOff},
};

// Built at compile time and indexed by command, so finding a rule needs no search through
// kOptionRules.
constexpr CommandTable<OptionRule> kOptionRuleOf = TableByCommand(kOptionRules);

// Has to list the bit of each kClockMode rule. A mode left out could still be switched on, but
// choosing another mode would not switch it off.
constexpr int kClockBits[] = {kOptJewishClock, kOptLocalMeanTime, kOptSiderealTime, kOptYearClock, kOptJulianTime, kOptBinaryClock};

// The 64-bit one is needed because the option word has bits above 31, where shifting a plain int
// would be undefined. b must lie in 0 ... 63.
constexpr std::uint64_t Bit(int b) { return std::uint64_t{1} << b; }
// Bits 24 ... 53 are the display options, which choosing a second calendar keeps.
constexpr std::uint64_t kDisplayOptionBits = Bit(54) - Bit(24);

// The mask drops the bits below 24 and above 53, and with them the calendar chosen before; then
// the new bit is added. With bits 3 and 30 set, choosing bit 5 leaves 5 and 30. The calendar's bit
// must lie outside 24 ... 53, where it could still be set and the sum would carry into the next
// bit.
void ChooseSecondCalendar(std::uint64_t& word, int bit) { word = (word & kDisplayOptionBits) + Bit(bit); }

void Invert(std::uint64_t& word, int bit) { SetOption(word, bit, !OptionOn(word, bit)); }

// Switches one option of a group that allows at most one. If A is on, choosing B leaves only B;
// choosing B again leaves none. Bits outside the group are not touched.
template <std::size_t N>
void InvertWithin(std::uint64_t& word, int bit, const int (&group)[N]) {
    // Read before the loop clears the group, which normally contains the bit itself. Read
    // afterwards it would be off each time, and the option could never be switched off.
    bool on = OptionOn(word, bit);
    for (int other : group) SetOption(word, other, false);
    SetOption(word, bit, !on);
}

}  // namespace

// Also serves as the test for a line count command: nullopt means that the command is none.
// kLinesOfWindow gives the marker value kWindowLines, which is stored and compared like a row
// count.
std::optional<int> LineCountOf(Command command) {
    switch (command) {
        case Command::kLines25: return 25;
        case Command::kLines28: return 28;
        case Command::kLines43: return 43;
        case Command::kLines50: return 50;
        case Command::kLinesOfWindow: return base::kWindowLines;
        default: return std::nullopt;
    }
}

// Looks in three places in turn: the line counts, the second-calendar rows and the option rules. A
// command found in none of them gives nullopt, so the menu shows no mark for it.
std::optional<bool> CommandOptionOn(const base::SettingsState& settings, Command command) {
    if (const std::optional<int> rows = LineCountOf(command)) return settings.ScreenRows == *rows;
    if (const SecondCalendarRow* row = CalendarRowOf(command)) {
        // Compares row pointers, so just the one row that counts as chosen is marked.
        if (command == row->command) return ChosenSecondCalendar(settings.OptionWord) == row;
        if (command == row->holidays.command) return OptionOn(settings.OptionWord, row->holidays.bit);
        return std::nullopt;  // a row's date entry
    }
    const OptionRule& rule = kOptionRuleOf[IndexOf(command)];
    // Has to come before the test of the bit: this rule has no bit, and the next line would report
    // it as no option. "Termine anzeigen" is thus marked exactly while no panel is on.
    if (rule.kind == Kind::kPanelsOff) return !AnyPanelOptionOn(settings.OptionWord);  // the entries are on screen
    if (rule.bit < 0) return std::nullopt;
    return OptionOn(settings.OptionWord, rule.bit);
}

void DrawMainMenuBar(Toolkit& tk) { DrawMenuBar(tk, MainMenuTree()); }

Command RunMainMenu(Toolkit& tk, const base::SettingsState& settings, int openMenu) {
    // Gives the area from row 2 down the meaning of Esc. Titles and items are tested before the
    // zones, so the open pull-down can still be clicked. The zone has to exist before the bar
    // runs, and RunMenuBar clears it at the end.
    AddMouseZone(tk, 2, 1, ScreenRowCount(tk), kScreenColumns, keys::kEsc);
    // Capturing settings by reference is enough, because the function object is used only while
    // this call runs.
    return RunMenuBar(
        tk, MainMenuTree(), [&settings](Command command) { return CommandOptionOn(settings, command); }, openMenu);
}

// Changes nothing but the option word. The caller has to act on the outcome: draw the page again
// if redraw is set and run followUp if there is one. The line counts have no rule here and are
// left to the caller, although CommandOptionOn marks them.
OptionOutcome ApplyOptionCommand(base::SettingsState& settings, Command command) {
    std::uint64_t& word = settings.OptionWord;
    OptionOutcome outcome;
    if (const SecondCalendarRow* row = CalendarRowOf(command)) {
        if (command == row->command) {
            // Choosing the calendar shown again changes nothing, unless choosing it asks a question.
            outcome.handled = true;
            // With a question to ask, the calendar is chosen anew even when it is already on, so
            // that followUp reaches the caller again.
            if (OptionOn(word, row->bit) && row->afterChoosing == nullptr) return outcome;
            ChooseSecondCalendar(word, row->bit);
            outcome.redraw = true;
            // May be null, which means that nothing follows the choice.
            outcome.followUp = row->afterChoosing;
        } else if (command == row->holidays.command) {
            // Flips the holiday list alone; the chosen calendar stays, so a list can be on while
            // another calendar is shown.
            Invert(word, row->holidays.bit);
            outcome.handled = outcome.redraw = true;
        }
        return outcome;  // a row's date entry is no option
    }
    const OptionRule& rule = kOptionRuleOf[IndexOf(command)];
    // An empty rule means that the command is no option, so the word stays as it is and handled is
    // not set.
    if (rule.command == Command::kNone) return outcome;
    outcome.handled = true;
    switch (rule.kind) {
        case Kind::kToggle:
            Invert(word, rule.bit);
            outcome.redraw = true;
            break;
        case Kind::kPanel:
            // Choosing the panel already shown switches it off and leaves none on, the same state
            // that kPanelsOff produces.
            InvertWithin(word, rule.bit, base::kPanelOptions);
            outcome.redraw = true;
            break;
        // Leaves redraw unset, so a change of clock mode alone does not cause the page to be drawn
        // again.
        case Kind::kClockMode: InvertWithin(word, rule.bit, kClockBits); break;
        case Kind::kToggleNoRedraw: Invert(word, rule.bit); break;
        case Kind::kPanelsOff:
            // Clears and never flips, so choosing this command twice has the same effect as once;
            // the page is drawn again in either case.
            for (int bit : base::kPanelOptions) SetOption(word, bit, false);
            outcome.redraw = true;
            break;
    }
    return outcome;
}

}  // namespace merido::ui
