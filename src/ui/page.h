// The calendar page: frame, month headings, one line per day, the cursor bars.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "store/data_folder.h"
#include "ui/entry_columns.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

using calendar::CalendarDate;
using calendar::DayNumber;

struct PageState {
    DayNumber FirstDayNumber = 0;
    int CursorRow = 4;
    // Per screen row 3 ... ScreenRows - 2 (index = row): the day of a day line, or of the line
    // below a heading line; the month number on a heading line, 0 on a day line.
    std::vector<DayNumber> RowDayNumbers;
    std::vector<int> RowMonthMarks;
    EntryLines entries;  // the entry texts of the lines, shown (and scrolled) while the page waits
};

// The line count chosen (25, 28, 43, 50 or base::kWindowLines) saved and given to the screen as
// far as the terminal has room; the notice is that of FitScreenLines.
void SetScreenLines(Toolkit& tk, base::SettingsState& settings, int rows, std::string& notice);
// The line count the screen gets for the saved choice in a window of `terminalRows` (nullopt:
// none, which any count fits). The window's height follows the window from kMinScreenRows to
// kMaxScreenRows (25 without a window; a smaller window shows the notice to enlarge it); a fixed
// count is the largest of 25, 28, 43 and 50 that is no more than the saved one and fits (25
// when none does).
int FittingLineCount(int saved, std::optional<int> terminalRows);
// Gives the screen the line count that fits the terminal for the saved choice, which stays for
// the next start. True when the screen's line count changed (the screen is then cleared). A
// smaller count than the saved one gives `notice` the text for the status line ("" otherwise).
bool FitScreenLines(Toolkit& tk, int savedRows, std::string& notice);

// Re-creates the row lists (all zero) for the current number of screen rows.
void ResetPageRows(Toolkit& tk, PageState& page);
// The day under the cursor.
DayNumber CursorDay(const PageState& page);
bool CursorOnDayLine(const PageState& page);

// Rows 2 and ScreenRows - 1 with the "║" between (frame.h), then the menu bar.
void DrawFrame(Toolkit& tk);

// Fills the page lines from page.FirstDayNumber with the options of `settings`, the panel's
// positions for the time of day `clockSeconds`; gives the date of the last line drawn.
CalendarDate DrawPage(Toolkit& tk, const store::DataFolder& folder, PageState& page, const base::SettingsState& settings,
                      std::int32_t clockSeconds);

// Moves the cursor by `step` lines; at the first or last page line the page scrolls by one day
// instead. True when it scrolled, so that the page is to be drawn again.
[[nodiscard]] bool MoveCursor(Toolkit& tk, int& cursorRow, int step, DayNumber& firstDay, calendar::Reform reform);
// Puts the cursor on the row (the old bars go).
void PlaceCursor(Toolkit& tk, int& cursorRow, int row);

// The pages follow the months of the main calendar with the reform handed in.
//
// The row of a page starting at `first` that shows the day (0: not on that page).
int RowOfDay(Toolkit& tk, DayNumber first, DayNumber day, calendar::Reform reform);

// The first day kept so that the page never runs past the last day of the range.
DayNumber ClampFirstDay(Toolkit& tk, DayNumber first, calendar::Reform reform);

}  // namespace merido::ui
