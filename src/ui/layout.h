// Where the page stands on the screen: its rows and columns, named once. Rows and columns count
// from 1; the rows below the page lines follow the screen's row count (ScreenRowCount()).
#pragma once

namespace merido::ui::layout {

// Rows.
inline constexpr int kMenuRow = 1;
inline constexpr int kTopFrameRow = 2;   // also where messages and questions appear
inline constexpr int kFirstPageRow = 3;  // the first page line; the column headers stand here
inline constexpr int kHeaderRow = 3;
inline constexpr int kCursorHomeRow = 4;  // where the cursor goes after a jump: the first day line
// The last page line, the bottom frame line and the status line are the screen's last three rows.
inline int LastPageRow(int screenRows) { return screenRows - 2; }
inline int BottomFrameRow(int screenRows) { return screenRows - 1; }
inline int StatusRow(int screenRows) { return screenRows; }
// Page lines that remain in view when the page moves by a page.
inline int PageStep(int screenRows) { return screenRows - 7; }

// Columns of the frame: the outer bars and the one between the two halves.
inline constexpr int kLeftBar = 1;
inline constexpr int kMiddleBar = 40;
inline constexpr int kRightBar = 80;

// The left half of a day line.
inline constexpr int kDateColumn = 2;  // weekday and day of the main calendar
inline constexpr int kDateFieldEnd = 6;
inline constexpr int kSecondCalendarColumn = 8;       // the short form, and the long form without the text column
inline constexpr int kSecondCalendarWidth = 32;       // the long form fills columns 8 ... 39
inline constexpr int kSecondCalendarClickColumn = 7;  // a right click from here on is on the column
inline constexpr int kEntryMarkColumn = 7;            // the mark of a day whose entries a panel covers
inline constexpr int kDayTextColumn = 17;             // the day's text, one blank after the short form
inline constexpr int kLeftHalfEnd = 39;
inline constexpr int kLeftHalfWidth = 38;  // columns 2 ... 39
inline constexpr int kWeekNumberColumn = 37;

// The right half: the panel, the entries and the column headers.
inline constexpr int kPanelColumn = 41;
inline constexpr int kPanelWidth = 39;  // columns 41 ... 79
inline constexpr int kEntryWidth = 38;  // the entry texts leave the last column free

// The status line.
inline constexpr int kTodayClickEnd = 19;  // a click on today's date before this column
inline constexpr int kScreenMiddle = 40;   // texts of row 2 and the day difference are centred on it

}  // namespace merido::ui::layout
