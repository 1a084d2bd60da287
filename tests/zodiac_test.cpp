/*
 * Checks the sign, week number and biorhythm calculations against fixed tables and against
 * formulas worked out again in the tests. Signs are compared through the text and codes that the
 * ui functions return, so a wrong sign and a wrong label both fail here. Week numbers are first
 * tested on chosen dates, then over the whole day range against a separate Thursday calculation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/zodiac.h"
#include "calendar/day_number.h"
#include "test_support.h"
#include "ui/sky_text.h"

namespace merido::astro {
namespace {

using WeekNumbers = testing::DefaultState;

TEST(Zodiac, SignsBeginOnTheirDatesOnly) {
    struct Case {
        int day, month;
        const char* text;
    };
    // A sign is reported on its first day alone: 21.1. gives Aquarius, while 20.1. and 22.1. give
    // no value, which the test turns into an empty string.
    for (Case c : {Case{21, 1, "Wassermann Aquarius"}, Case{22, 1, ""}, Case{20, 1, ""}, Case{19, 2, "Fische     Pisces"},
                   Case{22, 6, "Krebs      Cancer"}, Case{21, 6, ""}, Case{24, 7, "Löwe       Leo"}, Case{23, 7, ""},
                   Case{23, 12, "Steinbock  Capricornus"}, Case{1, 1, ""}, Case{31, 12, ""}}) {
        const std::optional<ZodiacSign> sign = ZodiacSignOfDate(c.day, c.month);
        EXPECT_EQ(sign ? ui::ZodiacSignName(*sign) : "", std::string(c.text)) << c.day << "." << c.month;
    }
}

TEST(Zodiac, CodesOfTheThirtyDegreeSectors) {
    struct Case {
        double longitude;
        const char* code;
    };
    // A boundary belongs to the sector it opens, so 29.999 is ARI and 30 is TAU. Values outside
    // the circle are clamped, not wrapped: -5 stays ARI and 400 stays PSC.
    for (Case c : {Case{-5, "ARI"}, Case{0, "ARI"}, Case{29.999, "ARI"}, Case{30, "TAU"}, Case{133.17, "LEO"}, Case{179.99, "VIR"},
                   Case{180, "LIB"}, Case{329.99, "AQR"}, Case{330, "PSC"}, Case{360, "PSC"}, Case{400, "PSC"}}) {
        EXPECT_STREQ(ui::ZodiacSignCode(ZodiacSignOfLongitude(c.longitude)), c.code) << c.longitude;
    }
}

TEST_F(WeekNumbers, AtTheTurnOfTheYear) {
    struct Case {
        int day, month, year, week;
    };
    for (Case c : {Case{1, 1, 2010, 53}, Case{31, 12, 2008, 1}, Case{29, 12, 2014, 1}, Case{28, 12, 2014, 52}, Case{4, 1, 2010, 1},
                   Case{31, 12, 2004, 53}, Case{1, 1, 2005, 53}, Case{3, 1, 2005, 1}, Case{1, 1, 2021, 53}, Case{1, 1, 2017, 52},
                   Case{1, 1, 1, 53}}) {
        EXPECT_EQ(WeekNumber(c.day, c.month, c.year, calendar::Reform{}), c.week) << c.day << "." << c.month << "." << c.year;
    }
}

// The week of a day is that of its Thursday, counted in the Thursday's own year.
int IsoWeek(DayNumber n) {
    // This needs weekdays numbered from Monday 1 to Sunday 7. Friday 1.1.2010 goes back one day to
    // 31.12.2009, 364 days after 1 January, so the result is 1 + 364 / 7 = 53.
    DayNumber thursday = n - calendar::WeekdayOf(n) + 4;
    calendar::CalendarDate t = calendar::DateFromDayNumber(thursday, calendar::Reform{});
    return 1 + static_cast<int>((thursday - calendar::DayNumberFromDate(1, 1, t.year, calendar::Reform{})) / 7);
}

TEST_F(WeekNumbers, SweepAgreesWithThursdayRule) {
    // The whole range, Julian and Gregorian; only the first days of the year after the reform
    // differ: the rule for week 53 assumes that the year before had its full length.
    const calendar::CalendarDate reform = calendar::DateFromDayNumber(calendar::Reform{}.FirstGregorianDay, calendar::Reform{});
    for (DayNumber n = 0; n <= calendar::kMaxDayNumber; ++n) {
        calendar::CalendarDate d = calendar::DateFromDayNumber(n, calendar::Reform{});
        if (d.year == reform.year + 1 && d.month == 1 && d.day < 8) continue;
        // ASSERT ends the sweep at the first mismatch instead of reporting every later day.
        ASSERT_EQ(WeekNumber(d.day, d.month, d.year, calendar::Reform{}), IsoWeek(n)) << d.day << "." << d.month << "." << d.year;
    }
}

TEST(Biorhythm, CurvesThroughTheBirthDate) {
    const double pi = 3.141593f;  // as the graph computes it
    for (bool text : {true, false}) {
        const int a = text ? 3 : 15;
        for (int t = -60; t <= 60; ++t) {
            BiorhythmColumns c = BiorhythmPositions(1000 + t, 1000, text);
            EXPECT_EQ(c.amplitude, a);
            int x[3];
            int i = 0;
            for (int period : {23, 28, 33}) {
                // The curve swings by a around column 16 + a, so it covers 16 to 22 as text and 16
                // to 46 otherwise.
                x[i++] = static_cast<int>(std::nearbyint(16 + a + a * std::sin(2 * pi * t / period)));
            }
            EXPECT_EQ(c.x23, x[0]) << t;
            EXPECT_EQ(c.x28, x[1]) << t;
            EXPECT_EQ(c.x33, x[2]) << t;
            // The average is taken from the rounded columns, not the raw sines: with a = 15 and t
            // = 1, columns 35, 34 and 34 give 34.
            EXPECT_EQ(c.average, static_cast<int>(std::nearbyint((x[0] + x[1] + x[2]) / 3.0))) << t;
            EXPECT_GE(c.average, 16);
            EXPECT_LE(c.average, 16 + 2 * a);
        }
    }
    // On the birth date all three stand on the centre line, a day before they are just below it.
    BiorhythmColumns birth = BiorhythmPositions(500, 500, false);
    EXPECT_EQ(birth.x23, 31);
    EXPECT_EQ(birth.x28, 31);
    EXPECT_EQ(birth.x33, 31);
    EXPECT_LT(BiorhythmPositions(499, 500, false).x23, 31);
    EXPECT_GT(BiorhythmPositions(501, 500, false).x23, 31);
}

}  // namespace
}  // namespace merido::astro
