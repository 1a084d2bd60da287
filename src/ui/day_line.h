// What the page knows about one day line while it draws it: the day, its date, the colour of
// the text column (T) and the four colour cells that holidays of other calendars lend to the
// second-calendar column.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/day_number.h"

namespace merido::ui {

struct ColumnColours {
    std::uint8_t julian = 10;
    std::uint8_t jewish = 10;
    std::uint8_t islamic = 10;
    std::uint8_t coptic = 10;
};

struct DayLine {
    int row = 0;
    calendar::DayNumber n = 0;
    calendar::CalendarDate date;
    int weekday = 1;  // 1 = Monday ... 7 = Sunday
    std::uint8_t textColour = 15;
    ColumnColours colours;
    std::string dayText;
};

// The day text from its sources in their order (the last source with a text wins), setting
// the text colour and the colour cells. `red` tells whether the date field shows in light red
// (a Sunday or a red holiday), decided before the holidays of other calendars change T.
void CollectDayText(DayLine& line, bool& red);

// Whether the day lies in a calendar marking (drawn on a blue background).
bool DayIsMarked(calendar::DayNumber n);
// The week number as the page writes it: two places.
std::string WeekNumberText(const calendar::CalendarDate& date);

// The column where the day's text begins on the page, one blank after the second calendar's
// short form (which mostly ends before it).
inline constexpr int kDayTextColumn = 17;
// The second-calendar column of a day line (and, for row 4, its header in row 3). Gives the
// first column the day's text may take.
int DrawSecondCalendar(const DayLine& line);
// The right half of a day line (and, for row 4, the panel headings in row 3).
void DrawPanel(const DayLine& line);
// Re-creates the entry texts of the panel for a new page.
void ResetPanelTexts();

}  // namespace merido::ui

namespace merido::ui {
// The farmers' rule of a day ("" when the day has none).
std::string FarmersRule(int day, int month);
}  // namespace merido::ui
