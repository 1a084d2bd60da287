// --holidays: the legal holidays of a year, one line each.
#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#include "calendar/date_text.h"
#include "calendar/legal_holidays.h"
#include "faces/arguments.h"
#include "faces/faces.h"
#include "store/file_io.h"
#include "store/holidays.h"
#include "ui/app.h"
#include "ui/error_messages.h"

namespace merido::faces {

namespace {

// The year of the argument when all its days have day numbers in the main calendar.
std::optional<std::int32_t> YearArgument(std::string_view text, const calendar::Reform& reform) {
    std::int32_t year = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (year < -9999 || year > 9999) return std::nullopt;
    if (calendar::DayNumberFromDate(1, 1, year, reform) < 0 ||
        calendar::DayNumberFromDate(31, 12, year, reform) > calendar::kMaxDayNumber)
        return std::nullopt;
    return year;
}

void WriteLine(std::string& out, const calendar::CalendarDate& date, std::string_view name) {
    out += calendar::DateText(date);
    out += ' ';
    out += name;
    out += '\n';
}

}  // namespace

int HolidaysFace(const store::DataFolder& folder, base::SettingsState& settings, Arguments args) {
    const calendar::Reform reform = calendar::ReformOf(settings);
    const std::optional<std::int32_t> year = YearArgument(args[0], reform);
    if (!year) {
        ui::PrintMessage(ui::DateCheckMessage({calendar::DateFault::kYear}) + ": " + QuotedArgument(args[0]));
        return kNoDateStatus;
    }
    std::string out;
    if (settings.LegalHolidayLand) {
        for (const calendar::LegalHoliday& h : calendar::LegalHolidaysOfYear(*settings.LegalHolidayLand, *year))
            WriteLine(out, calendar::DateFromDayNumber(h.day, reform), h.name);
    } else {
        // The tables' red rows in the order the page prefers them on a day.
        const store::ReadBatch batch(folder);
        const auto first = static_cast<calendar::DayNumber>(calendar::DayNumberFromDate(1, 1, *year, reform));
        const auto last = static_cast<calendar::DayNumber>(calendar::DayNumberFromDate(31, 12, *year, reform));
        for (calendar::DayNumber n = first; n <= last; ++n) {
            const calendar::CalendarDate d = calendar::DateFromDayNumber(n, reform);
            const store::TableTexts texts = store::TableTextsOf(folder, n, d, reform);
            for (std::string_view red : {texts.fixedHoliday, texts.easterRed, texts.weekdayHoliday, texts.adventRed})
                if (!red.empty()) WriteLine(out, d, red);
        }
    }
    WriteStandardOutput(out);
    return 0;
}

}  // namespace merido::faces
