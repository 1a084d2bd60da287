#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "astro/sun.h"
#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "data/earth_vsop87.h"
#include "sky_test_support.h"
#include "test_support.h"
#include "ui/sky_text.h"

namespace merido::astro {
namespace {

using SunPositions = testing::DefaultState;
using SunApsides = testing::DefaultState;
using testing::Gregorian;

std::string SunApsidesPageText(const base::SettingsState& settings, DayNumber n) { return ui::SunApsidesPageText(n, settings); }
std::string SunPositionLine(const base::SettingsState& settings, DayNumber n, std::int32_t clockSeconds) { return ui::SunPositionLine(n, clockSeconds, settings); }

TEST(SunSeries, TermCountsAsPublished) {
    const std::size_t longitude[] = {64, 34, 20, 7, 3, 1};
    const std::size_t latitude[] = {5, 2};
    const std::size_t radius[] = {40, 10, 6, 2, 1};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(data::kEarthLongitudeSeries[i].size(), longitude[i]) << "L" << i;
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(data::kEarthLatitudeSeries[i].size(), latitude[i]) << "B" << i;
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(data::kEarthRadiusSeries[i].size(), radius[i]) << "R" << i;
}

// Meeus, example 25.b: 1992 October 13.0 TD from the abridged series: L = -43.63484796 rad,
// B = -0.00000312 rad, R = 0.99760775 AU; the sun's geometric longitude is L + 180 degrees.
TEST_F(SunPositions, MeeusExample) {
    const SunPosition p = SunEclipticPosition(2448908.5);
    EXPECT_NEAR(p.longitude, -43.63484796 / 0.0174532925199433 + 180, 1e-6);  // not reduced
    EXPECT_NEAR(p.latitude * 3600, 0.00000312 / 0.0174532925199433 * 3600, 0.01);
    EXPECT_NEAR(p.distance / 1.495979e8, 0.99760775, 1e-7);
}

// The line for the instant of the example: day 2448909 at 0:00 with zone 0. 199.907372 degrees
// are 199 deg 54' 26.54"; the latitude +0.64".
TEST_F(SunPositions, PageLine) {
    settings.TimeZoneHours = 0;
    base::SetOption(settings.OptionWord, base::kOptAutoSummerTime, false);
    const std::string line = SunPositionLine(settings, 2448909, 0);
    EXPECT_EQ(line.substr(0, line.find("    ")), "199° 54' 27∙");
    const std::size_t latitudeAt = line.find("    ") + 4;
    EXPECT_EQ(line.substr(latitudeAt, line.find("    ", latitudeAt) - latitudeAt), " 0.64∙");
    EXPECT_NEAR(std::stod(line.substr(line.rfind("    ") + 4)), 0.99760775 * 1.495979e8, 20);
    EXPECT_EQ(line.size() - line.rfind("    ") - 4, 9u);  // nine places
    // One hour of summer time moves the instant back by an hour.
    base::SetOption(settings.OptionWord, base::kOptAutoSummerTime, true);
    const DayNumber july = Gregorian(15, 7, 2000);
    settings.TimeZoneHours = 1;
    const std::string summer = SunPositionLine(settings, july, 12 * 3600);
    base::SetOption(settings.OptionWord, base::kOptAutoSummerTime, false);
    EXPECT_EQ(summer, SunPositionLine(settings, july, 11 * 3600));
}

// A row of distances minutes apart, each term turned on from the instant before, are those of
// the distance worked out at each instant to the last bits, in any era.
TEST(SunSeries, DistancesInARow) {
    for (double first : {1000000.3, 2290000.7, 2451547.2, 2900000.5}) {
        std::array<double, 33> instants{};
        for (std::size_t i = 0; i < instants.size(); ++i) instants[i] = first + static_cast<double>(i) * 0.0104;
        std::array<double, 33> distances{};
        SunDistances(instants, distances);
        for (std::size_t i = 0; i < instants.size(); ++i)
            EXPECT_NEAR(distances[i], SunDistance(instants[i]), 1e-14 * distances[i]) << first << " " << i;
    }
}

// Published (UT): perihelion 2000 Jan 3 05h, aphelion 2000 Jul 4 00h, perihelion 2024 Jan 3
// 00:39, aphelion 2024 Jul 5 05:06. Shown in Munich time, to the half hour, on one day only;
// the mean orbit with the distance search comes within an hour of them.
TEST_F(SunApsides, ShowOnTheirDayToTheHalfHour) {
    base::SetOption(settings.OptionWord, base::kOptSunApsides, true);
    struct Case {
        int day, month, year;
        int localHour, localMinute;  // the published instant in Munich time
        const char* name;
    };
    const Case cases[] = {
        {3, 1, 2000, 6, 0, "Sonnennähe"},
        {4, 7, 2000, 2, 0, "Sonnenferne"},
        {3, 1, 2024, 1, 39, "Sonnennähe"},
        {5, 7, 2024, 7, 6, "Sonnenferne"},
    };
    for (const Case& c : cases) {
        const DayNumber day = Gregorian(c.day, c.month, c.year);
        for (DayNumber n = day - 3; n <= day + 3; ++n) {
            const std::string text = SunApsidesPageText(settings, n);
            if (n != day) {
                EXPECT_EQ(text, "") << n;
                continue;
            }
            ASSERT_EQ(text.substr(0, 4), "ca. ") << c.year;
            EXPECT_EQ(text.substr(10), c.name);
            const int hour = std::stoi(text.substr(4, 2));
            const std::string minute = text.substr(7, 2);
            EXPECT_TRUE(minute == "00" || minute == "30") << text;
            EXPECT_EQ(text[9], ' ');
            EXPECT_NEAR(hour * 60 + std::stoi(minute), c.localHour * 60 + c.localMinute, 75) << text;
        }
    }
    base::SetOption(settings.OptionWord, base::kOptSunApsides, false);
    EXPECT_EQ(SunApsidesPageText(settings, Gregorian(3, 1, 2000)), "");
}

// Every perihelion and every aphelion shows, on one day each, about one anomalistic year after
// the one before: in the Julian centuries (perihelia in November and December), around the reform
// and near the ends of the range.
TEST_F(SunApsides, EveryApsisShowsOnce) {
    base::SetOption(settings.OptionWord, base::kOptSunApsides, true);
    for (DayNumber start : {0, 1000000, 2000000, 2290000, 2451000, 2900000}) {
        DayNumber lastPerihelion = 0, lastAphelion = 0;
        int perihelia = 0, aphelia = 0;
        for (DayNumber n = start; n < start + 3653; ++n) {
            const std::string text = SunApsidesPageText(settings, n);
            if (text.empty()) continue;
            DayNumber& last = text.ends_with("Sonnennähe") ? lastPerihelion : lastAphelion;
            ++(text.ends_with("Sonnennähe") ? perihelia : aphelia);
            // The moon moves each apsis by up to a day and a half from the mean orbit's.
            if (last != 0) {
                EXPECT_NEAR(n - last, 365.26, 4) << start << " " << n;
            }
            last = n;
        }
        EXPECT_EQ(perihelia, 10) << start;
        EXPECT_EQ(aphelia, 10) << start;
    }
}

}  // namespace
}  // namespace merido::astro
