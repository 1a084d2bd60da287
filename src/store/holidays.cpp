#include "store/holidays.h"

#include <stdexcept>

#include "base/text.h"
#include "calendar/church_year.h"
#include "store/file_io.h"
#include "store/keyed_text_file.h"
#include "store/record_io.h"

namespace merido::store {

namespace {

std::string_view TextOf(const DataFolder& folder, StoreFile file, std::int32_t key) { return FindTextView(folder, file, key); }

// A stored text of the Easter and Advent tables split by its colour digit, in place.
struct ColouredView {
    std::string_view red;
    std::string_view white;
};

ColouredView SplitColourView(std::string_view stored) {
    ColouredView t;
    if (stored.empty()) return t;
    (stored[0] == '0' ? t.white : t.red) = stored.substr(1);
    return t;
}

ColouredText TextsOf(ColouredView view) { return {std::string(view.red), std::string(view.white)}; }

ColouredView EasterDayView(const DataFolder& folder, DayNumber n, std::int32_t year, calendar::Reform reform) {
    return SplitColourView(TextOf(folder, kEasterDayFile, calendar::EasterOffsetOf(n, year, reform)));
}

ColouredView AdventDayView(const DataFolder& folder, DayNumber n, std::int32_t year, calendar::Reform reform) {
    return SplitColourView(TextOf(folder, kAdventDayFile, calendar::AdventOffsetOf(n, year, reform)));
}

std::string_view WeekdayHolidayText(const DataFolder& folder, DayNumber n, int day, int month, std::int32_t year,
                                    calendar::Reform reform) {
    std::string_view text = TextOf(folder, kWeekdayHolidayFile, calendar::WeekdayHolidayKey(n, day, month, year, reform));
    // Only the table's own harvest festival moves: a text of the user's on that row stays put.
    static constexpr std::string_view kHarvest = "Erntedankfest";
    switch (calendar::HarvestSundayOf(n, day, month)) {
        case calendar::HarvestSunday::kTakesTheFestival:
            if (text.empty() && TextOf(folder, kWeekdayHolidayFile, calendar::kFirstOctoberSundayKey) == kHarvest) text = kHarvest;
            break;
        case calendar::HarvestSunday::kLosesTheFestival:
            if (text == kHarvest) text = {};
            break;
        case calendar::HarvestSunday::kNone: break;
    }
    return text;
}

std::int32_t DayKey(int day, int month) { return 100 * month + day; }

}  // namespace

ColouredText SplitColourDigit(std::string_view stored) { return TextsOf(SplitColourView(stored)); }

std::string FixedHolidayOf(const DataFolder& folder, int day, int month) {
    return std::string(TextOf(folder, kFixedHolidayFile, DayKey(day, month)));
}

std::string NameDayOf(const DataFolder& folder, int day, int month) {
    return std::string(TextOf(folder, kNameDayFile, DayKey(day, month)));
}

ColouredText EasterDayOf(const DataFolder& folder, DayNumber n, std::int32_t year, calendar::Reform reform) {
    return TextsOf(EasterDayView(folder, n, year, reform));
}

ColouredText AdventDayOf(const DataFolder& folder, DayNumber n, std::int32_t year, calendar::Reform reform) {
    return TextsOf(AdventDayView(folder, n, year, reform));
}

std::string WeekdayHolidayOf(const DataFolder& folder, DayNumber n, int day, int month, std::int32_t year, calendar::Reform reform) {
    return std::string(WeekdayHolidayText(folder, n, day, month, year, reform));
}

std::int32_t FindNameDayKey(const DataFolder& folder, std::string_view search) {
    const std::string wanted = base::AsciiUpper(search);
    std::int32_t found = 0;
    ForEachSoundRecord(folder, DataFileOf(kNameDayFile), RecordWidthOf(folder, kNameDayFile),
                       [&](std::int32_t key, std::string_view text) {
                           if (found == 0 && base::AsciiUpper(ProgramText(text)).find(wanted) != std::string::npos) found = key;
                       });
    return found;
}

TableTexts TableTextsOf(const DataFolder& folder, DayNumber n, const calendar::CalendarDate& date, calendar::Reform reform) {
    if (BatchGeneration(folder) == 0) throw std::logic_error("the table texts of a day are read within a batch");
    const ColouredView easter = EasterDayView(folder, n, date.year, reform);
    const ColouredView advent = AdventDayView(folder, n, date.year, reform);
    return {easter.white,
            advent.white,
            WeekdayHolidayText(folder, n, date.day, date.month, date.year, reform),
            TextOf(folder, kFixedHolidayFile, DayKey(date.day, date.month)),
            easter.red,
            advent.red};
}

}  // namespace merido::store
