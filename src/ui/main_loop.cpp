#include "ui/main_loop.h"

#include <algorithm>
#include <string_view>

#include "base/settings_state.h"
#include "calendar/date_text.h"
#include "store/entries.h"
#include "ui/date_dialogs.h"
#include "ui/entry_dialogs.h"
#include "ui/holiday_editors.h"
#include "ui/html_dialog.h"
#include "ui/ical_dialogs.h"
#include "ui/info_page.h"
#include "ui/input.h"
#include "ui/menu_bar.h"
#include "ui/menus.h"
#include "ui/page.h"
#include "ui/second_calendar.h"
#include "ui/settings_dialogs.h"
#include "ui/status_line.h"
#include "ui/toolkit.h"


namespace merido::ui {

using base::OptionOn;
using base::Settings;

namespace {

// The Alt keys that open the menu bar: P, S, D, V, Z, I on a US layout.
bool IsMenuAltKey(int code) {
    for (char letter : {'p', 's', 'd', 'v', 'z', 'i'})
        if (code == AltKey(letter)) return true;
    return false;
}

int MenuForAltKey(int code) {
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (code == AltKey(letter)) return MenuOfHotKey(letter);
    return 0;
}

// Days the cursor moves for one notch of the mouse wheel.
constexpr int kWheelNotchDays = 3;

// The row of the day a jump asked for: row 4, or lower where the page starts earlier to stay
// within the range (a date near its end).
int RowOfRequestedDay() {
    const int row = RowOfDay(ClampFirstDay(Page.FirstDayNumber), Page.FirstDayNumber);
    return row != 0 ? row : 4;
}

// Puts the cursor on the day a jump asked for (the old bars go).
void CursorToRequestedDay() {
    const int row = RowOfRequestedDay();
    int redraw = -1;
    MoveCursor(Page.CursorRow, 0, Page.FirstDayNumber, redraw);
    if (row != 4) MoveCursor(Page.CursorRow, row - 4, Page.FirstDayNumber, redraw);
}

// The date entry of a calendar, from the command of its row (nullptr when none).
const DateEntryRow* FindDateEntry(const std::string& key) {
    for (const SecondCalendarRow& row : SecondCalendars())
        if (row.entry.command != nullptr && key == row.entry.command) return &row.entry;
    return nullptr;
}

// --- the commands -----------------------------------------------------------------------------
// Each carries out one command and tells whether the page must be drawn again. The key may be
// changed for what follows (the main loop ends on Esc).

bool EndProgram(std::string& key) {
    key = keytext::kEsc;
    base::SetOption(base::kOptStopClock, false);
    return false;
}

bool MoveByLine(std::string& key) {
    int redraw = 0;
    MoveCursor(Page.CursorRow, key == keytext::kUp ? -1 : 1, Page.FirstDayNumber, redraw);
    return redraw != 0;
}

bool MoveByPage(std::string& key) {
    const int lines = ScreenRowCount() - 7;
    Page.FirstDayNumber = ClampFirstDay(Page.FirstDayNumber + (key == keytext::kPageUp ? -lines : lines));
    return true;
}

// A typed digit starts a date, "+" or "-" a day jump, "*" or "/" a year jump; the cursor goes
// to the day asked for afterwards (row 4 but near the end of the range).
bool EnterTypedDate(std::string& key) {
    const bool moved = EnterMainDate("Datum:", key, Page.FirstDayNumber);
    CursorToRequestedDay();
    return moved;
}

bool EnterDayJump(std::string& key) {
    const bool moved = DayJump("Tagessprung:", key, Page.FirstDayNumber);
    CursorToRequestedDay();
    return moved;
}

bool EnterYearJump(std::string& key) {
    const bool moved = YearJump("Jahressprung:", key, Page.FirstDayNumber);
    CursorToRequestedDay();
    return moved;
}

bool SetClock(std::string&) {
    EnterClockTime();
    return true;
}

bool SetAutoEnd(std::string&) {
    EnterAutoEnd();
    return false;
}

bool SetCoordinates(std::string&) {
    CoordinatesDialog(1);
    return true;
}

bool SetReform(std::string&) { return ReformDialog(Page.FirstDayNumber); }

bool SetMayaEpochs(std::string&) {
    MayaEpochDialog();
    DrawFrame();
    return true;
}

// "TH" goes on to the step through the absolute entries, which leaves the page where it is.
bool StepThroughEntries(std::string& key) {
    if (key == "N") key = "TV";
    if (key == "R") key = "TR";
    Page.FirstDayNumber = ClampFirstDay(store::StepAbsoluteEntry(key, Page.FirstDayNumber));
    return true;
}

bool ExportPeriod(std::string& key) {
    ExportHtml(CursorDay(), Page.RowDayNumbers.at(static_cast<std::size_t>(ScreenRowCount() - 2)));
    return StepThroughEntries(key);
}

bool ExportCalendarFile(std::string&) {
    ExportIcsDialog();
    return false;
}

bool ImportCalendarFile(std::string&) { return ImportIcsDialog(); }

bool SearchNameDay(std::string&) {
    const bool found = FindNameDay(Page.FirstDayNumber);
    Page.CursorRow = RowOfRequestedDay();
    DrawFrame();
    return found;
}

bool EditHolidayTable(std::string& key) {
    const DayNumber day = CursorDay();
    if (key == "MG") EditFixedHoliday(day);
    if (key == "ML") EditEasterDay(day);
    if (key == "MN") EditAdventDay(day);
    if (key == "MQ") EditWeekdayHoliday(day);
    DrawFrame();
    return true;
}

bool EditMarking(std::string& key) {
    if (key == "MO") RemoveMarking(CursorDay());
    else AddMarking(CursorDay());
    DrawFrame();
    return true;
}

bool DeleteAllEntries(std::string& key) {
    DeleteAllEntriesDialog(key);
    return true;
}

bool DeleteOldEntries(std::string&) { return DeleteEntriesBeforeToday(); }

bool EnterNameDay(std::string& key) {
    key = "N";
    return NewEntry(CursorDay(), key);
}

bool DeleteEntriesOfCursorDay(std::string& key) {
    return CursorOnDayLine() && !base::AnyPanelOptionOn() && DeleteEntriesOfDay(CursorDay(), key);
}

bool SwitchScreenLines(std::string& key) {
    SetScreenLines(key);
    DrawFrame();
    Page.CursorRow = 4;
    ResetPageRows();
    return true;
}

bool EnterEntry(std::string& key) {
    // An entry saved while a panel covers the entries switches the panels off, so that it shows.
    if (!CursorOnDayLine() || !NewEntry(CursorDay(), key)) return false;
    ApplyOptionCommand("PA");
    return true;
}

// The command table: the keys of a row are separated by blanks; a key ending in "*" takes every
// key that begins with its letter. The first row that takes the key runs; the option commands,
// the date entries of the calendars and the info pages have tables of their own.
struct CommandRow {
    std::string_view keys;
    bool (*run)(std::string& key);
};

const CommandRow kCommands[] = {
    {"EN \x1b", EndProgram},
    {std::string_view("\0H \0P", 5), MoveByLine},
    {std::string_view("\0I \0Q", 5), MoveByPage},
    {"0 1 2 3 4 5 6 7 8 9", EnterTypedDate},
    {"+ -", EnterDayJump},
    {"* /", EnterYearJump},
    {"UE", SetClock},
    {"EP", SetAutoEnd},
    {"EO", SetCoordinates},
    {"ER", SetReform},
    {"TH", ExportPeriod},
    {"TI", ExportCalendarFile},
    {"TM", ImportCalendarFile},
    {"ES", SearchNameDay},
    {"MG ML MN MQ", EditHolidayTable},
    {"MO MI", EditMarking},
    {"ME", SetMayaEpochs},
    {"D*", DeleteAllEntries},
    {"H HA", DeleteOldEntries},
    {"NA", EnterNameDay},
    {"L*", DeleteEntriesOfCursorDay},
    {"Z*", SwitchScreenLines},
    {"A* J* W* \r", EnterEntry},
    {"N R T*", StepThroughEntries},
};

bool Takes(std::string_view keys, std::string_view key) {
    while (!keys.empty()) {
        const std::size_t end = std::min(keys.find(' ', keys[0] == '\0' ? 2 : 0), keys.size());
        const std::string_view one = keys.substr(0, end);
        keys.remove_prefix(std::min(end + 1, keys.size()));
        if (one.size() == 2 && one[1] == '*' ? !key.empty() && key[0] == one[0] : key == one) return true;
    }
    return false;
}

}  // namespace

void PageClick(int button, int row, int column, std::string& key) {
    const int r = ScreenRowCount();
    if (row >= 3 && row <= r - 2) {
        WriteText(Page.CursorRow, 1, "║", 7);
        WriteText(Page.CursorRow, 40, "║", 7);
        WriteText(Page.CursorRow, 80, "║", 7);
        Page.CursorRow = row;
        WriteText(row, 1, "║", 1);
        WriteText(row, 40, "║", 1);
        WriteText(row, 80, "║", 1);
        if (button == 2) key = keytext::kEnter;
    }
    if (row == 2) key = button == 1 ? keytext::kUp : keytext::kPageUp;
    if (row == r - 1) key = button == 1 ? keytext::kDown : keytext::kPageDown;
    if (key != keytext::kEnter || button != 2) return;
    const bool calendarText = OptionOn(base::kOptCalendarText);
    if (column >= 2 && column <= 6) {
        key = "MI";
    } else if (column >= 17 && column <= 39 && OptionOn(base::kOptNameDays) && calendarText) {
        key = "NA";
    } else if ((column >= 7 && column <= 16) || (column >= 7 && column <= 39 && !calendarText)) {
        const SecondCalendarRow* chosen = ChosenSecondCalendar();
        if (chosen != nullptr && chosen->entry.command != nullptr) key = chosen->entry.command;
    }
}

void Dispatch(std::string& key, int& redraw) {
    if (OptionOutcome option = ApplyOptionCommand(key); option.handled) {
        if (option.followUp != nullptr) option.followUp();
        if (option.redraw) redraw = 1;
        return;
    }
    if (const DateEntryRow* entry = FindDateEntry(key)) {
        DayNumber& day = entry->setsReferenceDay ? Settings.ReferenceDay : Page.FirstDayNumber;
        if (EnterDateOnInputLine(entry->prompt, "", entry->maximum, entry->check, day)) redraw = 1;
        DrawFrame();
        Page.CursorRow = RowOfRequestedDay();
        return;
    }
    if (const char* page = InfoPageOfCommand(key)) {
        ShowInfoPage(page);
        DrawFrame();
        redraw = 1;
        return;
    }
    for (const CommandRow& command : kCommands) {
        if (!Takes(command.keys, key)) continue;
        if (command.run(key)) redraw = 1;
        return;
    }
}

void MainLoop(const calendar::CalendarDate& start) {
    DrawFrame();
    Page.CursorRow = 4;
    ResetPageRows();
    Page.FirstDayNumber = ClampFirstDay(static_cast<DayNumber>(calendar::DayNumberFromDate(start.day, start.month, start.year, calendar::ReformOf(base::Settings))));
    std::string key;
    int redraw = 0;
    do {
        DrawPage();
        DiscardPendingKeys();
        for (;;) {
            MoveCursor(Page.CursorRow, 0, Page.FirstDayNumber, redraw);
            ShowDifference(CursorDay());
            PageInput input = ScrollEntryColumns(4, 41, 38);
            key = input.key;
            redraw = input.scrolling ? 1 : 0;
            if (input.button != 0) {
                const int rows = ScreenRowCount();
                if (input.row == 1 && input.column == 1) {
                    key = keytext::kEsc;
                } else if (input.row == 1) {
                    RunMainMenu(key, MenuAtColumn(input.column));
                } else if (input.row >= 2 && input.row <= rows - 1) {
                    PageClick(input.button, input.row, input.column, key);
                } else if (input.row == rows && input.column < 20) {
                    calendar::CalendarDate today = calendar::Today();
                    Page.FirstDayNumber = ClampFirstDay(
                        static_cast<DayNumber>(calendar::DayNumberFromDate(today.day, today.month, today.year, calendar::ReformOf(base::Settings))));
                    CursorToRequestedDay();
                    redraw = 1;
                }
                WaitForButtonsReleased();
            } else if (input.typed && IsMenuAltKey(LastKey())) {
                RunMainMenu(key, MenuForAltKey(LastKey()));
            }
            if (input.wheel != 0) {
                // A notch of the wheel moves the cursor as that many presses of Up or Down.
                key = input.wheel < 0 ? keytext::kUp : keytext::kDown;
                int moved = 0;
                for (int step = 0; step < kWheelNotchDays; ++step) {
                    Dispatch(key, redraw);
                    moved |= redraw;
                }
                redraw = moved;
            } else {
                Dispatch(key, redraw);
            }
            if (key == keytext::kEsc) break;
            if (redraw == 0) {
                DiscardPendingKeys();
                continue;
            }
            break;
        }
    } while (key != keytext::kEsc);
}

}  // namespace merido::ui
