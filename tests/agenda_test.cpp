// `merido --agenda`: a period's items as lines of text, from a small folder.
#include <gtest/gtest.h>

#include <string>

#include "calendar/day_number.h"
#include "store/entries.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"
#include "store/settings_file.h"
#include "test_support.h"
#include "tmux_support.h"

namespace merido::testing {
namespace {

calendar::DayNumber GregorianDay(int day, int month, std::int32_t year) {
    return static_cast<calendar::DayNumber>(calendar::GregorianDateToDayNumber(day, month, year));
}

class AgendaTest : public InTempDir {
protected:
    RunResult Merido(const std::string& arguments) { return RunShell(std::string(MERIDO_BINARY) + " " + arguments); }

    // An entry of each kind, a marking across the period's start and one of a single day; the
    // name days off, so that the period's other items stand out.
    void SetUp() override {
        InTempDir::SetUp();
        base::SetOption(settings.OptionWord, base::kOptNameDays, false);
        store::WriteSettings(folder, settings);
        store::StoreRecord(folder, store::kAbsoluteEntryFile, GregorianDay(5, 10, 2027), "Zahnarzt 9 Uhr");
        store::StoreRecord(folder, store::kYearlyEntryFile, store::YearlyEntryKey(3, 10), "Geburtstag Anna");
        store::StoreRecord(folder, store::kWeekdayEntryFile, store::WeekdayEntryKey(2, 1, 13), "Chorprobe");
        ASSERT_EQ(store::AddMarkingPeriod(folder, GregorianDay(27, 9, 2027), GregorianDay(1, 10, 2027)), store::MarkingResult::kStored);
        ASSERT_EQ(store::AddMarkingPeriod(folder, GregorianDay(7, 10, 2027), GregorianDay(7, 10, 2027)), store::MarkingResult::kStored);
        ASSERT_EQ(store::AddMarkingPeriod(folder, GregorianDay(9, 10, 2027), GregorianDay(20, 10, 2027)),
                  store::MarkingResult::kStored);
    }
};

// Within a day the holidays (the tables' and the Land's), the entries, the markings, then the
// sky's events at their minute of local (here summer) time.
TEST_F(AgendaTest, APeriodAsLines) {
    const RunResult run = Merido("--agenda 29.9.2027 12.10.2027 --land BY");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Do 30.9.2027 4.37 Neumond\n"
              "Fr 1.10.2027 Markierung seit 27.9.2027\n"
              "So 3.10.2027 Feiertag: Erntedankfest\n"
              "So 3.10.2027 Feiertag: Tag der Dt. Einheit\n"
              "So 3.10.2027 Feiertag: Tag der Deutschen Einheit\n"
              "So 3.10.2027 Geburtstag Anna\n"
              "Di 5.10.2027 Zahnarzt 9 Uhr\n"
              "Do 7.10.2027 Markierung\n"
              "Do 7.10.2027 13.48 Erstes Viertel\n"
              "Sa 9.10.2027 Markierung bis 20.10.2027\n"
              "Mo 11.10.2027 Chorprobe\n");
    // The same period given backwards, and the text is the same in every run.
    EXPECT_EQ(Merido("--agenda 12.10.2027 29.9.2027 --land BY").out, run.out);
}

TEST_F(AgendaTest, AnEmptyPeriodAndWrongDates) {
    const RunResult empty = Merido("--agenda 12.10.2027 13.10.2027");
    EXPECT_EQ(empty.status, 0) << empty.err;
    EXPECT_EQ(empty.out, "");
    // One day and the six after it.
    EXPECT_EQ(Merido("--agenda 1.10.2027").out,
              "Fr 1.10.2027 Markierung seit 27.9.2027\nSo 3.10.2027 Feiertag: Erntedankfest\n"
              "So 3.10.2027 Feiertag: Tag der Dt. Einheit\nSo 3.10.2027 Geburtstag Anna\nDi 5.10.2027 Zahnarzt 9 Uhr\n"
              "Do 7.10.2027 Markierung\nDo 7.10.2027 13.48 Erstes Viertel\n");
    for (const char* arguments : {"--agenda 31.2.2027", "--agenda 1.1.2027 x"}) {
        const RunResult run = Merido(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_NE(run.err, "") << arguments;
    }
}

}  // namespace
}  // namespace merido::testing
