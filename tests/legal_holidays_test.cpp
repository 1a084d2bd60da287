#include "calendar/legal_holidays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/day_number.h"
#include "tmux_support.h"

namespace merido::calendar {
namespace {

using enum Land;

DayNumber Day(int day, int month, std::int32_t year) { return static_cast<DayNumber>(GregorianDateToDayNumber(day, month, year)); }

// The names on a day joined by " + ", "" on a day without a legal holiday.
std::string NamesOn(Land land, int day, int month, std::int32_t year) {
    std::string text;
    for (const std::string_view name : LegalHolidayNamesOn(Day(day, month, year), land))
        text += (text.empty() ? "" : " + ") + std::string(name);
    return text;
}

TEST(LegalHolidays, LandCodes) {
    for (int i = 0; i < kLandCount; ++i) {
        const Land land = static_cast<Land>(i);
        EXPECT_EQ(LandOfCode(LandCode(land)), land) << LandCode(land);
    }
    EXPECT_EQ(LandCode(kBY), "BY");
    EXPECT_EQ(LandCode(kAT), "AT");
    EXPECT_EQ(LandOfCode("nw"), kNW);
    EXPECT_EQ(LandOfCode("Sh"), kSH);
    for (const char* text : {"", "B", "BYY", "XX", "DE", "B ", "by\n"}) EXPECT_EQ(LandOfCode(text), std::nullopt) << text;
}

// One whole year in date order: the dates after Easter, the Catholic south's holidays, and
// 1 May 2008, which was also Ascension Day.
TEST(LegalHolidays, AYearInDateOrder) {
    std::vector<std::string> got;
    for (const LegalHoliday& h : LegalHolidaysOfYear(kBY, 2024)) {
        const CalendarDate d = DayNumberToGregorianDate(h.day);
        got.push_back(std::to_string(d.day) + "." + std::to_string(d.month) + ". " + std::string(h.name));
    }
    const std::vector<std::string> bavaria2024 = {"1.1. Neujahr",
                                                  "6.1. Heilige Drei Könige",
                                                  "29.3. Karfreitag",
                                                  "1.4. Ostermontag",
                                                  "1.5. Tag der Arbeit",
                                                  "9.5. Christi Himmelfahrt",
                                                  "20.5. Pfingstmontag",
                                                  "30.5. Fronleichnam",
                                                  "15.8. Mariä Himmelfahrt",
                                                  "3.10. Tag der Deutschen Einheit",
                                                  "1.11. Allerheiligen",
                                                  "25.12. Erster Weihnachtstag",
                                                  "26.12. Zweiter Weihnachtstag"};
    EXPECT_EQ(got, bavaria2024);
    EXPECT_EQ(NamesOn(kHH, 1, 5, 2008), "Tag der Arbeit + Christi Himmelfahrt");
    EXPECT_EQ(NamesOn(kAT, 1, 5, 2008), "Staatsfeiertag + Christi Himmelfahrt");
}

// The years in which the rules changed, Land by Land; "" is a working day.
TEST(LegalHolidays, TheYearsOfChange) {
    struct Case {
        Land land;
        int day, month, year;
        const char* names;
    };
    const Case cases[] = {
        // Nothing before 1950; the eastern Länder from 3 October 1990 on.
        {kBY, 1, 1, 1949, ""},
        {kBY, 1, 1, 1950, "Neujahr"},
        {kSN, 25, 12, 1989, ""},
        {kSN, 1, 5, 1990, ""},
        {kSN, 3, 10, 1990, "Tag der Deutschen Einheit"},
        {kBB, 31, 10, 1990, "Reformationstag"},
        {kTH, 21, 11, 1990, "Buß- und Bettag"},
        // 17 June until 1990 in the west and in West Berlin, in the Saarland from 1957.
        {kNW, 17, 6, 1953, ""},
        {kNW, 17, 6, 1954, "Fronleichnam + Tag der deutschen Einheit"},
        {kNW, 17, 6, 1955, "Tag der deutschen Einheit"},
        {kSL, 17, 6, 1956, ""},
        {kSL, 17, 6, 1957, "Tag der deutschen Einheit"},
        {kBE, 17, 6, 1990, "Tag der deutschen Einheit"},
        {kBE, 3, 10, 1989, ""},
        {kBE, 3, 10, 1990, "Tag der Deutschen Einheit"},
        {kHE, 17, 6, 1991, ""},
        // Buß- und Bettag: the Wednesday before 23 November, everywhere until 1994, then in
        // Sachsen alone (2022: the 23rd itself a Wednesday).
        {kNW, 16, 11, 1994, "Buß- und Bettag"},
        {kNW, 22, 11, 1995, ""},
        {kSN, 22, 11, 1995, "Buß- und Bettag"},
        {kSN, 16, 11, 2022, "Buß- und Bettag"},
        {kSN, 23, 11, 2022, ""},
        // Reformationstag: the east, everywhere in 2017, the north from 2018.
        {kBY, 31, 10, 2016, ""},
        {kBY, 31, 10, 2017, "Reformationstag"},
        {kBY, 31, 10, 2018, ""},
        {kNI, 31, 10, 2016, ""},
        {kNI, 31, 10, 2017, "Reformationstag"},
        {kHB, 31, 10, 2018, "Reformationstag"},
        {kST, 31, 10, 1995, "Reformationstag"},
        // The new holidays of Berlin, Thüringen and Mecklenburg-Vorpommern, and Berlin's 8 May.
        {kBE, 8, 3, 2018, ""},
        {kBE, 8, 3, 2019, "Internationaler Frauentag"},
        {kTH, 20, 9, 2018, ""},
        {kTH, 20, 9, 2019, "Weltkindertag"},
        {kMV, 8, 3, 2022, ""},
        {kMV, 8, 3, 2023, "Internationaler Frauentag"},
        {kBE, 8, 5, 2020, "Tag der Befreiung"},
        {kBE, 8, 5, 2021, ""},
        {kBE, 8, 5, 2025, "Tag der Befreiung"},
        // Sachsen-Anhalt's Epiphany from 1991.
        {kST, 6, 1, 1990, ""},
        {kST, 6, 1, 1991, "Heilige Drei Könige"},
        // Austria: 8 December from 1955, the national day from 1967, no Good Friday, its name of
        // Christmas Day.
        {kAT, 8, 12, 1954, ""},
        {kAT, 8, 12, 1955, "Mariä Empfängnis"},
        {kAT, 26, 10, 1966, ""},
        {kAT, 26, 10, 1967, "Nationalfeiertag"},
        {kAT, 29, 3, 2024, ""},
        {kAT, 25, 12, 2024, "Christtag"},
        {kAT, 31, 10, 2017, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamesOn(c.land, c.day, c.month, c.year), c.names)
            << LandCode(c.land) << " " << c.day << "." << c.month << "." << c.year;
}

// The names of a day are the year's list on that day, also when the Land and the year change
// between the questions (the kept lists).
TEST(LegalHolidays, NamesOfADayFollowTheYearsList) {
    for (const std::int32_t year : {1990, 2017}) {
        for (int i = 0; i < kLandCount; ++i) {
            const Land land = static_cast<Land>(i);
            const Land other = static_cast<Land>((i + 5) % kLandCount);
            const std::vector<LegalHoliday> list = LegalHolidaysOfYear(land, year);
            std::size_t found = 0;
            for (DayNumber n = Day(1, 1, year); n < Day(1, 1, year + 1); ++n) {
                LegalHolidayNamesOn(n - 200, other);
                for (const std::string_view name : LegalHolidayNamesOn(n, land)) {
                    ASSERT_LT(found, list.size());
                    EXPECT_EQ(list[found].day, n);
                    EXPECT_EQ(list[found].name, name);
                    ++found;
                }
            }
            EXPECT_EQ(found, list.size()) << LandCode(land) << " " << year;
        }
    }
}

// Debian's python3-holidays 0.10.1 as an independent reckoning: Germany from 3 October 1990
// (it knows nothing earlier), Austria from 1950. The days it does not know by the laws:
std::set<std::string> KnownToUsAlone() {
    std::set<std::string> days;
    // Mecklenburg-Vorpommern's Frauentag (law of 2023) and Berlin's 8 May 2025 came after it.
    for (std::int32_t year = 2023; year <= 2040; ++year) days.insert("MV 8.3." + std::to_string(year));
    days.insert("BE 8.5.2025");
    return days;
}
std::set<std::string> KnownToPythonAlone() {
    // It keeps 8 December in Austria in every year; the holiday came back in 1955.
    std::set<std::string> days;
    for (std::int32_t year = 1950; year <= 1954; ++year) days.insert("AT 8.12." + std::to_string(year));
    return days;
}

TEST(LegalHolidays, AgreeWithPythonHolidays) {
    constexpr const char* kScript = R"(
import datetime, holidays
for code in ['BW','BY','BE','BB','HB','HH','HE','MV','NI','NW','RP','SL','SN','ST','SH','TH','AT']:
    first = 1950 if code == 'AT' else 1990
    for year in range(first, 2041):
        days = holidays.AT(years=year) if code == 'AT' else holidays.DE(prov=code, years=year)
        for d in days:
            if code == 'AT' or d >= datetime.date(1990, 10, 3):
                print('%s %d.%d.%d' % (code, d.day, d.month, d.year))
)";
    if (std::system("/usr/bin/python3 -c 'import holidays' >/dev/null 2>&1") != 0)
        GTEST_FAIL() << "python3-holidays is not installed (scripts/setup installs it)";
    std::set<std::string> python;
    std::istringstream lines(testing::RunCommand("/usr/bin/python3 -c " + testing::ShellQuote(kScript)));
    for (std::string line; std::getline(lines, line);) python.insert(line);
    ASSERT_GT(python.size(), 5000u);

    std::set<std::string> ours;
    for (int i = 0; i < kLandCount; ++i) {
        const Land land = static_cast<Land>(i);
        for (std::int32_t year = land == kAT ? 1950 : 1990; year <= 2040; ++year) {
            for (const LegalHoliday& h : LegalHolidaysOfYear(land, year)) {
                if (land != kAT && h.day < Day(3, 10, 1990)) continue;
                const CalendarDate d = DayNumberToGregorianDate(h.day);
                const std::string text = std::string(LandCode(land)) + " " + std::to_string(d.day) + "." + std::to_string(d.month) +
                                         "." + std::to_string(d.year);
                ours.insert(text);  // one line for a day of two holidays, as on the other side
            }
        }
    }
    std::vector<std::string> oursAlone, pythonAlone;
    std::set_difference(ours.begin(), ours.end(), python.begin(), python.end(), std::back_inserter(oursAlone));
    std::set_difference(python.begin(), python.end(), ours.begin(), ours.end(), std::back_inserter(pythonAlone));
    const std::set<std::string> known = KnownToUsAlone();
    const std::set<std::string> knownPython = KnownToPythonAlone();
    EXPECT_EQ(std::set<std::string>(oursAlone.begin(), oursAlone.end()), known);
    EXPECT_EQ(std::set<std::string>(pythonAlone.begin(), pythonAlone.end()), knownPython);
}

}  // namespace
}  // namespace merido::calendar
