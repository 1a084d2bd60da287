#include "ui/main_loop.h"

#include <array>
#include "base/settings_state.h"
#include "calendar/badi.h"
#include "calendar/coptic.h"
#include "calendar/date_text.h"
#include "calendar/islamic.h"
#include "calendar/jewish.h"
#include "calendar/maya.h"
#include "sky_calendar/chinese.h"
#include "sky_calendar/french.h"
#include "sky_calendar/khayam.h"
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

bool StartsWith(const std::string& s, char c) { return !s.empty() && s[0] == c; }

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

void CursorToRow4() {
    int redraw = -1;
    MoveCursor(Page.CursorRow, 0, Page.FirstDayNumber, redraw);
}

struct CalendarEntry {
    const char* command;
    const char* prompt;
    int maximum;
    EntryCheck check;
};

const std::array<CalendarEntry, 12> kCalendarEntries = {{
    {"EQ", "Khayam Datum:", 11, calendar::CheckKhayamEntry},
    {"EM", "Islamisches Datum:", 11, [](std::string_view t) { return calendar::CheckIslamicEntry(t, Settings.IslamicVariant); }},
    {"EI", "Gregorianisches:", 11, calendar::CheckGregorianEntry},
    {"EJ", "Julianisches Datum:", 11, calendar::CheckJulianEntry},
    {"EH", "Jüdsches Datum:", 11, calendar::CheckJewishEntry},
    {"EA", "Ägyptisches Datum:", 11, calendar::CheckEgyptianEntry},
    {"EG", "Koptisches Datum:", 11, calendar::CheckCopticEntry},
    {"EU", "Äthiopisches Datum:", 11, calendar::CheckEthiopianEntry},
    {"EC", "Maya Datum:", 14, [](std::string_view t) { return calendar::CheckMayaEntry(t, calendar::MayaEpochsOf(Settings)); }},
    {"EF", "Französiches Datum:", 11, calendar::CheckFrenchEntry},
    {"EK", "Chinesisches Datum (Tag.Monat.Zyklusjahr.Zyklus):", 13,
     [](std::string_view t) { return calendar::CheckChineseEntry(t, calendar::ChineseSkyOf(Settings)); }},
    {"EE", "Bahá'í Datum:", 11, calendar::CheckBadiEntry},
}};

const CalendarEntry* FindCalendarEntry(const std::string& key) {
    for (const CalendarEntry& e : kCalendarEntries)
        if (key == e.command) return &e;
    return nullptr;
}

void RunFollowUp(OptionFollowUp followUp) {
    switch (followUp) {
        case OptionFollowUp::kNone: break;
        case OptionFollowUp::kIslamicVariant: ChooseIslamicVariant(); break;
        case OptionFollowUp::kChineseNaming: ChineseNamingDialog(); break;
        case OptionFollowUp::kEasterMoonVariant: EasterMoonVariantDialog(); break;
    }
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
        if (chosen != nullptr && chosen->entryCommand != nullptr) key = chosen->entryCommand;
    }
}

