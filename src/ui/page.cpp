#include "ui/page.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/number_text.h"
#include "base/settings_state.h"
#include "base/text.h"
#include "data/names.h"
#include "store/data_folder.h"
#include "store/file_io.h"
#include "ui/colours.h"
#include "ui/day_text.h"
#include "toolkit/input.h"
#include "ui/layout.h"
#include "ui/entry_columns.h"
#include "ui/frame.h"
#include "ui/menus.h"
#include "ui/panel.h"
#include "ui/second_calendar.h"
#include "toolkit/toolkit.h"

namespace merido::ui {


namespace {


int LastPageRow(Toolkit& tk) { return layout::LastPageRow(ScreenRowCount(tk)); }

void DrawHeading(Toolkit& tk, int row, const CalendarDate& date, const base::SettingsState& settings) {
    std::string text = std::string(data::kMonthNames[static_cast<std::size_t>(date.month - 1)]) + base::StandardNumberText(date.year);
    WriteText(tk, row, layout::kDateColumn, base::PadRight(text, layout::kLeftHalfWidth), kHeadingColour);
    if (base::OptionOn(settings.OptionWord, base::kOptGermanMonthNames)) {
        std::string old = data::kOldMonthNames[static_cast<std::size_t>(date.month - 1)];
        WriteText(tk, row, layout::kLeftHalfEnd - static_cast<int>(base::CodePointLength(old)), old, kHeadingColour);
    }
    WriteChars(tk, row, layout::kPanelColumn, base::Blanks(layout::kPanelWidth));
}

// Walks the page lines of a page starting at `first`: visit(row, day, date, heading) for rows
// 3 ... ScreenRows - 2. A heading line opens every month; its day is that of the line below.
template <typename Visit>
void WalkPage(Toolkit& tk, DayNumber first, calendar::Reform reform, Visit visit) {
    int lastMonth = 0;
    std::int32_t lastYear = 0;
    DayNumber n = first;
    for (int r = layout::kFirstPageRow; r <= LastPageRow(tk); ++r) {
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
int DaysOnPage(Toolkit& tk, DayNumber first, calendar::Reform reform) {
    int days = 0;
    WalkPage(tk, first, reform, [&days](int, DayNumber, const CalendarDate&, bool heading) { days += heading ? 0 : 1; });
    return days;
}

// The day a page line stands for.
DayNumber DayOnRow(Toolkit& tk, DayNumber first, int row, calendar::Reform reform) {
    DayNumber day = first;
    WalkPage(tk, first, reform, [&](int r, DayNumber n, const CalendarDate&, bool) {
        if (r == row) day = n;
    });
    return day;
}

// One day line: the date field, the second calendar, the day's text, the week number, the panel.
void DrawDateRow(Toolkit& tk, const store::DataFolder& folder, PageState& page, const base::SettingsState& settings, int row,
                 const CalendarDate& date, DayNumber n, std::int32_t clockSeconds) {
    DayLine line;
    line.settings = &settings;
    line.folder = &folder;
    line.toolkit = &tk;
    line.clockSeconds = clockSeconds;
    line.row = row;
    line.n = n;
    line.date = date;
    line.weekday = calendar::WeekdayOf(n);
    WriteText(tk, row, layout::kDateColumn, base::Blanks(layout::kLeftHalfWidth), kDayColour);
    WriteText(tk, row, layout::kPanelColumn, base::Blanks(layout::kPanelWidth), kDayColour);
    bool red = false;
    CollectDayText(line, red);
    const std::uint8_t background = DayIsMarked(folder, n) ? kMarkedBackground : colour::kBlack;
    std::string field = base::FirstChars(data::kWeekdayNames[static_cast<std::size_t>(line.weekday - 1)], 2) + " " +
                        base::FormatPicture("##", date.day);
    WriteText(tk, row, layout::kDateColumn, field, colour::On(background, red ? kSundayColour : kDayColour));
    const int textColumn = DrawSecondCalendar(line);
    if (line.OptionOn(base::kOptCalendarText))
        WriteText(tk, row, textColumn, base::PadRight(line.dayText, static_cast<std::size_t>(layout::kMiddleBar - textColumn)),
                  line.textColour);
    if (line.OptionOn(base::kOptWeekNumber) && (line.weekday == 1 || (date.day == 1 && date.month == 1)))
        WriteText(tk, row, layout::kWeekNumberColumn, " " + WeekNumberText(date, settings), kWeekNumberColour);
    DrawPanel(line, page.entries);
}

}  // namespace

void SetScreenLines(Toolkit& tk, base::SettingsState& settings, int rows, std::string& notice) {
    settings.ScreenRows = static_cast<std::int16_t>(rows);
    FitScreenLines(tk, rows, notice);
    SetScreenRowCount(tk, ScreenRowCount(tk));
}

int FittingLineCount(int saved, std::optional<int> terminalRows) {
    if (saved == base::kWindowLines) return std::clamp(terminalRows.value_or(kMinScreenRows), kMinScreenRows, kMaxScreenRows);
    int fitting = base::kFixedLineCounts[0];
    for (int rows : base::kFixedLineCounts)
        if (rows <= saved && (!terminalRows || rows <= *terminalRows)) fitting = rows;
    return fitting;
}

bool FitScreenLines(Toolkit& tk, int saved, std::string& notice) {
    const int rows = FittingLineCount(saved, TerminalRows(tk));
    notice = saved != base::kWindowLines && rows < saved
                 ? "Fenster: " + std::to_string(rows) + " statt " + std::to_string(saved) + " Zeilen"
                 : "";
    if (rows == ScreenRowCount(tk)) return false;
    SetScreenRowCount(tk, rows);
    return true;
}


void ResetPageRows(Toolkit& tk, PageState& page) {
    std::size_t size = static_cast<std::size_t>(ScreenRowCount(tk)) + 1;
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

int RowOfDay(Toolkit& tk, DayNumber first, DayNumber day, calendar::Reform reform) {
    int row = 0;
    WalkPage(tk, first, reform, [&](int r, DayNumber n, const CalendarDate&, bool heading) {
        if (!heading && n == day) row = r;
    });
    return row;
}

DayNumber ClampFirstDay(Toolkit& tk, DayNumber first, calendar::Reform reform) {
    first = std::clamp(first, DayNumber{0}, calendar::kMaxDayNumber);
    // Step back until the page's last line is still inside the range.
    for (int tries = 0; tries < 3; ++tries) {
        int days = DaysOnPage(tk, first, reform);
        if (std::int64_t{first} + days - 1 <= calendar::kMaxDayNumber) break;
        first = static_cast<DayNumber>(calendar::kMaxDayNumber - days + 1);
    }
    return first;
}

void DrawFrame(Toolkit& tk) {
    DrawPageFrame(tk);
    DrawMainMenuBar(tk);
}

CalendarDate DrawPage(Toolkit& tk, const store::DataFolder& folder, PageState& page, const base::SettingsState& settings,
                      std::int32_t clockSeconds) {
    const store::ReadBatch batch(folder);  // every line reads the same data files
    const calendar::Reform reform = calendar::ReformOf(settings);
    page.FirstDayNumber = ClampFirstDay(tk, page.FirstDayNumber, reform);
    if (page.RowDayNumbers.size() != static_cast<std::size_t>(ScreenRowCount(tk)) + 1) ResetPageRows(tk, page);
    ResetPanelTexts(tk, page.entries);
    CalendarDate last;
    WalkPage(tk, page.FirstDayNumber, reform, [&](int r, DayNumber n, const CalendarDate& date, bool heading) {
        const std::size_t index = static_cast<std::size_t>(r);
        page.RowDayNumbers[index] = n;
        page.RowMonthMarks[index] = heading ? date.month : 0;
        if (heading) DrawHeading(tk, r, date, settings);
        else DrawDateRow(tk, folder, page, settings, r, date, n, clockSeconds);
        last = date;
    });
    return last;
}


void PlaceCursor(Toolkit& tk, int& cursorRow, int row) {
    DrawBars(tk, cursorRow, kFrameColour, kFrameColour);
    cursorRow = row;
    DrawBars(tk, cursorRow, kCursorColour, kCursorMiddleColour);
}

bool MoveCursor(Toolkit& tk, int& cursorRow, int step, DayNumber& firstDay, calendar::Reform reform) {
    bool scrolled = false;
    int row = cursorRow;
    if (row + step >= layout::kFirstPageRow && row + step <= LastPageRow(tk)) {
        row += step;
    } else if (step != 0) {
        // The page scrolls by one day. Going down, a heading that leaves the top or one that
        // comes in at the bottom changes how many days the page shows: the cursor goes to the
        // day after its own, scrolling once more where that day is not on the page yet.
        const DayNumber target = DayOnRow(tk, firstDay, row, reform) + step;
        DayNumber moved = firstDay;
        for (int tries = 0; tries < 2; ++tries) {
            const DayNumber next = ClampFirstDay(tk, moved + step, reform);
            if (next == moved) break;
            moved = next;
            if (step < 0 || RowOfDay(tk, moved, target, reform) != 0) break;
        }
        if (moved != firstDay) {
            firstDay = moved;
            scrolled = true;
            if (step > 0 && RowOfDay(tk, moved, target, reform) != 0) row = RowOfDay(tk, moved, target, reform);
        }
    }
    PlaceCursor(tk, cursorRow, row);
    return scrolled;
}

}  // namespace merido::ui
