#include "ui/page.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/number_text.h"
#include "base/settings_state.h"
#include "base/text.h"
#include "data/names.h"
#include "store/file_io.h"
#include "ui/colours.h"
#include "ui/day_text.h"
#include "ui/input.h"
#include "ui/layout.h"
#include "ui/entry_columns.h"
#include "ui/menus.h"
#include "ui/panel.h"
#include "ui/second_calendar.h"
#include "ui/toolkit.h"

namespace merido::ui {


namespace {


void DrawFrameLine(int row, std::string_view left, std::string_view middle, std::string_view right) {
    WriteText(row, layout::kLeftBar,
              std::string(left) + base::Repeat("═", layout::kLeftHalfWidth) + std::string(middle) + base::Repeat("═", layout::kPanelWidth) +
                  std::string(right),
              kFrameColour);
}

void DrawBars(int row, std::uint8_t outer, std::uint8_t middle) {
    WriteText(row, layout::kLeftBar, "║", outer);
    WriteText(row, layout::kMiddleBar, "║", middle);
    WriteText(row, layout::kRightBar, "║", outer);
}

int LastPageRow() { return layout::LastPageRow(ScreenRowCount()); }

void DrawHeading(int row, const CalendarDate& date, const base::SettingsState& settings) {
    std::string text = std::string(data::kMonthNames[static_cast<std::size_t>(date.month - 1)]) +
                       base::StandardNumberText(date.year);
    WriteText(row, layout::kDateColumn, base::PadRight(text, layout::kLeftHalfWidth), kHeadingColour);
    if (base::OptionOn(settings.OptionWord, base::kOptGermanMonthNames)) {
        std::string old = data::kOldMonthNames[static_cast<std::size_t>(date.month - 1)];
        WriteText(row, layout::kLeftHalfEnd - static_cast<int>(base::CodePointLength(old)), old, kHeadingColour);
    }
    WriteChars(row, layout::kPanelColumn, base::Blanks(layout::kPanelWidth));
}

// Walks the page lines of a page starting at `first`: visit(row, day, date, heading) for rows
// 3 ... ScreenRows - 2. A heading line opens every month; its day is that of the line below.
template <typename Visit>
void WalkPage(DayNumber first, calendar::Reform reform, Visit visit) {
    int lastMonth = 0;
    std::int32_t lastYear = 0;
    DayNumber n = first;
    for (int r = layout::kFirstPageRow; r <= LastPageRow(); ++r) {
        const CalendarDate d = calendar::DateFromDayNumber(n, reform);
        const bool heading = d.month != lastMonth || d.year != lastYear;
        if (heading) {
            lastMonth = d.month;
            lastYear = d.year;
        }
        visit(r, n, d, heading);
        if (!heading) ++n;
    }
}

// How many days a page starting at `first` shows (heading lines take rows of their own).
int DaysOnPage(DayNumber first, calendar::Reform reform) {
    int days = 0;
    WalkPage(first, reform, [&days](int, DayNumber, const CalendarDate&, bool heading) { days += heading ? 0 : 1; });
    return days;
}

// The day a page line stands for.
DayNumber DayOnRow(DayNumber first, int row, calendar::Reform reform) {
    DayNumber day = first;
    WalkPage(first, reform, [&](int r, DayNumber n, const CalendarDate&, bool) {
        if (r == row) day = n;
    });
    return day;
}

// One day line: the date field, the second calendar, the day's text, the week number, the panel.
void DrawDateRow(PageState& page, const base::SettingsState& settings, int row, const CalendarDate& date, DayNumber n,
                 std::int32_t clockSeconds) {
    DayLine line;
    line.settings = &settings;
    line.clockSeconds = clockSeconds;
    line.row = row;
    line.n = n;
    line.date = date;
    line.weekday = calendar::WeekdayOf(n);
    WriteText(row, layout::kDateColumn, base::Blanks(layout::kLeftHalfWidth), kDayColour);
    WriteText(row, layout::kPanelColumn, base::Blanks(layout::kPanelWidth), kDayColour);
    bool red = false;
    CollectDayText(line, red);
    const std::uint8_t background = DayIsMarked(n) ? kMarkedBackground : colour::kBlack;
    std::string field = base::FirstChars(data::kWeekdayNames[static_cast<std::size_t>(line.weekday - 1)], 2) + " " +
                        base::FormatPicture("##", date.day);
    WriteText(row, layout::kDateColumn, field, colour::On(background, red ? kSundayColour : kDayColour));
    const int textColumn = DrawSecondCalendar(line);
    if (line.OptionOn(base::kOptCalendarText))
        WriteText(row, textColumn, base::PadRight(line.dayText, static_cast<std::size_t>(layout::kMiddleBar - textColumn)),
                  line.textColour);
    if (line.OptionOn(base::kOptWeekNumber) && (line.weekday == 1 || (date.day == 1 && date.month == 1)))
        WriteText(row, layout::kWeekNumberColumn, " " + WeekNumberText(date, settings), kWeekNumberColour);
    DrawPanel(line, page.entries);
}

}  // namespace

void SetScreenLines(base::SettingsState& settings, std::string_view code) {
    int rows = code == "ZA" ? 25 : code == "ZB" ? 28 : code == "ZC" ? 43 : code == "ZD" ? 50 : 0;
    if (rows == 0) return;
    settings.ScreenRows = static_cast<std::int16_t>(rows);
    FitScreenLines(rows);
    SetScreenRowCount(ScreenRowCount());
}

namespace {

std::string gLineCountNotice;

}  // namespace

int FittingLineCount(int saved, int terminalRows) {
    for (int rows : {50, 43, 28, 25})
        if (rows <= saved && rows <= terminalRows) return rows;
    return 25;
}

bool FitScreenLines(int saved) {
    const int rows = FittingLineCount(saved, TerminalRows());
    gLineCountNotice = rows < saved ? "Fenster: " + std::to_string(rows) + " statt " + std::to_string(saved) + " Zeilen" : "";
    if (rows == ScreenRowCount()) return false;
    SetScreenRowCount(rows);
    return true;
}

std::string TakeLineCountNotice() { return std::exchange(gLineCountNotice, std::string()); }

void ResetPageRows(PageState& page) {
    std::size_t size = static_cast<std::size_t>(ScreenRowCount()) + 1;
    page.RowDayNumbers.assign(size, 0);
    page.RowMonthMarks.assign(size, 0);
}

DayNumber CursorDay(const PageState& page) {
    std::size_t r = static_cast<std::size_t>(page.CursorRow);
    return r < page.RowDayNumbers.size() ? page.RowDayNumbers[r] : page.FirstDayNumber;
}

bool CursorOnDayLine(const PageState& page) {
    std::size_t r = static_cast<std::size_t>(page.CursorRow);
    return r < page.RowMonthMarks.size() && page.RowMonthMarks[r] == 0;
}

int RowOfDay(DayNumber first, DayNumber day, calendar::Reform reform) {
    int row = 0;
    WalkPage(first, reform, [&](int r, DayNumber n, const CalendarDate&, bool heading) {
        if (!heading && n == day) row = r;
    });
    return row;
}

DayNumber ClampFirstDay(DayNumber first, calendar::Reform reform) {
    first = std::clamp(first, DayNumber{0}, calendar::kMaxDayNumber);
    // Step back until the page's last line is still inside the range.
    for (int tries = 0; tries < 3; ++tries) {
        int days = DaysOnPage(first, reform);
        if (std::int64_t{first} + days - 1 <= calendar::kMaxDayNumber) break;
        first = static_cast<DayNumber>(calendar::kMaxDayNumber - days + 1);
    }
    return first;
}

void DrawTopFrameLine() { DrawFrameLine(layout::kTopFrameRow, "╔", "╦", "╗"); }

void DrawFrame(const base::SettingsState& settings) {
    const int r = ScreenRowCount();
    DrawTopFrameLine();
    DrawFrameLine(layout::BottomFrameRow(r), "╚", "╩", "╝");
    for (int row = layout::kFirstPageRow; row <= layout::LastPageRow(r); ++row) DrawBars(row, kFrameColour, kFrameColour);
    BuildMenuBar(settings);
}

CalendarDate DrawPage(PageState& page, const base::SettingsState& settings, std::int32_t clockSeconds) {
    store::ReadBatch batch;  // every line reads the same data files
    const calendar::Reform reform = calendar::ReformOf(settings);
    page.FirstDayNumber = ClampFirstDay(page.FirstDayNumber, reform);
    if (page.RowDayNumbers.size() != static_cast<std::size_t>(ScreenRowCount()) + 1) ResetPageRows(page);
    ResetPanelTexts(page.entries);
    CalendarDate last;
    WalkPage(page.FirstDayNumber, reform, [&](int r, DayNumber n, const CalendarDate& date, bool heading) {
        const std::size_t index = static_cast<std::size_t>(r);
        page.RowDayNumbers[index] = n;
        page.RowMonthMarks[index] = heading ? date.month : 0;
        if (heading) DrawHeading(r, date, settings);
        else DrawDateRow(page, settings, r, date, n, clockSeconds);
        last = date;
    });
    return last;
}


void MoveCursor(int& cursorRow, int step, DayNumber& firstDay, int& redraw, calendar::Reform reform) {
    DrawBars(cursorRow, kFrameColour, kFrameColour);
    if (redraw == -1) {
        cursorRow = layout::kCursorHomeRow;
        step = 0;
    }
    redraw = 0;
    if (cursorRow + step >= layout::kFirstPageRow && cursorRow + step <= LastPageRow()) {
        cursorRow += step;
    } else if (step != 0) {
        // The page scrolls by one day. Going down, a heading that leaves the top or one that
        // comes in at the bottom changes how many days the page shows: the cursor goes to the
        // day after its own, scrolling once more where that day is not on the page yet.
        const DayNumber target = DayOnRow(firstDay, cursorRow, reform) + step;
        DayNumber moved = firstDay;
        for (int tries = 0; tries < 2; ++tries) {
            const DayNumber next = ClampFirstDay(moved + step, reform);
            if (next == moved) break;
            moved = next;
            if (step < 0 || RowOfDay(moved, target, reform) != 0) break;
        }
        if (moved != firstDay) {
            firstDay = moved;
            redraw = 1;
            if (step > 0 && RowOfDay(moved, target, reform) != 0) cursorRow = RowOfDay(moved, target, reform);
        }
    }
    DrawBars(cursorRow, kCursorColour, kCursorMiddleColour);
}

}  // namespace merido::ui
