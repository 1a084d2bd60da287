#include <gtest/gtest.h>

#include <filesystem>

#include "base/settings_state.h"
#include "calendar/church_year.h"
#include "calendar/jewish.h"
#include "calendar/other_holidays.h"
#include "sky_calendar/chinese.h"
#include "sky_calendar/chinese_holidays.h"
#include "store/holidays.h"
#include "store/keyed_text_file.h"
#include "store_files.h"
#include "test_support.h"

namespace merido::store {
namespace {

using testing::FileBytes;
using testing::GregorianDay;
using testing::RecordBytes;

using testing::InTempDir;

using calendar::ChineseHolidayOn;
using calendar::CopticHolidaysOn;
using calendar::EasterRuleOf;
using calendar::EasterSundayOf;
using calendar::FirstAdventSunday;
using calendar::IslamicHolidayOn;
using calendar::JewishHoliday;
using calendar::JewishHolidayOn;
using calendar::JulianAdventSunday;
using calendar::OrthodoxHolidaysOn;


class HolidayTables : public InTempDir {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        for (store::StoreFile table : {kNameDayFile, kFixedHolidayFile, kEasterDayFile, kAdventDayFile, kWeekdayHolidayFile})
            CreateDefaultTable(folder, table);
    }
    ColouredText Easter(int d, int m, int y) { return EasterDayOf(folder, GregorianDay(d, m, y), y, calendar::ReformOf(settings)); }
};

TEST_F(HolidayTables, EasterDaysByTheirColour) {
    EXPECT_EQ(Easter(31, 3, 2024).red, "Ostersonntag");
    EXPECT_EQ(Easter(14, 2, 2024).white, "Aschermittwoch");
    EXPECT_EQ(Easter(14, 2, 2024).red, "");
    EXPECT_EQ(Easter(30, 5, 2024).red, "Fronleichnam");
    EXPECT_EQ(Easter(1, 6, 2024).red, "");
    EXPECT_EQ(Easter(28, 3, 2024).white, "Gründonnerstag");
}

TEST_F(HolidayTables, AdventOnTheTwentySeventhAndOnTheThird) {
    EXPECT_EQ(FirstAdventSunday(2011, calendar::ReformOf(settings)), GregorianDay(27, 11, 2011));
    EXPECT_EQ(FirstAdventSunday(2006, calendar::ReformOf(settings)), GregorianDay(3, 12, 2006));
    EXPECT_EQ(AdventDayOf(folder, GregorianDay(27, 11, 2011), 2011, calendar::ReformOf(settings)).red, "1. Advent");
    EXPECT_EQ(AdventDayOf(folder, GregorianDay(13, 11, 2011), 2011, calendar::ReformOf(settings)).red, "Volkstrauertag");
    EXPECT_EQ(AdventDayOf(folder, GregorianDay(19, 11, 2006), 2006, calendar::ReformOf(settings)).red, "Volkstrauertag");
    EXPECT_EQ(AdventDayOf(folder, GregorianDay(22, 11, 2006), 2006, calendar::ReformOf(settings)).white, "Buß- und Bettag");
    EXPECT_EQ(AdventDayOf(folder, GregorianDay(24, 12, 2006), 2006, calendar::ReformOf(settings)).red, "4. Advent");
}

TEST_F(HolidayTables, WeekdayHolidaysAndHarvestFestival) {
    EXPECT_EQ(WeekdayHolidayOf(folder, GregorianDay(13, 5, 2001), 13, 5, 2001, calendar::ReformOf(settings)),
              "Muttertag");  // second Sunday in May
    EXPECT_EQ(WeekdayHolidayOf(folder, GregorianDay(1, 10, 2006), 1, 10, 2006, calendar::ReformOf(settings)), "Erntedankfest");
    EXPECT_EQ(WeekdayHolidayOf(folder, GregorianDay(15, 10, 2006), 15, 10, 2006, calendar::ReformOf(settings)), "Kirchweih");
    // 30 September 2007 is a Sunday: the harvest festival moves to it, away from 7 October.
    EXPECT_EQ(WeekdayHolidayOf(folder, GregorianDay(30, 9, 2007), 30, 9, 2007, calendar::ReformOf(settings)), "Erntedankfest");
    EXPECT_EQ(WeekdayHolidayOf(folder, GregorianDay(7, 10, 2007), 7, 10, 2007, calendar::ReformOf(settings)), "");
    // A renamed third Sunday of October does not travel to 30 September.
    StoreRecord(folder, kWeekdayHolidayFile, 1017, "Dankfest");
    EXPECT_EQ(WeekdayHolidayOf(folder, GregorianDay(30, 9, 2007), 30, 9, 2007, calendar::ReformOf(settings)), "");
}

TEST_F(HolidayTables, ReformBetweenFebruaryAndJuneKeepsTheJulianEasterForTheYear) {
    const DayNumber november1700 = GregorianDay(1, 11, 1700);
    EXPECT_EQ(EasterRuleOf(november1700, 1700, calendar::ReformOf(settings)), calendar::EasterRule::kGregorian);
    settings.FirstGregorianDay = 2342032;  // 18.2.1700 the last Julian day
    EXPECT_EQ(EasterRuleOf(november1700, 1700, calendar::ReformOf(settings)), calendar::EasterRule::kJulian);
    EXPECT_EQ(EasterRuleOf(GregorianDay(1, 11, 1701), 1701, calendar::ReformOf(settings)), calendar::EasterRule::kGregorian);
    // The Julian Easter of 1700 (11 April Julian) counted on the main calendar's 1 January.
    EXPECT_EQ(EasterSundayOf(1700, calendar::EasterRule::kJulian, calendar::ReformOf(settings)),
              calendar::JulianDateToDayNumber(1, 1, 1700) +
                  calendar::EasterSundayOffset(1700, calendar::EasterRule::kJulian, calendar::Reform{}));
}

// The anchors of a year follow the reform in force when they are asked for: under the reform
// of 1582 the year 1700 is Gregorian, under that of 1752 still Julian.
TEST_F(HolidayTables, EasterAndAdventFollowAChangeOfTheReform) {
    const DayNumber julianEaster = EasterSundayOf(1700, calendar::EasterRule::kJulian, calendar::ReformOf(settings));
    EXPECT_EQ(FirstAdventSunday(1700, calendar::ReformOf(settings)), GregorianDay(28, 11, 1700));
    settings.FirstGregorianDay = 2361222;  // 2.9.1752 the last Julian day
    // 1 January 1700 Julian is 11 January Gregorian.
    EXPECT_EQ(EasterSundayOf(1700, calendar::EasterRule::kJulian, calendar::ReformOf(settings)), julianEaster + 10);
    EXPECT_EQ(FirstAdventSunday(1700, calendar::ReformOf(settings)), GregorianDay(12, 12, 1700));  // 1 December Julian
    settings = base::SettingsState{};
    EXPECT_EQ(EasterSundayOf(1700, calendar::EasterRule::kJulian, calendar::ReformOf(settings)), julianEaster);
    EXPECT_EQ(FirstAdventSunday(1700, calendar::ReformOf(settings)), GregorianDay(28, 11, 1700));
}

TEST_F(HolidayTables, FixedHolidaysAndNameDays) {
    EXPECT_EQ(FixedHolidayOf(folder, 3, 10), "Tag der Dt. Einheit");
    EXPECT_EQ(FixedHolidayOf(folder, 4, 10), "");
    EXPECT_EQ(NameDayOf(folder, 29, 2), "Oswald, Antonia");
    EXPECT_EQ(FindNameDayKey(folder, "eUPHROS"), 101);
    EXPECT_EQ(FindNameDayKey(folder, "Niemand"), 0);
}

// Finds the first day number of the range with the given Jewish date whose weekday and year
// length satisfy the predicate.
template <typename Predicate>
DayNumber FindJewishDay(int day, int month, Predicate predicate) {
    for (std::int32_t year = 5700; year < 5900; ++year) {
        calendar::JewishYear info = calendar::JewishYearInfo(year);
        if (info.monthLengths[static_cast<std::size_t>(month)] == 0) continue;
        DayNumber n = static_cast<DayNumber>(calendar::JewishDateToDayNumber(day, month, year));
        if (predicate(calendar::WeekdayOf(n), info.length)) return n;
    }
    return 0;
}

TEST(JewishHolidays, MaskRules) {
    // 3 Tishri on a Saturday: the fast of Gedaliah moves to Sunday the 4th.
    DayNumber third = FindJewishDay(3, 1, [](int w, int) { return w == 6; });
    ASSERT_NE(third, 0);
    EXPECT_EQ(JewishHolidayOn(third), "");
    EXPECT_EQ(JewishHolidayOn(third + 1), "Gedalia - Fasten");
    DayNumber weekday = FindJewishDay(3, 1, [](int w, int) { return w != 6; });
    EXPECT_EQ(JewishHolidayOn(weekday), "Gedalia - Fasten");
    // 13 Adar on a Saturday in a common year: the fast is on Thursday the 11th.
    DayNumber adar13 = FindJewishDay(13, 6, [](int w, int length) { return w == 6 && length <= 382; });
    ASSERT_NE(adar13, 0);
    EXPECT_EQ(JewishHolidayOn(adar13), "");
    EXPECT_EQ(JewishHolidayOn(adar13 - 2), "Esther-Fasten");
    EXPECT_EQ(JewishHolidayOn(adar13 + 1), "Purim Tag des Loses");
    // The eighth day of Chanukka: 3 Tevet in years of 353 or 383 days, else 2 Tevet.
    for (int length : {353, 354, 383, 385}) {
        DayNumber tevet2 = FindJewishDay(2, 4, [length](int, int l) { return l == length; });
        ASSERT_NE(tevet2, 0) << length;
        const bool shortYear = length == 353 || length == 383;
        EXPECT_EQ(JewishHolidayOn(tevet2), shortYear ? "" : "8. Chanukkatag") << length;
        EXPECT_EQ(JewishHolidayOn(tevet2 + 1), shortYear ? "8. Chanukkatag" : "") << length;
    }
    // Mask rules taken one by one.
    EXPECT_EQ(JewishHoliday(11, 7, 4, 384), "Esther-Fasten");
    EXPECT_EQ(JewishHoliday(11, 7, 3, 384), "");
    EXPECT_EQ(JewishHoliday(14, 6, 1, 384), "");  // Purim of Adar only in a common year
    EXPECT_EQ(JewishHoliday(1, 1, 5, 354), "Rosch Haschana Neujahr");
}

TEST(OtherHolidays, OrthodoxCopticAndIslamic) {
    const base::SettingsState settings;
    // Orthodox Easter 2024: 5 May Gregorian (22 April Julian).
    DayNumber easter = GregorianDay(5, 5, 2024);
    EXPECT_EQ(OrthodoxHolidaysOn(easter, calendar::ReformOf(settings)), (std::vector<std::string>{"Ostersonntag"}));
    EXPECT_EQ(OrthodoxHolidaysOn(easter - 2, calendar::ReformOf(settings)), (std::vector<std::string>{"Hl. und Gr. Freitag"}));
    EXPECT_TRUE(OrthodoxHolidaysOn(easter - 8, calendar::ReformOf(settings)).empty());  // before the first row of the list
    EXPECT_EQ(OrthodoxHolidaysOn(GregorianDay(7, 1, 2024), calendar::ReformOf(settings)), (std::vector<std::string>{"Christi Geburt"}));
    EXPECT_EQ(CopticHolidaysOn(easter + 7, calendar::ReformOf(settings)), (std::vector<std::string>{"Weißer Sonntag"}));
    EXPECT_EQ(CopticHolidaysOn(GregorianDay(11, 9, 2000), calendar::ReformOf(settings)), (std::vector<std::string>{"Neujahr"}));  // 1 Tout
    EXPECT_EQ(IslamicHolidayOn(GregorianDay(6, 4, 2000), calendar::IslamicVariantOf(settings)), "Neujahr");  // 1 Moharrem 1421
    // The Julian Advent Sundays.
    DayNumber advent = static_cast<DayNumber>(calendar::JulianDateToDayNumber(27, 11, 2011));
    while (calendar::WeekdayOf(advent) != 7) ++advent;
    EXPECT_EQ(JulianAdventSunday(advent + 21, 2011), "4. Advent");
}

TEST(OtherHolidays, ChineseFirstMatchingRowWins) {
    const base::SettingsState settings;
    // The 15th day of the 7th month of 2000: the first of the two rows keyed 715.
    DayNumber n = GregorianDay(1, 8, 2000);
    while (calendar::ChineseDateFromDayNumber(n, calendar::ChineseSkyOf(settings)).month != 7 ||
           calendar::ChineseDateFromDayNumber(n, calendar::ChineseSkyOf(settings)).day != 15)
        ++n;
    EXPECT_EQ(ChineseHolidayOn(n, calendar::ChineseSkyOf(settings)), "Seelenfest 1. Tag");
    EXPECT_EQ(ChineseHolidayOn(n + 1, calendar::ChineseSkyOf(settings)), "Seelenfest 2. Tag");
    EXPECT_EQ(ChineseHolidayOn(GregorianDay(5, 2, 2000), calendar::ChineseSkyOf(settings)), "Neujahr");
    EXPECT_EQ(ChineseHolidayOn(GregorianDay(19, 2, 2000), calendar::ChineseSkyOf(settings)), "Laternenfest");
}

}  // namespace
}  // namespace merido::store
