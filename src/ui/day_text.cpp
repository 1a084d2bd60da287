// The text column of a day line, from its sources in their order: every source that yields a
// text replaces the text found so far.
#include "ui/day_text.h"

#include "astro/zodiac.h"
#include "base/number_text.h"
#include "base/settings_state.h"
#include "calendar/legal_holidays.h"
#include "calendar/other_holidays.h"
#include "sky_calendar/chinese_holidays.h"
#include "store/data_folder.h"
#include "store/holidays.h"
#include "store/markings.h"
#include "ui/colours.h"
#include "ui/sky_text.h"

namespace merido::ui {


namespace {

// An empty text leaves both the text and its colour as they were, so callers can pass a lookup's
// result unchecked. With several texts the last one taken wins.
void Take(DayLine& line, const std::string& text, std::uint8_t colour) {
    if (text.empty()) return;
    line.dayText = text;
    line.textColour = colour;
}

}  // namespace

// Runs through the sources from the weakest to the strongest, so moving a block changes which text
// a day shows. The first part settles the name day, the holidays and `red`; the other calendars,
// the zodiac and the sky events may then replace text and colour, but no longer touch `red`.
void CollectDayText(DayLine& line, bool& red) {
    const calendar::CalendarDate& d = line.date;
    const calendar::Reform reform = calendar::ReformOf(*line.settings);
    const bool holidays = line.OptionOn(base::kOptHolidays);
    // Needs both options. Being taken first, a name day stays only where no later source has a
    // text.
    if (line.OptionOn(base::kOptNameDays) && line.OptionOn(base::kOptCalendarText))
        Take(line, store::NameDayOf(*line.folder, d.day, d.month), kDayColour);
    const store::ColouredText easter = store::EasterDayOf(*line.folder, line.n, d.year, reform);
    const store::ColouredText advent = store::AdventDayOf(*line.folder, line.n, d.year, reform);
    // One white text at most is taken here, and Easter's goes before Advent's.
    if (holidays) Take(line, easter.white.empty() ? advent.white : easter.white, kDayColour);
    // The red holidays are looked up also with the holidays off: they colour the day all the same.
    std::string redText = store::FixedHolidayOf(*line.folder, d.day, d.month);
    // Here the first text found wins, unlike with Take: fixed holiday, Easter, weekday holiday,
    // then Advent.
    if (redText.empty()) redText = easter.red;
    if (redText.empty()) redText = store::WeekdayHolidayOf(*line.folder, line.n, d.day, d.month, d.year, reform);
    if (redText.empty()) redText = advent.red;
    // The Land's legal holiday is the day's red text where the tables keep another feast
    // ("Neujahr" on 1 January).
    if (line.settings->LegalHolidayLand)
        if (const auto legal = calendar::LegalHolidayNamesOn(line.n, *line.settings->LegalHolidayLand); !legal.empty())
            redText = legal.front();
    // The white given here does not last: a red text that is not empty turns the day light red
    // just below.
    if (holidays) Take(line, redText, kDayColour);
    // A Sunday is light red, also with the holidays switched off.
    if (line.weekday == 7 || !redText.empty()) line.textColour = kSundayColour;
    // Must be read before the blocks below recolour the line. A Sunday with an Orthodox holiday
    // ends in kOrthodoxColour, yet `red` stays true.
    red = line.textColour == kSundayColour;
    if (line.OptionOn(base::kOptIslamicHolidays)) {
        const std::string islamic = calendar::IslamicHolidayOn(line.n, calendar::IslamicVariantOf(*line.settings));
        // The column's colour cell may change only on a holiday, so the text is tested here as
        // well as in Take.
        if (!islamic.empty()) {
            Take(line, islamic, kIslamicColour);
            line.colours.islamic = kIslamicColour;
        }
    }
    // ColumnColours has no cell for the Chinese calendar, so only the day's text takes the colour.
    if (line.OptionOn(base::kOptChineseHolidays))
        Take(line, calendar::ChineseHolidayOn(line.n, calendar::ChineseSkyOf(*line.settings)), kChineseHolidayColour);
    if (line.OptionOn(base::kOptOrthodoxHolidays)) {
        std::vector<std::string> orthodox = calendar::OrthodoxHolidaysOn(line.n, reform);
        // The list may be empty, and front() needs an element. Of several holidays on one day only
        // the first is shown.
        if (!orthodox.empty()) {
            Take(line, orthodox.front(), kOrthodoxColour);
            line.colours.julian = kOrthodoxColour;
        }
    }
    if (line.OptionOn(base::kOptCopticHolidays)) {
        std::vector<std::string> coptic = calendar::CopticHolidaysOn(line.n, reform);
        if (!coptic.empty()) {
            Take(line, coptic.front(), kCopticColour);
            line.colours.coptic = kCopticColour;
        }
    }
    if (line.OptionOn(base::kOptJewishHolidays)) {
        std::string jewish = calendar::JewishHolidayOn(line.n);
        if (!jewish.empty()) {
            Take(line, jewish, kJewishColour);
            line.colours.jewish = kJewishColour;
        }
    }
    if (line.OptionOn(base::kOptZodiac))
        if (const std::optional<astro::ZodiacSign> sign = astro::ZodiacSignOfDate(d.day, d.month))
            Take(line, ZodiacSignName(*sign), kSkyEventColour);
    // Each event replaces the one before it, so with two on a day the second stays.
    for (const std::string& text : SkyEventTexts(line.n, *line.settings)) Take(line, text, kSkyEventColour);
}

bool DayIsMarked(const store::DataFolder& folder, calendar::DayNumber n) { return store::IsMarked(folder, n); }

std::string WeekNumberText(const calendar::CalendarDate& date, const base::SettingsState& settings) {
    std::string text;
    base::AppendPlaces(text, astro::WeekNumber(date.day, date.month, date.year, calendar::ReformOf(settings)), 2);
    return text;
}

}  // namespace merido::ui
