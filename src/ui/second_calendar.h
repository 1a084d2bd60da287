// The second-calendar column: one uniform table row per calendar (its bit, how to form the
// column for a day, the entry command of a right click on it).
#pragma once

#include <cstdint>
#include <string>

#include "ui/day_line.h"

namespace merido::ui {

// The column of one day in one calendar. The short form stands at `shortColumn` with the text
// column on; with it off the long form fills columns 8 ... 39; the header (row 3, column 41) is
// written for row 4 with the text column on.
struct ColumnText {
    std::string shortForm;
    int shortColumn = 8;
    std::string longForm;          // the line with the text column off (filled to 32 places)
    std::string header;            // "" for none
    int headerWidth = 0;           // filled with blanks up to this width
    std::uint8_t colour = 10;      // 0: the colours already on the line
};

struct SecondCalendarRow {
    int bit;
    const char* entryCommand;  // the date entry of a right click on the column; nullptr: none
    ColumnText (*form)(const DayLine& line);
    void (*draw)(const DayLine& line) = nullptr;  // a column that draws itself instead
};

// The column where the day's text begins on the page, one blank after the second calendar's
// short form (which mostly ends before it).
inline constexpr int kDayTextColumn = 17;
// The second-calendar column of a day line (and, for row 4, its header in row 3). Gives the
// first column the day's text may take.
int DrawSecondCalendar(const DayLine& line);

// The row of the second calendar that is chosen (nullptr when none).
const SecondCalendarRow* ChosenSecondCalendar();

// Pictures of the column: the number right-aligned in `places`, then the suffix.
std::string Places(std::int64_t value, int places, std::string_view suffix = "");
// D2.(day) D2.(month) YY and a blank: the short form of most calendars.
std::string ShortDateForm(int day, int month, std::int32_t year);
// The last two characters of the year in the standard number form.
std::string YearYY(std::int32_t year);

}  // namespace merido::ui
