// What the page knows about one day line while it draws it: the day, its date, the colour of
// the text column (T) and the four colour cells that holidays of other calendars lend to the
// second-calendar column. The day text (day_text.h), the second-calendar column
// (second_calendar.h) and the panel (panel.h) each draw from it.
#pragma once

#include <cstdint>
#include <string>

#include "base/settings_state.h"
#include "store/data_folder.h"
#include "calendar/day_number.h"
#include "ui/colours.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

struct ColumnColours {
    std::uint8_t julian = kCalendarColour;
    std::uint8_t jewish = kCalendarColour;
    std::uint8_t islamic = kCalendarColour;
    std::uint8_t coptic = kCalendarColour;
};

struct DayLine {
    int row = 0;
    calendar::DayNumber n = 0;
    calendar::CalendarDate date;
    int weekday = 1;  // 1 = Monday ... 7 = Sunday
    std::uint8_t textColour = kDayColour;
    ColumnColours colours;
    std::string dayText;
    std::int32_t clockSeconds = 0;                  // the time of day the panel's positions are computed for
    const base::SettingsState* settings = nullptr;  // the settings the page is drawn with
    const store::DataFolder* folder = nullptr;      // the data folder whose entries it shows
    Toolkit* toolkit = nullptr;                     // the toolkit it is drawn on

    bool OptionOn(int bit) const { return base::OptionOn(settings->OptionWord, bit); }
};

}  // namespace merido::ui