void Dispatch(std::string& key, int& redraw) {
    const int rows = ScreenRowCount();
    if (key == "EN") key = keytext::kEsc;
    if (key == keytext::kEsc) {
        base::SetOption(base::kOptStopClock, false);
        return;
    }
    if (key == keytext::kUp || key == keytext::kDown) {
        MoveCursor(Page.CursorRow, key == keytext::kUp ? -1 : 1, Page.FirstDayNumber, redraw);
        return;
    }
    if (key == keytext::kPageUp || key == keytext::kPageDown) {
        Page.FirstDayNumber = ClampFirstDay(Page.FirstDayNumber + (key == keytext::kPageUp ? -(rows - 7) : rows - 7));
        redraw = 1;
        return;
    }
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
        if (EnterMainDate("Datum:", key, Page.FirstDayNumber)) redraw = 1;
        CursorToRow4();
        return;
    }
    if (key == "+" || key == "-") {
        if (DayJump("Tagessprung:", key, Page.FirstDayNumber)) redraw = 1;
        CursorToRow4();
        return;
    }
    if (key == "*" || key == "/") {
        if (YearJump("Jahressprung:", key, Page.FirstDayNumber)) redraw = 1;
        CursorToRow4();
        return;
    }
    if (OptionOutcome option = ApplyOptionCommand(key); option.handled) {
        RunFollowUp(option.followUp);
        if (option.redraw) redraw = 1;
        return;
    }
    if (key == "UE") {
        EnterClockTime();
        redraw = 1;
        return;
    }
    if (key == "ED") {
        if (EnterMainDate("Differenzdatum:", "", Settings.ReferenceDay)) redraw = 1;
        DrawFrame();
        Page.CursorRow = 4;
        return;
    }
    if (const CalendarEntry* entry = FindCalendarEntry(key)) {
        if (EnterDateOnInputLine(entry->prompt, "", entry->maximum, entry->check, Page.FirstDayNumber)) redraw = 1;
        DrawFrame();
        Page.CursorRow = 4;
        return;
    }
    if (key == "EB" || key == "ET") {
        const int mode = key == "ET" ? 1 : 0;
        if (EnterDayNumber(mode == 1 ? "Mod. Julianischer Tag:" : "Julianischer Tag:", "", Page.FirstDayNumber, mode)) redraw = 1;
        DrawFrame();
        Page.CursorRow = 4;
        return;
    }
    if (key == "EP") {
        EnterAutoEnd();
        return;
    }
    if (key == "EO") {
        CoordinatesDialog(1);
        redraw = 1;
        return;
    }
    if (key == "ER") {
        if (ReformDialog(Page.FirstDayNumber)) redraw = 1;
        return;
    }
    // "TH" goes on to the absolute-entry step below, which leaves the page where it is.
    if (key == "TH") ExportHtml(CursorDay(), Page.RowDayNumbers.at(static_cast<std::size_t>(rows - 2)));
    if (key == "TI") {
        ExportIcsDialog();
        return;
    }
    if (key == "TM") {
        if (ImportIcsDialog()) redraw = 1;
        return;
    }
    if (const char* page = InfoPageOfCommand(key)) {
        ShowInfoPage(page);
        DrawFrame();
        redraw = 1;
        return;
    }
    if (key == "ES") {
        if (FindNameDay(Page.FirstDayNumber)) redraw = 1;
        Page.CursorRow = 4;
        DrawFrame();
        return;
    }
    if (key == "MG" || key == "ML" || key == "MN" || key == "MQ") {
        const DayNumber day = CursorDay();
        if (key == "MG") EditFixedHoliday(day);
        if (key == "ML") EditEasterDay(day);
        if (key == "MN") EditAdventDay(day);
        if (key == "MQ") EditWeekdayHoliday(day);
        DrawFrame();
        redraw = 1;
        return;
    }
    if (key == "MO" || key == "MI") {
        if (key == "MO") RemoveMarking(CursorDay());
        else AddMarking(CursorDay());
        DrawFrame();
        redraw = 1;
        return;
    }
    if (key == "ME") {
        MayaEpochDialog();
        DrawFrame();
        redraw = 1;
        return;
    }
    if (StartsWith(key, 'D')) {
        DeleteAllEntriesDialog(key);
        redraw = 1;
        return;
    }
    if (key == "H" || key == "HA") {
        if (DeleteEntriesBeforeToday()) redraw = 1;
        return;
    }
    if (key == "NA") {
        key = "N";
        if (NewEntry(CursorDay(), key)) redraw = 1;
    }
    if (StartsWith(key, 'L')) {
        if (CursorOnDayLine() && !base::AnyPanelOptionOn() && DeleteEntriesOfDay(CursorDay(), key)) redraw = 1;
        return;
    }
    if (StartsWith(key, 'Z')) {
        SetScreenLines(key);
        DrawFrame();
        Page.CursorRow = 4;
        ResetPageRows();
        redraw = 1;
        return;
    }
    if (StartsWith(key, 'A') || StartsWith(key, 'J') || StartsWith(key, 'W') || key == keytext::kEnter) {
        // An entry saved while a panel covers the entries switches the panels off, so that it shows.
        if (CursorOnDayLine() && NewEntry(CursorDay(), key)) {
            ApplyOptionCommand("PA");
            redraw = 1;
        }
    }
    if (key == "N") key = "TV";
    if (key == "R") key = "TR";
    if (StartsWith(key, 'T')) {
        Page.FirstDayNumber = ClampFirstDay(store::StepAbsoluteEntry(key, Page.FirstDayNumber));
        redraw = 1;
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
                    CursorToRow4();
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
