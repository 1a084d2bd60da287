#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/day_event.h"
#include "astro/local_time.h"
#include "base/settings_state.h"
#include "test_support.h"

namespace merido::astro {
namespace {

using LocalTimes = testing::DefaultState;

TEST(Angles, NormalizeAndSplit) {
    EXPECT_DOUBLE_EQ(Normalize360(370), 10);
    EXPECT_DOUBLE_EQ(Normalize360(-10), 350);
    EXPECT_DOUBLE_EQ(Normalize360(-720), 360);  // an exact negative multiple stays 360
    EXPECT_DOUBLE_EQ(Normalize360(720), 0);
    ArcParts p = SplitArc(10.5125);
    EXPECT_EQ(p.minutes, 30);
    EXPECT_NEAR(p.seconds, 45, 1e-9);
    ArcParts n = SplitArc(-3.0);
    EXPECT_EQ(n.minutes, 0);
    EXPECT_NEAR(n.seconds, 0, 1e-9);
    ArcParts m = SplitArc(-0.25);
    EXPECT_EQ(m.minutes, -15);
    EXPECT_DOUBLE_EQ(DegMinToDegrees(-11.27), -11 - 27.0 / 60);
    EXPECT_NEAR(DegMinToDegrees(48.15), 48.25, 1e-12);
}

TEST_F(LocalTimes, SummerTimeWindowAroundTheSwitchDays) {
    // 2000: the last Sunday of March is the 26th, of October the 29th.
    EXPECT_FALSE(IsSummerTime(25, 3, 2000, astro::ObserverOf(settings)));
    EXPECT_TRUE(IsSummerTime(26, 3, 2000, astro::ObserverOf(settings)));
    EXPECT_TRUE(IsSummerTime(28, 10, 2000, astro::ObserverOf(settings)));
    EXPECT_FALSE(IsSummerTime(29, 10, 2000, astro::ObserverOf(settings)));
    EXPECT_TRUE(IsSummerTime(15, 7, 2000, astro::ObserverOf(settings)));
    EXPECT_FALSE(IsSummerTime(15, 1, 2000, astro::ObserverOf(settings)));
    SummerTimeRange r = SummerTimeWindow(27, 3, 2000, astro::ObserverOf(settings));
    EXPECT_EQ(r.start, 325);
    EXPECT_EQ(r.end, 1028);
    base::SetOption(settings.OptionWord, base::kOptAutoSummerTime, false);
    EXPECT_FALSE(IsSummerTime(15, 7, 2000, astro::ObserverOf(settings)));
    EXPECT_EQ(SummerTimeWindow(15, 7, 2000, astro::ObserverOf(settings)).start, 0);
}

TEST_F(LocalTimes, EventTime) {
    base::SetOption(settings.OptionWord, base::kOptAutoSummerTime, false);
    settings.TimeZoneHours = 0;
    LocalTime t = LocalEventTime(2451545.0, astro::ObserverOf(settings));  // noon of 1.1.2000
    EXPECT_EQ(t.day, 2451545);
    EXPECT_EQ(t.hour, 12);
    EXPECT_EQ(t.minute, 0);
    t = LocalEventTime(2451544.5 + (9 * 60 + 5.9) / 1440.0, astro::ObserverOf(settings));  // 9:05:54, minutes are cut
    EXPECT_EQ(t.day, 2451545);
    EXPECT_EQ(t.hour, 9);
    EXPECT_EQ(t.minute, 5);
    // A zone with a fraction moves the hour by the rounded sum only.
    settings.TimeZoneHours = 5.5;
    EXPECT_EQ(LocalEventTime(2451544.5 + 10.0 / 24 + 1e-6, astro::ObserverOf(settings)).hour, 16);
    EXPECT_EQ(LocalEventTime(2451544.5 + 11.0 / 24 + 1e-6, astro::ObserverOf(settings)).hour, 16);
    // Zone 12 with summer time late in the universal day: two days later at 0 h.
    base::SetOption(settings.OptionWord, base::kOptAutoSummerTime, true);
    settings.TimeZoneHours = 12;
    const double july = 2451741.0;                                   // noon of 15.7.2000
    t = LocalEventTime(july + 0.4999, astro::ObserverOf(settings));  // 23:59 universal time of 15.7.
    EXPECT_EQ(t.day, 2451742);
    EXPECT_EQ(t.hour, 12);
    t = LocalEventTime(july + 0.96, astro::ObserverOf(settings));  // 23:02 universal time of 16.7.: hour 35 + 1 + 12
    EXPECT_EQ(t.day, 2451743);
    EXPECT_EQ(t.hour, 0);
}

// The shortcut that skips instants far from the day never drops one whose local day it is:
// for zones from the date line to the other (and beyond, up to two days) and summer time in
// July, the day has an event time exactly when the full reckoning puts the instant on it.
TEST_F(LocalTimes, EventOnDayAcrossZones) {
    const DayNumber july = 2451741;  // 15.7.2000
    for (double zone : {-47.0, -14.0, -12.0, -5.5, 0.0, 1.0, 9.75, 14.0, 47.0}) {
        for (bool summer : {false, true}) {
            Observer observer;
            observer.TimeZoneHours = zone;
            observer.AutoSummerTime = summer;
            int days = 0;
            for (double instant = july - 8; instant < july + 8; instant += 1.0 / 97) {
                const bool onDay = LocalEventTime(instant, observer).day == july;
                EXPECT_EQ(LocalTimeOnDay(instant, july, observer).has_value(), onDay) << zone << " " << instant;
                days += onDay;
            }
            EXPECT_GE(days, 96) << zone;  // a whole day of instants falls on it
        }
    }
}

}  // namespace
}  // namespace merido::astro
