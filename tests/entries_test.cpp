/*
 * Checks the dated entries, recurring entries and markings against real files in a temporary
 * folder, and the column layout that shows two entry texts side by side. Most tests store records
 * through the store functions and read them back by day number; some also compare the raw bytes,
 * which pins the file format. A record there is a day number or key in four bytes, low byte first,
 * followed by a text of the file's common width. Steps within a test build on each other, since
 * the files keep what earlier lines stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/settings_state.h"
#include "store/entries.h"
#include "store/file_io.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"
#include "store_files.h"
#include "test_support.h"
#include "ui/entry_columns.h"

namespace merido::store {
namespace {

using testing::FileBytes;
using testing::GregorianDay;
using testing::RecordBytes;

using testing::InTempDir;


TEST_F(InTempDir, FifthWeekdayIsTheLast) {
    // March 2000: Wednesdays on 1, 8, 15, 22 and 29.
    StoreRecord(folder, kWeekdayEntryFile, WeekdayEntryKey(6, 3, 3), "letzter Mittwoch im März");
    // The key is ordinal * 1000 + weekday * 100 + month, with month 13 for every month: 6 * 1000 +
    // 3 * 100 + 13 = 6313. Ordinal 6 means the last such weekday, 7 the one before it.
    StoreRecord(folder, kWeekdayEntryFile, WeekdayEntryKey(6, 3, 13), "letzter Mittwoch");
    StoreRecord(folder, kWeekdayEntryFile, WeekdayEntryKey(7, 3, 13), "vorletzter Mittwoch");
    StoreRecord(folder, kWeekdayEntryFile, WeekdayEntryKey(1, 3, 3), "erster Mittwoch im März");
    // The 29th is the fifth Wednesday and is found through ordinal 6. Both the March key and the
    // every-month key match, the lower key first.
    std::vector<KeyedEntry> last = WeekdayEntriesOfDate(folder, settings, GregorianDay(29, 3, 2000));
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].key, 6303);
    EXPECT_EQ(last[1].key, 6313);
    // The fourth of five Wednesdays is the last but one, so ordinal 7 matches and ordinal 6 does
    // not.
    EXPECT_EQ(WeekdayEntriesOfDate(folder, settings, GregorianDay(22, 3, 2000)).front().text, "vorletzter Mittwoch");
    // The first Wednesday of a month with four of them is also its fourth-to-last.
    std::vector<KeyedEntry> first = WeekdayEntriesOfDate(folder, settings, GregorianDay(1, 3, 2000));
    // Only key 1303 matches: with five Wednesdays in the month, the 1st is neither the last nor
    // the last but one.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].text, "erster Mittwoch im März");
    // The recurring text joins the yearly text and the weekday texts.
    StoreRecord(folder, kYearlyEntryFile, YearlyEntryKey(29, 3), "Jahrestag");
    StoreRecord(folder, kAbsoluteEntryFile, GregorianDay(29, 3, 2000), "Zahnarzt");
    DayTexts texts = CollectDayTexts(folder, settings, GregorianDay(29, 3, 2000));
    EXPECT_EQ(texts.absolute, "Zahnarzt");
    // The yearly text comes first, then the weekday texts in key order. The absolute text stays
    // apart in its own field.
    EXPECT_EQ(texts.recurring, "Jahrestag | letzter Mittwoch im März | letzter Mittwoch");
    EXPECT_EQ(CollectDayTexts(folder, settings, GregorianDay(29, 3, 2001)).recurring, "Jahrestag");  // a Thursday
}

TEST_F(InTempDir, LeapDayEntriesShowOnlyWhereTheCalendarHasTheDay) {
    // Yearly keys are month * 100 + day, so 229 is 29 February. In a common year neither 28
    // February nor 1 March takes the entry over.
    StoreRecord(folder, kYearlyEntryFile, 229, "Schalttag");
    EXPECT_EQ(CollectDayTexts(folder, settings, GregorianDay(29, 2, 2000)).recurring, "Schalttag");
    EXPECT_EQ(CollectDayTexts(folder, settings, GregorianDay(1, 3, 2001)).recurring, "");
    EXPECT_EQ(CollectDayTexts(folder, settings, GregorianDay(28, 2, 2001)).recurring, "");
    // 1700 has a 29 February where the main calendar is still Julian then (England).
    const calendar::Reform england = calendar::ReformEndingOn(2, 9, 1752);
    settings.FirstGregorianDay = england.FirstGregorianDay;
    // In the Gregorian count this day is 11 March 1700, so the entry can show only if the lookup
    // converts the day with the reform from the settings.
    const DayNumber julianLeapDay = static_cast<DayNumber>(calendar::JulianDateToDayNumber(29, 2, 1700));
    EXPECT_EQ(calendar::DateFromDayNumber(julianLeapDay, england), (calendar::CalendarDate{29, 2, 1700}));
    EXPECT_EQ(CollectDayTexts(folder, settings, julianLeapDay).recurring, "Schalttag");
}

TEST_F(InTempDir, StepThroughAbsoluteEntries) {
    for (DayNumber n : {100, 200, 300}) StoreRecord(folder, kAbsoluteEntryFile, n, "Termin " + std::to_string(n));
    constexpr EntryStep kFirst = EntryStep::kFirst, kLast = EntryStep::kLast, kNext = EntryStep::kNext,
                        kPrevious = EntryStep::kPrevious;
    struct Case {
        EntryStep step;
        DayNumber from, to;
    };
    // The first and last steps ignore the starting day. The next and previous steps may start
    // between entries, as 150 does, and return the starting day itself when no entry lies further
    // that way, as with 350 and 50.
    const Case cases[] = {
        {kFirst, 250, 100},    {kLast, 50, 300},    {kNext, 100, 200},     {kNext, 150, 200},     {kNext, 250, 300},
        {kNext, 300, 300},     {kNext, 350, 350},   {kPrevious, 300, 200}, {kPrevious, 250, 200}, {kPrevious, 150, 100},
        {kPrevious, 100, 100}, {kPrevious, 50, 50}, {kNext, 50, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepAbsoluteEntry(folder, c.step, c.from), c.to) << static_cast<int>(c.step) << " " << c.from;
    // Without the file even the first step has no entry to go to and stays on the starting day.
    std::filesystem::remove(dir_ / "Dateboka.dat");
    EXPECT_EQ(StepAbsoluteEntry(folder, kFirst, 77), 77);
    EXPECT_EQ(StepAbsoluteEntry(folder, kNext, 77), 77);
}

TEST_F(InTempDir, MarkingsRefuseOverlapsAndTouching) {
    ASSERT_EQ(AddMarkingPeriod(folder, 10, 15), MarkingResult::kStored);
    // A period is two records: "1" on its first day and "0" on the day after its last, here 10 and
    // 16 (hex 10). The length is given because the bytes contain zeros, and the literal is split
    // so that the digit after \0 does not become part of the escape.
    EXPECT_EQ(FileBytes(dir_ / "Datebokm.dat"), std::string("\x0a\0\0\0"
                                                            "1"
                                                            "\x10\0\0\0"
                                                            "0",
                                                            10));
    struct Case {
        DayNumber start, end;
        MarkingResult result;
    };
    // Touching periods would need one day for two records: 16 already holds the "0" of 10-15, and
    // 5-9 would put its "0" on 10, which holds a "1". The cases build on each other, so the stored
    // periods stay for those after them.
    const Case cases[] = {
        {16, 20, MarkingResult::kOverlap},  // starts on the day after: touching
        {12, 13, MarkingResult::kOverlap},  // inside
        {5, 20, MarkingResult::kOverlap},   // covering it
        {5, 9, MarkingResult::kOverlap},    // ends on the day before
        {9, 8, MarkingResult::kEndBeforeStart}, {17, 20, MarkingResult::kStored},
        {5, 8, MarkingResult::kStored},         {22, 22, MarkingResult::kStored},  // a one-day marking; 21 stays free between
    };
    for (const Case& c : cases) EXPECT_EQ(AddMarkingPeriod(folder, c.start, c.end), c.result) << c.start << "-" << c.end;
    // Even a one-day marking takes two records, "1" on 22 and "0" on 23.
    EXPECT_EQ(FindRecord(folder, kMarkingFile, 23).text, "0");
    struct Day {
        DayNumber n;
        bool marked;
    };
    for (Day d : std::initializer_list<Day>{{4, false},
                                            {5, true},
                                            {8, true},
                                            {9, false},
                                            {10, true},
                                            {15, true},
                                            {16, false},
                                            {17, true},
                                            {20, true},
                                            {21, false},
                                            {22, true},
                                            {23, false},
                                            {99, false}})
        EXPECT_EQ(IsMarked(folder, d.n), d.marked) << d.n;
    // Removing by the last day works, the day after finds nothing.
    MarkedPeriod last = MarkingAt(folder, 15);
    EXPECT_TRUE(last.found);
    EXPECT_EQ(last.start, 10);
    // The boundary is the first day no longer marked, not the last marked one.
    EXPECT_EQ(last.boundary, 16);
    EXPECT_FALSE(MarkingAt(folder, 16).found);
    EXPECT_FALSE(MarkingAt(folder, 4).found);
    RemoveMarkingPeriod(folder, last);
    EXPECT_FALSE(IsMarked(folder, 12));
    EXPECT_TRUE(IsMarked(folder, 17));
    // Counts periods, not records: 5-8, 17-20 and 22 are left, held in six records.
    EXPECT_EQ(EntryCount(folder, EntryKind::kMarking), 3);
}

// Within a read batch, as the export reads: a folder without markings, then the first marking,
// then none again; every day follows the file as it is.
TEST_F(InTempDir, MarkingsReadInABatchFollowTheFile) {
    // The batch stays open to the end of the test, so the writes below happen while it is active
    // and later reads must still see them.
    const ReadBatch batch(folder);
    EXPECT_FALSE(IsMarked(folder, 6));
    ASSERT_EQ(AddMarkingPeriod(folder, 5, 8), MarkingResult::kStored);
    for (DayNumber n : {5, 6, 8}) EXPECT_TRUE(IsMarked(folder, n)) << n;
    for (DayNumber n : {4, 9}) EXPECT_FALSE(IsMarked(folder, n)) << n;
    RemoveMarkingPeriod(folder, MarkingAt(folder, 6));
    EXPECT_FALSE(IsMarked(folder, 6));
}

// A batch gives every day the state the search gives it, for periods in order and for files
// of other shapes, where the halving decides.
TEST_F(InTempDir, MarkingsInABatchAgreeWithTheSearch) {
    const std::vector<testing::KeyedTexts> files = {
        {{10, "1"}, {15, "0"}, {20, "1"}, {21, "0"}, {30, "1"}},  // in order, the last one open
        {{10, "0"}, {15, "1"}, {20, "0"}},                        // starting with an end
        {{10, "1"}, {12, "1"}, {15, "0"}, {20, "0"}, {25, "1"}},  // two starts and two ends in a row
        {{20, "1"}, {10, "0"}, {30, "1"}, {25, "0"}},             // keys out of order
        {{10, "1"}, {10, "0"}, {15, "1"}},                        // a key twice
        {{10, "x"}, {15, " "}, {20, "1"}, {25, "0"}},             // texts that mark nothing
    };
    for (std::size_t f = 0; f < files.size(); ++f) {
        // Written as raw records of text width 1, because AddMarkingPeriod refuses overlaps and
        // could not produce most of these shapes.
        testing::PutFile("Datebokm.dat", testing::RecordsBytes(files[f], 1));
        std::vector<bool> searched;
        // The expected states are read before the batch opens. Days 0 to 40 reach beyond the keys
        // on both sides.
        for (DayNumber n = 0; n <= 40; ++n) searched.push_back(IsMarked(folder, n));
        // Lives for one pass of the loop, so the next file is written and searched outside a
        // batch.
        const ReadBatch batch(folder);
        for (DayNumber n = 0; n <= 40; ++n)
            EXPECT_EQ(IsMarked(folder, n), searched[static_cast<std::size_t>(n)]) << "file " << f << ", day " << n;
    }
}

TEST_F(InTempDir, DeleteEntriesBeforeTodayShrinksTheFile) {
    StoreRecord(folder, kAbsoluteEntryFile, 100, "ein sehr langer alter Text");
    StoreRecord(folder, kAbsoluteEntryFile, 200, "kurz");
    StoreRecord(folder, kAbsoluteEntryFile, 300, "mittel lang");
    EXPECT_EQ(EntriesBeforeDay(folder, 250), 2);
    // The day itself does not count as before: an entry on 200 is not among those before 200.
    EXPECT_EQ(EntriesBeforeDay(folder, 200), 1);
    EXPECT_EQ(EntriesBeforeDay(folder, 50), 0);
    DeleteEntriesBefore(folder, 250);
    // The width falls from the 26 characters of the deleted text to the 11 of "mittel lang", the
    // longest one left.
    EXPECT_EQ(RecordWidthOf(folder, kAbsoluteEntryFile), 11);
    EXPECT_EQ(FileBytes(dir_ / "Dateboka.dat"), std::string("\x2c\x01\0\0", 4) + "mittel lang");
    DeleteEntriesBefore(folder, 50);  // none before the day: nothing changes
    EXPECT_EQ(FileBytes(dir_ / "Dateboka.dat"), std::string("\x2c\x01\0\0", 4) + "mittel lang");
    // 301 is the smallest day that takes the entry on 300 with it.
    DeleteEntriesBefore(folder, 301);  // the one record left: the file goes, its width stays
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Dateboka.dat"));
    EXPECT_EQ(RecordWidthOf(folder, kAbsoluteEntryFile), 11);
}

TEST_F(InTempDir, UmlautsAreStoredAsCodePage437) {
    StoreRecord(folder, kYearlyEntryFile, 101, "Grüße an Jürgen, Straße");
    // In code page 437 ü is 81 and ß is E1. The literal is split after E1 because the following e
    // would be read as another hex digit.
    EXPECT_EQ(FileBytes(dir_ / "Datebokj.dat"), std::string("\x65\0\0\0", 4) +
                                                    "Gr\x81\xE1"
                                                    "e an J\x81rgen, Stra\xE1"
                                                    "e");
    EXPECT_EQ(FindRecord(folder, kYearlyEntryFile, 101).text, "Grüße an Jürgen, Straße");
    // The width counts code page bytes, one for each character; in UTF-8 the same text would take
    // 27.
    EXPECT_EQ(RecordWidthOf(folder, kYearlyEntryFile), 23);
}

TEST(EntryLayout, TextsShareTheColumnAndScroll) {
    struct Case {
        int a, b;
        int absoluteWindow, recurringWindow;
        bool absoluteScrolls, recurringScrolls;
    };
    // With 38 columns, 10/40 keeps 10 for the short text and leaves 38 - 10 = 28 to the long one,
    // while 0/45 gives it all 38. Two long texts get 18 and 19.
    const Case cases[] = {
        {10, 10, 28, 28, false, false},  // both fit: at the left and the right end
        {25, 25, 18, 19, true, true},    // both longer than half
        {10, 40, 10, 28, false, true},   // the absolute text fits half: the recurring one scrolls
        {40, 10, 28, 10, true, false},  {0, 45, 0, 38, false, true},
    };
    for (const Case& c : cases) {
        ui::EntryLayout l = ui::LayOutEntryTexts(c.a, c.b, 38);
        EXPECT_EQ(l.absoluteWindow, c.absoluteWindow) << c.a << "/" << c.b;
        EXPECT_EQ(l.recurringWindow, c.recurringWindow) << c.a << "/" << c.b;
        EXPECT_EQ(l.absoluteScrolls, c.absoluteScrolls) << c.a << "/" << c.b;
        EXPECT_EQ(l.recurringScrolls, c.recurringScrolls) << c.a << "/" << c.b;
        // The recurring text starts right after the absolute window: offset 11 for 10/40, 1 when
        // there is no absolute text.
        EXPECT_EQ(l.recurringColumnOffset, l.absoluteWindow + 1);
    }
}

}  // namespace
}  // namespace merido::store
