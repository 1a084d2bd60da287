/*
 * Checks the conversion between day numbers and dates in the Gregorian, Julian and mixed main
 * calendar, and the entry checks built on it. The conversions are run over each supported day and
 * compared with independent formulas and with a simple step from one date to the next, so an error
 * shared by both directions is still found. Fixed anchor days and limits pin down the ends of the
 * range, the reform gap and the missing year 0. The entry tests then feed texts and jumps through
 * parser, validator and conversion together.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "calendar/main_date_check.h"
#include "test_support.h"

namespace merido::calendar {
namespace {

using MainCalendar = testing::DefaultState;
using DateEntry = testing::DefaultState;

const Reform kItaly;  // the default reform: 4.10.1582 Julian, then 15.10.1582 Gregorian

// Independent references: the Fliegel - Van Flandern formula for the proleptic Gregorian
// calendar and the Meeus formula for the Julian one, both on astronomical years.
std::int64_t ReferenceGregorian(std::int64_t d, std::int64_t m, std::int64_t a) {
    // Needs division that truncates toward zero, as C++ does: (m - 14) / 12 is -1 for January and
    // February and 0 otherwise. For 1.1.2000 the terms are 2483334 + 336 - 51 + 1 - 32075 =
    // 2451545.
    return (1461 * (a + 4800 + (m - 14) / 12)) / 4 + (367 * (m - 2 - 12 * ((m - 14) / 12))) / 12 -
           (3 * ((a + 4900 + (m - 14) / 12) / 100)) / 4 + d - 32075;
}

std::int64_t ReferenceJulian(std::int64_t d, std::int64_t m, std::int64_t a) {
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (m <= 2) {
        a -= 1;
        m += 12;
    }
    auto floorDiv = [](double x) { return static_cast<std::int64_t>(std::floor(x)); };
    // For 1.1.-4713, astronomical year -4712, the shift gives year -4713 and month 13: 1095 + 428
    // + 1 - 1524 = 0, the first day number.
    return floorDiv(365.25 * static_cast<double>(a + 4716)) + floorDiv(30.6001 * static_cast<double>(m + 1)) + d - 1524;
}

int ReferenceMonthLength(int m, bool leap) {
    static const int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap ? 29 : kLengths[m - 1];
}

// Dates here have no year 0, while leap rules and formulas need one: -1 becomes 0 and -4713
// becomes -4712. Positive years stay as they are.
std::int64_t Astronomical(std::int32_t y) { return y < 0 ? y + 1 : y; }

// Steps one day ahead by counting alone, without a day number, so it cannot repeat a mistake of
// the conversions. The leap rule is passed in, which lets both calendars share it.
CalendarDate NextDate(CalendarDate d, bool (*leap)(std::int64_t)) {
    std::int64_t a = Astronomical(d.year);
    if (d.day < ReferenceMonthLength(d.month, leap(a))) return {static_cast<std::int16_t>(d.day + 1), d.month, d.year};
    if (d.month < 12) return {1, static_cast<std::int16_t>(d.month + 1), d.year};
    // After 31.12.-1 comes 1.1.1.
    return {1, 1, d.year == -1 ? 1 : d.year + 1};
}

// A remainder of a negative year may be negative, but it is 0 exactly when the year divides
// evenly, so both rules hold before year 1 too.
bool GregorianLeap(std::int64_t a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }
bool JulianLeap(std::int64_t a) { return a % 4 == 0; }

TEST_F(MainCalendar, EveryDayRoundTripsThroughGregorianAndJulian) {
    CalendarDate previousGregorian = DayNumberToGregorianDate(0);
    CalendarDate previousJulian = DayNumberToJulianDate(0);
    for (DayNumber n = 0; n <= kMaxDayNumber; ++n) {
        CalendarDate g = DayNumberToGregorianDate(n);
        CalendarDate j = DayNumberToJulianDate(n);
        ASSERT_EQ(GregorianDateToDayNumber(g.day, g.month, g.year), n);
        ASSERT_EQ(JulianDateToDayNumber(j.day, j.month, j.year), n);
        ASSERT_EQ(ReferenceGregorian(g.day, g.month, Astronomical(g.year)), n) << n;
        ASSERT_EQ(ReferenceJulian(j.day, j.month, Astronomical(j.year)), n) << n;
        // Day 0 has no predecessor to step from.
        if (n > 0) {
            ASSERT_EQ(g, NextDate(previousGregorian, GregorianLeap)) << n;
            ASSERT_EQ(j, NextDate(previousJulian, JulianLeap)) << n;
        }
        previousGregorian = g;
        previousJulian = j;
    }
}

TEST_F(MainCalendar, RoundTripsWithEveryReform) {
    // The default reform is not taken from the presets but written out: key 15821004 stands for
    // 4.10.1582, the last Julian day.
    std::vector<std::pair<std::int32_t, DayNumber>> reforms = {{15821004, 2299161}};
    for (const ReformPreset& p : ReformPresets) reforms.emplace_back(p.lastJulianDateKey, p.firstGregorianDay);
    for (auto [key, first] : reforms) {
        // The key is taken apart from the right: 15821004 gives day 4, month 10 and year 1582.
        const Reform reform = ReformEndingOn(key % 100, key / 100 % 100, key / 10000);
        ASSERT_EQ(reform.FirstGregorianDay, first) << key;
        ASSERT_EQ(reform.LastJulianDateKey(), key);
        for (DayNumber n = 0; n <= kMaxDayNumber; ++n) {
            CalendarDate d = DateFromDayNumber(n, reform);
            // The first Gregorian day is itself already Gregorian, hence the strict comparison.
            ASSERT_EQ(d, n < first ? DayNumberToJulianDate(n) : DayNumberToGregorianDate(n));
            ASSERT_EQ(DayNumberFromDate(d.day, d.month, d.year, reform), n) << key << " " << n;
        }
    }
}

TEST_F(MainCalendar, AnchorDays) {
    EXPECT_EQ(DayNumberToGregorianDate(0), (CalendarDate{24, 11, -4714}));
    EXPECT_EQ(DayNumberToJulianDate(0), (CalendarDate{1, 1, -4713}));
    EXPECT_EQ(DayNumberToGregorianDate(kMaxDayNumber), (CalendarDate{22, 1, 3268}));
    EXPECT_EQ(DayNumberToJulianDate(kMaxDayNumber), (CalendarDate{31, 12, 3267}));
    EXPECT_EQ(JulianDateToDayNumber(1, 1, 1), 1721424);
    EXPECT_EQ(JulianDateToDayNumber(31, 12, -1), 1721423);
    EXPECT_EQ(GregorianDateToDayNumber(1, 1, 1), 1721426);
    EXPECT_EQ(GregorianDateToDayNumber(31, 12, -1), 1721425);
    // Year -1 is astronomical year 0 and therefore a leap year.
    EXPECT_EQ(GregorianDateToDayNumber(29, 2, -1), 1721119);
    // The conversion does not check its input: 31 April simply runs on into 1 May. Validation has
    // to come first where that matters.
    EXPECT_EQ(GregorianDateToDayNumber(31, 4, 2000), GregorianDateToDayNumber(1, 5, 2000));
    EXPECT_EQ(DateFromDayNumber(2299160, kItaly), (CalendarDate{4, 10, 1582}));
    EXPECT_EQ(DateFromDayNumber(2299161, kItaly), (CalendarDate{15, 10, 1582}));
    // A date in the reform gap is read as Gregorian and lands in the Julian part.
    EXPECT_EQ(DayNumberFromDate(10, 10, 1582, kItaly), 2299156);
    // 10.10.1582 lies five days before 15.10., day 2299161, which gives 2299156; counted in Julian
    // days that is 30 September.
    EXPECT_EQ(DateFromDayNumber(2299156, kItaly), (CalendarDate{30, 9, 1582}));
    EXPECT_EQ(WeekdayOf(0), 1);
    EXPECT_EQ(WeekdayOf(2299161), 5);
    // Weekdays run from 1 for Monday to 7 for Sunday. A negative number must wrap to 7 and not
    // give 0.
    EXPECT_EQ(WeekdayOf(-1), 7);
    DayNumber n = 0;
    // This overload returns the weekday and also writes the day number into n.
    EXPECT_EQ(WeekdayOf(1, 1, 2000, n, kItaly), 6);
    EXPECT_EQ(n, 2451545);
}

TEST_F(MainCalendar, FebruaryFollowsTheReform) {
    const Reform germany = ReformEndingOn(18, 2, 1700);  // Protestant Germany: inside February 1700
    // The length depends on the day as well as the month: early in February 1700 the Julian 29
    // applies, while on 18.2., the last Julian day, it is already 28.
    EXPECT_EQ(FebruaryLength({1, 2, 1700}, germany), 29);
    EXPECT_EQ(FebruaryLength({18, 2, 1700}, germany), 28);
    EXPECT_EQ(FebruaryLength({1, 3, 1700}, germany), 28);
    EXPECT_EQ(FebruaryLength({1, 1, -1}, germany), 29);
    EXPECT_EQ(FebruaryLength({1, 1, 2000}, germany), 29);
    // With the default reform 1700 is Gregorian and has no leap day, whereas 1500 is still Julian
    // and has one.
    EXPECT_EQ(FebruaryLength({1, 1, 1700}, Reform{}), 28);
    EXPECT_EQ(FebruaryLength({1, 1, 1500}, Reform{}), 29);
    EXPECT_EQ(MainMonthLength({10, 2, 1700}, germany), 29);
    EXPECT_EQ(MainMonthLength({10, 4, 1700}, germany), 30);
    EXPECT_EQ(MainMonthLength({10, 12, 1700}, germany), 31);
}

TEST_F(MainCalendar, ValidatorsReportTheFirstFault) {
    struct Case {
        int d, m, y;
        bool gregorian;
        int code;
        const char* message;
    };
    // Year is checked before month and month before day, so 40.13.0 reports the year only. Year -1
    // has a 29 February but -4 has none, because leap years before year 1 are -1, -5, -9 and so
    // on. The last valid day and the one after it are both listed for the Gregorian upper limit.
    const Case cases[] = {
        {29, 2, -1, true, 0, ""},
        {29, 2, -1, false, 0, ""},
        {29, 2, -4, true, 3, "Ungültige Tageszahl"},
        {29, 2, -4, false, 3, "Ungültige Tageszahl"},
        {29, 2, 1900, false, 0, ""},
        {29, 2, 1900, true, 3, "Ungültige Tageszahl"},
        {29, 2, 2000, true, 0, ""},
        {29, 2, 2000, false, 0, ""},
        {1, 1, 0, true, 1, "Ungültige Jahreszahl"},
        {40, 13, 0, false, 1, "Ungültige Jahreszahl"},
        {1, 13, 2000, true, 2, "Ungültige Monatszahl"},
        {1, 0, 2000, false, 2, "Ungültige Monatszahl"},
        {0, 5, 2000, true, 3, "Ungültige Tageszahl"},
        {32767, 5, 2000, true, 3, "Ungültige Tageszahl"},
        {22, 1, 3268, true, 0, ""},
        {23, 1, 3268, true, 5, "Zeitrahmen (22.1.3268) überschritten"},
        {23, 11, -4714, true, 6, "Zeitrahmen (24.11.-4714) unterschritten"},
        {24, 11, -4714, true, 0, ""},
        {1, 1, 3268, false, 5, "Zeitrahmen (31.12.3267) überschritten"},
        {31, 12, -4714, false, 6, "Zeitrahmen (1.1.-4713) unterschritten"},
        {1, 1, 2147483647, true, 5, "Zeitrahmen (22.1.3268) überschritten"},
        {1, 1, -2147483647 - 1, false, 6, "Zeitrahmen (1.1.-4713) unterschritten"},
    };
    for (const Case& c : cases) {
        Validation v = c.gregorian ? ValidateGregorianDate(c.d, c.m, c.y) : ValidateJulianDate(c.d, c.m, c.y);
        // The code only tells accepted from refused; which fault it was is compared through the
        // message.
        EXPECT_EQ(v.Ok(), c.code == 0) << c.d << "." << c.m << "." << c.y;
        EXPECT_EQ(testing::MessageOf(v), c.message) << c.d << "." << c.m << "." << c.y;
    }
    // The main-calendar check picks the calendar by the reform.
    EXPECT_TRUE(ValidateMainDate(29, 2, 1500, kItaly).Ok());
    EXPECT_EQ(ValidateMainDate(29, 2, 1700, kItaly).fault, DateFault::kDay);
}

TEST_F(DateEntry, MainCalendar) {
    // A date inside the reform gap is accepted and read as Gregorian.
    EXPECT_EQ(CheckMainEntry("10.10.1582", testing::kToday, kItaly).day, 2299156);
    EXPECT_EQ(CheckGregorianEntry("1.1.2000", testing::kToday).day, 2451545);
    // The same text read as Julian lies 13 days later than the Gregorian 1.1.2000.
    EXPECT_EQ(CheckJulianEntry("1.1.2000", testing::kToday).day, 2451558);
    EXPECT_EQ(testing::MessageOf(CheckGregorianEntry("1.1.0#", testing::kToday)), "Ungültige Jahreszahl");
    // Without # the year window turns 0 into 2000, so the entry is valid; the line above keeps the
    // 0 and is refused.
    EXPECT_EQ(CheckGregorianEntry("1.1.0", testing::kToday).day, 2451545);
    EntryOutcome refused = CheckMainEntry("31.2.2001", testing::kToday, kItaly);
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(testing::MessageOf(refused), "Ungültige Tageszahl");
}

TEST_F(DateEntry, DayNumbers) {
    struct Case {
        const char* text;
        DateSystem system;
        bool accepted;
        DayNumber day;
        const char* message;
    };
    // The modified count is 2400001 lower: 514693 + 2400001 = 2914694, the last day. Halves go to
    // the even neighbour, so 0.5 gives 0 and 1.5 gives 2. A lone minus reads as 0.
    const Case cases[] = {
        {"2914694", DateSystem::kJulianDay, true, 2914694, ""},
        {"2914695", DateSystem::kJulianDay, false, 0, "Zeitrahmen 2914694 überschritten"},
        {"-1", DateSystem::kJulianDay, false, 0, "Zeitrahmen 0 unterschritten"},
        {"-2400001", DateSystem::kModifiedJulianDay, true, 0, ""},
        {"514693", DateSystem::kModifiedJulianDay, true, 2914694, ""},
        {"514694", DateSystem::kModifiedJulianDay, false, 0, "Zeitrahmen 514693 überschritten"},
        {"-2400002", DateSystem::kModifiedJulianDay, false, 0, "Zeitrahmen-2400001 unterschritten"},
        {"0.5", DateSystem::kJulianDay, true, 0, ""},
        {"1.5", DateSystem::kJulianDay, true, 2, ""},
        {"99999999999", DateSystem::kJulianDay, false, 0, "Zeitrahmen 2914694 überschritten"},
        {"-", DateSystem::kJulianDay, true, 0, ""},
    };
    for (const Case& c : cases) {
        EntryOutcome o = CheckDayNumberEntry(c.text, c.system);
        EXPECT_EQ(o.accepted, c.accepted) << c.text;
        // A refused entry has no meaningful day number, so only the message is compared.
        if (c.accepted) {
            EXPECT_EQ(o.day, c.day) << c.text;
        }
        EXPECT_EQ(testing::MessageOf(o), c.message) << c.text;
    }
}

TEST_F(DateEntry, DayAndYearJumps) {
    EXPECT_EQ(CheckDayJump("+0", 100).day, 100);
    EXPECT_EQ(testing::MessageOf(CheckDayJump("-1", 0)), "Berechnung liegt ausserhalb des Zeitrahmens (0 - 2914694)");
    EXPECT_EQ(testing::MessageOf(CheckDayJump("+1", kMaxDayNumber)), "Berechnung liegt ausserhalb des Zeitrahmens (0 - 2914694)");
    EXPECT_EQ(CheckDayJump("-10", 2451545).day, 2451535);
    // A jump far beyond the number range must be refused and not wrap around to a valid day.
    EXPECT_EQ(CheckDayJump("+99999999999", 5).accepted, false);

    const DayNumber leapDay = static_cast<DayNumber>(GregorianDateToDayNumber(29, 2, 2000));
    // 2001 has no 29 February, so the date runs on to 1 March.
    EXPECT_EQ(DateFromDayNumber(CheckYearJump("+1", leapDay, kItaly).day, kItaly), (CalendarDate{1, 3, 2001}));
    // Year jumps end at 3267, although the day range itself reaches 22.1.3268.
    EXPECT_EQ(testing::MessageOf(CheckYearJump("+1", static_cast<DayNumber>(GregorianDateToDayNumber(1, 1, 3267)), kItaly)),
              "Berechnung liegt ausserhalb des Zeitrahmens (-4713 bis 3267)");
    EXPECT_FALSE(CheckYearJump("-1", 0, kItaly).accepted);
    EXPECT_EQ(CheckYearJump("-1", 366, kItaly).day, 0);  // 1.1.-4712 back to 1.1.-4713
    // Years are counted without a year 0.
    const DayNumber year1 = static_cast<DayNumber>(JulianDateToDayNumber(5, 5, 1));
    EXPECT_EQ(DateFromDayNumber(CheckYearJump("-1", year1, kItaly).day, kItaly), (CalendarDate{5, 5, -1}));
    // With no year 0 in between, two years on from -1 is year 2.
    EXPECT_EQ(DateFromDayNumber(CheckYearJump("+2", static_cast<DayNumber>(JulianDateToDayNumber(5, 5, -1)), kItaly).day, kItaly),
              (CalendarDate{5, 5, 2}));
}

TEST_F(MainCalendar, ScaligerCycles) {
    // Day 2451545 is still in Julian year 1999, so the year is 1999 + 4713 = 6712, with remainders
    // 20, 5 and 7 for 28, 19 and 15. The last day closes the period of 28*19*15 = 7980 years;
    // there each cycle shows its full length, not 0.
    const struct {
        DayNumber n;
        ScaligerResult cycles;
    } cases[] = {{0, {1, 1, 1, 1}}, {2451545, {6712, 20, 5, 7}}, {kMaxDayNumber, {7980, 28, 19, 15}}};
    for (const auto& c : cases) {
        const ScaligerResult r = ScaligerCycles(c.n);
        EXPECT_EQ(r.year, c.cycles.year) << c.n;
        EXPECT_EQ(r.solarCycle, c.cycles.solarCycle) << c.n;
        EXPECT_EQ(r.goldenNumber, c.cycles.goldenNumber) << c.n;
        EXPECT_EQ(r.indiction, c.cycles.indiction) << c.n;
    }
}

TEST_F(MainCalendar, ReformPresetsAreConsistent) {
    for (const ReformPreset& p : ReformPresets) {
        std::int32_t key = p.lastJulianDateKey;
        // No day number is skipped at a reform: the first Gregorian day follows directly on the
        // last Julian one, as 2299161 follows 2299160 for 4.10.1582.
        EXPECT_EQ(JulianDateToDayNumber(key % 100, key / 100 % 100, key / 10000) + 1, p.firstGregorianDay) << p.name;
    }
}

}  // namespace
}  // namespace merido::calendar
