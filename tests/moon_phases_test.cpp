#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/moon_phases.h"
#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "sky_test_support.h"
#include "test_support.h"
#include "ui/sky_text.h"

namespace merido::astro {
namespace {

using testing::DefaultState;
using testing::Gregorian;
using testing::PublishedEvent;

// The phase as the page asks for it: the eclipse test with the option, the reform of the settings.
LunarPhase PhaseForDay(const base::SettingsState& settings, DayNumber n, bool newMoonSwitch) {
    return LunarPhaseForDay(n, newMoonSwitch, base::OptionOn(settings.OptionWord, base::kOptEclipses), calendar::ReformOf(settings));
}
std::string Name(const LunarPhase& p) { return std::string(ui::PhaseName(p.kind)); }
std::string MoonPhasePageText(const base::SettingsState& settings, DayNumber n) { return ui::MoonPhasePageText(n, settings); }

// Universal time: zone 0 without summer time.
class UniversalTime : public DefaultState {
protected:
    void SetUp() override {
        DefaultState::SetUp();
        settings.TimeZoneHours = 0;
        base::SetOption(settings.OptionWord, base::kOptAutoSummerTime, false);
        base::SetOption(settings.OptionWord, base::kOptEclipses, false);
        base::SetOption(settings.OptionWord, base::kOptMoonPhases, true);
    }
};

// Meeus, examples 49.a and 49.b: the new moon of 1977 February (k = -283, JDE 2443192.65118)
// and the first last quarter of 2044 (k = 544.75, JDE 2467636.49186), chosen on their days.
TEST_F(UniversalTime, MeeusExamples) {
    const LunarPhase newMoon = PhaseForDay(settings, Gregorian(18, 2, 1977), false);
    EXPECT_EQ(newMoon.k, -283);
    EXPECT_EQ(Name(newMoon), "Neumond");
    EXPECT_NEAR(newMoon.instant, 2443192.65118, 0.0001);
    EXPECT_NEAR(PhaseForDay(settings, Gregorian(18, 2, 1977), true).instant, 2443192.65118, 0.0001);
    const LunarPhase lastQuarter = PhaseForDay(settings, Gregorian(21, 1, 2044), false);
    EXPECT_EQ(lastQuarter.k, 544.75);
    EXPECT_EQ(Name(lastQuarter), "Letztes Viertel");
    EXPECT_NEAR(lastQuarter.instant, 2467636.49186, 0.0001);
}

// The phases around the new moon of 6.1.2000 (published, UT): each on its day only, to the
// minute of the published time (the method's dynamical time is a minute later).
TEST_F(UniversalTime, PublishedPhasesOnTheirDay) {
    const PublishedEvent cases[] = {
        {29, 12, 1999, 14, 4, "Letztes Viertel"}, {6, 1, 2000, 18, 14, "Neumond"},         {14, 1, 2000, 13, 34, "Erstes Viertel"},
        {21, 1, 2000, 4, 40, "Vollmond"},         {28, 1, 2000, 7, 57, "Letztes Viertel"}, {8, 4, 2024, 18, 21, "Neumond"},
        {18, 9, 2024, 2, 34, "Vollmond"},
    };
    for (const PublishedEvent& c : cases)
        testing::ExpectTextOnItsDayOnly([&](DayNumber n) { return MoonPhasePageText(settings, n); }, c, 3, 2);
}

// Every phase of 1900 ... 2100 shows once, on one day, in the order of the lunation.
TEST_F(UniversalTime, EveryPhaseShowsOnce) {
    const char* const names[] = {"Neumond", "Erstes Viertel", "Vollmond", "Letztes Viertel"};
    int index = -1;
    DayNumber last = 0;
    int count = 0;
    for (DayNumber n = Gregorian(1, 1, 1900); n <= Gregorian(31, 12, 2100); ++n) {
        const std::string text = MoonPhasePageText(settings, n);
        if (text.empty()) continue;
        const std::string name = text.substr(6);
        if (index < 0) {
            while (names[++index] != name) {
            }
        } else {
            index = (index + 1) % 4;
            ASSERT_EQ(name, names[index]) << n;
            ASSERT_NEAR(n - last, 7.38, 1.8) << n;
        }
        last = n;
        ++count;
    }
    // 201 years of 12.3685 lunations.
    EXPECT_NEAR(count, 201 * 365.2425 / 29.530589 * 4, 4);
}

// 5 to 8 January 2000 give the new moon of 6.1.2000 (k = 0), with the switch or without.
TEST_F(UniversalTime, DaysAroundTheEpochNewMoon) {
    for (DayNumber n = 2451549; n <= 2451552; ++n) {
        for (bool newMoonSwitch : {false, true}) {
            const LunarPhase p = PhaseForDay(settings, n, newMoonSwitch);
            EXPECT_EQ(p.k, 0) << n;
            EXPECT_EQ(Name(p), "Neumond") << n;
        }
    }
    // With the switch, days before and after give the new moons before and after the estimate.
    EXPECT_EQ(PhaseForDay(settings, 2451548, true).k, 0);
    EXPECT_EQ(PhaseForDay(settings, 2451553, true).k, 1);
    EXPECT_EQ(PhaseForDay(settings, Gregorian(18, 2, 1977) + 10, true).k, -283);
}

// Meeus, example 54.a: the partial solar eclipse of 1993 May 21, greatest at JDE 2449129.0978.
TEST_F(UniversalTime, MeeusEclipseExample) {
    base::SetOption(settings.OptionWord, base::kOptEclipses, true);
    const LunarPhase p = PhaseForDay(settings, Gregorian(21, 5, 1993), false);
    EXPECT_EQ(Name(p), "Sonnenfinster. p");
    EXPECT_NEAR(p.instant, 2449129.0978, 0.0001);
    // The test alone, on the phase without the option.
    base::SetOption(settings.OptionWord, base::kOptEclipses, false);
    LunarPhase phase = PhaseForDay(settings, Gregorian(21, 5, 1993), false);
    EXPECT_EQ(Name(phase), "Neumond");
    EclipseCheck(phase);
    EXPECT_EQ(Name(phase), "Sonnenfinster. p");
    EXPECT_NEAR(phase.instant, 2449129.0978, 0.0001);
}

// Published eclipses (greatest eclipse, dynamical time): kind and instant.
TEST_F(UniversalTime, PublishedEclipses) {
    base::SetOption(settings.OptionWord, base::kOptEclipses, true);
    const PublishedEvent cases[] = {
        {11, 8, 1999, 11, 3, "Sonnenfinster. t"},  {21, 8, 2017, 18, 26, "Sonnenfinster. t"},
        {20, 5, 2012, 23, 53, "Sonnenfinster. r"}, {4, 1, 2011, 8, 51, "Sonnenfinster. p"},
        {8, 4, 2024, 18, 18, "Sonnenfinster. t"},  {21, 1, 2000, 4, 44, "Mondfinsternis t"},
        {16, 8, 2008, 21, 10, "Mondfinsternis p"}, {27, 7, 2018, 20, 22, "Mondfinsternis t"},
    };
    for (const PublishedEvent& c : cases) {
        const DayNumber day = Gregorian(c.day, c.month, c.year);
        const LunarPhase p = PhaseForDay(settings, day, false);
        EXPECT_EQ(Name(p), c.name) << c.year;
        EXPECT_NEAR(p.instant, day - 0.5 + (c.hour * 60 + c.minute) / 1440.0, 5 / 1440.0) << c.year;
    }
    // A penumbral eclipse only (1973 June 15, Meeus example 54.b) is no eclipse here.
    EXPECT_EQ(Name(PhaseForDay(settings, Gregorian(15, 6, 1973), false)), "Vollmond");
}

// With "Mondphasen" off and "Finsternisse" on, the page of 2000 shows its six eclipses and
// nothing else; quarters never become eclipses.
TEST_F(UniversalTime, EclipsesAloneOnThePage) {
    base::SetOption(settings.OptionWord, base::kOptMoonPhases, false);
    base::SetOption(settings.OptionWord, base::kOptEclipses, true);
    struct Shown {
        DayNumber day;
        const char* name;
    };
    const Shown expected[] = {
        {Gregorian(21, 1, 2000), "Mondfinsternis t"}, {Gregorian(5, 2, 2000), "Sonnenfinster. p"},
        {Gregorian(1, 7, 2000), "Sonnenfinster. p"},  {Gregorian(16, 7, 2000), "Mondfinsternis t"},
        {Gregorian(31, 7, 2000), "Sonnenfinster. p"}, {Gregorian(25, 12, 2000), "Sonnenfinster. p"},
    };
    std::size_t next = 0;
    for (DayNumber n = Gregorian(1, 1, 2000); n <= Gregorian(31, 12, 2000); ++n) {
        const LunarPhase p = PhaseForDay(settings, n, false);
        const double fraction = p.k - std::floor(p.k);
        if (fraction == 0.25 || fraction == 0.75) {
            EXPECT_TRUE(Name(p) == "Erstes Viertel" || Name(p) == "Letztes Viertel") << n;
        }
        const std::string text = MoonPhasePageText(settings, n);
        if (text.empty()) continue;
        ASSERT_LT(next, std::size(expected)) << n;
        EXPECT_EQ(n, expected[next].day);
        EXPECT_EQ(text.substr(6), expected[next].name);
        ++next;
    }
    EXPECT_EQ(next, std::size(expected));
    base::SetOption(settings.OptionWord, base::kOptEclipses, false);
    EXPECT_EQ(MoonPhasePageText(settings, Gregorian(21, 1, 2000)), "");
}

// The eclipse's instant decides the day: the new moon of 2027 Feb 6 at 15:56 UT is 23:56 in
// Peking time, the greatest eclipse (16:00 UT) falls on the next day there.
TEST_F(UniversalTime, EclipseInstantDecidesTheDay) {
    settings.TimeZoneHours = 8;
    const DayNumber day = Gregorian(6, 2, 2027);
    EXPECT_EQ(MoonPhasePageText(settings, day).substr(0, 3), "23.");
    EXPECT_EQ(MoonPhasePageText(settings, day + 1), "");
    base::SetOption(settings.OptionWord, base::kOptEclipses, true);
    EXPECT_EQ(MoonPhasePageText(settings, day), "");
    EXPECT_EQ(MoonPhasePageText(settings, day + 1).substr(0, 3), " 0.");
    EXPECT_EQ(MoonPhasePageText(settings, day + 1).substr(6), "Sonnenfinster. r");
}

// The moon's mean anomaly of the phases agrees with that of the lunar theory (Meeus (47.4)) at
// the mean phase over the whole range; its T^2 term decides this far from 2000 (T = -67
// centuries at the start of the range).
TEST(LunarPhaseForDay, MeanAnomalyAgreesWithTheLunarTheory) {
    const base::SettingsState settings;
    for (DayNumber n : {0, 500000, 1721426, 2451545, 2914694}) {
        const LunarPhase p = PhaseForDay(settings, n, true);
        const double tk = p.t;
        const double meanPhase = 2451550.09765 + 29.530588853 * p.k + 0.0001337 * tk * tk - 0.00000015 * tk * tk * tk +
                                 0.00000000073 * tk * tk * tk * tk;
        const double t = (meanPhase - 2451545) / 36525;
        const double theory = 134.9633964 + 477198.8675055 * t + 0.0087414 * t * t + t * t * t / 69699 - t * t * t * t / 14712000;
        double difference = Normalize360(p.mPrime - theory);
        if (difference > 180) difference -= 360;
        EXPECT_LT(std::fabs(difference), 3) << n << " " << difference;
    }
}

}  // namespace
}  // namespace merido::astro
