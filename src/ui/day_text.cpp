// The text column of a day line, from its sources in their order: every source that yields a
// text replaces the text found so far.
#include "ui/day_text.h"

#include "astro/zodiac.h"
#include "base/settings_state.h"
#include "store/holidays.h"
#include "store/markings.h"
#include "store/other_holidays.h"
#include "ui/colours.h"
#include "ui/second_calendar.h"
#include "ui/sky_text.h"

namespace merido::ui {

using base::OptionOn;

namespace {

void Take(DayLine& line, const std::string& text, std::uint8_t colour) {
    if (text.empty()) return;
    line.dayText = text;
    line.textColour = colour;
}

}  // namespace

void CollectDayText(DayLine& line, bool& red) {
    const calendar::CalendarDate& d = line.date;
    const bool holidays = OptionOn(base::kOptHolidays);
    if (OptionOn(base::kOptNameDays) && OptionOn(base::kOptCalendarText)) Take(line, store::NameDayOf(d.day, d.month), kDayColour);
    const store::ColouredText easter = store::EasterDayOf(line.n, d.day, d.month, d.year);
    const store::ColouredText advent = store::AdventDayOf(line.n, d.year);
    if (holidays) Take(line, easter.white.empty() ? advent.white : easter.white, kDayColour);
    // The red holidays are looked up also with the holidays off: they colour the day all the same.
    std::string redText = store::FixedHolidayOf(d.day, d.month);
    if (redText.empty()) redText = easter.red;
    if (redText.empty()) redText = store::WeekdayHolidayOf(line.n, d.day, d.month, d.year);
    if (redText.empty()) redText = advent.red;
    if (holidays) Take(line, redText, kDayColour);
    // A Sunday is light red, also with the holidays switched off.
    if (line.weekday == 7 || !redText.empty()) line.textColour = kSundayColour;
    red = line.textColour == kSundayColour;
    if (OptionOn(base::kOptIslamicHolidays) && !store::IslamicHolidayOn(line.n).empty()) {
        Take(line, store::IslamicHolidayOn(line.n), kIslamicColour);
        line.colours.islamic = kIslamicColour;
    }
    if (OptionOn(base::kOptChineseHolidays)) Take(line, store::ChineseHolidayOn(line.n), kChineseHolidayColour);
    if (OptionOn(base::kOptOrthodoxHolidays)) {
        std::vector<std::string> orthodox = store::OrthodoxHolidaysOn(line.n);
        if (!orthodox.empty()) {
            Take(line, orthodox.front(), kOrthodoxColour);
            line.colours.julian = kOrthodoxColour;
        }
    }
    if (OptionOn(base::kOptCopticHolidays)) {
        std::vector<std::string> coptic = store::CopticHolidaysOn(line.n);
        if (!coptic.empty()) {
            Take(line, coptic.front(), kCopticColour);
            line.colours.coptic = kCopticColour;
        }
    }
    if (OptionOn(base::kOptJewishHolidays)) {
        std::string jewish = store::JewishHolidayOn(line.n);
        if (!jewish.empty()) {
            Take(line, jewish, kJewishColour);
            line.colours.jewish = kJewishColour;
        }
    }
    if (OptionOn(base::kOptZodiac)) Take(line, astro::ZodiacSignOfDate(d.day, d.month), kSkyEventColour);
    for (const std::string& text : SkyEventTexts(line.n, base::Settings)) Take(line, text, kSkyEventColour);
}

bool DayIsMarked(calendar::DayNumber n) { return store::IsMarked(n); }

std::string WeekNumberText(const calendar::CalendarDate& date) {
    return Places(astro::WeekNumber(date.day, date.month, date.year, calendar::ReformOf(base::Settings)), 2);
}

}  // namespace merido::ui
