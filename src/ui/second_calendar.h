// The second calendars: one row per calendar, which the menus, the option commands, the page's
// column and the date entries all read, and the column formed from it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calendar/maya.h"
#include "ui/colours.h"
#include "ui/command.h"
#include "ui/day_line.h"
#include "ui/layout.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

// The column of one day in one calendar. The short form stands at `shortColumn` with the text
// column on; with it off the long form fills columns 8 ... 39; the header (row 3, column 41) is
// written for row 4 with the text column on.
struct ColumnText {
    std::string shortForm;
    int shortColumn = layout::kSecondCalendarColumn;
    std::string longForm;                   // the line with the text column off (filled to 32 places)
    std::string header;                     // "" for none
    int headerWidth = 0;                    // filled with blanks up to this width
    std::uint8_t colour = kCalendarColour;  // 0: the colours already on the line
};

// The date entry of a calendar on the input line: its item in the "Datum" menu, its command
// (also that of a right click on the column), the prompt and the check of the typed text.
struct DateEntryRow {
    const char* menuItem = nullptr;  // nullptr: the calendar has no date entry
    Command command = Command::kNone;
    const char* prompt = nullptr;
    int maximum = 11;
    calendar::EntryOutcome (*check)(std::string_view text, const base::SettingsState& settings) = nullptr;
    bool setsReferenceDay = false;  // the typed date becomes the reference day, not the page's
};

// The holidays of a calendar's tradition in the day text: the item of the "Text" menu that
// switches them and its command and option bit.
struct HolidayListRow {
    const char* menuItem = nullptr;  // nullptr: none
    Command command = Command::kNone;
    int bit = -1;
};

// Everything the ui knows of one second calendar: the option bit that chooses it, its item in
// the "Kalender1" or "Kalender2" menu and the command of that item, the question that choosing
// it always asks, how its column is formed, its date entry and its holiday list.
struct SecondCalendarRow {
    int bit;
    int menu;  // 1: "Kalender1", 2: "Kalender2"
    const char* menuItem;
    Command command;
    void (*afterChoosing)(Toolkit& tk, base::SettingsState& settings);  // nullptr: none, and choosing the calendar shown changes nothing
    ColumnText (*form)(const DayLine& line);
    void (*draw)(const DayLine& line);  // a column that draws itself instead (nullptr: form it)
    DateEntryRow entry;
    HolidayListRow holidays;
};

// The rows in the order of the menus.
std::span<const SecondCalendarRow> SecondCalendars();

// The second-calendar column of a day line (and, for row 4, its header in row 3). Gives the
// first column the day's text may take.
int DrawSecondCalendar(const DayLine& line);

// The bit of the second calendar shown (-1 when none is set).
int SecondCalendarBit(std::uint64_t optionWord);
// The row of the second calendar that is chosen (nullptr when none).
const SecondCalendarRow* ChosenSecondCalendar(std::uint64_t optionWord);
// The row whose calendar, date entry or holiday list the command is (nullptr for none).
const SecondCalendarRow* CalendarRowOf(Command command);

// The Maya column's long form: the Tzolkin number in two places, a blank and the name padded to
// 8, the Haab day in two places, a blank and the month padded to 7, then the ten long-count digits.
std::string MayaDateText(calendar::DayNumber n, const calendar::MayaEpochs& epochs);

// Pictures of the column: the number right-aligned in `places`, then the suffix.
std::string Places(std::int64_t value, int places, std::string_view suffix = "");
// D2.(day) D2.(month) YY and a blank: the short form of most calendars.
std::string ShortDateForm(int day, int month, std::int32_t year);
// The last two characters of the year in the standard number form.
std::string YearYY(std::int32_t year);

}  // namespace merido::ui
