#include "ui/main_loop.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/fatal_error.h"
#include "base/settings_state.h"
#include "base/text.h"
#include "calendar/date_text.h"
#include "store/damage.h"
#include "store/entries.h"
#include "store/folder_lock.h"
#include "store/settings_file.h"
#include "ui/date_dialogs.h"
#include "ui/error_messages.h"
#include "ui/entry_dialogs.h"
#include "ui/holiday_editors.h"
#include "ui/html_dialog.h"
#include "ui/ical_dialogs.h"
#include "ui/info_page.h"
#include "ui/colours.h"
#include "toolkit/input.h"
#include "ui/key_bindings.h"
#include "ui/layout.h"
#include "ui/menu_bar.h"
#include "ui/menus.h"
#include "ui/page.h"
#include "ui/second_calendar.h"
#include "ui/settings_dialogs.h"
#include "ui/status_line.h"
#include "toolkit/toolkit.h"


namespace merido::ui {

using base::OptionOn;

namespace {

// Until the next input, the middle of the status line (between today's date, which ends by
// column 27, and the clock from column 56) says that the saved line count did not fit the window.
void ShowLineCountNotice(Toolkit& tk, std::string& pending) {
    const std::string notice = std::exchange(pending, std::string());
    if (notice.empty()) return;
    constexpr int kFirst = 28, kWidth = 28;
    constexpr std::uint8_t kNoticeColour = 14;
    WriteText(tk, layout::StatusRow(ScreenRowCount(tk)), kFirst, base::PadRight(base::FirstChars(notice, kWidth), kWidth),
              kNoticeColour);
}

// Days the cursor moves for one notch of the mouse wheel.
constexpr int kWheelNotchDays = 3;

// The row of the day a jump asked for: row 4, or lower where the page starts earlier to stay
// within the range (a date near its end).
int RowOfRequestedDay(Toolkit& tk, const PageState& page, calendar::Reform reform) {
    const int row = RowOfDay(tk, ClampFirstDay(tk, page.FirstDayNumber, reform), page.FirstDayNumber, reform);
    return row != 0 ? row : 4;
}

// Puts the cursor on the day a jump asked for (the old bars go).
void CursorToRequestedDay(Toolkit& tk, PageState& page, calendar::Reform reform) {
    PlaceCursor(tk, page.CursorRow, RowOfRequestedDay(tk, page, reform));
}

DayNumber DayOf(const calendar::CalendarDate& date, calendar::Reform reform) {
    return static_cast<DayNumber>(calendar::DayNumberFromDate(date.day, date.month, date.year, reform));
}

// The frame drawn anew and the cursor on the first day line, as after a start or a resize.
void ResetPage(Toolkit& tk, PageState& page) {
    DrawFrame(tk);
    page.CursorRow = layout::kCursorHomeRow;
    ResetPageRows(tk, page);
}

// --- the commands -----------------------------------------------------------------------------
// Each carries out one command (or those of a group, telling them apart by the command).

// What a command is carried out with.
struct CommandCall {
    Command command;
    int key;  // the code of the key that gave it, 0 for a menu item or a click
};

Outcome RedrawIf(bool again) { return again ? Outcome::kRedraw : Outcome::kKeep; }

// The kind of entry a command works on; nullopt for one that works on every kind or asks for it.
std::optional<store::EntryKind> EntryKindOf(Command command) {
    switch (command) {
        case Command::kNewAbsoluteEntry:
        case Command::kDeleteAbsoluteOfDay:
        case Command::kDeleteAllAbsolute: return store::EntryKind::kAbsolute;
        case Command::kNewYearlyEntry:
        case Command::kDeleteYearlyOfDay:
        case Command::kDeleteAllYearly: return store::EntryKind::kYearly;
        case Command::kNewWeekdayEntry:
        case Command::kDeleteWeekdayOfDay:
        case Command::kDeleteAllWeekday: return store::EntryKind::kWeekdayInMonth;
        case Command::kDeleteAllMarkings: return store::EntryKind::kMarking;
        default: return std::nullopt;
    }
}

Outcome DoNothing(Session&, const CommandCall&) { return Outcome::kKeep; }

Outcome EndProgram(Session& session, const CommandCall&) {
    base::SetOption(session.settings.OptionWord, base::kOptStopClock, false);
    return Outcome::kEnd;
}

Outcome MoveByLine(Session& session, const CommandCall& call) {
    const bool scrolled = MoveCursor(session.toolkit, session.page.CursorRow, call.command == Command::kLineUp ? -1 : 1,
                                     session.page.FirstDayNumber, calendar::ReformOf(session.settings));
    return scrolled ? Outcome::kRedraw : Outcome::kCursorOnly;
}

Outcome MoveByPage(Session& session, const CommandCall& call) {
    Toolkit& tk = session.toolkit;
    const int lines = layout::PageStep(ScreenRowCount(tk));
    session.page.FirstDayNumber = ClampFirstDay(tk, session.page.FirstDayNumber + (call.command == Command::kPageUp ? -lines : lines),
                                                calendar::ReformOf(session.settings));
    return Outcome::kRedraw;
}

// The input line of a date or a jump begins with the typed character.
std::string TypedCharacter(int key) { return std::string(1, static_cast<char>(key & 0xFF)); }

// A typed digit starts a date, "+" or "-" a day jump, "*" or "/" a year jump; the cursor goes
// to the day asked for afterwards (row 4 but near the end of the range).
Outcome EnterTypedDate(Session& session, const CommandCall& call) {
    Toolkit& tk = session.toolkit;
    const calendar::Reform reform = calendar::ReformOf(session.settings);
    const bool moved = EnterMainDate(tk, reform, "Datum:", TypedCharacter(call.key), session.page.FirstDayNumber);
    CursorToRequestedDay(tk, session.page, reform);
    return RedrawIf(moved);
}

Outcome EnterDayJump(Session& session, const CommandCall& call) {
    Toolkit& tk = session.toolkit;
    const bool moved = DayJump(tk, "Tagessprung:", TypedCharacter(call.key), session.page.FirstDayNumber);
    CursorToRequestedDay(tk, session.page, calendar::ReformOf(session.settings));
    return RedrawIf(moved);
}

Outcome EnterYearJump(Session& session, const CommandCall& call) {
    Toolkit& tk = session.toolkit;
    const calendar::Reform reform = calendar::ReformOf(session.settings);
    const bool moved = YearJump(tk, reform, "Jahressprung:", TypedCharacter(call.key), session.page.FirstDayNumber);
    CursorToRequestedDay(tk, session.page, reform);
    return RedrawIf(moved);
}

// The page drawn again as it is; drawing it keeps its first day within the range.
Outcome RedrawPage(Session&, const CommandCall&) { return Outcome::kRedraw; }

// Home, or a click on the date at the bottom.
Outcome GoToToday(Session& session, const CommandCall&) {
    Toolkit& tk = session.toolkit;
    const calendar::Reform reform = calendar::ReformOf(session.settings);
    session.page.FirstDayNumber = ClampFirstDay(tk, DayOf(Today(), reform), reform);
    CursorToRequestedDay(tk, session.page, reform);
    return Outcome::kRedraw;
}

Outcome ResetPageAndRedraw(Session&, const CommandCall&) { return Outcome::kNewScreen; }

// The Alt key's menu pulled down; the command of the item chosen is carried out in its place.
Outcome OpenMenuBar(Session& session, const CommandCall& call) {
    return Dispatch(session, RunMainMenu(session.toolkit, session.settings, MenuOfPageAltKey(call.key)));
}

Outcome SetClock(Session& session, const CommandCall&) {
    EnterClockTime(session.toolkit, session.clock);
    return Outcome::kRedraw;
}

Outcome ChooseLand(Session& session, const CommandCall&) {
    EnterLegalHolidayLand(session.toolkit, session.folder, session.settings);
    return Outcome::kRedraw;
}

Outcome SetAutoEnd(Session& session, const CommandCall&) {
    EnterAutoEnd(session.toolkit, session.folder, session.settings);
    return Outcome::kKeep;
}

Outcome SetCoordinates(Session& session, const CommandCall&) {
    CoordinatesDialog(session.toolkit, session.settings);
    return Outcome::kRedraw;
}

Outcome SetReform(Session& session, const CommandCall&) {
    return RedrawIf(ReformDialog(session.toolkit, session.settings, session.page.FirstDayNumber));
}

Outcome SetMayaEpochs(Session& session, const CommandCall&) {
    Toolkit& tk = session.toolkit;
    MayaEpochDialog(tk, session.settings);
    DrawFrame(tk);
    return Outcome::kRedraw;
}

Outcome SwitchScreenLines(Session& session, const CommandCall& call) {
    SetScreenLines(session.toolkit, session.settings, *LineCountOf(call.command), session.lineCountNotice);
    return Outcome::kNewScreen;
}

Outcome EditMarking(Session& session, const CommandCall& call) {
    Toolkit& tk = session.toolkit;
    if (call.command == Command::kRemoveMarking) RemoveMarking(tk, session.folder, CursorDay(session.page));
    else AddMarking(tk, session.folder, session.settings, CursorDay(session.page));
    DrawFrame(tk);
    return Outcome::kRedraw;
}

Outcome SearchNameDay(Session& session, const CommandCall&) {
    Toolkit& tk = session.toolkit;
    const calendar::Reform reform = calendar::ReformOf(session.settings);
    const bool found = FindNameDay(tk, session.folder, session.page.FirstDayNumber, session.nameDaySearch, reform);
    session.page.CursorRow = RowOfRequestedDay(tk, session.page, reform);
    DrawFrame(tk);
    return RedrawIf(found);
}

Outcome EnterNameDay(Session& session, const CommandCall&) {
    return RedrawIf(EditNameDay(session.toolkit, session.folder, CursorDay(session.page), calendar::ReformOf(session.settings)));
}

Outcome EditHolidayTable(Session& session, const CommandCall& call) {
    Toolkit& tk = session.toolkit;
    const DayNumber day = CursorDay(session.page);
    const calendar::Reform reform = calendar::ReformOf(session.settings);
    switch (call.command) {
        case Command::kEditFixedHoliday: EditFixedHoliday(tk, session.folder, day, reform); break;
        case Command::kEditEasterDay: EditEasterDay(tk, session.folder, day, reform); break;
        case Command::kEditAdventDay: EditAdventDay(tk, session.folder, day, reform); break;
        default: EditWeekdayHoliday(tk, session.folder, day, reform); break;
    }
    DrawFrame(tk);
    return Outcome::kRedraw;
}

Outcome EnterEntry(Session& session, const CommandCall& call) {
    if (!CursorOnDayLine(session.page)) return Outcome::kKeep;
    Toolkit& tk = session.toolkit;
    const DayNumber day = CursorDay(session.page);
    const std::optional<store::EntryKind> kind = EntryKindOf(call.command);
    const bool stored = kind ? NewEntry(tk, session.folder, session.settings, day, *kind)
                             : NewEntryOfAskedKind(tk, session.folder, session.settings, day);
    if (!stored) return Outcome::kKeep;
    // An entry saved while a panel covers the entries switches the panels off, so that it shows.
    ApplyOptionCommand(session.settings, Command::kShowEntries);
    return Outcome::kRedraw;
}

// The page goes to the absolute entry asked for. Where there is none (no absolute entry at all,
// or none further that way) the message row says so, as the deletion of old entries does, so
// that a key without an effect is not taken for a broken one.
Outcome StepThroughEntries(Session& session, const CommandCall& call) {
    const store::EntryStep step = call.command == Command::kNextEntry       ? store::EntryStep::kNext
                                  : call.command == Command::kPreviousEntry ? store::EntryStep::kPrevious
                                  : call.command == Command::kFirstEntry    ? store::EntryStep::kFirst
                                                                            : store::EntryStep::kLast;
    Toolkit& tk = session.toolkit;
    if (store::EntryCount(session.folder, store::EntryKind::kAbsolute) == 0) {
        ShowMessage(tk, "Die Datei hat keine absoluten Einträge");
        return Outcome::kKeep;
    }
    const DayNumber from = session.page.FirstDayNumber;
    const DayNumber to = store::StepAbsoluteEntry(session.folder, step, from);
    if (to == from && (step == store::EntryStep::kNext || step == store::EntryStep::kPrevious)) {
        ShowMessage(tk, step == store::EntryStep::kNext ? "Kein späterer absoluter Eintrag" : "Kein früherer absoluter Eintrag");
        return Outcome::kKeep;
    }
    session.page.FirstDayNumber = ClampFirstDay(tk, to, calendar::ReformOf(session.settings));
    return Outcome::kRedraw;
}

Outcome DeleteEntriesOfCursorDay(Session& session, const CommandCall& call) {
    return RedrawIf(CursorOnDayLine(session.page) && !base::AnyPanelOptionOn(session.settings.OptionWord) &&
                    DeleteEntriesOfDay(session.toolkit, session.folder, session.settings, CursorDay(session.page),
                                       EntryKindOf(call.command)));
}

Outcome DeleteOldEntries(Session& session, const CommandCall&) {
    return RedrawIf(DeleteEntriesBeforeToday(session.toolkit, session.folder, session.settings));
}

Outcome DeleteAllEntries(Session& session, const CommandCall& call) {
    DeleteAllEntriesDialog(session.toolkit, session.folder, *EntryKindOf(call.command));
    return Outcome::kRedraw;
}

Outcome ExportPeriod(Session& session, const CommandCall&) {
    Toolkit& tk = session.toolkit;
    ExportHtml(tk, session.folder, session.settings, CursorDay(session.page),
               session.page.RowDayNumbers.at(static_cast<std::size_t>(layout::LastPageRow(ScreenRowCount(tk)))));
    return Outcome::kRedraw;
}

Outcome ExportCalendarFile(Session& session, const CommandCall&) {
    ExportIcsDialog(session.toolkit, session.folder);
    return Outcome::kKeep;
}

Outcome ImportCalendarFile(Session& session, const CommandCall&) {
    return RedrawIf(ImportIcsDialog(session.toolkit, session.folder, session.settings));
}

// A second calendar chosen, an option switched: the option commands' own rules, then the
// question that choosing some calendars asks.
Outcome SwitchOption(Session& session, const CommandCall& call) {
    const OptionOutcome option = ApplyOptionCommand(session.settings, call.command);
    if (option.followUp != nullptr) option.followUp(session.toolkit, session.settings);
    return RedrawIf(option.redraw);
}

// A date typed in a second calendar, with the prompt and the check of its row.
Outcome EnterCalendarDate(Session& session, const CommandCall& call) {
    Toolkit& tk = session.toolkit;
    const DateEntryRow& entry = CalendarRowOf(call.command)->entry;
    DayNumber& day = entry.setsReferenceDay ? session.settings.ReferenceDay : session.page.FirstDayNumber;
    const base::SettingsState& settings = session.settings;
    const auto check = [&entry, &settings](std::string_view text) { return entry.check(text, settings); };
    const bool entered = EnterDateOnInputLine(tk, entry.prompt, "", entry.maximum, check, day);
    DrawFrame(tk);
    session.page.CursorRow = RowOfRequestedDay(tk, session.page, calendar::ReformOf(session.settings));
    return RedrawIf(entered);
}

Outcome ShowInfo(Session& session, const CommandCall& call) {
    Toolkit& tk = session.toolkit;
    ShowInfoPage(tk, InfoPageOf(call.command), session.clock, session.settings);
    DrawFrame(tk);
    return Outcome::kRedraw;
}

// The command table: what carries out each command. The option commands, the date entries of
// the second calendars and the info pages are each carried out by one handler, which reads the
// command's row in the table of its group.
struct CommandRow {
    Command command = Command::kNone;
    Outcome (*run)(Session& session, const CommandCall& call) = nullptr;
    // A dialog shows what the files hold now: the entry widths are read anew first (a change
    // takes the lock of its own). A cursor step, the menu bar (whose item reads for itself) and
    // the groups, which read no entry file, do not.
    bool readsFolder = true;
};

constexpr CommandRow kCommandRows[] = {
    {Command::kLineUp, MoveByLine, false},
    {Command::kLineDown, MoveByLine, false},
    {Command::kPageUp, MoveByPage},
    {Command::kPageDown, MoveByPage},
    {Command::kTypeDate, EnterTypedDate},
    {Command::kDayJump, EnterDayJump},
    {Command::kYearJump, EnterYearJump},
    {Command::kRedrawPage, RedrawPage},
    {Command::kResetPage, ResetPageAndRedraw},
    {Command::kMenuBar, OpenMenuBar, false},
    {Command::kToday, GoToToday, false},
    {Command::kEnd, EndProgram},
    {Command::kAutoEnd, SetAutoEnd},
    {Command::kCoordinates, SetCoordinates},
    {Command::kReform, SetReform},
    {Command::kMayaEpochs, SetMayaEpochs},
    {Command::kSetClock, SetClock},
    {Command::kLines25, SwitchScreenLines},
    {Command::kLines28, SwitchScreenLines},
    {Command::kLines43, SwitchScreenLines},
    {Command::kLines50, SwitchScreenLines},
    {Command::kLinesOfWindow, SwitchScreenLines},
    {Command::kAddMarking, EditMarking},
    {Command::kRemoveMarking, EditMarking},
    {Command::kSearchNameDay, SearchNameDay},
    {Command::kEnterNameDay, EnterNameDay},
    {Command::kEditFixedHoliday, EditHolidayTable},
    {Command::kEditEasterDay, EditHolidayTable},
    {Command::kEditAdventDay, EditHolidayTable},
    {Command::kEditWeekdayHoliday, EditHolidayTable},
    {Command::kChooseLand, ChooseLand},
    {Command::kNewEntry, EnterEntry},
    {Command::kNewAbsoluteEntry, EnterEntry},
    {Command::kNewYearlyEntry, EnterEntry},
    {Command::kNewWeekdayEntry, EnterEntry},
    {Command::kNextEntry, StepThroughEntries},
    {Command::kPreviousEntry, StepThroughEntries},
    {Command::kFirstEntry, StepThroughEntries},
    {Command::kLastEntry, StepThroughEntries},
    {Command::kDeleteEntriesOfDay, DeleteEntriesOfCursorDay},
    {Command::kDeleteAbsoluteOfDay, DeleteEntriesOfCursorDay},
    {Command::kDeleteYearlyOfDay, DeleteEntriesOfCursorDay},
    {Command::kDeleteWeekdayOfDay, DeleteEntriesOfCursorDay},
    {Command::kDeleteEntriesBeforeToday, DeleteOldEntries},
    {Command::kDeleteAllAbsolute, DeleteAllEntries},
    {Command::kDeleteAllYearly, DeleteAllEntries},
    {Command::kDeleteAllWeekday, DeleteAllEntries},
    {Command::kDeleteAllMarkings, DeleteAllEntries},
    {Command::kExportHtml, ExportPeriod},
    {Command::kExportIcs, ExportCalendarFile},
    {Command::kImportIcs, ImportCalendarFile},
};

constexpr CommandTable<CommandRow> BuildCommandTable() {
    CommandTable<CommandRow> table = TableByCommand(kCommandRows);
    const auto group = [&table](CommandRange range, Outcome (*run)(Session&, const CommandCall&)) {
        for (std::size_t i = IndexOf(range.first); i <= IndexOf(range.last); ++i) {
            if (table[i].run != nullptr) throw "a command of a group has a row of its own";
            table[i] = {static_cast<Command>(i), run, false};
        }
    };
    group(kOptionCommands, SwitchOption);
    group(kDateEntryCommands, EnterCalendarDate);
    group(kInfoPageCommands, ShowInfo);
    group(kTextCommands, DoNothing);  // keys of the info pages, which the page gives none of
    table[IndexOf(Command::kNone)] = {Command::kNone, DoNothing, false};
    for (const CommandRow& row : table)
        if (row.run == nullptr) throw "a command without a handler";
    return table;
}

constexpr CommandTable<CommandRow> kCommandTable = BuildCommandTable();

// What the page waits for: a typed key, a click, a notch of the wheel, a new size of the
// terminal, or the automatic end.
struct PageInput {
    int key = 0;           // the code of a typed key, 0 for none
    bool autoEnd = false;  // the automatic end came
    int button = 0;        // 1 left, 2 right
    int row = 0;
    int column = 0;
    int wheel = 0;         // a notch of the mouse wheel: -1 up, +1 down
    bool resized = false;  // the terminal changed its size
};

// The page's wait and its timers: the clock ticks each second, the entry texts that do not fit
// scroll a step each kScrollStepMs, and the automatic end comes after its seconds without input.
PageInput WaitForPageInput(Session& session, EntryColumns& entries) {
    Toolkit& tk = session.toolkit;
    PageInput input;
    const std::int64_t started = NowMs(tk);
    std::int64_t nextScroll = started + kScrollStepMs;
    std::int64_t nextTick = started + kClockStepMs;
    const std::int32_t autoEnd = session.settings.AutoEndSeconds;
    for (;;) {
        const std::int64_t now = NowMs(tk);
        if (autoEnd > 0 && now - started > std::int64_t{autoEnd} * 1000) {
            input.autoEnd = true;
            return input;
        }
        std::int64_t next = std::min(nextTick, entries.Scrolling() ? nextScroll : nextTick);
        if (autoEnd > 0) next = std::min(next, started + std::int64_t{autoEnd} * 1000 + 1);
        const InputEvent e = WaitInput(tk, static_cast<int>(std::max<std::int64_t>(0, next - now)));
        switch (e.kind) {
            case InputEvent::kKey: input.key = e.key; return input;
            case InputEvent::kMouseDown:
                input.button = e.button;
                input.row = e.row;
                input.column = e.column;
                return input;
            case InputEvent::kWheel: input.wheel = e.wheel; return input;
            case InputEvent::kResize: input.resized = true; return input;
            default: break;
        }
        const std::int64_t after = NowMs(tk);
        if (entries.Scrolling() && after >= nextScroll) {
            entries.Step(tk);
            nextScroll += kScrollStepMs;
            if (nextScroll <= after) nextScroll = after + kScrollStepMs;
        }
        if (after >= nextTick) {
            ClockTick(tk, session.clock, session.settings);
            nextTick += kClockStepMs;
            if (nextTick <= after) nextTick = after + kClockStepMs;
        }
    }
}

// A click: the "X" ends, the menu bar runs the menu under it, the page moves the cursor or
// scrolls, today's date on the status line goes to today.
Outcome Click(Session& session, const PageInput& input) {
    Toolkit& tk = session.toolkit;
    const int rows = ScreenRowCount(tk);
    Command command = Command::kNone;
    if (input.row == layout::kMenuRow && input.column == 1) {
        command = Command::kEnd;
    } else if (input.row == layout::kMenuRow) {
        command = RunMainMenu(tk, session.settings, MenuAtColumn(MainMenuTree(), input.column));
    } else if (input.row >= layout::kTopFrameRow && input.row <= layout::BottomFrameRow(rows)) {
        command = PageClick(tk, session.page, session.settings, input.button, input.row, input.column);
    } else if (input.row == layout::StatusRow(rows) && input.column <= layout::kTodayClickEnd) {
        command = Command::kToday;
    }
    WaitForButtonsReleased(tk);
    return Dispatch(session, command);
}

// A notch of the wheel moves the cursor as that many presses of Up or Down.
Outcome Wheel(Session& session, int notch) {
    Outcome moved = Outcome::kCursorOnly;
    for (int step = 0; step < kWheelNotchDays; ++step)
        if (Dispatch(session, notch < 0 ? Command::kLineUp : Command::kLineDown) == Outcome::kRedraw) moved = Outcome::kRedraw;
    return moved;
}

}  // namespace

Command PageClick(Toolkit& tk, PageState& page, const base::SettingsState& settings, int button, int row, int column) {
    using namespace layout;
    const int r = ScreenRowCount(tk);
    Command command = Command::kNone;
    if (row >= kFirstPageRow && row <= LastPageRow(r)) {
        for (int bar : {kLeftBar, kMiddleBar, kRightBar}) WriteText(tk, page.CursorRow, bar, "║", kFrameColour);
        page.CursorRow = row;
        for (int bar : {kLeftBar, kMiddleBar, kRightBar}) WriteText(tk, row, bar, "║", kClickedRowColour);
        if (button == 2) command = Command::kNewEntry;
    }
    if (row == kTopFrameRow) return button == 1 ? Command::kLineUp : Command::kPageUp;
    if (row == BottomFrameRow(r)) return button == 1 ? Command::kLineDown : Command::kPageDown;
    if (command != Command::kNewEntry) return command;
    // A right click on a day line: on the date a marking, on the text a name day, on the second
    // calendar its date entry; elsewhere, and on a calendar without one, a new entry as Enter.
    const bool calendarText = OptionOn(settings.OptionWord, base::kOptCalendarText);
    const int secondCalendarEnd = calendarText ? kDayTextColumn - 1 : kLeftHalfEnd;
    if (column >= kDateColumn && column <= kDateFieldEnd) return Command::kAddMarking;
    if (column >= kDayTextColumn && column <= kLeftHalfEnd && OptionOn(settings.OptionWord, base::kOptNameDays) && calendarText)
        return Command::kEnterNameDay;
    if (column >= kSecondCalendarClickColumn && column <= secondCalendarEnd) {
        const SecondCalendarRow* chosen = ChosenSecondCalendar(settings.OptionWord);
        if (chosen != nullptr && chosen->entry.command != Command::kNone) return chosen->entry.command;
    }
    return command;
}

namespace {

// Other processes may have changed the files since the last look: the folder's shared lock is
// taken (into `reading`), so that a page or a command reads the files and their widths as they
// are. A lock not had in time is said, and the reading goes on without.
void ReadFolderNow(Session& session, std::optional<store::FolderLock>& reading) {
    try {
        reading.emplace(session.folder, store::LockKind::kShared);
    } catch (const base::FatalError& error) {
        reading.reset();
        ShowMessage(session.toolkit, FatalErrorMessage(error.Number()));
    }
}

// The page as the files are now.
void DrawCurrentPage(Session& session) {
    std::optional<store::FolderLock> reading;
    ReadFolderNow(session, reading);
    DrawPage(session.toolkit, session.folder, session.page, session.settings, session.clock.Seconds());
}

}  // namespace

Outcome Dispatch(Session& session, Command command, int key) {
    const CommandRow& row = kCommandTable[IndexOf(command)];
    if (row.readsFolder) {
        std::optional<store::FolderLock> reading;
        ReadFolderNow(session, reading);
    }
    return row.run(session, {command, key});
}

void StartPage(Session& session, calendar::DayNumber first) {
    ResetPage(session.toolkit, session.page);
    session.page.FirstDayNumber = ClampFirstDay(session.toolkit, first, calendar::ReformOf(session.settings));
}

void ShowCursorDay(Session& session) {
    Toolkit& tk = session.toolkit;
    PlaceCursor(tk, session.page.CursorRow, session.page.CursorRow);
    ShowDifference(tk, CursorDay(session.page), session.settings);
    ShowLineCountNotice(tk, session.lineCountNotice);
}

EntryColumns BeginWait(Session& session) {
    Toolkit& tk = session.toolkit;
    EntryColumns entries(tk, session.page.entries, layout::kCursorHomeRow, layout::kPanelColumn, layout::kEntryWidth);
    ClockTick(tk, session.clock, session.settings);
    return entries;
}

namespace {

// What the loop draws before it waits again.
enum class Redraw {
    kNothing,  // the cursor and the status line only
    kPage,     // the page lines
    kScreen,   // the frame and the menu bar, the cursor on the first day line, then the page
};

// Carries out what the input asks for; a new size of the terminal is no command.
Outcome Respond(Session& session, const PageInput& input) {
    if (input.resized) return Outcome::kKeep;
    if (input.wheel != 0) return Wheel(session, input.wheel);
    if (input.autoEnd) return Dispatch(session, Command::kEnd);
    if (input.button != 0) return Click(session, input);
    return Dispatch(session, CommandOfKey(input.key), input.key);
}

// Whether the terminal changed its size since the last look, while the page waited or a
// dialog, a menu or an info page did, so that the screen now has another line count (the
// window's height, or a fixed count that fits it or no longer does).
bool TookNewLineCount(Session& session) {
    return TakeResize(session.toolkit) && FitScreenLines(session.toolkit, session.settings.ScreenRows, session.lineCountNotice);
}

// The one place where the loop decides what to draw after an input. A new line count asks for
// the whole screen; while an entry text scrolls, the page is drawn again after any input that
// does not only move the cursor. (After any new size the backend shows the screen anew as a
// whole, so that no row of the old one stays.)
Redraw RedrawAfter(Outcome outcome, bool scrolling, bool newLineCount) {
    if (newLineCount) return Redraw::kScreen;
    switch (outcome) {
        case Outcome::kNewScreen: return Redraw::kScreen;
        case Outcome::kRedraw: return Redraw::kPage;
        case Outcome::kCursorOnly: return Redraw::kNothing;
        default: return scrolling ? Redraw::kPage : Redraw::kNothing;
    }
}

}  // namespace

void MainLoop(Session& session, const calendar::CalendarDate& start) {
    Toolkit& tk = session.toolkit;
    StartPage(session, DayOf(start, calendar::ReformOf(session.settings)));
    Redraw redraw = Redraw::kPage;
    for (;;) {
        if (redraw == Redraw::kScreen) ResetPage(tk, session.page);
        if (redraw != Redraw::kNothing) {
            DrawCurrentPage(session);
            // A file that the page's searches found damaged, said once.
            for (const std::string& note : store::TakeDamageNotes(session.folder)) ShowMessage(tk, note);
        }
        DiscardPendingKeys(tk);
        ShowCursorDay(session);
        EntryColumns entries = BeginWait(session);
        const Outcome outcome = Respond(session, WaitForPageInput(session, entries));
        if (outcome == Outcome::kEnd) return;
        redraw = RedrawAfter(outcome, entries.Scrolling(), TookNewLineCount(session));
    }
}

}  // namespace merido::ui
