#include "store/settings_file.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/number_text.h"
#include "base/numeric.h"
#include "base/settings_state.h"
#include "base/text.h"
#include "calendar/day_number.h"
#include "calendar/legal_holidays.h"
#include "store/basic_input.h"
#include "store/file_io.h"
#include "store/folder_lock.h"
#include "store/record_io.h"

namespace merido::store {

namespace {

using calendar::kMaxDayNumber;

constexpr int kNumberCount = 17;
// Far more than the 20 lines need; whatever lies beyond is no item of this file.
constexpr std::size_t kLargestSettingsText = 64 * 1024;

// The nearest integer to v, halves to even, when it lies in lo ... hi; otherwise the fallback.
template <typename T>
T IntegerIn(double v, std::int64_t lo, std::int64_t hi, T fallback) {
    std::int64_t n = base::RoundToInt64(v);
    return n >= lo && n <= hi ? static_cast<T>(n) : fallback;
}

// A stored 0 means the default; so does any value outside lo ... hi.
template <typename T>
T NonZeroIn(double v, std::int64_t lo, std::int64_t hi, T fallback) {
    return v == 0 ? fallback : IntegerIn<T>(v, lo, hi, fallback);
}

float FloatIn(double v, double lo, double hi, float fallback) {
    return std::isfinite(v) && v >= lo && v <= hi ? static_cast<float>(v) : fallback;
}

// The reform is a pair: the first Gregorian day follows the last Julian date, a valid date of
// the Julian period.
bool IsReformPair(std::int32_t firstGregorianDay, std::int32_t lastJulianDateKey) {
    std::int64_t year = base::FloorDiv(lastJulianDateKey, 10000);
    std::int64_t monthDay = base::FloorMod(lastJulianDateKey, 10000);
    int month = static_cast<int>(monthDay / 100);
    int day = static_cast<int>(monthDay % 100);
    if (year == 0 || year < -4713 || year > 3267 || month < 1 || month > 12 || day < 1) return false;
    std::int64_t n = calendar::JulianDateToDayNumber(day, month, static_cast<std::int32_t>(year));
    if (n < 0 || n > kMaxDayNumber) return false;
    calendar::CalendarDate back = calendar::DayNumberToJulianDate(static_cast<calendar::DayNumber>(n));
    return back.day == day && back.month == month && back.year == year && firstGregorianDay == n + 1;
}

std::string ReadSettingsText(const DataFolder& folder) {
    OpenFile file = OpenDataFile(folder, kSettingsFile, FileAccess::Read);
    std::string content(static_cast<std::size_t>(std::min<std::int64_t>(FileLength(file), kLargestSettingsText)), '\0');
    content.resize(ReadAt(file, 0, content.data(), content.size()));
    file.Close();
    return content;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The address as the file holds it: a double quote cannot stand inside the quotes, and an
// address writes it as %22 anyway.
std::string AddressFileText(std::string_view address) {
    std::string out;
    for (char c : FileText(address)) out += c == '"' ? std::string("%22") : std::string(1, c);
    return out;
}

// The settings as the text holds them, the entry widths unchecked.
base::SettingsState ParseSettings(std::string_view content) {
    InputItems in{content};
    base::SettingsState s;
    const base::SettingsState defaults;

    std::uint64_t word = 0;
    if (std::optional<TextItem> tag = ReadTextItem(in); tag && tag->text == kSettingsFormatTag)
        if (std::optional<TextItem> options = ReadTextItem(in)) word = base::OptionWordFromString(options->text);
    std::array<double, kNumberCount + 1> number{};  // number[k] is number k; unread ones are 0
    int count = 0;
    while (count < kNumberCount) {
        std::optional<double> value = ReadNumberItem(in);
        if (!value) break;
        number[static_cast<std::size_t>(++count)] = *value;
    }
    std::string address;
    std::optional<base::Land> land;
    if (count == kNumberCount)
        if (std::optional<TextItem> item = ReadTextItem(in); item && item->quoted) {
            address = base::Cp437ToUtf8(item->text);
            if (std::optional<TextItem> code = ReadTextItem(in); code && code->quoted) land = calendar::LandOfCode(code->text);
        }

    s.OptionWord = word != 0 ? word : defaults.OptionWord;
    base::KeepFirstPanelOption(s.OptionWord);
    const std::int64_t screenRows = base::RoundToInt64(number[1]);
    s.ScreenRows = base::IsLineChoice(screenRows) ? static_cast<std::int16_t>(screenRows) : defaults.ScreenRows;
    s.ReferenceDay = IntegerIn<std::int32_t>(number[2], 0, kMaxDayNumber, 0);
    if (count < 4) {
        s.StoredLongitude = defaults.StoredLongitude;
        s.StoredLatitude = defaults.StoredLatitude;
        s.StoredTimeZone = defaults.StoredTimeZone;
    } else {
        // The ranges that the coordinates dialog accepts.
        s.StoredLongitude = FloatIn(number[3], -180, 180, defaults.StoredLongitude);
        s.StoredLatitude = FloatIn(number[4], -90, 90, defaults.StoredLatitude);
        s.StoredTimeZone = FloatIn(number[5], -11, 12, defaults.StoredTimeZone);
    }
    s.ObserverLongitude = s.StoredLongitude;
    s.ObserverLatitude = s.StoredLatitude;
    s.TimeZoneHours = s.StoredTimeZone;
    // Written twice; the second copy decides where the file holds it.
    s.IslamicVariant = 0;
    if (number[6] != 0) s.IslamicVariant = IntegerIn<std::int16_t>(number[6], 0, 4, 0);
    if (count >= 9) s.IslamicVariant = IntegerIn<std::int16_t>(number[9], 0, 4, 0);
    s.FirstGregorianDay = NonZeroIn<std::int32_t>(number[7], 1, kMaxDayNumber + 1, defaults.FirstGregorianDay);
    const std::int32_t lastJulianDateKey = NonZeroIn<std::int32_t>(number[8], std::numeric_limits<std::int32_t>::min(),
                                                                   std::numeric_limits<std::int32_t>::max(),
                                                                   calendar::ReformOf(defaults).LastJulianDateKey());
    if (!IsReformPair(s.FirstGregorianDay, lastJulianDateKey)) s.FirstGregorianDay = defaults.FirstGregorianDay;
    s.ChineseNaming = IntegerIn<std::int16_t>(number[10], 0, 2, 0);
    s.MayaLongCountEpoch = NonZeroIn<std::int32_t>(number[11], 1, kMaxDayNumber, defaults.MayaLongCountEpoch);
    s.TzolkinEpoch = NonZeroIn<std::int32_t>(number[12], 1, kMaxDayNumber, defaults.TzolkinEpoch);
    s.HaabEpoch = NonZeroIn<std::int32_t>(number[13], 1, kMaxDayNumber, defaults.HaabEpoch);
    // An unusable width reads as 0, and the file's records then show the real one.
    s.AbsoluteTextWidth = IntegerIn<std::int16_t>(number[14], 0, kLargestTextWidth, 0);
    s.YearlyTextWidth = IntegerIn<std::int16_t>(number[15], 0, kLargestTextWidth, 0);
    s.WeekdayTextWidth = IntegerIn<std::int16_t>(number[16], 0, kLargestTextWidth, 0);
    s.AutoEndSeconds = number[17] == 0 ? 0 : IntegerIn<std::int32_t>(number[17], 5, 999, 0);
    s.HomePageAddress = address;
    s.LegalHolidayLand = land;
    return s;
}

std::int16_t base::SettingsState::*WidthLineOf(StoreFile file) {
    switch (file) {
        case kYearlyEntryFile: return &base::SettingsState::YearlyTextWidth;
        case kWeekdayEntryFile: return &base::SettingsState::WeekdayTextWidth;
        case kAbsoluteEntryFile: return &base::SettingsState::AbsoluteTextWidth;
        default: throw std::invalid_argument(std::string(FileName(file)) + " has no width line");
    }
}

void WriteSettingsText(const DataFolder& folder, std::string_view text) {
    const FolderLock lock(folder);
    Replacement buffer(folder, kSettingsFile);
    buffer.Append(text);
    buffer.Commit();
}

}  // namespace

base::SettingsState ReadSettings(const DataFolder& folder) { return ParseSettings(ReadSettingsText(folder)); }

base::SettingsState StoredSettings(const DataFolder& folder) {
    return ParseSettings(DataFileExists(folder, kSettingsFile) ? ReadSettingsText(folder) : std::string());
}

int WidthLine(const base::SettingsState& s, StoreFile file) { return s.*WidthLineOf(file); }
void SetWidthLine(base::SettingsState& s, StoreFile file, int width) { s.*WidthLineOf(file) = static_cast<std::int16_t>(width); }

std::string SettingsFileText(const base::SettingsState& s) {
    std::string text;
    auto line = [&](std::string_view value) {
        text += value;
        text += "\r\n";
    };
    auto number = [&](std::int64_t value) { line(base::DigitsText(value)); };
    line(Quoted(kSettingsFormatTag));
    line(Quoted(base::OptionStringFromWord(s.OptionWord)));
    number(s.ScreenRows);
    number(s.ReferenceDay);
    line(base::ShortestFloatText(s.StoredLongitude));
    line(base::ShortestFloatText(s.StoredLatitude));
    line(base::ShortestFloatText(s.StoredTimeZone));
    number(s.IslamicVariant);
    number(s.FirstGregorianDay);
    number(calendar::ReformOf(s).LastJulianDateKey());
    number(s.IslamicVariant);
    number(s.ChineseNaming);
    number(s.MayaLongCountEpoch);
    number(s.TzolkinEpoch);
    number(s.HaabEpoch);
    number(s.AbsoluteTextWidth);
    number(s.YearlyTextWidth);
    number(s.WeekdayTextWidth);
    number(s.AutoEndSeconds);
    // The Land follows the address, which is then written also when it is empty: an earlier
    // version reads the address and stops there.
    if (!s.HomePageAddress.empty() || s.LegalHolidayLand) line(Quoted(AddressFileText(s.HomePageAddress)));
    if (s.LegalHolidayLand) line(Quoted(calendar::LandCode(*s.LegalHolidayLand)));
    return text;
}

void WriteSettings(const DataFolder& folder, const base::SettingsState& settings) {
    WriteSettingsText(folder, SettingsFileText(settings));
}

std::string SettingsTextWithWidth(const DataFolder& folder, StoreFile file, int width) {
    base::SettingsState s = StoredSettings(folder);
    SetWidthLine(s, file, width);
    return SettingsFileText(s);
}

void WriteEntryWidth(const DataFolder& folder, StoreFile file, int width) {
    const FolderLock lock(folder);
    WriteSettingsText(folder, SettingsTextWithWidth(folder, file, width));
}

}  // namespace merido::store
