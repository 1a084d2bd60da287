#include <gtest/gtest.h>

#include "base/numeric.h"
#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "calendar/jewish.h"
#include "test_support.h"

namespace merido::calendar {
namespace {

using base::FloorDiv;
using base::FloorMod;
using JewishCalendar = testing::DefaultState;
using DateEntry = testing::DefaultState;

// Independent reckoning of 1 Tischri from the molad and the four postponements. Parts of 1/1080
// hour, days counted from the Sunday before the molad of year 1 (Monday 5 h 204 p, "BaHaRaD");
// day 1 of that count is 1 Tischri 1, day number 347998.
bool ReferenceLeap(std::int64_t year) { return FloorMod(7 * year + 1, 19) < 7; }

std::int64_t ReferenceNewYear(std::int64_t year) {
    constexpr std::int64_t kDay = 25920;
    const std::int64_t months = FloorDiv(235 * year - 234, 19);  // months before the year
    const std::int64_t molad = 31524 + 765433 * months;          // 1 d 5 h 204 p after the count starts
    std::int64_t day = FloorDiv(molad, kDay);
    const std::int64_t part = molad - kDay * day;
    const std::int64_t weekday = FloorMod(day, 7);  // 0 Sunday
    if (part >= 18 * 1080) {
        ++day;  // molad zaken: a molad from noon on moves to the next day
    } else if (weekday == 2 && part >= 9 * 1080 + 204 && !ReferenceLeap(year)) {
        day += 2;  // GaTaRaD: Tuesday 9 h 204 p of a common year, on to Thursday
    } else if (weekday == 1 && part >= 15 * 1080 + 589 && ReferenceLeap(year - 1)) {
        ++day;  // BeTUTaKPaT: Monday 15 h 589 p after a leap year
    }
    const std::int64_t w = FloorMod(day, 7);
    if (w == 0 || w == 3 || w == 5) ++day;  // lo ADU rosh: never Sunday, Wednesday or Friday
    return 347997 + day;
}

TEST_F(JewishCalendar, YearsFollowTheMoladAndThePostponements) {
    for (std::int32_t year = 1; year <= 7028; ++year) {
        const JewishYear info = JewishYearInfo(year);
        const std::int64_t newYear = ReferenceNewYear(year);
        const int length = static_cast<int>(ReferenceNewYear(year + 1) - newYear);
        ASSERT_EQ(info.NewYear(), newYear) << year;
        ASSERT_EQ(JewishDateToDayNumber(1, 1, year), newYear) << year;
        ASSERT_EQ(info.length, length) << year;
        ASSERT_EQ(info.passover, newYear + length - 163) << year;
        const bool leap = ReferenceLeap(year);
        ASSERT_EQ(length > 380, leap) << year;
        ASSERT_EQ(info.monthLengths[2], length % 10 == 5 ? 30 : 29) << year;  // Marcheschwan
        ASSERT_EQ(info.monthLengths[3], length % 10 == 3 ? 29 : 30) << year;  // Kislev
        ASSERT_EQ(info.monthLengths[6], leap ? 30 : 29) << year;              // Adar
        ASSERT_EQ(info.monthLengths[7], leap ? 29 : 0) << year;               // Veadar
    }
}

TEST_F(JewishCalendar, MonthsFillEveryYearBeforeYearOne) {
    for (std::int32_t year = -952; year <= 0; ++year) {
        const JewishYear info = JewishYearInfo(year);
        ASSERT_TRUE((info.length >= 353 && info.length <= 356) || (info.length >= 382 && info.length <= 385)) << year;
        int sum = 0;
        for (std::size_t m = 1; m <= 13; ++m) {
            ASSERT_TRUE(info.monthLengths[m] == 0 || (info.monthLengths[m] >= 29 && info.monthLengths[m] <= 30)) << year;
            sum += info.monthLengths[m];
        }
        ASSERT_EQ(sum, info.length) << year;
    }
}

TEST_F(JewishCalendar, EveryDayRoundTripsInOrder) {
    CalendarDate previous = DayNumberToJewishDate(0);
    JewishYear info = JewishYearInfo(previous.year);
    for (DayNumber n = 1; n <= kMaxDayNumber; ++n) {
        const CalendarDate d = DayNumberToJewishDate(n);
        ASSERT_EQ(JewishDateToDayNumber(d.day, d.month, d.year), n);
        CalendarDate expected = {static_cast<std::int16_t>(previous.day + 1), previous.month, previous.year};
        if (previous.day == info.monthLengths[static_cast<std::size_t>(previous.month)]) {
            expected.day = 1;
            expected.month = static_cast<std::int16_t>(previous.month + 1);
            if (expected.month == 7 && info.monthLengths[7] == 0) expected.month = 8;
            if (expected.month == 14) {
                expected = {1, 1, previous.year + 1};  // years run on through 0
                info = JewishYearInfo(expected.year);
            }
        }
        ASSERT_EQ(d, expected) << n;
        previous = d;
    }
}

TEST_F(JewishCalendar, AnchorDays) {
    EXPECT_EQ(DayNumberToJewishDate(2451545), (CalendarDate{23, 4, 5760}));
    EXPECT_EQ(JewishDateToDayNumber(1, 1, 5760), 2451433);
    EXPECT_EQ(JewishDateToDayNumber(1, 1, 1), 347998);
    EXPECT_EQ(DayNumberToJulianDate(347998), (CalendarDate{7, 10, -3761}));
    EXPECT_EQ(DayNumberToJewishDate(0), (CalendarDate{22, 4, -952}));
    EXPECT_EQ(DayNumberToJewishDate(kMaxDayNumber), (CalendarDate{16, 5, 7028}));
    // Passover of 5760 on 20.4.2000 Gregorian; year kinds of the following years.
    EXPECT_EQ(JewishYearInfo(5760).passover, GregorianDateToDayNumber(20, 4, 2000));
    EXPECT_EQ(JewishYearInfo(5760).length, 385);
    EXPECT_EQ(JewishYearInfo(5761).length, 353);
    EXPECT_EQ(JewishYearInfo(5762).length, 354);
    EXPECT_EQ(JewishYearInfo(5765).length, 383);
}

TEST_F(JewishCalendar, Validation) {
    struct Case {
        int d, m, y, code;
        const char* message;
    };
    const Case cases[] = {
        {1, 1, 0, 1, "Ungültige Jahreszahl"},
        {40, 14, 0, 1, "Ungültige Jahreszahl"},
        {1, 14, 5760, 2, "Ungültige Monatszahl"},
        {1, 0, 5760, 2, "Ungültige Monatszahl"},
        {1, 7, 5761, 3, "Ungültige Tageszahl"},  // no Veadar in a common year
        {29, 7, 5760, 0, ""},
        {30, 7, 5760, 3, "Ungültige Tageszahl"},
        {30, 2, 5761, 3, "Ungültige Tageszahl"},  // deficient: Marcheschwan and Kislev 29
        {30, 3, 5761, 3, "Ungültige Tageszahl"},
        {30, 2, 5760, 0, ""},  // complete: both 30
        {0, 1, 5760, 3, "Ungültige Tageszahl"},
        {16, 5, 7028, 0, ""},
        {17, 5, 7028, 5, "Zeitrahmen (16.5.7028) überschritten"},
        {22, 4, -952, 0, ""},
        {21, 4, -952, 6, "Zeitrahmen (22.4.-952) unterschritten"},
        {1, 1, 2147483647, 5, "Zeitrahmen (16.5.7028) überschritten"},
        {1, 1, -2147483647 - 1, 6, "Zeitrahmen (22.4.-952) unterschritten"},
    };
    for (const Case& c : cases) {
        const Validation v = ValidateJewishDate(c.d, c.m, c.y);
        EXPECT_EQ(v.Ok(), c.code == 0) << c.d << "." << c.m << "." << c.y;
        EXPECT_EQ(testing::MessageOf(v), c.message) << c.d << "." << c.m << "." << c.y;
    }
}

TEST_F(DateEntry, JewishUsesTheTwoDigitWindow) {
    EXPECT_EQ(CheckJewishEntry("1.1.5760", testing::kToday).day, 2451433);
    const EntryOutcome windowed = CheckJewishEntry("1.1.60", testing::kToday);
    ASSERT_TRUE(windowed.accepted);
    EXPECT_EQ(DayNumberToJewishDate(windowed.day).year, 1960);
    EXPECT_EQ(testing::MessageOf(CheckJewishEntry("1.1.0#", testing::kToday)), "Ungültige Jahreszahl");
    EXPECT_EQ(testing::MessageOf(CheckJewishEntry("1.7.5761", testing::kToday)), "Ungültige Tageszahl");
}

}  // namespace
}  // namespace merido::calendar
