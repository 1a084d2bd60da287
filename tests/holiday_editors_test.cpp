#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/settings_state.h"
#include "store/keyed_text_file.h"
#include "ui/holiday_editors.h"
#include "ui/main_loop.h"
#include "store_files.h"
#include "ui_support.h"

namespace merido::ui {
namespace {

using testing::FileBytes;
using testing::GregorianDay;
using testing::RecordBytes;

using testing::HeadlessUi;


class EditorTest : public HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        for (store::StoreFile table : {store::kNameDayFile, store::kFixedHolidayFile, store::kEasterDayFile, store::kAdventDayFile,
                                       store::kWeekdayHolidayFile})
            store::CreateDefaultTable(folder, table);
    }
};

TEST_F(EditorTest, FixedHolidayStoredByKeyboardAppendsOneRecord) {
    const std::string before = FileBytes(dir_ / "Feiertag.dat");
    screen.Snap().Type("Silvester").Key(keys::kTab).Key(keys::kEnter);
    EXPECT_TRUE(EditFixedHoliday(tk, folder, GregorianDay(31, 12, 2000), calendar::ReformOf(settings)));
    EXPECT_NE(Row(0, 11).find("Datum.........: 31. Dezember"), std::string::npos) << Row(0, 11);
    EXPECT_EQ(FileBytes(dir_ / "Feiertag.dat"), before + RecordBytes(1231, "Silvester", 23));
}

TEST_F(EditorTest, EmptyTextIsRefusedAndEscStoresNothing) {
    const std::string before = FileBytes(dir_ / "Feiertag.dat");
    // Clear "Weihnachten" and try to take it over.
    for (int i = 0; i < 11; ++i) screen.Key(keys::kBackspace);
    screen.Key(keys::kTab).Key(keys::kEnter).Snap().Type("x").Key(keys::kEsc);
    EXPECT_FALSE(EditFixedHoliday(tk, folder, GregorianDay(25, 12, 2000), calendar::ReformOf(settings)));
    EXPECT_NE(Row(0, 2).find("Text fehlt"), std::string::npos);
    EXPECT_EQ(FileBytes(dir_ / "Feiertag.dat"), before);
}

TEST_F(EditorTest, DeleteByMouseRemovesTheRow) {
    // The box stands at row 9, column 19; "Löschen" at row 6, column 15 inside it.
    screen.Click(15, 35);
    EXPECT_FALSE(EditFixedHoliday(tk, folder, GregorianDay(25, 12, 2000), calendar::ReformOf(settings)));
    EXPECT_EQ(store::FindRecord(folder, store::kFixedHolidayFile, 1225).exactIndex, 0);
    EXPECT_EQ(store::FindRecord(folder, store::kFixedHolidayFile, 1226).text, "Märtyrer Stephanus");
    EXPECT_EQ(std::filesystem::file_size(dir_ / "Feiertag.dat"), 7u * 27u);
}

TEST_F(EditorTest, EasterDayWithItsColourIsInsertedInOrder) {
    const DayNumber easter2024 = GregorianDay(31, 3, 2024);
    // Eight days after Easter Sunday nothing is stored: name it, choose "Weiss", take it over.
    screen.Snap().Type("Weißer Montag").Key(keys::kTab).Key(keys::kDown).Key(keys::kTab).Key(keys::kEnter);
    EXPECT_TRUE(EditEasterDay(tk, folder, easter2024 + 8, calendar::ReformOf(settings)));
    EXPECT_NE(Row(0, 9).find("Ostersonntag..: + 8 Tage"), std::string::npos) << Row(0, 9);
    store::FoundRecord r = store::FindRecord(folder, store::kEasterDayFile, 8);
    EXPECT_EQ(r.text, "0Weißer Montag");
    EXPECT_EQ(store::FindRecord(folder, store::kEasterDayFile, 7).exactIndex + 1, r.exactIndex);
    EXPECT_EQ(std::filesystem::file_size(dir_ / "Ostertag.dat"), 28u * 28u);
    // Reopened before Easter: the sign and the stored colour.
    screen.Snap().Key(keys::kEsc);
    EditEasterDay(tk, folder, easter2024 - 46, calendar::ReformOf(settings));
    EXPECT_NE(Row(1, 9).find("Ostersonntag..: - 46 Tage"), std::string::npos) << Row(1, 9);
    EXPECT_NE(Row(1, 14).find("(•) Weiss"), std::string::npos) << Row(1, 14);
}

