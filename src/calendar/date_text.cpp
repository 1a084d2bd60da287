#include "calendar/date_text.h"

#include <algorithm>
#include <string>

#include "base/number_text.h"
#include "base/numeric.h"

namespace merido::calendar {
namespace {

bool IsDigit(char c) { return c > '/' && c < ':'; }

std::int16_t TokenAsInt16(std::string_view token) { return base::RoundToInt16(base::Val(token)); }

bool AllDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit); }

// The year of a typed date from what is left for it: without a year this year, or the next
// when the month is already past (the day is not compared); with the window a year 0 ... 99
// moves into 1950 ... 2049.
std::int32_t YearOfToken(std::string_view token, int month, bool windowed, const CalendarDate& today) {
    std::int32_t year = base::RoundToInt32(base::Val(token));
    if (token.empty()) year = month > 0 && month < 13 && month < today.month ? today.year + 1 : today.year;
    if (windowed && year >= 0 && year < 100) year += year <= 49 ? 2000 : 1900;
    return year;
}

}  // namespace

std::string DateText(const CalendarDate& date, DateDigits digits) {
    if (digits == DateDigits::kZeroPadded)
        return base::ZeroPaddedText(date.day, 2) + "." + base::ZeroPaddedText(date.month, 2) + "." + base::ZeroPaddedText(date.year, 4);
    return base::DigitsText(date.day) + "." + base::DigitsText(date.month) + "." + base::DigitsText(date.year);
}

CalendarDate DateOf(const base::SystemDateTime& t) {
    return {static_cast<std::int16_t>(t.day), static_cast<std::int16_t>(t.month), t.year};
}

CalendarDate ParseDateText(std::string_view typed, YearWindow window, const CalendarDate& today) {
    std::string text = typed.empty() ? DateText(today, DateDigits::kZeroPadded) : std::string(typed);
    const char lastTyped = text.back();
    text += ' ';
    CalendarDate date;
    std::string token;
    for (char c : text) {
        if (IsDigit(c) || c == '-') {
            token += c;
        } else if (date.day == 0) {
            date.day = TokenAsInt16(token);
            token.clear();
        } else if (date.month == 0) {
            date.month = TokenAsInt16(token);
            token.clear();
        }
        // A third separator is passed over: the digits after it join the year.
    }
    date.year = YearOfToken(token, date.month, window == YearWindow::kOn && lastTyped != '#', today);
    return date;
}

std::optional<CalendarDate> ParseWholeDateText(std::string_view text, YearWindow window, const CalendarDate& today) {
    if (text.empty()) return ParseDateText(text, window, today);
    const std::size_t firstDot = text.find('.');
    if (firstDot == std::string_view::npos) return std::nullopt;
    const std::size_t secondDot = text.find('.', firstDot + 1);
    const std::string_view day = text.substr(0, firstDot);
    const std::string_view month = text.substr(firstDot + 1, secondDot - firstDot - 1);
    std::string_view year = secondDot == std::string_view::npos ? std::string_view() : text.substr(secondDot + 1);
    const bool hash = year.ends_with('#');
    if (hash) year.remove_suffix(1);
    const std::string_view yearDigits = year.starts_with('-') ? year.substr(1) : year;
    if (!AllDigits(day) || !AllDigits(month) || (!AllDigits(yearDigits) && (hash || !year.empty()))) return std::nullopt;
    const std::int16_t m = TokenAsInt16(month);
    return CalendarDate{TokenAsInt16(day), m, YearOfToken(year, m, window == YearWindow::kOn && !hash, today)};
}

ChineseTypedDate ParseChineseText(std::string_view typed) {
    std::string text(typed);
    text += ' ';
    ChineseTypedDate date;
    std::string token;
    int field = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (IsDigit(c) || c == '-') {
            token += c;
            continue;
        }
        ++field;
        std::int16_t value = TokenAsInt16(token);
        token.clear();
        switch (field) {
            case 1: date.day = value; break;
            case 2:
                date.month = value;
                if (c == '*') {
                    date.month = base::RoundToInt16(date.month + 100.0);
                    ++i;  // the star stands for the separator after it
                }
                break;
            case 3: date.cycleYear = value; break;
            case 4: date.cycle = value; break;
            default: break;
        }
    }
    return date;
}

}  // namespace merido::calendar
