#include "ui/page.h"

#include <algorithm>
#include <string>

#include "base/number_text.h"
#include "base/settings_state.h"
#include "base/text.h"
#include "data/names.h"
#include "store/file_io.h"
#include "ui/day_text.h"
#include "ui/entry_columns.h"
#include "ui/menus.h"
#include "ui/panel.h"
#include "ui/second_calendar.h"
#include "ui/toolkit.h"

namespace merido::ui {

using base::OptionOn;

PageState Page;

namespace {

constexpr std::uint8_t kFrameColour = 7;
constexpr std::uint8_t kHeadingColour = 11;
constexpr std::uint8_t kCursorColour = 9;
constexpr std::uint8_t kCursorMiddleColour = 128 + 9;  // light blue on dark grey

std::string Repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

void DrawFrameLine(int row, std::string_view left, std::string_view middle, std::string_view right) {
    WriteText(row, 1, std::string(left) + Repeat("═", 38) + std::string(middle) + Repeat("═", 39) + std::string(right),
              kFrameColour);
}

void DrawBars(int row, std::uint8_t outer, std::uint8_t middle) {
    WriteText(row, 1, "║", outer);
    WriteText(row, 40, "║", middle);
    WriteText(row, 80, "║", outer);
}

int LastPageRow() { return ScreenRowCount() - 2; }

void DrawHeading(int row, const CalendarDate& date) {
    std::string text = std::string(data::kMonthNames[static_cast<std::size_t>(date.month - 1)]) +
                       base::StandardNumberText(date.year);
    WriteText(row, 2, base::PadRight(text, 38), kHeadingColour);
    if (OptionOn(base::kOptGermanMonthNames)) {
        std::string old = data::kOldMonthNames[static_cast<std::size_t>(date.month - 1)];
        WriteText(row, 39 - static_cast<int>(base::CodePointLength(old)), old, kHeadingColour);
    }
    WriteChars(row, 41, base::Blanks(39));
}

// Walks the page lines of a page starting at `first`: visit(row, day, date, heading) for rows
// 3 ... ScreenRows - 2. A heading line opens every month; its day is that of the line below.
template <typename Visit>
void WalkPage(DayNumber first, Visit visit) {
    int lastMonth = 0;
    std::int32_t lastYear = 0;
    DayNumber n = first;
    for (int r = 3; r <= LastPageRow(); ++r) {
        const CalendarDate d = calendar::DateFromDayNumber(n, calendar::ReformOf(base::Settings));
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
int DaysOnPage(DayNumber first) {
    int days = 0;
    WalkPage(first, [&days](int, DayNumber, const CalendarDate&, bool heading) { days += heading ? 0 : 1; });
    return days;
}

// The day a page line stands for.
DayNumber DayOnRow(DayNumber first, int row) {
    DayNumber day = first;
    WalkPage(first, [&](int r, DayNumber n, const CalendarDate&, bool) {
        if (r == row) day = n;
    });
    return day;
}

}  // namespace

void SetScreenLines(std::string_view code) {
    int rows = code == "ZA" ? 25 : code == "ZB" ? 28 : code == "ZC" ? 43 : code == "ZD" ? 50 : 0;
    if (rows == 0) return;
    base::Settings.ScreenRows = static_cast<std::int16_t>(rows);
    SetScreenRowCount(rows);
}

void ResetPageRows() {
    std::size_t size = static_cast<std::size_t>(ScreenRowCount()) + 1;
    Page.RowDayNumbers.assign(size, 0);
    Page.RowMonthMarks.assign(size, 0);
}

DayNumber CursorDay() {
    std::size_t r = static_cast<std::size_t>(Page.CursorRow);
    return r < Page.RowDayNumbers.size() ? Page.RowDayNumbers[r] : Page.FirstDayNumber;
}

bool CursorOnDayLine() {
    std::size_t r = static_cast<std::size_t>(Page.CursorRow);
    return r < Page.RowMonthMarks.size() && Page.RowMonthMarks[r] == 0;
}

int RowOfDay(DayNumber first, DayNumber day) {
    int row = 0;
    WalkPage(first, [&](int r, DayNumber n, const CalendarDate&, bool heading) {
        if (!heading && n == day) row = r;
    });
    return row;
}

DayNumber ClampFirstDay(DayNumber first) {
    first = std::clamp(first, DayNumber{0}, calendar::kMaxDayNumber);
    // Step back until the page's last line is still inside the range.
    for (int tries = 0; tries < 3; ++tries) {
        int days = DaysOnPage(first);
        if (std::int64_t{first} + days - 1 <= calendar::kMaxDayNumber) break;
        first = static_cast<DayNumber>(calendar::kMaxDayNumber - days + 1);
    }
    return first;
}

void DrawTopFrameLine() { DrawFrameLine(2, "╔", "╦", "╗"); }

void DrawFrame() {
    const int r = ScreenRowCount();
    DrawTopFrameLine();
    DrawFrameLine(r - 1, "╚", "╩", "╝");
    for (int row = 3; row <= r - 2; ++row) DrawBars(row, kFrameColour, kFrameColour);
    BuildMenuBar();
}

CalendarDate DrawPage() {
    store::ReadBatch batch;  // every line reads the same data files
    Page.FirstDayNumber = ClampFirstDay(Page.FirstDayNumber);
    if (Page.RowDayNumbers.size() != static_cast<std::size_t>(ScreenRowCount()) + 1) ResetPageRows();
    ResetPanelTexts();
    CalendarDate last;
    WalkPage(Page.FirstDayNumber, [&last](int r, DayNumber n, const CalendarDate& date, bool heading) {
        const std::size_t index = static_cast<std::size_t>(r);
        Page.RowDayNumbers[index] = n;
        Page.RowMonthMarks[index] = heading ? date.month : 0;
        if (heading) DrawHeading(r, date);
        else DrawDateRow(r, date, n);
        last = date;
    });
    return last;
}

void DrawDateRow(int row, const CalendarDate& date, DayNumber n) {
    DayLine line;
    line.row = row;
    line.n = n;
    line.date = date;
    line.weekday = calendar::WeekdayOf(n);
    WriteText(row, 2, base::Blanks(38), 15);
    WriteText(row, 41, base::Blanks(39), 15);
    bool red = false;
    CollectDayText(line, red);
    const std::uint8_t background = DayIsMarked(n) ? 1 : 0;
    std::string field = base::FirstChars(data::kWeekdayNames[static_cast<std::size_t>(line.weekday - 1)], 2) + " " +
                        base::FormatPicture("##", date.day);
    WriteText(row, 2, field, static_cast<std::uint8_t>(background * 16 + (red ? 12 : 15)));
    const int textColumn = DrawSecondCalendar(line);
    if (OptionOn(base::kOptCalendarText))
        WriteText(row, textColumn, base::PadRight(line.dayText, static_cast<std::size_t>(40 - textColumn)), line.textColour);
    if (OptionOn(base::kOptWeekNumber) && (line.weekday == 1 || (date.day == 1 && date.month == 1)))
        WriteText(row, 37, " " + WeekNumberText(date), 7);
    DrawPanel(line);
}

void MoveCursor(int& cursorRow, int step, DayNumber& firstDay, int& redraw) {
    DrawBars(cursorRow, kFrameColour, kFrameColour);
    if (redraw == -1) {
        cursorRow = 4;
        step = 0;
    }
    redraw = 0;
    if (cursorRow + step > 2 && cursorRow + step < ScreenRowCount() - 1) {
        cursorRow += step;
    } else if (step != 0) {
        // The page scrolls by one day. Going down, a heading that leaves the top or one that
        // comes in at the bottom changes how many days the page shows: the cursor goes to the
        // day after its own, scrolling once more where that day is not on the page yet.
        const DayNumber target = DayOnRow(firstDay, cursorRow) + step;
        DayNumber moved = firstDay;
        for (int tries = 0; tries < 2; ++tries) {
            const DayNumber next = ClampFirstDay(moved + step);
            if (next == moved) break;
            moved = next;
            if (step < 0 || RowOfDay(moved, target) != 0) break;
        }
        if (moved != firstDay) {
            firstDay = moved;
            redraw = 1;
            if (step > 0 && RowOfDay(moved, target) != 0) cursorRow = RowOfDay(moved, target);
        }
    }
    DrawBars(cursorRow, kCursorColour, kCursorMiddleColour);
}

}  // namespace merido::ui
