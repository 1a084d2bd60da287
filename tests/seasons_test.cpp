#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/seasons.h"
#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "sky_test_support.h"
#include "test_support.h"
#include "ui/sky_text.h"

namespace merido::astro {
namespace {

using Seasons = testing::DefaultState;
using testing::Gregorian;
using testing::PublishedEvent;

std::string Name(const Season& s) { return std::string(ui::SeasonName(s.kind)); }
std::string SeasonPageText(const base::SettingsState& settings, DayNumber n) { return ui::SeasonPageText(n, settings); }

// Meeus, example 27.a: the June solstice of 1962 at JDE 2437837.39245.
TEST_F(Seasons, MeeusExample) {
    const Season s = SeasonStart(Gregorian(1, 1, 1962), 6);
    EXPECT_NEAR(s.instant, 2437837.39245, 0.00002);
    EXPECT_EQ(Name(s), "Sommeranfang");
}

// Published instants (UT) of 2000 and 2024; the method gives dynamical time, about a minute
// later (the difference of the time scales was 64 and 69 s).
TEST_F(Seasons, PublishedSeasonsOnTheirDay) {
    settings.TimeZoneHours = 0;
    base::SetOption(settings.OptionWord, base::kOptAutoSummerTime, false);
    base::SetOption(settings.OptionWord, base::kOptSeasons, true);
    const PublishedEvent cases[] = {
        {20, 3, 2000, 7, 35, "Frühlingsanfang"}, {21, 6, 2000, 1, 48, "Sommeranfang"},   {22, 9, 2000, 17, 27, "Herbstanfang"},
        {21, 12, 2000, 13, 37, "Winteranfang"},  {20, 3, 2024, 3, 6, "Frühlingsanfang"}, {20, 6, 2024, 20, 51, "Sommeranfang"},
        {22, 9, 2024, 12, 44, "Herbstanfang"},   {21, 12, 2024, 9, 20, "Winteranfang"},
    };
    for (const PublishedEvent& c : cases) {
        const DayNumber day = Gregorian(c.day, c.month, c.year);
        const Season s = SeasonStart(day, 0);
        EXPECT_EQ(Name(s), c.name);
        const double published = day - 0.5 + (c.hour * 60 + c.minute) / 1440.0;
        EXPECT_NEAR(s.instant - published, 70 / 86400.0, 90 / 86400.0) << c.name << " " << c.year;
        testing::ExpectTextOnItsDayOnly([&](DayNumber n) { return SeasonPageText(settings, n); }, c, 2, 2);
    }
    base::SetOption(settings.OptionWord, base::kOptSeasons, false);
    EXPECT_EQ(SeasonPageText(settings, Gregorian(20, 3, 2000)), "");
}

// Only March, June, September and December have a season; a selector picks the month.
TEST_F(Seasons, MonthsWithoutASeason) {
    for (int month : {1, 2, 4, 5, 7, 8, 10, 11}) {
        const Season s = SeasonStart(Gregorian(10, month, 2000), 0);
        EXPECT_EQ(Name(s), "") << month;
        EXPECT_EQ(s.instant, 0) << month;
        EXPECT_EQ(Name(SeasonStart(Gregorian(10, month, 2000), 9)), "Herbstanfang");
    }
    EXPECT_NEAR(SeasonStart(Gregorian(10, 1, 2000), 3).instant, SeasonStart(Gregorian(20, 3, 2000), 0).instant, 1e-9);
}

// The polynomials of the years from 1000 take over after 1.1.1000 Julian (5.1.1000 Gregorian);
// at the switch both give the same equinox within a minute.
TEST_F(Seasons, SwitchOfThePolynomials) {
    const double before = SeasonStart(Gregorian(4, 1, 1000), 3).instant;
    const double after = SeasonStart(Gregorian(6, 1, 1000), 3).instant;
    EXPECT_NE(before, after);
    EXPECT_NEAR(before, after, 1 / 1440.0);
    // The year before 1 is the astronomical year 0: the mean instant is the polynomial's c0.
    EXPECT_NEAR(SeasonStart(Gregorian(1, 3, -1), 0).instant, 1721139.29189, 0.025);
}

// Every season of 1900 ... 2100 shows on exactly one day, in the order of the year, on the
// local day of its instant (Munich time with summer time).
TEST_F(Seasons, EverySeasonShowsOnce) {
    base::SetOption(settings.OptionWord, base::kOptSeasons, true);
    const char* const names[] = {"Frühlingsanfang", "Sommeranfang", "Herbstanfang", "Winteranfang"};
    int count = 0;
    DayNumber last = 0;
    for (DayNumber n = Gregorian(1, 1, 1900); n <= Gregorian(31, 12, 2100); ++n) {
        const std::string text = SeasonPageText(settings, n);
        if (text.empty()) continue;
        ASSERT_EQ(text.substr(6), names[count % 4]) << n;
        if (last != 0) {
            EXPECT_NEAR(n - last, 91.3, 3.5) << n;
        }
        last = n;
        ++count;
    }
    EXPECT_EQ(count, 201 * 4);
}

}  // namespace
}  // namespace merido::astro
