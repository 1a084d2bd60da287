#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "calendar/easter.h"
#include "calendar/easter_moon.h"
#include "test_support.h"

namespace merido::calendar {
namespace {

using EasterMoonCalendar = testing::DefaultState;

const Reform kItaly;  // the default reform of 1582

struct Variant {
    const char* name;
    EasterMoonDate (*convert)(DayNumber, const Reform&);
    CalendarDate (*date)(DayNumber);
    std::int64_t (*newYear)(int, int, std::int32_t);
    Epact (*epact)(std::int32_t);
    int shownEpactModulus;  // the Julian variant shows an epact 30 as 0
};

const Variant kVariants[] = {
    {"Julian", JulianEasterMoonDate, DayNumberToJulianDate, JulianDateToDayNumber, JulianEpact, 30},
    {"Gregorian", GregorianEasterMoonDate, DayNumberToGregorianDate, GregorianDateToDayNumber, GregorianEpact, 31}};

// Day by day over the whole range: each lunation runs from moon day 1 on without a gap and
// reaches its full moon, moon day 14; the months are counted on, 1 again at the first new moon of
// a year, where golden number and epact pass to the new year; the Easter limit is the full moon
// of one day a year, between day 80 and 117 of the year. (On 1 January the Gregorian variant
// starts from the new year's epact, so where the corrections or the leap of the moon change it
// the moon day may repeat or skip a day there, and the leap of the moon before golden number 1
// can leave the last lunation of the old year 28 days.)
TEST_F(EasterMoonCalendar, LunationsAndEasterLimits) {
    for (const Variant& v : kVariants) {
        std::map<std::int32_t, int> limits;
        EasterMoonDate previous = v.convert(0, kItaly);
        for (DayNumber n = 1; n <= kMaxDayNumber; ++n) {
            const EasterMoonDate m = v.convert(n, kItaly);
            const CalendarDate date = v.date(n);
            ASSERT_GE(m.moonMonth, 1) << v.name << n;
            ASSERT_LE(m.moonMonth, 13) << v.name << n;
            const bool gregorian = v.convert == GregorianEasterMoonDate;
            if (gregorian && date.day == 1 && date.month == 1) {
                // see above
            } else if (m.moonDay == 1) {
                ASSERT_GE(previous.moonDay, gregorian && m.moonMonth == 1 && m.goldenNumber == 1 ? 28 : 29) << v.name << n;
                ASSERT_LE(previous.moonDay, 31) << v.name << n;
                ASSERT_TRUE(m.moonMonth == previous.moonMonth + 1 || m.moonMonth == 1) << v.name << n;
            } else {
                ASSERT_EQ(m.moonDay, previous.moonDay + 1) << v.name << n;
                ASSERT_EQ(m.moonMonth, previous.moonMonth) << v.name << n;
            }
            if (m.moonDay == 1 && m.moonMonth == 1) {
                const Epact own = v.epact(date.year);
                ASSERT_EQ(m.goldenNumber, own.cycle + 1) << v.name << n;
                ASSERT_EQ(m.goldenNumber, previous.goldenNumber % 19 + 1) << v.name << n;
                ASSERT_EQ(m.epact, own.epact % v.shownEpactModulus) << v.name << n;
            } else {
                ASSERT_EQ(m.goldenNumber, previous.goldenNumber) << v.name << n;
                ASSERT_EQ(m.epact, previous.epact) << v.name << n;
            }
            if (m.easterLimit) {
                ++limits[date.year];
                ASSERT_EQ(m.moonDay, 14) << v.name << n;
                const int dayOfYear = static_cast<int>(n - v.newYear(1, 1, date.year) + 1);
                ASSERT_GE(dayOfYear, 80) << v.name << n;
                ASSERT_LE(dayOfYear, 117) << v.name << n;
            }
            previous = m;
        }
        const std::int32_t first = v.date(0).year + 1;  // the years the range holds whole
        const std::int32_t last = v.date(kMaxDayNumber).year - 1;
        for (std::int32_t y = first; y <= last; ++y) {
            if (y != 0) {
                ASSERT_EQ(limits[y], 1) << v.name << " " << y;
            }
        }
    }
}

// The length of each moon month begun in a Julian year (moon month -> days).
std::map<int, int> JulianMoonMonths(std::int32_t year) {
    std::map<int, int> lengths;
    const auto first = static_cast<DayNumber>(JulianDateToDayNumber(1, 1, year));
    const auto last = static_cast<DayNumber>(JulianDateToDayNumber(31, 12, year));
    for (DayNumber n = first; n <= last; ++n) {
        const EasterMoonDate m = JulianEasterMoonDate(n, kItaly);
        if (m.moonMonth >= 1 && !(n < first + 31 && m.moonMonth >= 12)) lengths[m.moonMonth] = m.moonDay;
    }
    return lengths;
}

TEST_F(EasterMoonCalendar, JulianMonths) {
    // Golden number 7 leaves the table as it is: the second month has 31 days in a leap year.
    ASSERT_EQ(JulianEpact(44).cycle, 6);
    EXPECT_EQ(JulianMoonMonths(44)[2], 31);
    EXPECT_EQ(JulianMoonMonths(25)[2], 30);
    // Golden number 19: three months of 29 days follow each other, the leap of the moon.
    ASSERT_EQ(JulianEpact(2032).cycle, 18);
    const std::map<int, int> leapOfTheMoon = JulianMoonMonths(2032);
    EXPECT_EQ(leapOfTheMoon.at(10), 29);
    EXPECT_EQ(leapOfTheMoon.at(11), 29);
    EXPECT_EQ(leapOfTheMoon.at(12), 29);
}

TEST_F(EasterMoonCalendar, TheNewYearBeforeItsFirstNewMoon) {
    // 1 January shows the golden number and epact of the year before, also across the leap of
    // the moon (golden number 19 to 1: 2013 to 2014) and the Gregorian corrections (1899 to 1900).
    struct Case {
        std::int32_t year;
        int moonMonth;  // 13 when the new year's golden number is 1, 4, 6, 9, 12, 14 or 17
    };
    for (Case c : {Case{2001, 12}, Case{2014, 13}, Case{1900, 13}, Case{1, 0}}) {
        const EasterMoonDate julian = JulianEasterMoonDate(static_cast<DayNumber>(JulianDateToDayNumber(1, 1, c.year)), kItaly);
        const std::int32_t before = c.year == 1 ? -1 : c.year - 1;
        EXPECT_EQ(julian.goldenNumber, JulianEpact(before).cycle + 1) << c.year;
        EXPECT_EQ(julian.epact, JulianEpact(before).epact % 30) << c.year;
        if (c.moonMonth != 0) {
            EXPECT_EQ(julian.moonMonth, c.moonMonth) << c.year;
        }
        const EasterMoonDate gregorian =
            GregorianEasterMoonDate(static_cast<DayNumber>(GregorianDateToDayNumber(1, 1, c.year)), kItaly);
        EXPECT_EQ(gregorian.goldenNumber, GregorianEpact(before).cycle + 1) << c.year;
        EXPECT_EQ(gregorian.epact, GregorianEpact(before).epact) << c.year;
        EXPECT_GE(gregorian.moonMonth, 12) << c.year;
    }
}

TEST_F(EasterMoonCalendar, DoesNotDependOnTheOrderOfCalls) {
    // Golden number 2 inserts month 12 (from its 12th day on); the year of golden number 3 sets
    // no embolismic month, whatever was asked before.
    const auto g2 = static_cast<DayNumber>(JulianDateToDayNumber(1, 6, 2015));  // 2015: golden number 2
    const auto g3 = static_cast<DayNumber>(JulianDateToDayNumber(1, 6, 2016));
    ASSERT_EQ(JulianEasterMoonDate(g2, kItaly).goldenNumber, 2);
    EXPECT_EQ(JulianEasterMoonDate(g2, kItaly).embolismicMonth, 12);
    EXPECT_EQ(JulianEasterMoonDate(g3, kItaly).embolismicMonth, 0);
    const auto from = static_cast<DayNumber>(JulianDateToDayNumber(1, 1, 1990));
    const auto to = static_cast<DayNumber>(JulianDateToDayNumber(31, 12, 2010));
    std::vector<EasterMoonDate> forward;
    for (DayNumber n = from; n <= to; ++n) forward.push_back(JulianEasterMoonDate(n, kItaly));
    for (DayNumber n = to; n >= from; --n) {
        const EasterMoonDate m = JulianEasterMoonDate(n, kItaly);
        const EasterMoonDate& f = forward[static_cast<std::size_t>(n - from)];
        ASSERT_EQ(m.embolismicMonth, f.embolismicMonth) << n;
        ASSERT_EQ(m.moonDay, f.moonDay) << n;
        ASSERT_EQ(m.moonMonth, f.moonMonth) << n;
    }
}

TEST_F(EasterMoonCalendar, VariantSetting) {
    const auto n = static_cast<DayNumber>(GregorianDateToDayNumber(31, 3, 2024));
    EXPECT_EQ(EasterMoonDateOf(n, 0, kItaly).epact, JulianEasterMoonDate(n, kItaly).epact);
    EXPECT_EQ(EasterMoonDateOf(n, 1, kItaly).epact, GregorianEasterMoonDate(n, kItaly).epact);
    // 1981: the rule takes the full moon back to 18 April, and the moon calendar with it.
    const EasterMoonDate limit = GregorianEasterMoonDate(static_cast<DayNumber>(GregorianDateToDayNumber(18, 4, 1981)), kItaly);
    EXPECT_TRUE(limit.easterLimit);
    EXPECT_EQ(limit.moonDay, 14);
}

}  // namespace
}  // namespace merido::calendar
