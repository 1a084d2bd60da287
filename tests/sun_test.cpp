#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <span>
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
std::string SunPositionLine(const base::SettingsState& settings, DayNumber n, std::int32_t clockSeconds) {
    return ui::SunPositionLine(n, clockSeconds, settings);
}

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

// The perihelia and aphelia of 2020 to 2029 as the almanacs publish them (UT, to the minute).
// The series reads the instant as dynamical time, 69 s later than UT in these years.
TEST(EarthApsides, PublishedInstants) {
    struct Case {
        int day, month, year, hour, minute;
    };
    const Case perihelia[] = {{5, 1, 2020, 7, 48},  {2, 1, 2021, 13, 51}, {4, 1, 2022, 6, 55},  {4, 1, 2023, 16, 17},
                              {3, 1, 2024, 0, 39},  {4, 1, 2025, 13, 28}, {3, 1, 2026, 17, 16}, {3, 1, 2027, 2, 33},
                              {5, 1, 2028, 12, 28}, {2, 1, 2029, 18, 13}};
    const Case aphelia[] = {{4, 7, 2020, 11, 35}, {5, 7, 2021, 22, 27}, {4, 7, 2022, 7, 11},  {6, 7, 2023, 20, 6},
                            {5, 7, 2024, 5, 6},   {3, 7, 2025, 19, 55}, {6, 7, 2026, 17, 31}, {5, 7, 2027, 5, 6},
                            {3, 7, 2028, 22, 18}, {6, 7, 2029, 5, 12}};
    Observer universal;
    universal.TimeZoneHours = 0;
    universal.AutoSummerTime = false;
    for (const bool perihelion : {true, false}) {
        for (const Case& c : perihelion ? std::span<const Case>(perihelia) : std::span<const Case>(aphelia)) {
            const DayNumber day = Gregorian(c.day, c.month, c.year);
            const EarthApsisInstants found = EarthApsides(day, universal);
            const double instant = perihelion ? found.perihelion : found.aphelion;
            EXPECT_EQ(perihelion ? found.aphelion : found.perihelion, 0) << c.year;
            const double published = day - 0.5 + (c.hour * 60 + c.minute + 69 / 60.0) / 1440;
            EXPECT_NEAR((instant - published) * 1440, 0, 10) << c.year << (perihelion ? " perihelion" : " aphelion");
        }
    }
}

// The page in Munich: the local day and the half hour of the published instants, "ca. " before
// them. The aphelion of 2023 (20:06 UT) lies seven hours from the mean orbit's; the one of 2021
// falls after midnight of the summer time; at 21:55 the minute becomes 0 without carrying into
// the hour.
TEST_F(SunApsides, PageShowsTheDayAndHalfHourOfThePublishedInstant) {
    base::SetOption(settings.OptionWord, base::kOptSunApsides, true);
    const std::pair<DayNumber, const char*> cases[] = {
        {Gregorian(6, 7, 2023), "ca. 22.00 Sonnenferne"},
        {Gregorian(6, 7, 2021), "ca.  0.30 Sonnenferne"},
        {Gregorian(3, 1, 2024), "ca.  1.30 Sonnennähe"},
        {Gregorian(3, 7, 2025), "ca. 21.00 Sonnenferne"},
    };
    for (const auto& [day, text] : cases) {
        EXPECT_EQ(SunApsidesPageText(settings, day), text);
        for (const DayNumber n : {day - 3, day - 2, day - 1, day + 1, day + 2, day + 3})
            EXPECT_EQ(SunApsidesPageText(settings, n), "") << n;
    }
    base::SetOption(settings.OptionWord, base::kOptSunApsides, false);
    EXPECT_EQ(SunApsidesPageText(settings, Gregorian(6, 7, 2023)), "");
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
