#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/rise_set.h"
#include "base/number_text.h"
#include "calendar/day_number.h"
#include "test_support.h"
#include "ui/sky_text.h"

namespace merido::astro {
namespace {

using RiseSet = testing::DefaultState;

DayNumber Day(int d, int m, int y) { return static_cast<DayNumber>(calendar::DayNumberFromDate(d, m, y, calendar::Reform{})); }

using ui::RiseSetText;

// The panel's texts of a date: the ui's words for the times found.
RiseSetText TextsOn(const base::SettingsState& settings, RiseSetKind kind, int d, int m, int y) {
    return ui::RiseSetTexts(kind, Day(d, m, y), d, m, y, settings);
}

// "h.mm" as minutes of the day.
int Minutes(const std::string& text) {
    double v = base::Val(text);
    int hours = static_cast<int>(v);
    return 60 * hours + static_cast<int>(std::lround((v - hours) * 100));
}

TEST_F(RiseSet, QuadraticInterpolation) {
    // x^2 - 1/4: two zeros, the minimum between them.
    QuadraticResult q = QuadraticInterpolation(0.75, -0.25, 0.75);
    EXPECT_EQ(q.zeros, 2);
    EXPECT_DOUBLE_EQ(q.zero1, -0.5);
    EXPECT_DOUBLE_EQ(q.zero2, 0.5);
    EXPECT_DOUBLE_EQ(q.xe, 0);
    EXPECT_DOUBLE_EQ(q.ye, -0.25);
    // (x - 1/2)(x + 2): the zero outside [-1, 1] is replaced by the one inside.
    q = QuadraticInterpolation(-1.5, -1, 1.5);
    EXPECT_EQ(q.zeros, 1);
    EXPECT_DOUBLE_EQ(q.zero1, 0.5);
    // x^2 + 1 has no zero.
    EXPECT_EQ(QuadraticInterpolation(2, 1, 2).zeros, 0);
    // Three values on a straight line: its one zero, no division by zero.
    q = QuadraticInterpolation(-0.5, 0.5, 1.5);
    EXPECT_EQ(q.zeros, 1);
    EXPECT_DOUBLE_EQ(q.zero1, -0.5);
    EXPECT_TRUE(std::isfinite(q.xe) && std::isfinite(q.ye));
    EXPECT_EQ(QuadraticInterpolation(1, 2, 3).zeros, 0);        // its zero at -2 lies outside
    EXPECT_EQ(QuadraticInterpolation(0.3, 0.3, 0.3).zeros, 0);  // level
    EXPECT_EQ(QuadraticInterpolation(0, 0, 0).zeros, 0);
}

// Meeus, examples 12.a and 12.b; 25.a and 47.a (apparent places) for the short series.
TEST_F(RiseSet, SiderealTimeAndLowPrecisionPlaces) {
    const double mjd = 46895;  // 1987 April 10, 0h universal time
    EXPECT_NEAR(LocalMeanSiderealTime(mjd, 0), 13 + 10 / 60.0 + 46.3668 / 3600, 1e-5);
    EXPECT_NEAR(LocalMeanSiderealTime(mjd + (19 + 21 / 60.0) / 24, 0), 8 + 34 / 60.0 + 57.0896 / 3600, 1e-5);
    EXPECT_NEAR(LocalMeanSiderealTime(mjd, -11.45), 13 + 10 / 60.0 + 46.3668 / 3600 + 11.45 / 15, 1e-5);  // east
    EXPECT_NEAR(LocalMeanSiderealTime(mjd, 90), 13 + 10 / 60.0 + 46.3668 / 3600 - 6, 1e-5);               // 90° west

    EquatorialPosition sun = LowPrecisionSun((2448908.5 - 2451545) / 36525);  // 1992 October 13
    EXPECT_NEAR(sun.rightAscension, 13 + 13 / 60.0 + 31.4 / 3600, 0.001);
    EXPECT_NEAR(sun.declination, -(7 + 47 / 60.0 + 6 / 3600.0), 0.01);
    EquatorialPosition moon = LowPrecisionMoon((2448724.5 - 2451545) / 36525);  // 1992 April 12
    EXPECT_NEAR(moon.rightAscension, 134.688470 / 15, 0.002);
    EXPECT_NEAR(moon.declination, 13.768368, 0.02);
}

// The altitude as the search takes it, from direction cosines and each hour turned on from the
// hour before, stays that of the declination and right ascension in degrees and hours to the
// last bits: across the change of the universal day within the local day, the arguments going
// round, and far from J2000 where the arguments are large. (Near 12 h of right ascension the
// half-angle form of the right ascension magnifies the last bits by the inverse of the distance
// from 12 h, for the angles as much as for the hourly turns.)
TEST_F(RiseSet, HourlyAltitudesAreThoseOfTheAngles) {
    const double sinPhi = std::sin(0.84), cosPhi = std::cos(0.84);
    for (double firstDay : {-2000000.0, -600000.0, 51544.0, 60676.0, 400000.0}) {
        for (double zone : {0.0, 1.0, -9.75, 12.0}) {
            const double longitude = zone * -15 + 3.7;
            for (int day = 0; day < 30; ++day) {
                const double mjd0 = firstDay + day - zone / 24;
                for (Body body : {Body::kMoon, Body::kSun}) {
                    for (int hour = 0; hour <= 24; ++hour) {
                        const double mjd = mjd0 + hour / 24.0;
                        const double t = (mjd - 51544.5) / 36525;
                        const EquatorialPosition p = body == Body::kSun ? LowPrecisionSun(t) : LowPrecisionMoon(t);
                        const double hourAngle = 15 * (LocalMeanSiderealTime(mjd, longitude) - p.rightAscension);
                        const double angles = sinPhi * SinDeg(p.declination) + cosPhi * CosDeg(p.declination) * CosDeg(hourAngle);
                        const double hourly = HourlySineAltitude(body, mjd0, hour, longitude, cosPhi, sinPhi);
                        const double fromNoon = std::fabs(p.rightAscension - 12) * 15 * kRadiansPerDegree;
                        EXPECT_NEAR(hourly, angles, 1e-13 + 1e-14 / fromNoon) << static_cast<int>(body) << " " << mjd0 << " " << hour;
                    }
                }
            }
        }
    }
    // An hour outside the day is the same instant of the next or the day before.
    for (Body body : {Body::kMoon, Body::kSun}) {
        EXPECT_NEAR(HourlySineAltitude(body, 51544, 30, 0, cosPhi, sinPhi), HourlySineAltitude(body, 51545, 6, 0, cosPhi, sinPhi),
                    1e-9);
        EXPECT_NEAR(HourlySineAltitude(body, 51544, -1, 0, cosPhi, sinPhi), HourlySineAltitude(body, 51543, 23, 0, cosPhi, sinPhi),
                    1e-9);
    }
}

TEST_F(RiseSet, DisplayValue) {
    auto shown = [](double t) { return base::FormatPicture("##.##", ui::RiseSetDisplayValue(t)); };
    EXPECT_EQ(shown(6.9917), " 7.00");  // minute 59.5 carries into the hour
    EXPECT_EQ(shown(6.99), " 6.59");    // minute 59.4 stays
    EXPECT_EQ(shown(6.5), " 6.30");
    EXPECT_EQ(shown(23.999), "24.00");
    EXPECT_DOUBLE_EQ(ui::RiseSetDisplayValue(0), 0);
    // Just above 59.5 minutes, below the single-precision 0.595: still carried, never ".60".
    EXPECT_EQ(shown(6 + 0.59500001 * 100 / 60), " 7.00");
    // Everywhere else the shown minute is the rounded minute.
    for (double t = 0.003; t < 24; t += 0.01234) {
        int hour = static_cast<int>(t);
        long minute = std::lround((t - hour) * 60);
        if (minute == 60) {
            ++hour;
            minute = 0;
        }
        EXPECT_EQ(shown(t), base::FormatPicture("##", hour) + "." + base::ZeroPaddedText(minute, 2)) << t;
    }
}

// Published times for Munich (48°08' N, 11°35' E), local clock time, to the minute.
TEST_F(RiseSet, SunriseAndSunsetOfPublishedTables) {
    settings.ObserverLatitude = 48.08;
    settings.ObserverLongitude = -11.35;
    struct Case {
        int day, month, year;
        const char* rise;
        const char* set;
    };
    for (Case c : {Case{1, 6, 2020, "5.18", "21.06"}, Case{25, 9, 2024, "7.05", "19.05"}, Case{1, 12, 2024, "7.43", "16.21"},
                   Case{21, 12, 2024, "8.01", "16.22"}, Case{31, 12, 2024, "8.04", "16.29"}}) {
        RiseSetText t = TextsOn(settings, RiseSetKind::kSun, c.day, c.month, c.year);
        EXPECT_NEAR(Minutes(t.rise), Minutes(c.rise), 1) << c.day << "." << c.month << "." << c.year << " " << t.rise;
        EXPECT_NEAR(Minutes(t.set), Minutes(c.set), 1) << c.day << "." << c.month << "." << c.year << " " << t.set;
    }
}

TEST_F(RiseSet, TextsOfTheDefaultPlace) {
    // 11.45° east, 48.25° north; zone +1. Civil twilight begins before sunrise and ends after
    // sunset, by about 40 minutes in winter.
    RiseSetText sun = TextsOn(settings, RiseSetKind::kSun, 1, 1, 2025);
    RiseSetText dusk = TextsOn(settings, RiseSetKind::kTwilight, 1, 1, 2025);
    EXPECT_EQ(sun.rise.size(), 6u);  // "##.##" and a blank
    EXPECT_EQ(sun.rise.back(), ' ');
    EXPECT_EQ(sun.set.size(), 5u);
    EXPECT_NEAR(Minutes(sun.rise) - Minutes(dusk.rise), 38, 4);
    EXPECT_NEAR(Minutes(dusk.set) - Minutes(sun.set), 38, 4);
}

TEST_F(RiseSet, MidnightSunAndPolarNight) {
    settings.ObserverLatitude = 70;
    settings.ObserverLongitude = -20;
    RiseSetText sun = TextsOn(settings, RiseSetKind::kSun, 21, 6, 2024);
    EXPECT_EQ(sun.rise + sun.set, "im. sichtbar");
    RiseSetText dusk = TextsOn(settings, RiseSetKind::kTwilight, 21, 6, 2024);
    EXPECT_EQ(dusk.rise, " immer");
    EXPECT_EQ(dusk.set, " hell");
    sun = TextsOn(settings, RiseSetKind::kSun, 21, 12, 2024);
    EXPECT_EQ(sun.rise + sun.set, "nie sichtbar");
    // At 70° the winter sun still comes within 6° of the horizon at noon; at 80° it does not.
    dusk = TextsOn(settings, RiseSetKind::kTwilight, 21, 12, 2024);
    EXPECT_LT(Minutes(dusk.rise), 12 * 60);
    EXPECT_GT(Minutes(dusk.set), 12 * 60);
    settings.ObserverLatitude = 80;
    dusk = TextsOn(settings, RiseSetKind::kTwilight, 21, 12, 2024);
    EXPECT_EQ(dusk.rise + dusk.set, "immer dunkel");
}

TEST_F(RiseSet, MoonriseWithoutMoonset) {
    // The moon rises and sets about 50 minutes later every day, so once a month the moonset
    // moves past midnight and one day has none: the day before sets late in the evening, the
    // day after early in the morning.
    int found = 0;
    for (int d = 2; d <= 30; ++d) {
        RiseSetText t = TextsOn(settings, RiseSetKind::kMoon, d, 1, 2025);
        if (t.set != "--.--") continue;
        ++found;
        EXPECT_EQ(t.rise.size(), 6u) << d;
        EXPECT_NE(t.rise, "--.-- ") << d;
        EXPECT_GT(Minutes(TextsOn(settings, RiseSetKind::kMoon, d - 1, 1, 2025).set), 22 * 60) << d;
        EXPECT_LT(Minutes(TextsOn(settings, RiseSetKind::kMoon, d + 1, 1, 2025).set), 2 * 60) << d;
    }
    EXPECT_EQ(found, 1);
}

TEST_F(RiseSet, SummerTimeMovesAllThreeColumns) {
    for (RiseSetKind kind : {RiseSetKind::kMoon, RiseSetKind::kSun, RiseSetKind::kTwilight}) {
        base::SetOption(settings.OptionWord, base::kOptAutoSummerTime, true);
        RiseSetText summer = TextsOn(settings, kind, 15, 7, 2025);
        base::SetOption(settings.OptionWord, base::kOptAutoSummerTime, false);
        RiseSetText winter = TextsOn(settings, kind, 15, 7, 2025);
        // The hourly grid moves with the clock, so the interpolated minute may differ by one.
        EXPECT_NEAR(Minutes(summer.rise) - Minutes(winter.rise), 60, 1) << static_cast<int>(kind);
        EXPECT_NEAR(Minutes(summer.set) - Minutes(winter.set), 60, 1) << static_cast<int>(kind);
    }
}

}  // namespace
}  // namespace merido::astro
