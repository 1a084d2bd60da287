/*
 * Defines the menus and their two-letter commands, and applies the commands that switch bits of
 * the option word. BuildMenuBar turns the menu tree into item texts for the toolkit, with the
 * current option states written into them. RunMainMenu uses the numbers that come back as
 * positions in the same tree to find the command. ApplyOptionCommand then changes OptionWord,
 * where bits below 24 choose the second calendar and bits 24 to 53 are display options, and
 * reports whether to redraw. Texts built before a change show old states until the bar is built
 * again.
 */
#include "ui/menus.h"

#include <array>
#include <cstdint>
#include <vector>
#include "base/settings_state.h"
#include "ui/input.h"
#include "ui/menu_bar.h"
#include "ui/second_calendar.h"
#include "ui/toolkit.h"


namespace merido::ui {

using namespace base;

namespace {

// A label without an option bit must end in ":" itself, or it would run into the next item. A
// label with an option bit must not, because BuildMenuBar adds the status word and "^:". The
// blanks at the end of those labels line the status words up.
struct MenuItemDef {
    const char* label;    // as passed to the toolkit; an option item gets its status word appended
    const char* command;  // "" for a separator
    int optionBit = -1;
};

struct MenuDef {
    const char* title;
    std::vector<MenuItemDef> items;
};

// The second calendars of menu 1 or 2, as the items that choose them.
std::vector<MenuItemDef> CalendarItems(int menu) {
    // The items take the order of the calendar table. They hold pointers to its texts, not copies,
    // so those texts must live as long as the menu tree.
    std::vector<MenuItemDef> items;
    for (const SecondCalendarRow& row : SecondCalendars())
        if (row.menu == menu) items.push_back({row.menuItem, row.command});
    return items;
}

// The "Datum" menu: the date entry of every calendar that has one.
std::vector<MenuItemDef> DateEntryItems() {
    std::vector<MenuItemDef> items;
    // A calendar without a date entry has a null menuItem here and gets no item.
    for (const SecondCalendarRow& row : SecondCalendars())
        if (row.entry.menuItem != nullptr) items.push_back({row.entry.menuItem, row.entry.command});
    return items;
}

// The "Text" menu: the text column and the tables, with the holiday lists of the calendars.
std::vector<MenuItemDef> TextItems() {
    std::vector<MenuItemDef> items = {{"Kalendertext          ", "KS", kOptCalendarText}, {"-:", ""},
                                      {"Namenstage            ", "KN", kOptNameDays},
                                      {"Feiertage             ", "KF", kOptHolidays}};
    for (const SecondCalendarRow& row : SecondCalendars())
        if (row.holidays.menuItem != nullptr) items.push_back({row.holidays.menuItem, row.holidays.command, row.holidays.bit});
    items.insert(items.end(), {{"-:", ""}, {"Suche Namenstag^:", "ES"}, {"Namenstag eingeben^:", "NA"},
                               {"Feiertag eingeben^:", "MG"}, {"Ostertag eingeben^:", "ML"},
                               {"Adventtag eingeben^:", "MN"}, {"Monatswochentag eingeben^:", "MQ"}});
    return items;
}

// Built once, on the first call. The order matters: RunMainMenu finds a command by menu and item
// position, separators counted. A label may hold just one ":", since a second one would make two
// items of it and shift the commands of those below.
const std::vector<MenuDef>& MenuTree() {
    static const std::vector<MenuDef> tree = {
        {"^Programm",
         {{"^Ende <Esc>:", "EN"}, {"Automatisches Ende^:", "EP"}, {"-:", ""}, {"Ortskoordinaten^:", "EO"},
          {"Kalenderreform^:", "ER"}, {"Epochen der Mayakalender^:", "ME"}, {"-:", ""},
          {"Kalendermarkierung^:", "MI"}, {"Kalendermarkierung löschen^:", "MO"},
          {"Alle Kalendermarkierungen löschen^:", "DM"}}},
        {"^Kalender1", CalendarItems(1)},
        {"K^alender2", CalendarItems(2)},
        {"^Datum", DateEntryItems()},
        {"^Text", TextItems()},
        {"T^erm1",
         {{"Termine anzeigen^:", "PA"}, {"Termine als HTML-Datei^:", "TH"},
          {"iCalendar-Export …^:", "TI"}, {"iCalendar-Import …^:", "TM"}, {"-:", ""},
          {"^Absoluten Termin eingeben:", "AA"}, {"^Jährlichen Termin eingeben:", "JJ"},
          {"^Wochentag im Monat eingeben:", "WW"}, {"-:", ""}, {"^Nächster absoluter Termin:", "TV"},
          {"Vo^rheriger absoluter Termin:", "TR"}, {"Zum ersten absoluten Termin^:", "TE"},
          {"Zum letzten absoluten Termin^:", "TL"}}},
        {"Te^rm2",
         {{"Die absolute Terminzeile ^löschen:", "LA"}, {"Die jährliche Terminzeile ^löschen:", "LJ"},
          {"Die wochentägliche Terminzeile ^löschen:", "LW"}, {"-:", ""},
          {"Die abs. Termine vor ^Heute löschen:", "HA"}, {"-:", ""},
          {"Alle absoluten Termine löschen^:", "DA"}, {"Alle jährlichen Termine löschen^:", "DJ"},
          {"Alle wochentäglichen Termine löschen^:", "DW"}}},
        {"Opt^1",
         {{"Mondphasen                 ", "MF", kOptMoonPhases}, {"Max. Monddeklination       ", "MH", kOptMoonDeclination},
          {"Finsternisse               ", "MD", kOptEclipses}, {"Max. Mondnähe und -ferne   ", "MM", kOptMoonApsides},
          {"Max. Sonnennähe und -ferne ", "MP", kOptSunApsides}, {"Jahreszeiten               ", "MJ", kOptSeasons},
          {"Tierkreiszeichen           ", "KT", kOptZodiac}, {"-:", ""},
          {"Aufgang und Untergang      ", "MA", kOptRiseSet}, {"Mondposition               ", "MB", kOptMoonPosition},
          {"Sonnenposition             ", "MC", kOptSunPosition}, {"Bauernregeln               ", "KR", kOptFarmersRules}}},
        {"Opt^2",
         {{"25 Zeilen^:", "ZA"}, {"28 Zeilen^:", "ZB"}, {"43 Zeilen^:", "ZC"}, {"50 Zeilen^:", "ZD"}, {"-:", ""},
          {"Autom. Sommerzeit      ", "US", kOptAutoSummerTime}, {"Deutsche Monatsnamen   ", "KD", kOptGermanMonthNames},
          {"Wochennummer           ", "KW", kOptWeekNumber}, {"Uhrzeit eingeben^:", "UE"},
          {"Binäruhr               ", "UB", kOptBinaryClock}, {"Jüdische Uhr           ", "UJ", kOptJewishClock},
          {"Ortszeit               ", "UO", kOptLocalMeanTime}, {"Sternzeit              ", "UZ", kOptSiderealTime},
          {"Jahresuhr              ", "UA", kOptYearClock}, {"Julianische Zeit       ", "UI", kOptJulianTime},
          {"Uhrzeit anhalten       ", "UH", kOptStopClock}}},
        {"^Info",
         {{"Autor^:", "IA"}, {"Maus^:", "IM"}, {"Tastatur^:", "IT"}, {"Datumeingabe^:", "ID"}, {"Kalender^:", "IK"},
          {"Astronomie^:", "IS"}, {"Dateien^:", "IP"}, {"HTML-Datei^:", "IH"}}},
    };
    return tree;
}

// kToggle flips its own bit. kPanel and kClockMode also switch off the rest of their group, so
// that at most one of the group is on. The first two kinds ask for a redraw, the last two do not.
enum class Kind { kToggle, kPanel, kClockMode, kToggleNoRedraw };

struct OptionCommandDef {
    const char* command;
    int bit;
    Kind kind;
};

// The commands match those in the menu tree, and the bit must be the one given there, or the menu
// would show the state of another option. The order has no meaning; the search goes from the top.
constexpr std::array<OptionCommandDef, 24> kOptionCommands = {{
    {"UJ", kOptJewishClock, Kind::kClockMode},
    {"US", kOptAutoSummerTime, Kind::kToggle},
    {"MD", kOptEclipses, Kind::kToggle},
    {"KW", kOptWeekNumber, Kind::kToggle},
    {"KF", kOptHolidays, Kind::kToggle},
    {"UO", kOptLocalMeanTime, Kind::kClockMode},
    {"KT", kOptZodiac, Kind::kToggle},
    {"UZ", kOptSiderealTime, Kind::kClockMode},
    {"UH", kOptStopClock, Kind::kToggleNoRedraw},
    {"MC", kOptSunPosition, Kind::kPanel},
    {"UA", kOptYearClock, Kind::kClockMode},
    {"MH", kOptMoonDeclination, Kind::kToggle},
    {"KD", kOptGermanMonthNames, Kind::kToggle},
    {"MP", kOptSunApsides, Kind::kToggle},
    {"MF", kOptMoonPhases, Kind::kToggle},
    {"MM", kOptMoonApsides, Kind::kToggle},
    {"MJ", kOptSeasons, Kind::kToggle},
    {"KS", kOptCalendarText, Kind::kToggle},
    {"KR", kOptFarmersRules, Kind::kPanel},
    {"UI", kOptJulianTime, Kind::kClockMode},
    {"UB", kOptBinaryClock, Kind::kClockMode},
    {"MA", kOptRiseSet, Kind::kPanel},
    {"MB", kOptMoonPosition, Kind::kPanel},
    {"KN", kOptNameDays, Kind::kToggle},
}};

// A command of kind kClockMode needs its bit in this list; otherwise choosing another clock mode
// would leave it on.
constexpr int kClockBits[] = {kOptJewishClock, kOptLocalMeanTime, kOptSiderealTime, kOptYearClock, kOptJulianTime, kOptBinaryClock};

// The 1 is widened before the shift, as a plain int could not hold bits above 31.
constexpr std::uint64_t Bit(int b) { return std::uint64_t{1} << b; }
// Bits 24 ... 53 are the display options, which choosing a second calendar keeps.
constexpr std::uint64_t kDisplayOptionBits = Bit(54) - Bit(24);

// Clears what lies outside bits 24 to 53, then sets the new bit. With bits 3 and 30 set, choosing
// 5 leaves 5 and 30. The addition acts as an "or" because the place is empty, which holds only for
// a bit outside the kept range.
void ChooseSecondCalendar(std::uint64_t& word, int bit) { word = (word & kDisplayOptionBits) + Bit(bit); }

void Invert(std::uint64_t& word, int bit) { SetOption(word, bit, !OptionOn(word, bit)); }

template <std::size_t N>
void InvertWithin(std::uint64_t& word, int bit, const int (&group)[N]) {
    // The state is read before the group is cleared, since `bit` belongs to the group itself.
    // Choosing an option that is off leaves it alone on; choosing it again leaves the whole group
    // off.
    bool on = OptionOn(word, bit);
    for (int other : group) SetOption(word, other, false);
    SetOption(word, bit, !on);
}

}  // namespace

std::string_view OptionStatus(std::uint64_t optionWord, int bit) { return OptionOn(optionWord, bit) ? "aus" : "ein"; }

// Starts the bar afresh, so it can be called whenever an option has changed. The status words are
// fixed in the text at this moment.
void BuildMenuBar(Toolkit& tk, const base::SettingsState& settings) {
    BeginMenuBar(tk, "X");
    for (const MenuDef& menu : MenuTree()) {
        std::string items;
        items.reserve(512);
        items += "{dh[]";
        for (const MenuItemDef& item : menu.items) {
            items += item.label;
            if (item.optionBit >= 0) {
                items += OptionStatus(settings.OptionWord, item.optionBit);
                // The "^" before the ":" gives the item no hot key. "Sternzeit" with its option on
                // ends in "aus^:".
                items += "^:";
            }
        }
        items += "}";
        AddMenu(tk, menu.title, items);
    }
    DrawMenuBar(tk);
}

void RunMainMenu(Toolkit& tk, const base::SettingsState& settings, std::string& key, int openMenu) {
    // Makes a press below the bar count as Esc. The zone must be added before the bar runs, and
    // RunMenuBar removes it at the end.
    AddMouseZone(tk, 2, 1, ScreenRowCount(tk), kScreenColumns, keys::kEsc);
    BuildMenuBar(tk, settings);
    MenuChoice choice = RunMenuBar(tk, openMenu);
    // Without a choice `key` keeps its old value.
    if (LastKey(tk) != keys::kEnter) return;
    const auto& tree = MenuTree();
    if (choice.menu < 1 || choice.menu > static_cast<int>(tree.size())) {
        key.clear();
        return;
    }
    const auto& items = tree[static_cast<std::size_t>(choice.menu - 1)].items;
    if (choice.item < 1 || choice.item > static_cast<int>(items.size())) return;
    std::string command = items[static_cast<std::size_t>(choice.item - 1)].command;
    // A separator has an empty command and leaves `key` as it was.
    if (!command.empty()) key = command;
}

// Looks for the command in three steps: "PA", then the calendar table with its holiday lists, then
// kOptionCommands. The first match decides and returns. If nothing matches, `handled` stays false
// and the option word is unchanged.
OptionOutcome ApplyOptionCommand(base::SettingsState& settings, std::string_view command) {
    std::uint64_t& word = settings.OptionWord;
    OptionOutcome outcome;
    if (command == "PA") {
        for (int bit : base::kPanelOptions) SetOption(word, bit, false);
        outcome.handled = outcome.redraw = true;
        return outcome;
    }
    for (const SecondCalendarRow& row : SecondCalendars()) {
        if (command == row.command) {
            // Choosing the calendar shown again changes nothing, unless choosing it asks a question.
            outcome.handled = true;
            if (OptionOn(word, row.bit) && row.afterChoosing == nullptr) return outcome;
            ChooseSecondCalendar(word, row.bit);
            outcome.redraw = true;
            // The question is handed to the caller and not asked here, so the new calendar is
            // already set when it comes. It is null for a calendar that asks nothing.
            outcome.followUp = row.afterChoosing;
            return outcome;
        }
        // The null test must come first, because a string_view cannot be compared with a null
        // pointer. The holiday list is switched by itself and leaves the chosen calendar alone.
        if (row.holidays.command != nullptr && command == row.holidays.command) {
            Invert(word, row.holidays.bit);
            outcome.handled = outcome.redraw = true;
            return outcome;
        }
    }
    for (const OptionCommandDef& def : kOptionCommands) {
        if (command != def.command) continue;
        outcome.handled = true;
        switch (def.kind) {
            case Kind::kToggle:
                Invert(word, def.bit);
                outcome.redraw = true;
                break;
            case Kind::kPanel:
                InvertWithin(word, def.bit, base::kPanelOptions);
                outcome.redraw = true;
                break;
            case Kind::kClockMode: InvertWithin(word, def.bit, kClockBits); break;
            case Kind::kToggleNoRedraw: Invert(word, def.bit); break;
        }
        return outcome;
    }
    return outcome;
}

// ChooseSecondCalendar leaves a single calendar bit set; should a word hold several, the lowest
// one counts.
int SecondCalendarBit(std::uint64_t optionWord) {
    for (int bit = 0; bit < 22; ++bit)  // bits 22 and 23 of the default word choose nothing
        if (OptionOn(optionWord, bit)) return bit;
    return -1;
}

}  // namespace merido::ui
