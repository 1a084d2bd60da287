#include <gtest/gtest.h>

#include <string>

#include "calendar/day_number.h"
#include "sky_calendar/french.h"
#include "sky_calendar/khayam.h"
#include "sky_test_support.h"
#include "test_support.h"

namespace merido::calendar {
namespace {

using DateEntry = testing::DefaultState;
using testing::ExpectEntries;
using testing::Gregorian;

// The shape of a calendar's year: the fixed length of a month, or for the last month the two
// lengths it may have.
struct YearShape {
    int lastMonth;
    int (*fixedLength)(int month);  // 0 for the last month
    int shortLast, longLast;
};

int KhayamMonthLength(int month) { return month <= 6 ? 31 : month <= 11 ? 30 : 0; }
int FrenchMonthLength(int month) { return month <= 12 ? 30 : 0; }

// Every day number round-trips, and each day's date follows the day before's by the calendar's
// own month lengths.
template <typename ToDate, typename ToDay>
void SweepWholeRange(ToDate toDate, ToDay toDay, const YearShape& shape) {
    CalendarDate before = toDate(0);
    ASSERT_EQ(toDay(before.day, before.month, before.year), 0);
    for (DayNumber n = 1; n <= kMaxDayNumber; ++n) {
        const CalendarDate d = toDate(n);
        ASSERT_EQ(toDay(d.day, d.month, d.year), n) << d.day << "." << d.month << "." << d.year;
        if (d.day == before.day + 1 && d.month == before.month && d.year == before.year) {
            before = d;
            continue;
        }
        // A month ends only on its last day; the year only after its last month.
        const int length = shape.fixedLength(before.month);
        if (length != 0) {
            ASSERT_EQ(before.day, length) << n;
            ASSERT_EQ(d.month, before.month + 1) << n;
            ASSERT_EQ(d.year, before.year) << n;
        } else {
            ASSERT_EQ(before.month, shape.lastMonth) << n;
            ASSERT_TRUE(before.day == shape.shortLast || before.day == shape.longLast) << n;
            ASSERT_EQ(d.month, 1) << n;
            ASSERT_EQ(d.year, before.year == -1 ? 1 : before.year + 1) << n;
        }
        ASSERT_EQ(d.day, 1) << n;
        before = d;
    }
}

TEST(KhayamCalendar, WholeRangeRoundTripsDayByDay) {
    SweepWholeRange(DayNumberToKhayamDate, KhayamDateToDayNumber, {12, KhayamMonthLength, 29, 30});
}

TEST(FrenchCalendar, WholeRangeRoundTripsDayByDay) {
    SweepWholeRange(DayNumberToFrenchDate, FrenchDateToDayNumber, {13, FrenchMonthLength, 5, 6});
}

// Nowruz 1379 on 20.3.2000; Nowruz 1403 on 20.3.2024 (equinox 6:36 in Tehran), after a common
// year; Nowruz 1404 on 21.3.2025, the equinox of 20.3. coming at 12:31 Tehran time, after noon:
// 1403 is a leap year.
TEST(KhayamCalendar, Dates) {
    EXPECT_EQ(DayNumberToKhayamDate(2451624), (CalendarDate{1, 1, 1379}));
    EXPECT_EQ(DayNumberToKhayamDate(2451545), (CalendarDate{11, 10, 1378}));
    EXPECT_EQ(DayNumberToKhayamDate(Gregorian(19, 3, 2024)), (CalendarDate{29, 12, 1402}));
    EXPECT_EQ(DayNumberToKhayamDate(Gregorian(20, 3, 2024)), (CalendarDate{1, 1, 1403}));
    EXPECT_EQ(DayNumberToKhayamDate(Gregorian(20, 3, 2025)), (CalendarDate{30, 12, 1403}));
    EXPECT_EQ(DayNumberToKhayamDate(Gregorian(21, 3, 2025)), (CalendarDate{1, 1, 1404}));
    EXPECT_EQ(DayBeforeNewYear(Gregorian(1, 6, 2025)), Gregorian(20, 3, 2025));
    EXPECT_EQ(DayNumberToKhayamDate(2451624 + 185), (CalendarDate{31, 6, 1379}));
    EXPECT_EQ(DayNumberToKhayamDate(2451624 + 186), (CalendarDate{1, 7, 1379}));
    // The two ends of the range.
    EXPECT_EQ(DayNumberToKhayamDate(0), (CalendarDate{30, 8, -5335}));
    EXPECT_EQ(DayNumberToKhayamDate(kMaxDayNumber), (CalendarDate{2, 11, 2646}));
}

// 1.1.1 on 22.9.1792; the historical dates 9 Thermidor II (27.7.1794), 18 Fructidor V
// (4.9.1797) and 18 Brumaire VIII (9.11.1799); year III with six complementary days, year IV
// beginning on 23.9.1795.
TEST(FrenchCalendar, Dates) {
    EXPECT_EQ(DayNumberToFrenchDate(2375840), (CalendarDate{1, 1, 1}));
    EXPECT_EQ(DayNumberToFrenchDate(2376204), (CalendarDate{5, 13, 1}));
    EXPECT_EQ(DayNumberToFrenchDate(Gregorian(27, 7, 1794)), (CalendarDate{9, 11, 2}));
    EXPECT_EQ(DayNumberToFrenchDate(Gregorian(4, 9, 1797)), (CalendarDate{18, 12, 5}));
    EXPECT_EQ(DayNumberToFrenchDate(Gregorian(9, 11, 1799)), (CalendarDate{18, 2, 8}));
    EXPECT_EQ(DayNumberToFrenchDate(Gregorian(22, 9, 1795)), (CalendarDate{6, 13, 3}));
    EXPECT_EQ(DayNumberToFrenchDate(Gregorian(23, 9, 1795)), (CalendarDate{1, 1, 4}));
    EXPECT_EQ(DayBeforeFrenchNewYear(Gregorian(1, 1, 1796)), Gregorian(21, 9, 1796));
    // The ends of the range. The year of day 0 began with the equinox of 20.9.-4713, 65 days
    // before it, and is the year 6505 before the year 1.
    EXPECT_EQ(DayNumberToFrenchDate(0), (CalendarDate{5, 3, -6505}));
    EXPECT_EQ(DayNumberToFrenchDate(kMaxDayNumber), (CalendarDate{3, 5, 1476}));
}

TEST(FrenchCalendar, DayNames) {
    EXPECT_EQ(FrenchDayName(1, 1), "Primedi ");
    EXPECT_EQ(FrenchDayName(9, 4), "Nonodi  ");
    for (int day : {10, 20, 30}) EXPECT_EQ(FrenchDayName(day, 7), "Decadi  ");
    EXPECT_EQ(FrenchDayName(1, 13), "Genius      ");
    EXPECT_EQ(FrenchDayName(5, 13), "Kritik      ");
    EXPECT_EQ(FrenchDayName(6, 13), "Meinung     ");
    EXPECT_EQ(FrenchDayName(7, 13), "");
    EXPECT_EQ(FrenchDayName(0, 1), "");
}

TEST_F(DateEntry, Khayam) {
    EXPECT_EQ(ValidateKhayamDate(31, 6, 1379).fault, DateFault::kNone);
    EXPECT_EQ(ValidateKhayamDate(31, 7, 1379).fault, DateFault::kDay);
    EXPECT_EQ(ValidateKhayamDate(1, 13, 1379).fault, DateFault::kMonth);
    EXPECT_EQ(ValidateKhayamDate(0, 1, 1379).fault, DateFault::kDay);
    EXPECT_EQ(ValidateKhayamDate(1, 0, 1379).fault, DateFault::kMonth);
    EXPECT_EQ(ValidateKhayamDate(1, 1, 1000000000).fault, DateFault::kAboveRange);
    ExpectEntries([](std::string_view t) { return CheckKhayamEntry(t, testing::kToday); },
                  {
                      {"1.1.1379", 2451624, nullptr},
                      {"11.10.1378", 2451545, nullptr},
                      {"30.12.1402", Gregorian(20, 3, 2024), nullptr},  // 1402 is a common year
                      {"1.1.0", static_cast<DayNumber>(KhayamDateToDayNumber(1, 1, -1)), nullptr},
                      {"1.1.50", static_cast<DayNumber>(KhayamDateToDayNumber(1, 1, 50)), nullptr},  // no window
                      {"30.8.-5335", 0, nullptr},
                      {"2.11.2646", kMaxDayNumber, nullptr},
                      {"29.8.-5335", 0, "Zeitrahmen (30.8.-5335) unterschritten"},
                      {"3.11.2646", 0, "Zeitrahmen (2.11.2646) überschritten"},
                      {"1.1.999999999", 0, "Zeitrahmen (2.11.2646) überschritten"},
                      {"1.1.-999999999", 0, "Zeitrahmen (30.8.-5335) unterschritten"},
                      {"32.1.1379", 0, "Ungültige Tageszahl"},
                      {"31.7.1379", 0, "Ungültige Tageszahl"},
                      {"1.0.1379", 0, "Ungültige Monatszahl"},
                      {"1.13.1379", 0, "Ungültige Monatszahl"},
                  });
    EXPECT_EQ(KhayamDateToDayNumber(1, 1, 1379), 2451624);
}

TEST_F(DateEntry, French) {
    EXPECT_EQ(ValidateFrenchDate(1, 0, 1).fault, DateFault::kMonth);
    EXPECT_EQ(ValidateFrenchDate(0, 1, 1).fault, DateFault::kDay);
    ExpectEntries([](std::string_view t) { return CheckFrenchEntry(t, testing::kToday); },
                  {
                      {"1.1.1", 2375840, nullptr},
                      {"6.13.1", Gregorian(22, 9, 1793), nullptr},  // year 1 has five complementary days
                      {"6.13.3", Gregorian(22, 9, 1795), nullptr},
                      {"1.1.0", static_cast<DayNumber>(FrenchDateToDayNumber(1, 1, -1)), nullptr},
                      {"18.2.8", Gregorian(9, 11, 1799), nullptr},
                      {"5.3.-6505", 0, nullptr},
                      {"3.5.1476", kMaxDayNumber, nullptr},
                      {"4.3.-6505", 0, "Zeitrahmen (4.3.-6504) unterschritten"},
                      {"4.5.1476", 0, "Zeitrahmen (3.5.1476) überschritten"},
                      {"1.1.2000000000", 0, "Zeitrahmen (3.5.1476) überschritten"},
                      {"1.1.-2000000000", 0, "Zeitrahmen (4.3.-6504) unterschritten"},
                      {"31.1.1", 0, "Ungültige Tageszahl"},
                      {"7.13.1", 0, "Ungültige Tageszahl"},
                      {"1.14.1", 0, "Ungültige Monatszahl"},
                  });
}

}  // namespace
}  // namespace merido::calendar