TEST_F(EditorTest, AdventAndWeekdayCaptions) {
    screen.Snap().Key(keys::kEsc).Snap().Key(keys::kEsc);
    EditAdventDay(tk, folder, GregorianDay(3, 12, 2006), calendar::ReformOf(settings));
    EditWeekdayHoliday(tk, folder, GregorianDay(13, 5, 2001), calendar::ReformOf(settings));
    EXPECT_NE(Row(0, 9).find("1. Advent.....: + 0 Tage"), std::string::npos) << Row(0, 9);
    EXPECT_NE(Row(0, 11).find("1. Advent"), std::string::npos);
    EXPECT_NE(Row(1, 11).find("2. Sonntag im Mai"), std::string::npos) << Row(1, 11);
    EXPECT_NE(Row(1, 13).find("Muttertag"), std::string::npos);
}

TEST_F(EditorTest, NameDaySearchSkipsAMissingLeapDay) {
    DayNumber day = GregorianDay(10, 1, 2000);
    std::string search;
    screen.Type("antonia").Key(keys::kEnter);
    EXPECT_TRUE(FindNameDay(tk, folder, day, search, calendar::ReformOf(settings)));
    EXPECT_EQ(day, GregorianDay(29, 2, 2000));
    // From March on the next 29 February is that of 2001, which does not exist.
    day = GregorianDay(1, 3, 2000);
    screen.Key(keys::kEnter).Snap().Type("x");  // the search text is kept
    EXPECT_FALSE(FindNameDay(tk, folder, day, search, calendar::ReformOf(settings)));
    EXPECT_NE(Row(0, 2).find("Namenstag nicht gefunden"), std::string::npos);
    // A name found earlier in the year than the start moves to the next year.
    day = GregorianDay(1, 6, 2000);
    screen.Key(keys::kEnd);
    for (int i = 0; i < 7; ++i) screen.Key(keys::kBackspace);
    screen.Type("Clarus").Key(keys::kEnter);
    EXPECT_TRUE(FindNameDay(tk, folder, day, search, calendar::ReformOf(settings)));
    EXPECT_EQ(day, GregorianDay(1, 1, 2001));
}

TEST_F(EditorTest, PageShowsHolidaysInTheirColours) {
    base::SetOption(settings.OptionWord, base::kOptIslamicHolidays, true);
    base::SetOption(settings.OptionWord, base::kOptOrthodoxHolidays, true);
    base::SetOption(settings.OptionWord, base::kOptJulian, true);
    base::SetOption(settings.OptionWord, base::kOptJulianDays, false);
    screen.Snap().Key(keys::kEsc);
    MainLoop(session, {1, 10, 2000});  // Tuesday; 3 October is the national holiday
    EXPECT_NE(Row(0, 6).find("Tag der Dt. Einheit"), std::string::npos) << Row(0, 6);
    EXPECT_EQ(Attr(0, 6, 2), 12);   // red date field
    EXPECT_EQ(Attr(0, 6, 17), 12);  // red text
    // 14 October 2000 Gregorian is 1 October Julian: Pokrow, in light magenta, also the Julian column.
    EXPECT_NE(Row(0, 17).find("Pokrow"), std::string::npos) << Row(0, 17);
    EXPECT_EQ(Attr(0, 17, 17), 13);
    EXPECT_EQ(Attr(0, 17, 8), 13);
}

TEST_F(EditorTest, HolidaysOffStillColourTheRedDays) {
    base::SetOption(settings.OptionWord, base::kOptHolidays, false);
    screen.Snap().Key(keys::kEsc);
    MainLoop(session, {1, 10, 2000});
    EXPECT_EQ(Row(0, 6).find("Tag der Dt. Einheit"), std::string::npos);
    EXPECT_EQ(Attr(0, 6, 2), 12);
}

}  // namespace
}  // namespace merido::ui
