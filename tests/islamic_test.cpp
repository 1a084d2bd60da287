#include <gtest/gtest.h>

#include <cstdlib>

#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "calendar/islamic.h"
#include "test_support.h"

namespace merido::calendar {
namespace {

using IslamicCalendar = testing::DefaultState;
using DateEntry = testing::DefaultState;

// Independent arithmetic of the tabular calendar (years from 1): 354 days a year plus the leap
// days before year y, floor((c + 11 y) / 30), with c = 3 for the leap year 16 and c = 4 for 15;
// months alternate 30 and 29 days.
std::int64_t ReferenceIslamic(std::int64_t d, std::int64_t m, std::int64_t y, std::int64_t epoch, int c) {
    return epoch + 354 * (y - 1) + (c + 11 * y) / 30 + 29 * (m - 1) + m / 2 + d;
}

struct Variant {
    int number;
    DayNumber epoch;
    int leapConstant;
    int extraResidue;
};
constexpr Variant kVariants[] = {{1, 1948439, 3, 16}, {2, 1948439, 4, 15}, {3, 1948438, 3, 16}, {4, 1948438, 4, 15}};

bool ReferenceLeap(std::int32_t y, int extra) {
    int r = std::abs(y % 30);
    for (int leap : {2, 5, 7, 10, 13, 18, 21, 24, 26, 29, extra})
        if (r == leap) return true;
    return false;
}

CalendarDate NextIslamicDate(CalendarDate d, int extra) {
    int length = d.month % 2 == 1 ? 30 : 29;
    if (d.month == 12 && ReferenceLeap(d.year, extra)) length = 30;
    if (d.day < length) return {static_cast<std::int16_t>(d.day + 1), d.month, d.year};
    if (d.month < 12) return {1, static_cast<std::int16_t>(d.month + 1), d.year};
    return {1, 1, d.year + 1};  // years run on through 0
}

TEST_F(IslamicCalendar, EveryDayOfEveryVariant) {
    for (const Variant& v : kVariants) {
        const IslamicVariant variant = IslamicVariantOf(v.number);
        CalendarDate previous = DayNumberToIslamicDate(0, variant);
        for (DayNumber n = 0; n <= kMaxDayNumber; ++n) {
            const CalendarDate d = DayNumberToIslamicDate(n, variant);
            ASSERT_EQ(IslamicDateToDayNumber(d.day, d.month, d.year, variant), n) << v.number;
            if (n > 0) {
                ASSERT_EQ(d, NextIslamicDate(previous, v.extraResidue)) << v.number << " " << n;
            }
            if (d.year >= 1) {
                ASSERT_EQ(ReferenceIslamic(d.day, d.month, d.year, v.epoch, v.leapConstant), n) << v.number;
            }
            previous = d;
        }
    }
}

TEST_F(IslamicCalendar, VariantZeroCountsAsCivilSixteen) {
    EXPECT_EQ(IslamicVariantOf(0).number, 1);
    EXPECT_EQ(DayNumberToIslamicDate(1948440, IslamicVariantOf(0)), (CalendarDate{1, 1, 1}));
    EXPECT_EQ(IslamicVariantOf(9).number, 1);  // a damaged setting
    EXPECT_EQ(DayNumberToIslamicDate(1948440, IslamicVariantOf(9)), (CalendarDate{1, 1, 1}));
}

TEST_F(IslamicCalendar, AnchorDays) {
    struct Case {
        int variant;
        DayNumber n;
        CalendarDate date;
    };
    const Case cases[] = {
        {1, 1948440, {1, 1, 1}},
        {1, 2451641, {1, 1, 1421}},
        {3, 1948439, {1, 1, 1}},
        {1, 1948439 + 10631, {29, 12, 30}},
        {1, 1948440 + 10631, {1, 1, 31}},
        {3, 1948438 + 10631, {29, 12, 30}},
        {1, 1948439, {29, 12, 0}},
        {1, 1948438, {28, 12, 0}},
        {1, 0, {16, 8, -5498}},
        {2, 0, {16, 8, -5498}},
        {3, 0, {17, 8, -5498}},
        {4, 0, {17, 8, -5498}},
        {1, kMaxDayNumber, {15, 9, 2727}},
        {2, kMaxDayNumber, {15, 9, 2727}},
        {3, kMaxDayNumber, {16, 9, 2727}},
        {4, kMaxDayNumber, {16, 9, 2727}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayNumberToIslamicDate(c.n, IslamicVariantOf(c.variant)), c.date) << c.variant << " " << c.n;
    }
    EXPECT_EQ(IslamicDateToDayNumber(1, 1, 30, IslamicVariantOf(1)), 1948439 + 10278);
}

TEST_F(IslamicCalendar, LeapYearsByVariant) {
    const int leap15[] = {0, 1, 0, 1};  // variants 1 ... 4
    for (int variant = 1; variant <= 4; ++variant) {
        EXPECT_EQ(IslamicMonthLength(12, 15, IslamicVariantOf(variant)), leap15[variant - 1] ? 30 : 29) << variant;
        EXPECT_EQ(IslamicMonthLength(12, 16, IslamicVariantOf(variant)), leap15[variant - 1] ? 29 : 30) << variant;
        EXPECT_EQ(IslamicMonthLength(11, 15, IslamicVariantOf(variant)), 30) << variant;
        EXPECT_EQ(IslamicMonthLength(10, 15, IslamicVariantOf(variant)), 29) << variant;
        EXPECT_EQ(IslamicYearLength(-2, IslamicVariantOf(variant)), 355);  // |-2 MOD 30| = 2
    }
}

TEST_F(IslamicCalendar, Validation) {
    struct Case {
        int variant, d, m, y, code;
        const char* message;
    };
    const Case cases[] = {
        {1, 30, 12, 1420, 0, ""},
        {1, 30, 12, 1421, 3, "Ungültige Tageszahl"},
        {1, 1, 1, 0, 0, ""},  // year 0 is a year of this calendar
        {1, 1, 13, 1420, 2, "Ungültige Monatszahl"},
        {1, 1, 0, 1420, 2, "Ungültige Monatszahl"},
        {1, 0, 1, 1420, 3, "Ungültige Tageszahl"},
        {1, 30, 2, 1420, 3, "Ungültige Tageszahl"},
        {1, 30, 12, 15, 3, "Ungültige Tageszahl"},
        {2, 30, 12, 15, 0, ""},
        {1, 15, 9, 2727, 0, ""},
        {1, 16, 9, 2727, 5, "Zeitrahmen (15.9.2727) überschritten"},
        {1, 16, 8, -5498, 0, ""},
        {1, 15, 8, -5498, 6, "Zeitrahmen (16.8.-5498) unterschritten"},
        // The astronomical variants name the civil limits but reach a day further.
        {3, 16, 9, 2727, 0, ""},
        {3, 17, 9, 2727, 5, "Zeitrahmen (15.9.2727) überschritten"},
        {3, 16, 8, -5498, 6, "Zeitrahmen (16.8.-5498) unterschritten"},
        {1, 1, 1, 2147483647, 5, "Zeitrahmen (15.9.2727) überschritten"},
        {1, 1, 1, -2147483647 - 1, 6, "Zeitrahmen (16.8.-5498) unterschritten"},
    };
    for (const Case& c : cases) {
        const Validation v = ValidateIslamicDate(c.d, c.m, c.y, IslamicVariantOf(c.variant));
        EXPECT_EQ(v.Ok(), c.code == 0) << c.d << "." << c.m << "." << c.y;
        EXPECT_EQ(testing::MessageOf(v), c.message) << c.d << "." << c.m << "." << c.y;
    }
}

TEST_F(DateEntry, IslamicReadsTheYearAsTyped) {
    EXPECT_EQ(CheckIslamicEntry("1.1.1421", testing::kToday, IslamicVariantOf(1)).day, 2451641);
    EXPECT_EQ(CheckIslamicEntry("1.1.1421", testing::kToday, IslamicVariantOf(3)).day, 2451640);  // the astronomical epoch, a day earlier
    EntryOutcome twoDigits = CheckIslamicEntry("1.1.21", testing::kToday, IslamicVariantOf(1));  // no two-digit window
    ASSERT_TRUE(twoDigits.accepted);
    EXPECT_EQ(DayNumberToIslamicDate(twoDigits.day, IslamicVariantOf(1)), (CalendarDate{1, 1, 21}));
    EntryOutcome refused = CheckIslamicEntry("30.12.1421", testing::kToday, IslamicVariantOf(1));
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(testing::MessageOf(refused), "Ungültige Tageszahl");
    EXPECT_EQ(testing::MessageOf(CheckIslamicEntry("5", testing::kToday, IslamicVariantOf(1))), "Ungültige Monatszahl");
}

}  // namespace
}  // namespace merido::calendar
