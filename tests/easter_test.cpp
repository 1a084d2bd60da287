#include <gtest/gtest.h>

#include "base/numeric.h"
#include "calendar/day_number.h"
#include "calendar/easter.h"
#include "test_support.h"

namespace merido::calendar {
namespace {

using base::FloorMod;
using EasterSunday = testing::DefaultState;

const Reform kItaly;  // the default reform of 1582

struct MonthDay {
    int month;
    int day;
};

// The anonymous Gregorian algorithm (Meeus, Jones, Butcher).
MonthDay AnonymousGregorianEaster(std::int64_t y) {
    const std::int64_t a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const std::int64_t f = (b + 8) / 25, g = (b - f + 1) / 3;
    const std::int64_t h = (19 * a + b - d - g + 15) % 30;
    const std::int64_t i = c / 4, k = c % 4;
    const std::int64_t l = (32 + 2 * e + 2 * i - h - k) % 7;
    const std::int64_t m = (a + 11 * h + 22 * l) / 451;
    const std::int64_t s = h + l - 7 * m + 114;
    return {static_cast<int>(s / 31), static_cast<int>(s % 31 + 1)};
}

// Meeus' Julian algorithm on the astronomical year; d is the Paschal full moon after 21 March.
struct JulianEaster {
    int fullMoonAfterMarch21;
    MonthDay sunday;
};
JulianEaster MeeusJulianEaster(std::int64_t y) {
    const std::int64_t a = FloorMod(y, 4), b = FloorMod(y, 7), c = FloorMod(y, 19);
    const std::int64_t d = (19 * c + 15) % 30;
    const std::int64_t e = (2 * a + 4 * b - d + 34) % 7;
    const std::int64_t s = d + e + 114;
    return {static_cast<int>(d), {static_cast<int>(s / 31), static_cast<int>(s % 31 + 1)}};
}

TEST_F(EasterSunday, GregorianAgreesWithTheAnonymousAlgorithm) {
    for (std::int32_t y = 1583; y <= 4099; ++y) {
        const MonthDay expected = AnonymousGregorianEaster(y);
        ASSERT_EQ(GregorianDateToDayNumber(1, 1, y) + EasterSundayOffset(y, EasterRule::kGregorian, kItaly),
                  GregorianDateToDayNumber(expected.day, expected.month, y))
            << y;
    }
}

TEST_F(EasterSunday, JulianAgreesWithMeeusInEveryYear) {
    for (std::int32_t y = -4713; y <= 3268; ++y) {
        if (y == 0) continue;
        const JulianEaster expected = MeeusJulianEaster(y < 0 ? y + 1 : y);
        const std::int64_t newYear = JulianDateToDayNumber(1, 1, y);
        ASSERT_EQ(newYear + PaschalFullMoon(y, EasterRule::kJulian, kItaly),
                  JulianDateToDayNumber(21, 3, y) + expected.fullMoonAfterMarch21)
            << y;
        ASSERT_EQ(newYear + EasterSundayOffset(y, EasterRule::kJulian, kItaly),
                  JulianDateToDayNumber(expected.sunday.day, expected.sunday.month, y))
            << y;
    }
}

TEST_F(EasterSunday, WorkedYears) {
    struct Case {
        std::int32_t year;
        EasterRule rule;
        int cycle, epact, fullMoon, sunday;
    };
    const Case cases[] = {
        {2024, EasterRule::kGregorian, 10, 19, 84, 90},    // full moon Monday 25 March, Easter 31 March
        {2024, EasterRule::kJulian, 10, 28, 105, 112},     // full moon on a Sunday: Easter a week later
        {1981, EasterRule::kGregorian, 5, 24, 107, 108},   // 19 April taken back to 18 April
        {1954, EasterRule::kGregorian, 16, 25, 106, 107},  // 18 April taken back to 17 April (cycle > 10)
    };
    for (const Case& c : cases) {
        const Epact e = c.rule == EasterRule::kJulian ? JulianEpact(c.year) : GregorianEpact(c.year);
        EXPECT_EQ(e.cycle, c.cycle) << c.year;
        EXPECT_EQ(e.epact, c.epact) << c.year;
        EXPECT_EQ(PaschalFullMoon(c.year, c.rule, kItaly), c.fullMoon) << c.year;
        EXPECT_EQ(EasterSundayOffset(c.year, c.rule, kItaly), c.sunday) << c.year;
    }
    // Epact 25 in the first eleven years of the cycle keeps 18 April.
    EXPECT_EQ(GregorianEpact(2049).epact, 25);
    EXPECT_EQ(GregorianEpact(2049).cycle, 16);
    EXPECT_FALSE(GregorianFullMoonMovesBack({25, 10}));
    EXPECT_TRUE(GregorianFullMoonMovesBack({25, 11}));
    EXPECT_TRUE(GregorianFullMoonMovesBack({24, 0}));
    // A leap February moves the full moon and the 21 March bound alike, so the date stays: the
    // Julian full moon depends on the cycle only, one day later in the count of a leap year.
    // Julian year -1 is such a leap year (astronomical year 0).
    EXPECT_EQ(PaschalFullMoon(2024, EasterRule::kJulian, kItaly), PaschalFullMoon(2005, EasterRule::kJulian, kItaly) + 1);
    EXPECT_EQ(PaschalFullMoon(-1, EasterRule::kJulian, kItaly), PaschalFullMoon(19, EasterRule::kJulian, kItaly) + 1);
    EXPECT_EQ(PaschalFullMoon(-1, EasterRule::kJulian, kItaly), PaschalFullMoon(-77, EasterRule::kJulian, kItaly));
}

TEST_F(EasterSunday, GregorianRuleCountsTheMainCalendarsFebruary) {
    struct Case {
        std::int32_t year;
        EasterRule rule;
        Reform reform;
        int february;
    };
    const Reform england = ReformEndingOn(2, 9, 1752);
    // With the default reform 1 January 1500 is a Julian date: February has 29 days.
    for (const Case& c : {Case{2000, EasterRule::kGregorian, kItaly, 29}, Case{1900, EasterRule::kGregorian, kItaly, 28},
                          Case{2001, EasterRule::kGregorian, kItaly, 28}, Case{1500, EasterRule::kGregorian, kItaly, 29},
                          Case{1700, EasterRule::kGregorian, england, 29}, Case{1700, EasterRule::kGregorian, kItaly, 28},
                          Case{1900, EasterRule::kJulian, kItaly, 29}}) {
        EXPECT_EQ(PaschalFebruary(c.year, c.rule, c.reform), c.february) << c.year;
    }
    // 1700 in England: the Julian February moves the Gregorian full moon's count by a day.
    EXPECT_EQ(PaschalFullMoon(1700, EasterRule::kGregorian, england), PaschalFullMoon(1700, EasterRule::kGregorian, kItaly) + 1);
}

}  // namespace
}  // namespace merido::calendar
