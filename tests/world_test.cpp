/*
 * Checks the world calendar against the Gregorian one, first by walking the day numbers up to the
 * maximum, then by picked dates. The walk predicts each ordinary day from the one before, so the
 * last date and the running weekday are carried from step to step. Assertions end the walk at the
 * first mismatch, as later predictions would build on it.
 */
#include <gtest/gtest.h>

#include "calendar/day_number.h"
#include "calendar/world.h"
#include "test_support.h"

namespace merido::calendar {
namespace {

using WorldCalendar = testing::DefaultState;

// Years before 1 are numbered without a year 0, so they move up by one: -1 becomes 0, which
// divides by 400 and is leap.
bool GregorianLeap(std::int32_t y) {
    const std::int64_t a = y < 0 ? y + 1 : y;
    return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
}

// Day by day: 1 January a Sunday, months of 31, 30, 30 days per quarter, the leap day after
// 30 June and the world day after 30 December outside the week.
TEST_F(WorldCalendar, EveryDay) {
    WorldDate previous = WorldCalendarFromDayNumber(0);
    int weekday = previous.weekday;
    for (DayNumber n = 1; n <= kMaxDayNumber; ++n) {
        const WorldDate w = WorldCalendarFromDayNumber(n);
        const CalendarDate g = DayNumberToGregorianDate(n);
        ASSERT_EQ(w.date.year, g.year) << n;
        if (g.day == 1 && g.month == 1) {
            ASSERT_EQ(w.date, (CalendarDate{1, 1, g.year})) << n;
            ASSERT_EQ(w.weekday, 0) << n;
            ASSERT_EQ(previous.weekday, kWorldDay) << n;
            // The year is compared with itself, so this line tests day and month only.
            ASSERT_EQ(previous.date, (CalendarDate{31, 12, previous.date.year})) << n;
            weekday = 0;
            previous = w;
            continue;
        }
        // The running weekday stays untouched here: 30 June is 6, and 1 July then gives (6 + 1) %
        // 7 = 0.
        if (w.weekday == kWorldLeapDay) {
            ASSERT_TRUE(GregorianLeap(g.year)) << n;
            ASSERT_EQ(w.date, (CalendarDate{31, 6, g.year})) << n;
            ASSERT_EQ(previous.date, (CalendarDate{30, 6, g.year})) << n;
        } else if (w.weekday == kWorldDay) {
            ASSERT_EQ(g.day, 31) << n;
            ASSERT_EQ(g.month, 12) << n;
            ASSERT_EQ(previous.date, (CalendarDate{30, 12, g.year})) << n;
            ASSERT_EQ(previous.weekday, 6) << n;  // 30 December is always a Saturday
        } else {
            weekday = (weekday + 1) % 7;
            ASSERT_EQ(w.weekday, weekday) << n;
            const CalendarDate p = previous.weekday == kWorldLeapDay ? CalendarDate{30, 6, g.year} : previous.date;
            // Months 1, 4, 7 and 10 have 31 days; 31 + 30 + 30 = 91 is 13 whole weeks.
            const int length = p.month % 3 == 1 ? 31 : 30;
            // An ordinary day following 30 December would be expected in month 13 and so fail.
            const CalendarDate next = p.day < length ? CalendarDate{static_cast<std::int16_t>(p.day + 1), p.month, p.year}
                                                     : CalendarDate{1, static_cast<std::int16_t>(p.month + 1), p.year};
            ASSERT_EQ(w.date, next) << n;
        }
        previous = w;
    }
}

TEST_F(WorldCalendar, SpecialDays) {
    auto at = [](int d, int m, std::int32_t y) {
        return WorldCalendarFromDayNumber(static_cast<DayNumber>(GregorianDateToDayNumber(d, m, y)));
    };
    // In a leap year 1 July is day 183, one past the two quarters of 91 days.
    EXPECT_EQ(at(1, 7, 2000).weekday, kWorldLeapDay);
    EXPECT_EQ(at(1, 7, 2000).date, (CalendarDate{31, 6, 2000}));
    EXPECT_EQ(at(2, 7, 2000).date, (CalendarDate{1, 7, 2000}));
    EXPECT_EQ(at(2, 7, 2000).weekday, 0);
    EXPECT_EQ(at(1, 7, 2001).date, (CalendarDate{30, 6, 2001}));  // day 182 of a common year
    EXPECT_EQ(at(31, 12, 2001).weekday, kWorldDay);
    EXPECT_EQ(at(30, 12, 2000).date, (CalendarDate{30, 12, 2000}));
    EXPECT_EQ(at(30, 12, 2000).weekday, 6);
    // Before the reform the Gregorian year and leap rule hold all the same: 1500 has no leap day.
    EXPECT_EQ(at(1, 7, 1500).date, (CalendarDate{30, 6, 1500}));
    // Day 182 counted from a Sunday: 181 % 7 = 6.
    EXPECT_EQ(at(1, 7, 1500).weekday, 6);
    EXPECT_EQ(at(1, 7, -1).weekday, kWorldLeapDay);
}

}  // namespace
}  // namespace merido::calendar
