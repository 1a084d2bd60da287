#include "calendar/roman.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "base/numeric.h"
#include "base/text.h"
#include "data/names.h"

namespace merido::calendar {

namespace {

struct NumeralStep {
    int value;
    const char* letters;
};
constexpr std::array<NumeralStep, 13> kNumerals = {{{1000, "M"},
                                                    {900, "CM"},
                                                    {500, "D"},
                                                    {400, "CD"},
                                                    {100, "C"},
                                                    {90, "XC"},
                                                    {50, "L"},
                                                    {40, "XL"},
                                                    {10, "X"},
                                                    {9, "IX"},
                                                    {5, "V"},
                                                    {4, "IV"},
                                                    {1, "I"}}};

const char* Ablative(int month) { return data::kRomanMonthNames[0][static_cast<std::size_t>(month - 1)]; }
const char* Accusative(int month) { return data::kRomanMonthNames[1][static_cast<std::size_t>(month - 1)]; }

struct Designation {
    std::string longText;
    std::string shortText;
};

// The day counted inclusively back from a day that is `count` days ahead (2 = the day before):
// "pridie <Kalendas|Idus|Nonas> …" or "ante diem <R> <Kalendae|Idus|Nonae> …".
Designation CountedDay(int count, const char* pridieWord, const char* anteDiemWord, const char* monthName) {
    if (count == 2) return {std::string("pridie ") + pridieWord + " " + monthName, "pridie"};
    const std::string numeral = RomanNumeral(count);
    return {"ante diem " + numeral + " " + anteDiemWord + " " + monthName, "a.d." + numeral};
}

// Days 1 ... 24 of a leap February are named as in a common one; the 25th is the doubled sixth
// day before the Kalends of March, and the 26th to 29th count from a February of 29 days.
int RomanMonthLength(int month, bool leapFebruary, int day) {
    if (month == 2) return leapFebruary && day > 25 ? 29 : 28;
    return data::kMonthLengths[static_cast<std::size_t>(month - 1)];
}

Designation DesignationOf(int d, int m, bool leapFebruary) {
    if (m == 2 && leapFebruary && d == 25) return {"ante diem bis VI Kal. Martias", "a.d.b.VI"};
    const bool lateNones = m == 3 || m == 5 || m == 7 || m == 10;
    const int nones = lateNones ? 7 : 5;
    const int ides = lateNones ? 15 : 13;
    if (d > ides) {
        const int count = RomanMonthLength(m, leapFebruary, d) - d + 2;
        const char* nextMonth = Accusative(m % 12 + 1);
        Designation day = CountedDay(count, "Kalendas", "Kalendae", nextMonth);
        // A long form that would not fit the column keeps only the abbreviation.
        if (base::CodePointLength(day.longText) > 30) day.longText = "a.d. " + RomanNumeral(count) + " Kalendae " + nextMonth;
        return day;
    }
    if (d == ides) return {std::string("Idibus ") + Ablative(m), "Idibus"};
    if (d > nones) return CountedDay(ides - d + 1, "Idus", "Idus", Accusative(m));
    if (d == nones) return {std::string("Nonis ") + Ablative(m), "Nonis"};
    if (d > 1) return CountedDay(nones - d + 1, "Nonas", "Nonae", Accusative(m));
    return {std::string("Kalendis ") + Ablative(m), "Kalendis"};
}

}  // namespace

std::string RomanNumeral(std::int32_t n) {
    std::int64_t v = std::llabs(std::int64_t{n});
    std::string text;
    for (const NumeralStep& step : kNumerals) {
        for (; v >= step.value; v -= step.value) text += step.letters;
    }
    return text;
}

RomanDay RomanDayDesignation(DayNumber n, const Reform& reform) {
    const CalendarDate date = DateFromDayNumber(n, reform);
    // The main calendar decides whether this February has a 29th.
    const bool leapFebruary = date.month == 2 && DateFromDayNumber(n - date.day + 29, reform).day == 29;
    Designation designation = DesignationOf(date.day, date.month, leapFebruary);
    return {static_cast<char>('A' + base::FloorMod(std::int64_t{n} - 6, 8)), std::move(designation.longText),
            std::move(designation.shortText)};
}

}  // namespace merido::calendar
