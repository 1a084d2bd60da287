#include <gtest/gtest.h>

#include "astro/clocks.h"
#include "base/settings_state.h"
#include "test_support.h"

namespace merido::astro {
namespace {

using Clocks = testing::DefaultState;
using testing::FixNow;

TEST_F(Clocks, ClockSecondsAndTimeOfDay) {
    EXPECT_EQ(ClockSeconds("12:34:56"), 12 * 3600 + 34 * 60 + 56);
    EXPECT_EQ(ClockSeconds("00:00:00"), 0);
    EXPECT_EQ(ClockSeconds("7"), 7 * 3600);  // the missing fields count 0
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"}, {3661, "01:01:01"}, {86399, "23:59:59"}, {86400, "00:00:00"}, {90061, "01:01:01"}};
    for (const auto& c : cases) EXPECT_EQ(TimeOfDayText(c.seconds), c.text) << c.seconds;
}

// The default place, 11 deg 27' east, is 687 arc minutes of 4 s: 45 min 48 s ahead of universal
// time; Munich's zone is 1 h, 2 h in summer.
TEST_F(Clocks, LocalMeanTime) {
    FixNow(2000, 1, 15);
    EXPECT_EQ(LocalMeanTimeClock("12:00:00", astro::ObserverOf(settings)), "11:45:48");
    FixNow(2000, 7, 15);
    EXPECT_EQ(LocalMeanTimeClock("12:00:00", astro::ObserverOf(settings)), "10:45:48");
    // Exactly one day shows as 24:00:00, a second more as 0:00:01.
    settings.TimeZoneHours = 0;
    base::SetOption(settings.OptionWord, base::kOptAutoSummerTime, false);
    EXPECT_EQ(LocalMeanTimeClock("23:14:12", astro::ObserverOf(settings)), "24:00:00");
    EXPECT_EQ(LocalMeanTimeClock("23:14:13", astro::ObserverOf(settings)), " 0:00:01");
    EXPECT_EQ(LocalMeanTimeClock("00:00:00", astro::ObserverOf(settings)), " 0:45:48");
    // Zone 12 with summer time at 180 deg west: 0:00 local is 11:00 UT of the day before, 23:00
    // local mean time there; more than a day back from the clock.
    base::SetOption(settings.OptionWord, base::kOptAutoSummerTime, true);
    settings.TimeZoneHours = 12;
    settings.ObserverLongitude = 180;
    EXPECT_EQ(LocalMeanTimeClock("00:00:00", astro::ObserverOf(settings)), "23:00:00");
}

// Meeus, examples 12.a and 12.b: the mean sidereal time of Greenwich on 1987 April 10 at 0 h UT
// is 13h 10m 46.37s, at 19:21 UT 8h 34m 57.09s; 11 deg 27' east add 45 min 48 s.
TEST_F(Clocks, SiderealTime) {
    FixNow(1987, 4, 10);
    settings.TimeZoneHours = 0;
    base::SetOption(settings.OptionWord, base::kOptAutoSummerTime, false);
    settings.ObserverLongitude = 0;
    EXPECT_EQ(SiderealClock("00:00:00", astro::ObserverOf(settings)), "13:10:46");
    EXPECT_EQ(SiderealClock("19:21:00", astro::ObserverOf(settings)), " 8:34:57");
    settings.ObserverLongitude = -11.27;
    EXPECT_EQ(SiderealClock("19:21:00", astro::ObserverOf(settings)), " 9:20:45");
    // The clock is local time: with zone 2 the same instant is 21:21.
    settings.TimeZoneHours = 2;
    EXPECT_EQ(SiderealClock("21:21:00", astro::ObserverOf(settings)), " 9:20:45");
}

TEST_F(Clocks, JulianTime) {
    FixNow(2000, 1, 1, 12, 0, 0);
    settings.TimeZoneHours = 0;
    EXPECT_EQ(JulianTimeClock(astro::ObserverOf(settings)), "2451545.00000");
    settings.TimeZoneHours = 1;  // noon in Munich is 11:00 UT
    EXPECT_EQ(JulianTimeClock(astro::ObserverOf(settings)), "2451544.95833");
}

TEST_F(Clocks, YearClock) {
    FixNow(2001, 1, 1, 0, 0, 0);
    EXPECT_EQ(YearClock(astro::ObserverOf(settings)), "   0.000000");
    FixNow(2001, 12, 31, 12, 0, 0);  // 364.5 of 365 days
    EXPECT_EQ(YearClock(astro::ObserverOf(settings)), "  99.863014");
    FixNow(2000, 12, 31, 12, 0, 0);  // 365.5 of 366 days
    EXPECT_EQ(YearClock(astro::ObserverOf(settings)), "  99.863388");
    FixNow(2000, 7, 2, 0, 0, 0);  // 183 of 366 days
    EXPECT_EQ(YearClock(astro::ObserverOf(settings)), "  50.000000");
}

TEST_F(Clocks, JewishAndBinary) {
    EXPECT_EQ(JewishClock("18:00:00"), " 0:0000");
    EXPECT_EQ(JewishClock("17:59:59"), " 23:1080");
    EXPECT_EQ(JewishClock("06:30:00"), " 12:0540");
    EXPECT_EQ(BinaryClock("13:05:09"), "01101:000101:001001");
    EXPECT_EQ(BinaryClock("23:59:59"), "10111:111011:111011");
    EXPECT_EQ(BinaryClock("00:00:00"), "00000:000000:000000");
}

}  // namespace
}  // namespace merido::astro
