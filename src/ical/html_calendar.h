// The HTML calendar: a period of days as a table in "HTML-Kal.htm", one row per day with its
// weekday, date, holidays and personal entries, coloured like the page. The file declares
// ISO-8859-1 and holds it: characters beyond it are written as numeric character references,
// and no text of a table or an entry can become markup. What it shows follows the settings it
// is handed: the options, the reform, the variants and the home-page address.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "store/file_io.h"

namespace merido::ical {

using calendar::DayNumber;

inline constexpr std::string_view kHtmlFile = "HTML-Kal.htm";

// A longer period (more days between start and end) is only written after a question.
inline constexpr std::int64_t kLargestUnaskedPeriod = 1000;

// The text as cell content: a blank becomes "&nbsp;", the German letters Ä Ö Ü ä ö ü ß their
// named entities, and "&", "<", ">", '"' their references, so that the text stays text.
void HtmlEncode(std::string& text);
// The document head up to the opening of the body, each line ended by CR LF; the title and
// the description are escaped, and so is the home-page address.
void WriteHtmlHead(store::Replacement& file, std::string_view title, std::string_view description, std::string_view homePageAddress);

// The holidays of a day as plain names: the editable tables when "Feiertage" is on, then the
// other traditions that are on, each with its prefix ("Jüdisch: " …). `red` tells of a holiday
// of the tables other than the white Easter and Advent days, `other` of another tradition's.
struct DayHolidays {
    std::vector<std::string> names;
    bool red = false;
    bool other = false;
};
DayHolidays HolidaysOfDay(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber n,
                          const calendar::CalendarDate& date);

// The holidays of a day as cell content, joined by "<BR>": the editable tables when
// "Feiertage" is on ("&nbsp;" when the day has none), then the other traditions that are on.
// `red` tells of a holiday of the tables other than the white Easter and Advent days, `other`
// of a holiday of another tradition.
struct HolidayCell {
    std::string text;
    bool red = false;
    bool other = false;
};
HolidayCell HolidayCellText(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber n,
                            const calendar::CalendarDate& date);

// The personal entries of a day as cell content: the absolute text, the yearly text and the
// weekday-in-month texts, joined by "<BR>"; "&nbsp;" when there is none.
std::string EntryCellText(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber n,
                          const calendar::CalendarDate& date);

// Replaces "HTML-Kal.htm" with the calendar of the days from start to end, in ascending order
// whichever is given first. The new file takes the old one's place only when it is complete.
void WriteHtmlCalendar(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber start, DayNumber end);
// The same into another output, committed when complete.
void WriteHtmlCalendar(const store::DataFolder& folder, const base::SettingsState& settings, DayNumber start, DayNumber end,
                       store::Replacement& file);

}  // namespace merido::ical
