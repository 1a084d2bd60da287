#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calendar/day_number.h"
#include "calendar/roman.h"
#include "test_support.h"

namespace merido::calendar {
namespace {

using RomanDate = testing::DefaultState;

const Reform kItaly;  // the default reform of 1582

// Reads a numeral back: a letter before a larger one is subtracted.
int NumeralValue(const std::string& text) {
    auto value = [](char c) {
        switch (c) {
            case 'I': return 1;
            case 'V': return 5;
            case 'X': return 10;
            case 'L': return 50;
            case 'C': return 100;
            case 'D': return 500;
            case 'M': return 1000;
            default: return -100000;
        }
    };
    int total = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int v = value(text[i]);
        total += i + 1 < text.size() && v < value(text[i + 1]) ? -v : v;
    }
    return total;
}

TEST(RomanNumeral, WritesEveryYearOfTheRange) {
    EXPECT_EQ(RomanNumeral(3267), "MMMCCLXVII");
    EXPECT_EQ(RomanNumeral(1999), "MCMXCIX");
    EXPECT_EQ(RomanNumeral(444), "CDXLIV");
    EXPECT_EQ(RomanNumeral(-44), "XLIV");
    EXPECT_EQ(RomanNumeral(0), "");
    EXPECT_EQ(RomanNumeral(8000), "MMMMMMMM");
    for (int n = 1; n <= 4713; ++n) {
        const std::string text = RomanNumeral(n);
        ASSERT_EQ(NumeralValue(text), n) << text;
        ASSERT_EQ(RomanNumeral(-n), text);
        // Never four of a kind below the thousands, never a subtractive pair twice.
        for (const char* wrong : {"IIII", "XXXX", "CCCC", "VV", "LL", "DD", "IVIV", "IXIX"})
            ASSERT_EQ(text.find(wrong), std::string::npos) << text;
    }
}

// Independent reckoning of a whole year: from each Kalends, Nones and Ides the days before it are
// counted backwards, inclusively; in a leap year the 24th of February is counted twice (the second
// time as the 25th, "bis VI").
struct Names {
    std::string longText;
    std::string shortText;
};

std::vector<std::vector<Names>> ReferenceYear(bool leap) {
    static const std::array<const char*, 20> kSmall = {"",  "I",  "II",  "III",  "IV",  "V",  "VI",  "VII",  "VIII",  "IX",
                                                       "X", "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX"};
    static const std::array<const char*, 12> kAblative = {"Ianuariis",    "Februariis", "Martiis",     "Aprilibus",
                                                          "Maiis",        "Iuniis",     "Iuliis",      "Augustis",
                                                          "Septembribus", "Octobribus", "Novembribus", "Decembribus"};
    static const std::array<const char*, 12> kAccusative = {"Ianuarias",  "Februarias", "Martias",   "Apriles",
                                                            "Maias",      "Iunias",     "Iulias",    "Augustas",
                                                            "Septembres", "Octobres",   "Novembres", "Decembres"};
    static const std::array<std::size_t, 12> kLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::vector<std::vector<Names>> year(13);
    for (std::size_t m = 1; m <= 12; ++m) {
        const std::size_t length = m == 2 && leap ? 29 : kLengths[m - 1];
        const bool late = m == 3 || m == 5 || m == 7 || m == 10;
        const std::size_t nones = late ? 7 : 5;
        const std::size_t ides = late ? 15 : 13;
        std::vector<Names>& days = year[m];
        days.resize(length + 1);
        days[1] = {std::string("Kalendis ") + kAblative[m - 1], "Kalendis"};
        days[nones] = {std::string("Nonis ") + kAblative[m - 1], "Nonis"};
        days[ides] = {std::string("Idibus ") + kAblative[m - 1], "Idibus"};
        // Days start ... stop + 1 counted back to the day `target` (inclusive count).
        auto countBack = [&](std::size_t target, std::size_t start, std::size_t stop, const char* pridie, const char* ante,
                             const char* month) {
            for (std::size_t d = start; d > stop; --d) {
                const std::size_t count = target - d + 1;
                if (count == 2) {
                    days[d] = {std::string("pridie ") + pridie + " " + month, "pridie"};
                    continue;
                }
                std::string full = std::string("ante diem ") + kSmall[count] + " " + ante + " " + month;
                if (full.size() > 30) full = std::string("a.d. ") + kSmall[count] + " " + ante + " " + month;
                days[d] = {full, std::string("a.d.") + kSmall[count]};
            }
        };
        const char* next = kAccusative[m % 12];
        if (m == 2 && leap) {
            countBack(30, 29, 25, "Kalendas", "Kalendae", next);
            days[25] = {"ante diem bis VI Kal. Martias", "a.d.b.VI"};
            countBack(29, 24, ides, "Kalendas", "Kalendae", next);
        } else {
            countBack(length + 1, length, ides, "Kalendas", "Kalendae", next);
        }
        countBack(ides, ides - 1, nones, "Idus", "Idus", kAccusative[m - 1]);
        countBack(nones, nones - 1, 1, "Nonas", "Nonae", kAccusative[m - 1]);
    }
    return year;
}

TEST_F(RomanDate, DaysOfWholeYears) {
    struct Year {
        std::int32_t year;
        bool leap;
    };
    // 1500 lies in the Julian part of the main calendar, where it is a leap year.
    for (Year y : {Year{2001, false}, Year{2000, true}, Year{1500, true}, Year{1900, false}}) {
        const std::vector<std::vector<Names>> expected = ReferenceYear(y.leap);
        const DayNumber first = static_cast<DayNumber>(DayNumberFromDate(1, 1, y.year, kItaly));
        DayNumber n = first;
        for (std::size_t m = 1; m <= 12; ++m) {
            for (std::size_t d = 1; d < expected[m].size(); ++d, ++n) {
                ASSERT_EQ(DateFromDayNumber(n, kItaly),
                          (CalendarDate{static_cast<std::int16_t>(d), static_cast<std::int16_t>(m), y.year}));
                const RomanDay day = RomanDayDesignation(n, kItaly);
                ASSERT_EQ(day.longText, expected[m][d].longText) << d << "." << m << "." << y.year;
                ASSERT_EQ(day.shortText, expected[m][d].shortText) << d << "." << m << "." << y.year;
            }
        }
        ASSERT_EQ(n - first, y.leap ? 366 : 365);
    }
}

TEST_F(RomanDate, Examples) {
    struct Case {
        int d, m, y;
        const char* longText;
        const char* shortText;
    };
    const Case cases[] = {
        {14, 3, 2001, "pridie Idus Martias", "pridie"},
        {29, 3, 2001, "ante diem IV Kalendae Apriles", "a.d.IV"},
        {16, 3, 2001, "a.d. XVII Kalendae Apriles", "a.d.XVII"},
        {31, 12, 2001, "pridie Kalendas Ianuarias", "pridie"},
        {2, 1, 2001, "ante diem IV Nonae Ianuarias", "a.d.IV"},
        {24, 2, 2000, "ante diem VI Kalendae Martias", "a.d.VI"},
        {25, 2, 2000, "ante diem bis VI Kal. Martias", "a.d.b.VI"},
        {26, 2, 2000, "ante diem V Kalendae Martias", "a.d.V"},
        {29, 2, 2000, "pridie Kalendas Martias", "pridie"},
        {28, 2, 2001, "pridie Kalendas Martias", "pridie"},
        {15, 10, 1582, "Idibus Octobribus", "Idibus"},           // the first Gregorian day
        {4, 10, 1582, "ante diem IV Nonae Octobres", "a.d.IV"},  // the last Julian day
    };
    for (const Case& c : cases) {
        const RomanDay day = RomanDayDesignation(static_cast<DayNumber>(DayNumberFromDate(c.d, c.m, c.y, kItaly)), kItaly);
        EXPECT_EQ(day.longText, c.longText) << c.d << "." << c.m << "." << c.y;
        EXPECT_EQ(day.shortText, c.shortText) << c.d << "." << c.m << "." << c.y;
    }
}

TEST_F(RomanDate, WeekLetterRunsWithoutGap) {
    EXPECT_EQ(RomanDayDesignation(6, kItaly).weekLetter, 'A');
    char previous = RomanDayDesignation(0, kItaly).weekLetter;
    EXPECT_EQ(previous, 'C');
    for (DayNumber n = 1; n <= kMaxDayNumber; ++n) {
        const char letter = RomanDayDesignation(n, kItaly).weekLetter;
        ASSERT_EQ(letter, previous == 'H' ? 'A' : previous + 1) << n;
        previous = letter;
    }
}

}  // namespace
}  // namespace merido::calendar
