// Rules in other calendars (RSCALE) expand as libical reckons them, with the part of ICU's data
// that the program links in: an item missing from it leaves such a rule its start alone.
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "ical/import.h"
#include "store/file_set.h"
#include "store_files.h"
#include "test_support.h"

namespace merido::ical {
namespace {

using testing::GregorianDay;
using testing::KeyedTexts;
using testing::RecordsOf;

class IcalCalendarsTest : public testing::InTempDir {
protected:
    ImportReport ImportRule(const std::string& start, const std::string& rule) {
        const std::string calendar =
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\nBEGIN:VEVENT\r\n"
            "UID:a\r\nDTSTART;" +
            start + "\r\nRRULE:" + rule +
            "\r\nSUMMARY:Monat\r\n"
            "END:VEVENT\r\nEND:VCALENDAR\r\n";
        ImportOutcome outcome = ImportCalendarFiles(folder, settings, {{"test.ics", calendar}});
        EXPECT_TRUE(outcome.ok) << outcome.message;
        return outcome.report;
    }
};

// 1 Nisan 5760 is 6.4.2000; Nisan has 30 days, Iyyar 29. A Gregorian month would give 6.6.
TEST_F(IcalCalendarsTest, AHebrewMonthlyRuleFollowsTheHebrewMonths) {
    ImportRule("VALUE=DATE:20000406", "RSCALE=HEBREW;FREQ=MONTHLY;COUNT=3");
    EXPECT_EQ(
        RecordsOf(folder, store::kAbsoluteEntryFile),
        (KeyedTexts{{GregorianDay(6, 4, 2000), "Monat"}, {GregorianDay(6, 5, 2000), "Monat"}, {GregorianDay(4, 6, 2000), "Monat"}}));
}

// An endless yearly rule or one on a weekday of the month in another calendar is no Gregorian
// yearly or weekday-in-month entry: it is expanded in the window (17.6.1999 to 15.6.2005).
// Passover (15 Nisan) falls on these days; a Gregorian yearly entry would keep 20 April.
TEST_F(IcalCalendarsTest, EndlessRulesOfAnotherCalendarBecomeItsSingleDays) {
    ImportRule("VALUE=DATE:20000420", "RSCALE=HEBREW;FREQ=YEARLY");
    KeyedTexts passover;
    for (auto [day, month, year] : {std::array{20, 4, 2000}, {8, 4, 2001}, {28, 3, 2002}, {17, 4, 2003}, {6, 4, 2004}, {24, 4, 2005}})
        passover.push_back({GregorianDay(day, month, year), "Monat"});
    EXPECT_EQ(RecordsOf(folder, store::kAbsoluteEntryFile), passover);
    EXPECT_TRUE(RecordsOf(folder, store::kYearlyEntryFile).empty());
    const ImportReport weekday = ImportRule("VALUE=DATE:20000408", "RSCALE=HEBREW;FREQ=MONTHLY;BYDAY=2SA");
    EXPECT_GT(weekday.expanded.at(ICAL_MONTHLY_RECURRENCE), 60);
    EXPECT_TRUE(RecordsOf(folder, store::kWeekdayEntryFile).empty());
}

// A leap month ("5L", Adar I) is no month that no day can meet: 1 Adar I of the leap years
// 5760, 5763 and 5765.
TEST_F(IcalCalendarsTest, ALeapMonthRuleMeetsTheLeapYears) {
    ImportRule("VALUE=DATE:20000207", "RSCALE=HEBREW;FREQ=YEARLY;BYMONTH=5L;BYMONTHDAY=1");
    EXPECT_EQ(
        RecordsOf(folder, store::kAbsoluteEntryFile),
        (KeyedTexts{{GregorianDay(7, 2, 2000), "Monat"}, {GregorianDay(3, 2, 2003), "Monat"}, {GregorianDay(10, 2, 2005), "Monat"}}));
}

// Each calendar opens its own data (eras, week data, time zones): every one that ICU offers
// gives all three dates of a counted rule, from a day and from a time in a named zone.
TEST_F(IcalCalendarsTest, EveryCalendarIcuOffersExpandsItsRules) {
    icalarray* names = icalrecurrencetype_rscale_supported_calendars();
    ASSERT_NE(names, nullptr);
    std::vector<std::string> calendars;
    for (std::size_t i = 0; i < names->num_elements; ++i)
        calendars.push_back(*static_cast<const char**>(icalarray_element_at(names, i)));
    icalarray_free(names);
    for (const char* expected : {"gregorian", "hebrew", "chinese", "islamic-civil", "japanese", "ethiopic", "persian"})
        EXPECT_NE(std::find(calendars.begin(), calendars.end(), expected), calendars.end()) << expected;
    for (const std::string& calendar : calendars) {
        SCOPED_TRACE(calendar);
        for (const char* start : {"VALUE=DATE:20000301", "TZID=Europe/Berlin:20000301T093000"}) {
            const ImportReport report = ImportRule(start, "RSCALE=" + calendar + ";FREQ=MONTHLY;COUNT=3");
            EXPECT_EQ(report.expanded, (std::map<int, int>{{ICAL_MONTHLY_RECURRENCE, 3}})) << start;
        }
    }
}

}  // namespace
}  // namespace merido::ical
