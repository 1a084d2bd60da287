#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "sky_calendar/chinese.h"
#include "sky_test_support.h"
#include "test_support.h"

namespace merido::calendar {
namespace {

using ChineseCalendar = testing::DefaultState;
using DateEntry = testing::DefaultState;
using testing::Gregorian;

// 5.2.2000, the Chinese New Year: 1.1. of year 17 of cycle 78, the year's stem 7 (metal) and
// branch 5 (dragon), the day's stem 10 and branch 6.
TEST_F(ChineseCalendar, WorkedExample) {
    const ChineseDate d = ChineseDateFromDayNumber(2451580, calendar::ChineseSkyOf(settings));
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.month, 1);
    EXPECT_EQ(d.cycleYear, 17);
    EXPECT_EQ(d.cycle, 78);
    EXPECT_EQ(d.yearStem, 7);
    EXPECT_EQ(d.yearBranch, 5);
    EXPECT_EQ(d.dayStem, 10);
    EXPECT_EQ(d.dayBranch, 6);
    // The day's stem and branch run on by one a day through their cycles of 10 and 12.
    const ChineseDate next = ChineseDateFromDayNumber(2451581, calendar::ChineseSkyOf(settings));
    EXPECT_EQ(next.dayStem, 1);
    EXPECT_EQ(next.dayBranch, 7);
}

// Day 2232669 is the 30th of month 8 with the eclipse option on and the 1st of month 9 with it
// off. Switched within a session, the months are reckoned anew instead of taken from those of
// the other setting.
TEST_F(ChineseCalendar, MonthsReckonedAnewWhenTheOptionsChange) {
    const ChineseSky with{true, ReformOf(settings)}, without{false, ReformOf(settings)};
    ChineseDateFromDayNumber(2232668, with);
    const ChineseDate off = ChineseDateFromDayNumber(2232669, without);
    EXPECT_EQ(off.day, 1);
    EXPECT_EQ(off.month, 9);
    const ChineseDate on = ChineseDateFromDayNumber(2232669, with);
    EXPECT_EQ(on.day, 30);
    EXPECT_EQ(on.month, 8);
}

// The ends of the range; the first conversion after the start of the program may be any day.
TEST_F(ChineseCalendar, EndsOfTheRange) {
    for (DayNumber first : {0, 1, kMaxDayNumber}) {
        ResetChineseMonthCache();
        const ChineseDate d = ChineseDateFromDayNumber(first, calendar::ChineseSkyOf(settings));
        ResetChineseMonthCache();
        ChineseDateFromDayNumber(2451580, calendar::ChineseSkyOf(settings));
        const ChineseDate again = ChineseDateFromDayNumber(first, calendar::ChineseSkyOf(settings));
        EXPECT_EQ(d.day, again.day) << first;
        EXPECT_EQ(d.month, again.month) << first;
    }
    const ChineseDate start = ChineseDateFromDayNumber(0, calendar::ChineseSkyOf(settings));
    EXPECT_EQ(start.day, 20);
    EXPECT_EQ(start.month, 10);
    EXPECT_EQ(start.cycleYear, 24);
    EXPECT_EQ(start.cycle, -35);
    const ChineseDate end = ChineseDateFromDayNumber(kMaxDayNumber, calendar::ChineseSkyOf(settings));
    EXPECT_EQ(end.day, 17);
    EXPECT_EQ(end.month, 12);
    EXPECT_EQ(end.cycleYear, 24);
    EXPECT_EQ(end.cycle, 99);
}

// Over the whole range every day follows the day before: the next day of the month, or the
// first of a new month after a month of 29 or 30 days; a new year begins with a month, and the
// years run on through their cycles.
TEST_F(ChineseCalendar, WholeRangeDayByDay) {
    ResetChineseMonthCache();
    ChineseDate before = ChineseDateFromDayNumber(0, calendar::ChineseSkyOf(settings));
    for (DayNumber n = 1; n <= kMaxDayNumber; ++n) {
        const ChineseDate d = ChineseDateFromDayNumber(n, calendar::ChineseSkyOf(settings));
        if (d.day != 1) {
            ASSERT_EQ(d.day, before.day + 1) << n;
            ASSERT_EQ(d.month, before.month) << n;
            ASSERT_EQ(d.cycleYear, before.cycleYear) << n;
        } else {
            ASSERT_TRUE(before.day == 29 || before.day == 30) << n;
            ASSERT_NE(d.month, before.month) << n;
        }
        if (d.cycleYear != before.cycleYear || d.cycle != before.cycle) {
            ASSERT_EQ(d.day, 1) << n;
            const bool newCycle = before.cycleYear == 60;
            ASSERT_EQ(d.cycleYear, newCycle ? 1 : before.cycleYear + 1) << n;
            ASSERT_EQ(d.cycle, newCycle ? (before.cycle == -1 ? 1 : before.cycle + 1) : before.cycle) << n;
        }
        before = d;
    }
}

// The boundaries kept between calls change nothing: days in any order give the same dates.
TEST_F(ChineseCalendar, OrderOfCallsDoesNotMatter) {
    const DayNumber first = Gregorian(1, 1, 1990);
    std::vector<ChineseDate> inOrder;
    for (DayNumber n = first; n < first + 4000; ++n)
        inOrder.push_back(ChineseDateFromDayNumber(n, calendar::ChineseSkyOf(settings)));
    unsigned x = 7;
    for (int i = 0; i < 4000; ++i) {
        x = x * 1103515245u + 12345u;
        const DayNumber n = first + static_cast<DayNumber>((x >> 8) % 4000);
        const ChineseDate d = ChineseDateFromDayNumber(n, calendar::ChineseSkyOf(settings));
        const ChineseDate& expected = inOrder[static_cast<std::size_t>(n - first)];
        ASSERT_EQ(d.day, expected.day) << n;
        ASSERT_EQ(d.month, expected.month) << n;
        ASSERT_EQ(d.cycleYear, expected.cycleYear) << n;
    }
}

// Typed dates of every month of 1900 ... 2100, leap months included, find their first and last
// days again.
TEST_F(ChineseCalendar, EveryMonthOfTwoCenturiesRoundTrips) {
    const DayNumber first = Gregorian(1, 1, 1900);
    const DayNumber last = Gregorian(31, 12, 2100);
    std::vector<ChineseDate> days;
    for (DayNumber n = first; n <= last + 1; ++n) days.push_back(ChineseDateFromDayNumber(n, calendar::ChineseSkyOf(settings)));
    int months = 0, leapMonths = 0;
    for (DayNumber n = first; n <= last; ++n) {
        const ChineseDate& d = days[static_cast<std::size_t>(n - first)];
        const bool lastDay = days[static_cast<std::size_t>(n - first + 1)].day == 1;
        if (d.day != 1 && !lastDay) continue;
        if (d.day == 1) {
            ++months;
            leapMonths += d.month > 100;
        }
        const ChineseSearch found = DayNumberFromChineseDate(d.day, d.month, d.cycleYear, d.cycle, calendar::ChineseSkyOf(settings));
        ASSERT_TRUE(found.found) << n;
        ASSERT_EQ(found.day, n) << d.day << "." << d.month << "." << d.cycleYear << "." << d.cycle;
    }
    // 201 years of 12.37 lunations; about 7 leap months in 19 years (the reckoning makes a few
    // more than the calendar, see the new years below).
    EXPECT_NEAR(months, 201 * 365.2425 / 29.530589, 2);
    EXPECT_GE(leapMonths, 201 * 7 / 19);
}

// Published dates of the Chinese New Year, 1950 ... 2050. The reckoning here numbers a month by
// the sun's sector at the Peking midnight that begins it and makes every month without a new
// sector a leap month; the calendar itself intercalates only the first such month between two
// winter solstices and uses the true new moons. Three years come out differently:
// - 1985: the winter solstice of 1984 fell at 0:23 on the day of the new moon of 22.12. (Peking
//   time), after the midnight that begins that month, so the month of 21.1.1985, which holds the
//   sun's passage of 300 degrees (and not of 270), counts as month 1, and the month of 20.2.1985
//   as the leap month after it.
// - 2034: the sun passes 330 degrees on 18.2., the last day of the month before; the month of
//   19.2.2034 enters no new sector and is the leap month after month 1, so year 51 of cycle 78
//   has no month 1 at all (the calendar itself has had its leap month in 2033).
// - 2027 with "Finsternisse" on: the new moon of 6.2.2027 is an annular eclipse, whose greatest
//   eclipse (16:00 UT) lies after the Peking midnight, while the new moon (15:56 UT) lies before.
struct NewYear {
    int year, month, day;
};
constexpr NewYear kPublishedNewYears[] = {
    {1950, 2, 17}, {1951, 2, 6},  {1952, 1, 27}, {1953, 2, 14}, {1954, 2, 3},  {1955, 1, 24}, {1956, 2, 12}, {1957, 1, 31},
    {1958, 2, 18}, {1959, 2, 8},  {1960, 1, 28}, {1961, 2, 15}, {1962, 2, 5},  {1963, 1, 25}, {1964, 2, 13}, {1965, 2, 2},
    {1966, 1, 21}, {1967, 2, 9},  {1968, 1, 30}, {1969, 2, 17}, {1970, 2, 6},  {1971, 1, 27}, {1972, 2, 15}, {1973, 2, 3},
    {1974, 1, 23}, {1975, 2, 11}, {1976, 1, 31}, {1977, 2, 18}, {1978, 2, 7},  {1979, 1, 28}, {1980, 2, 16}, {1981, 2, 5},
    {1982, 1, 25}, {1983, 2, 13}, {1984, 2, 2},  {1985, 2, 20}, {1986, 2, 9},  {1987, 1, 29}, {1988, 2, 17}, {1989, 2, 6},
    {1990, 1, 27}, {1991, 2, 15}, {1992, 2, 4},  {1993, 1, 23}, {1994, 2, 10}, {1995, 1, 31}, {1996, 2, 19}, {1997, 2, 7},
    {1998, 1, 28}, {1999, 2, 16}, {2000, 2, 5},  {2001, 1, 24}, {2002, 2, 12}, {2003, 2, 1},  {2004, 1, 22}, {2005, 2, 9},
    {2006, 1, 29}, {2007, 2, 18}, {2008, 2, 7},  {2009, 1, 26}, {2010, 2, 14}, {2011, 2, 3},  {2012, 1, 23}, {2013, 2, 10},
    {2014, 1, 31}, {2015, 2, 19}, {2016, 2, 8},  {2017, 1, 28}, {2018, 2, 16}, {2019, 2, 5},  {2020, 1, 25}, {2021, 2, 12},
    {2022, 2, 1},  {2023, 1, 22}, {2024, 2, 10}, {2025, 1, 29}, {2026, 2, 17}, {2027, 2, 6},  {2028, 1, 26}, {2029, 2, 13},
    {2030, 2, 3},  {2031, 1, 23}, {2032, 2, 11}, {2033, 1, 31}, {2034, 2, 19}, {2035, 2, 8},  {2036, 1, 28}, {2037, 2, 15},
    {2038, 2, 4},  {2039, 1, 24}, {2040, 2, 12}, {2041, 2, 1},  {2042, 1, 22}, {2043, 2, 10}, {2044, 1, 30}, {2045, 2, 17},
    {2046, 2, 6},  {2047, 1, 26}, {2048, 2, 14}, {2049, 2, 2},  {2050, 1, 23},
};

TEST_F(ChineseCalendar, NewYearsAsPublished) {
    for (bool eclipses : {false, true}) {
        base::SetOption(settings.OptionWord, base::kOptEclipses, eclipses);
        std::set<int> differing;
        for (const NewYear& y : kPublishedNewYears) {
            const DayNumber published = Gregorian(y.day, y.month, y.year);
            const ChineseDate d = ChineseDateFromDayNumber(published, calendar::ChineseSkyOf(settings));
            if (d.day != 1 || d.month != 1) {
                differing.insert(y.year);
                continue;
            }
            // The cycle year of a Gregorian year y: 4636 at 2000 is year 17 of cycle 78.
            const int count = 4636 + (y.year - 2000);
            EXPECT_EQ(d.cycleYear, count % 60 + 1) << y.year;
            EXPECT_EQ(d.cycle, count / 60 + 1) << y.year;
        }
        EXPECT_EQ(differing, (eclipses ? std::set<int>{1985, 2027, 2034} : std::set<int>{1985, 2034}));
    }
    // Where they differ, as described above.
    base::SetOption(settings.OptionWord, base::kOptEclipses, false);
    EXPECT_EQ(ChineseDateFromDayNumber(Gregorian(21, 1, 1985), calendar::ChineseSkyOf(settings)).month, 1);
    EXPECT_EQ(ChineseDateFromDayNumber(Gregorian(20, 2, 1985), calendar::ChineseSkyOf(settings)).month, 101);
    EXPECT_EQ(ChineseDateFromDayNumber(Gregorian(19, 2, 2034), calendar::ChineseSkyOf(settings)).month, 101);
    EXPECT_FALSE(DayNumberFromChineseDate(1, 1, 51, 78, calendar::ChineseSkyOf(settings)).found);
    base::SetOption(settings.OptionWord, base::kOptEclipses, true);
    EXPECT_EQ(ChineseDateFromDayNumber(Gregorian(7, 2, 2027), calendar::ChineseSkyOf(settings)).day, 1);
    EXPECT_EQ(ChineseDateFromDayNumber(Gregorian(6, 2, 2027), calendar::ChineseSkyOf(settings)).day, 30);
}

TEST_F(DateEntry, Chinese) {
    // 1903 (year 40 of cycle 76) had a leap month after month 5, 2000 (year 17 of cycle 78) none.
    testing::ExpectEntries([&](std::string_view t) { return CheckChineseEntry(t, ChineseSkyOf(settings)); },
                           {
                               {"1.1.17.78", 2451580, nullptr},
                               {"30.1.17.78", 2451580 + 29, nullptr},
                               {"1.5*.40.76", Gregorian(25, 6, 1903), nullptr},
                               {"1.5*.17.78", 0, "Ungültiger Schaltmonat"},
                               {"21.10.24.-35", 1, nullptr},
                               {"17.12.24.99", kMaxDayNumber, nullptr},
                               {"1.1.1.-35", 0, "Zeitrahmen (21.10.24.-35) unterschritten"},
                               {"1.1.60.99", 0, "Zeitrahmen (17.12.24.99) überschritten"},
                               {"1.1.17.0", 0, "Ungültiger Zyklus (-35 bis -1 und 1 bis 99)"},
                               {"1.1.17.100", 0, "Ungültiger Zyklus (-35 bis -1 und 1 bis 99)"},
                               {"1.1.17.-36", 0, "Ungültiger Zyklus (-35 bis -1 und 1 bis 99)"},
                               {"1.1.61.78", 0, "Ungültiges Jahr im Zyklus (1 - 60)"},
                               {"1.13.17.78", 0, "Ungültige Monatszahl (1 bis 12 und 1* bis 12*)"},
                               {"1.13*.17.78", 0, "Ungültige Monatszahl (1 bis 12 und 1* bis 12*)"},
                               {"31.1.17.78", 0, "Ungültige Tageszahl (1 bis 30)"},
                               {"0.1.17.78", 0, "Ungültige Tageszahl (1 bis 30)"},
                           });
    // Day 30 of a month of 29 days is the first of the next month.
    DayNumber next = Gregorian(1, 1, 2000);
    while (!(ChineseDateFromDayNumber(next, calendar::ChineseSkyOf(settings)).day == 1 &&
             ChineseDateFromDayNumber(next - 1, calendar::ChineseSkyOf(settings)).day == 29))
        ++next;
    const ChineseDate month = ChineseDateFromDayNumber(next - 1, calendar::ChineseSkyOf(settings));
    EXPECT_EQ(DayNumberFromChineseDate(30, month.month, month.cycleYear, month.cycle, calendar::ChineseSkyOf(settings)).day, next);
}

}  // namespace
}  // namespace merido::calendar
