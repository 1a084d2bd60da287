// The editors of the holiday and name-day tables, and the search for a name day.
#pragma once

#include <string>

#include "calendar/day_number.h"
#include "store/data_folder.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

// Each edits the row of the cursor day, a date of the main calendar with the reform; true when
// something was stored.
bool EditFixedHoliday(Toolkit& tk, const store::DataFolder& folder, calendar::DayNumber day, calendar::Reform reform);
bool EditEasterDay(Toolkit& tk, const store::DataFolder& folder, calendar::DayNumber day, calendar::Reform reform);
bool EditAdventDay(Toolkit& tk, const store::DataFolder& folder, calendar::DayNumber day, calendar::Reform reform);
bool EditWeekdayHoliday(Toolkit& tk, const store::DataFolder& folder, calendar::DayNumber day, calendar::Reform reform);
bool EditNameDay(Toolkit& tk, const store::DataFolder& folder, calendar::DayNumber day, calendar::Reform reform);

// The next day (after `day`) whose name days contain the typed text; true when found.
// `search` is the text of the last search, which the input line offers again.
bool FindNameDay(Toolkit& tk, const store::DataFolder& folder, calendar::DayNumber& day, std::string& search, calendar::Reform reform);

}  // namespace merido::ui
