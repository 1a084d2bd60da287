#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "astro/moon.h"
#include "calendar/day_number.h"
#include "test_support.h"
#include "ui/sky_text.h"

namespace merido::astro {
namespace {

using MoonPositions = testing::DefaultState;
using MoonDeclination = testing::DefaultState;
using MoonApsis = testing::DefaultState;

std::string MoonDeclinationPageText(const base::SettingsState& settings, DayNumber n) {
    return ui::MoonDeclinationPageText(n, settings);
}
std::string MoonApsidesPageText(const base::SettingsState& settings, DayNumber n) { return ui::MoonApsidesPageText(n, settings); }
ui::MoonPositionText MoonPositionLine(const base::SettingsState& settings, DayNumber n, std::int32_t clockSeconds) {
    return ui::MoonPositionLine(n, clockSeconds, settings);
}
using ui::MoonLatitudeText;
using ui::MoonPositionText;

DayNumber Day(int d, int m, int y) { return static_cast<DayNumber>(calendar::DayNumberFromDate(d, m, y, calendar::Reform{})); }

// Meeus, example 47.a: 1992 April 12 at 0h dynamical time.
TEST_F(MoonPositions, WorkedExample) {
    MoonPosition p = MoonEclipticPosition(2448724.5);
    EXPECT_NEAR(p.longitude, 133.162655 + 0.00461, 1e-4);  // geometric longitude plus the nutation allowance
    EXPECT_NEAR(p.latitude, 360 - 3.229126, 1e-4);         // south comes as 360 + b
    EXPECT_NEAR(p.distance, 368409.7, 0.5);
    // The distance series alone, at the example's arguments.
    MoonSums s = MoonPeriodicSums(113.842304, 97.643514, 5.150833, 219.889721, 1.000194);
    EXPECT_NEAR(s.sumR, -16590875, 5);
}

TEST_F(MoonPositions, LineOfTheWorkedExample) {
    // 2:00 summer time on 12.4.1992 is the example's 0h.
    MoonPositionText line = MoonPositionLine(settings, Day(12, 4, 1992), 2 * 3600);
    EXPECT_EQ(line.zodiacCode, "LEO");
    EXPECT_EQ(line.numbers, "133° 10'  -3° 13'    368410");
    // Without summer time the same clock time is an hour later in universal time.
    base::SetOption(settings.OptionWord, base::kOptAutoSummerTime, false);
    EXPECT_NE(MoonPositionLine(settings, Day(12, 4, 1992), 2 * 3600).numbers, line.numbers);
    EXPECT_EQ(MoonPositionLine(settings, Day(12, 4, 1992), 1 * 3600).numbers, line.numbers);
}

TEST_F(MoonPositions, LatitudeText) {
    EXPECT_EQ(MoonLatitudeText(357), "-3°  0'");
    EXPECT_EQ(MoonLatitudeText(360 - 3.229126), "-3° 13'");
    EXPECT_EQ(MoonLatitudeText(3.5), " 3° 30'");
    EXPECT_EQ(MoonLatitudeText(0), " 0°  0'");
}

// Meeus, examples 52.a, 52.b and 52.c.
TEST_F(MoonDeclination, ExtremesOfTheWorkedExamples) {
    DeclinationExtreme north = MoonDeclinationExtreme(Day(22, 12, 1988), 1, calendar::ReformOf(settings));
    EXPECT_NEAR(north.instant, 2447518.3346, 1e-4);
    EXPECT_NEAR(north.declination, 28.1562, 1e-4);
    DeclinationExtreme south = MoonDeclinationExtreme(Day(21, 4, 2049), 2, calendar::ReformOf(settings));
    EXPECT_NEAR(south.instant, 2469553.0834, 1e-4);
    EXPECT_NEAR(south.declination, 22.1384, 1e-4);  // a magnitude: positive in the south too
    // Year -4 (astronomical), 16 March: the series of the instant carries an older T^2
    // coefficient, which 20 centuries back moves it by 11 minutes.
    DeclinationExtreme old =
        MoonDeclinationExtreme(static_cast<DayNumber>(calendar::JulianDateToDayNumber(16, 3, -5)), 1, calendar::ReformOf(settings));
    EXPECT_NEAR(old.instant, 1719672.1412, 0.01);
    EXPECT_NEAR(old.declination, 28.9739, 1e-4);
}

TEST_F(MoonDeclination, PageText) {
    // 22.12.1988 20:01:49 dynamical time, +28°09'22": 21:01 in the zone of +1 hour.
    EXPECT_EQ(MoonDeclinationPageText(settings, Day(22, 12, 1988)), "21.01  28° 9'  Nord");
    EXPECT_EQ(MoonDeclinationPageText(settings, Day(21, 12, 1988)), "");
    EXPECT_EQ(MoonDeclinationPageText(settings, Day(23, 12, 1988)), "");
    // 21.4.2049 14:00 dynamical time, -22°08'18": 16:00 in summer time.
    EXPECT_EQ(MoonDeclinationPageText(settings, Day(21, 4, 2049)), "16.00  22° 8'  Süd");
}

TEST_F(MoonApsis, OfTheWorkedExampleAndOfPublishedTimes) {
    // Meeus, example 50.a: the apogee of 1988 October 7 at 20:30 dynamical time.
    EXPECT_NEAR(MoonApsides(Day(7, 10, 1988), calendar::ReformOf(settings)).apogee, 2447442.3543, 1e-4);
    EXPECT_EQ(MoonApsidesPageText(settings, Day(7, 10, 1988)), "22.30 Mondferne");  // in summer time
    // Published instants of 2022 (universal time); the mean-element series is good to about a
    // quarter of an hour at apogee and half an hour at perigee.
    struct Published {
        double jd;
        bool apogee;
    };
    for (Published p : {Published{2459581.4507, false}, Published{2459609.7942, false}, Published{2459745.4791, false},
                        Published{2459773.8833, false}, Published{2459593.8865, true}, Published{2459759.7667, true},
                        Published{2459814.4160, true}}) {
        MoonApsisInstants a = MoonApsides(static_cast<DayNumber>(p.jd + 0.5), calendar::ReformOf(settings));
        EXPECT_NEAR(p.apogee ? a.apogee : a.perigee, p.jd, p.apogee ? 0.015 : 0.025) << p.jd;
    }
    EXPECT_EQ(MoonApsidesPageText(settings, Day(13, 7, 2022)), "11.09 Mondnähe");  // published: 9:12 universal time
}

// Perigees where the term -0.0014 sin(6D + 2F) matters: the expected instants are the book's
// perigee series (Meeus, table 50.A) evaluated independently in double precision for the cycle
// k of each event. With 6D - 2F in place of 6D + 2F they move by 3 to 4 minutes.
TEST_F(MoonApsis, PerigeesWhereTheSixDPlusTwoFTermMatters) {
    struct Case {
        DayNumber day;
        double perigee;
    };
    for (Case c : {Case{2430182, 2430181.585316},     // 6.7.1941, k = -775
                   Case{2430208, 2430208.402035},     // 1.8.1941, k = -774
                   Case{2448751, 2448750.987130}}) {  // 8.5.1992, k = -101
        EXPECT_NEAR(MoonApsides(c.day, calendar::ReformOf(settings)).perigee, c.perigee, 1e-5) << c.day;
    }
    // The apogee series is not touched: Meeus, example 50.a.
    EXPECT_NEAR(MoonApsides(Day(7, 10, 1988), calendar::ReformOf(settings)).apogee, 2447442.3543, 1e-4);
}

// Each apsis and each extreme shows on exactly one day: consecutive ones of a kind lie 24 to 29
// days apart (a missed one would leave a gap of about 55 days, a doubled one a gap of 1).
void ExpectEveryEventOnce(DayNumber from, DayNumber to, const std::string& name, const std::function<std::string(DayNumber)>& text) {
    std::vector<DayNumber> days;
    for (DayNumber n = from; n < to; ++n) {
        if (text(n).find(name) != std::string::npos) days.push_back(n);
    }
    ASSERT_GT(days.size(), 2u) << name;
    EXPECT_LE(days.front() - from, 29) << name;
    EXPECT_LE(to - days.back(), 29) << name;
    for (std::size_t i = 1; i < days.size(); ++i) {
        EXPECT_GE(days[i] - days[i - 1], 24) << name << " " << days[i];
        EXPECT_LE(days[i] - days[i - 1], 29) << name << " " << days[i];
    }
}

TEST_F(MoonApsis, EveryApsisAndExtremeShowsOnce) {
    // Around the reference dates of the estimates, across the year boundaries and 1999/2000.
    for (auto [name, text] : {std::pair{"Mondferne", &MoonApsidesPageText}, std::pair{"Mondnähe", &MoonApsidesPageText},
                              std::pair{"Nord", &MoonDeclinationPageText}, std::pair{"Süd", &MoonDeclinationPageText}}) {
        const auto textOfDay = [&, text = text](DayNumber n) { return text(settings, n); };
        ExpectEveryEventOnce(Day(1, 1, 1990), Day(1, 1, 2010), name, textOfDay);
        // At the start of the range the estimated cycle of the southern extremes has drifted
        // beside them; they still show.
        ExpectEveryEventOnce(0, 4000, name, textOfDay);
    }
}

}  // namespace
}  // namespace merido::astro
