#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <span>
#include <tuple>
#include <vector>

#include "base/settings_state.h"
#include "base/text.h"
#include "data/holiday_rows.h"
#include "data/name_days.h"
#include "store/file_io.h"
#include "store/keyed_text_file.h"
#include "store/record_io.h"
#include "store_files.h"
#include "test_support.h"

namespace merido::store {
namespace {

using testing::FileBytes;
using testing::FileExists;
using testing::KeyedTexts;
using testing::PutFile;
using testing::RecordBytes;
using testing::RecordsBytes;
using testing::RecordsOf;

class KeyedFile : public testing::InTempDir {};

// Line k (from 1) of the settings file.
std::string SettingsLine(int k) {
    std::string text = FileBytes("Datebokp.dat");
    std::size_t start = 0;
    for (int i = 1; i < k; ++i) start = text.find("\r\n", start) + 2;
    return text.substr(start, text.find("\r\n", start) - start);
}

// An entry file from its first record to its last: appended in place, replaced and inserted
// through the buffer, widened for a longer text, shrunk when the longest text goes, and back to
// width 0 when the last record goes. The file and the width line are checked byte for byte.
TEST_F(KeyedFile, EntryFileLifecycleByteForByte) {
    StoreRecord(folder, kYearlyEntryFile, 101, "Neujahr");
    EXPECT_EQ(FileBytes("Datebokj.dat"), std::string("\x65\x00\x00\x00Neujahr", 11));
    EXPECT_EQ(RecordWidthOf(folder, kYearlyEntryFile), 7);
    EXPECT_EQ(SettingsLine(17), "7");

    Traffic = {};
    StoreRecord(folder, kYearlyEntryFile, 1224, "Abend");  // append: one record written
    EXPECT_EQ(Traffic.writes, 1);
    EXPECT_EQ(Traffic.bytesWritten, 11);
    StoreRecord(folder, kYearlyEntryFile, 101, "Neujahr");  // replace through the buffer
    EXPECT_EQ(FileBytes("Datebokj.dat"), RecordsBytes({{101, "Neujahr"}, {1224, "Abend"}}, 7));

    StoreRecord(folder, kYearlyEntryFile, 301, "März");  // insert: code page 437 in the file
    EXPECT_EQ(FileBytes("Datebokj.dat"), RecordsBytes({{101, "Neujahr"}, {301, "M\x84rz"}, {1224, "Abend"}}, 7));
    EXPECT_EQ(FindRecord(folder, kYearlyEntryFile, 301).text, "März");
    EXPECT_EQ(testing::BuffersIn(), std::vector<std::string>{});

    StoreRecord(folder, kYearlyEntryFile, 1224, "Heiliger Abend");  // widen, then replace
    EXPECT_EQ(RecordWidthOf(folder, kYearlyEntryFile), 14);
    EXPECT_EQ(SettingsLine(17), "14");
    EXPECT_EQ(FileBytes("Datebokj.dat"), RecordsBytes({{101, "Neujahr"}, {301, "M\x84rz"}, {1224, "Heiliger Abend"}}, 14));

    DeleteRecord(folder, kYearlyEntryFile, 1224, "Heiliger Abend");  // the longest goes: shrink
    EXPECT_EQ(RecordWidthOf(folder, kYearlyEntryFile), 7);
    EXPECT_EQ(FileBytes("Datebokj.dat"), RecordsBytes({{101, "Neujahr"}, {301, "M\x84rz"}}, 7));

    DeleteRecord(folder, kYearlyEntryFile, 301, "März");  // shorter than the width: no shrink
    EXPECT_EQ(RecordWidthOf(folder, kYearlyEntryFile), 7);
    DeleteRecord(folder, kYearlyEntryFile, 101, "Neujahr");
    EXPECT_EQ(FileBytes("Datebokj.dat"), "");
    EXPECT_EQ(RecordWidthOf(folder, kYearlyEntryFile), 0);
    EXPECT_EQ(SettingsLine(17), "0");
}

// Another process widens and shrinks an entry file (here a second folder object on the same
// path, which shares nothing with the first but the files): the first reads the file and
// writes its next record at the width of now, without being told.
TEST_F(KeyedFile, AWidthAnotherProcessGaveIsUsedAtTheNextUse) {
    StoreRecord(folder, kYearlyEntryFile, 101, "Neujahr");
    EXPECT_EQ(FindText(folder, kYearlyEntryFile, 101), "Neujahr");
    const DataFolder other(dir_.string(), DataFolder::Access::kReadWrite);
    StoreRecord(other, kYearlyEntryFile, 1224, "Heiliger Abend");
    EXPECT_EQ(FindText(folder, kYearlyEntryFile, 1224), "Heiliger Abend");
    StoreRecord(folder, kYearlyEntryFile, 1231, "Silvester");  // appended in place
    EXPECT_EQ(FileBytes("Datebokj.dat"), RecordsBytes({{101, "Neujahr"}, {1224, "Heiliger Abend"}, {1231, "Silvester"}}, 14));
    DeleteRecord(other, kYearlyEntryFile, 1224, "Heiliger Abend");
    EXPECT_EQ(SettingsLine(17), "9");
    EXPECT_EQ(RecordsOf(folder, kYearlyEntryFile), (KeyedTexts{{101, "Neujahr"}, {1231, "Silvester"}}));
    StoreRecord(folder, kYearlyEntryFile, 615, "Sommer");
    EXPECT_EQ(FileBytes("Datebokj.dat"), RecordsBytes({{101, "Neujahr"}, {615, "Sommer"}, {1231, "Silvester"}}, 9));
}

// Five records 110 ... 150: every key is found, and a missing key stops the search beside its
// place as the halving with midpoints rounded half to even goes (lo 3, hi 6 gives 4, not 5).
TEST_F(KeyedFile, SearchStopsWhereTheHalvingStops) {
    PutFile("Feiertag.dat", RecordsBytes({{110, "a"}, {120, "b"}, {130, "c"}, {140, "d"}, {150, "e"}}, 23));
    for (std::int32_t key : {110, 120, 130, 140, 150}) {
        FoundRecord found = FindRecord(folder, kFixedHolidayFile, key);
        EXPECT_EQ(found.exactIndex, key / 10 - 10);
        EXPECT_EQ(found.probeIndex, key / 10 - 10);
        EXPECT_EQ(found.text, std::string(1, static_cast<char>('a' + key / 10 - 11)));
        EXPECT_EQ(found.appendIndex, 0);
    }
    struct Case {
        std::int32_t key;
        std::int64_t probeIndex;
        std::int64_t appendIndex;
    };
    for (Case c : {Case{105, 1, 0}, Case{115, 1, 0}, Case{125, 2, 0}, Case{135, 4, 0}, Case{145, 5, 0}, Case{155, 5, 6}}) {
        FoundRecord found = FindRecord(folder, kFixedHolidayFile, c.key);
        EXPECT_EQ(found.exactIndex, 0) << c.key;
        EXPECT_EQ(found.text, "") << c.key;
        EXPECT_EQ(found.probeIndex, c.probeIndex) << c.key;
        EXPECT_EQ(found.probeKey, 100 + 10 * c.probeIndex) << c.key;
        EXPECT_EQ(found.probeText, std::string(1, static_cast<char>('a' + c.probeIndex - 1))) << c.key;
        EXPECT_EQ(found.appendIndex, c.appendIndex) << c.key;
    }
}

// Within a read batch the results of searches are kept: asked again, a search gives what it
// gives outside a batch, and a file that the program changes meanwhile (a record stored, a
// width changed, a stand-in set) is searched anew.
TEST_F(KeyedFile, SearchesInABatchAgreeAndFollowChanges) {
    PutFile("Feiertag.dat", RecordsBytes({{110, "a"}, {120, "b"}, {130, "c"}, {140, "d"}, {150, "e"}}, 23));
    PutFile("Datebokm.dat", RecordsBytes({{20, "1"}, {40, "0"}}, 1));
    PutFile("Datebokj.dat", RecordsBytes({{101, "Neujahr"}, {1224, "Abend"}}, 7));
    WriteEntryWidth(folder, kYearlyEntryFile, 7);
    const auto fields = [](const FoundRecord& f) {
        return std::tie(f.text, f.exactIndex, f.appendIndex, f.probeIndex, f.probeKey, f.probeText);
    };
    std::vector<FoundRecord> outside;
    for (store::StoreFile file : {kFixedHolidayFile, kMarkingFile})
        for (std::int32_t key = 5; key <= 155; key += 5) outside.push_back(FindRecord(folder, file, key));
    const ReadBatch batch(folder);
    for (int round = 0; round < 2; ++round) {
        std::size_t i = 0;
        for (store::StoreFile file : {kFixedHolidayFile, kMarkingFile})
            for (std::int32_t key = 5; key <= 155; key += 5, ++i) {
                const FoundRecord inside = FindRecord(folder, file, key);
                EXPECT_EQ(fields(inside), fields(outside[i])) << file << " " << key;
                EXPECT_EQ(FindText(folder, file, key), outside[i].text) << file << " " << key;
            }
    }
    StoreRecord(folder, kFixedHolidayFile, 130, "neu");
    EXPECT_EQ(FindText(folder, kFixedHolidayFile, 130), "neu");
    EXPECT_EQ(FindRecord(folder, kFixedHolidayFile, 130).exactIndex, 3);
    EXPECT_EQ(FindText(folder, kYearlyEntryFile, 1224), "Abend");
    ChangeRecordWidth(folder, kYearlyEntryFile, 7, 3);
    EXPECT_EQ(FindText(folder, kYearlyEntryFile, 1224), "Abe");
    EXPECT_EQ(FindText(folder, kNameDayFile, 101), "");
    SetStandIn(folder, FileName(kNameDayFile), RecordsBytes({{101, "Maria"}}, 23));
    EXPECT_EQ(FindText(folder, kNameDayFile, 101), "Maria");
    ClearStandIns(folder);
    EXPECT_EQ(FindText(folder, kNameDayFile, 101), "");
}

// Texts read in place stay as they were while the batch keeps more results (many more than a
// page's searches), and a change of a file gives the new text.
TEST_F(KeyedFile, TextsReadInPlaceStayWhileTheBatchGrows) {
    std::vector<std::pair<std::int32_t, std::string>> rows;
    for (std::int32_t key = 101; key <= 1231; key += 2) rows.emplace_back(key, "Tag " + std::to_string(key) + " mit langem Namen");
    std::string file;
    for (const auto& [key, text] : rows) file += RecordBytes(key, text, 23);
    PutFile("Namentag.dat", file);
    const ReadBatch batch(folder);
    const std::string_view first = FindTextView(folder, kNameDayFile, 101);
    const std::string_view missing = FindTextView(folder, kNameDayFile, 102);
    for (const auto& [key, text] : rows) EXPECT_EQ(FindTextView(folder, kNameDayFile, key), FindText(folder, kNameDayFile, key));
    for (std::int32_t key = 102; key <= 1231; key += 2) EXPECT_EQ(FindTextView(folder, kNameDayFile, key), "") << key;
    EXPECT_EQ(first, "Tag 101 mit langem Name");  // cut to the width
    EXPECT_EQ(missing, "");
    StoreRecord(folder, kNameDayFile, 101, "Neu");
    EXPECT_EQ(FindTextView(folder, kNameDayFile, 101), "Neu");
}

TEST_F(KeyedFile, SearchInAnEmptyAndInAOneRecordFile) {
    FoundRecord empty = FindRecord(folder, kFixedHolidayFile, 101);
    EXPECT_TRUE(FileExists("Feiertag.dat"));  // opening a missing file creates it
    EXPECT_EQ(empty.appendIndex, 1);
    EXPECT_EQ(empty.exactIndex + empty.probeIndex + empty.probeKey, 0);
    EXPECT_EQ(empty.text + empty.probeText, "");

    StoreRecord(folder, kFixedHolidayFile, 101, "Neujahr");  // into an empty file: record 1
    EXPECT_EQ(FileBytes("Feiertag.dat"), RecordBytes(101, "Neujahr", 23));
    FoundRecord below = FindRecord(folder, kFixedHolidayFile, 100);
    FoundRecord same = FindRecord(folder, kFixedHolidayFile, 101);
    FoundRecord above = FindRecord(folder, kFixedHolidayFile, 102);
    EXPECT_EQ(below.probeIndex, 1);
    EXPECT_EQ(below.appendIndex, 0);
    EXPECT_EQ(same.exactIndex, 1);
    EXPECT_EQ(same.text, "Neujahr");
    EXPECT_EQ(above.appendIndex, 2);
    EXPECT_EQ(above.probeText, "Neujahr");
}

TEST_F(KeyedFile, StepAndEndsOfTheFile) {
    std::int32_t key = 77;
    std::string text = "x";
    ReadFirstRecord(folder, kMarkingFile, key, text);  // empty: the key stays
    EXPECT_EQ(key, 77);
    EXPECT_EQ(text, "");
    StepRecord(folder, kMarkingFile, key, text, 1);
    EXPECT_EQ(key, 77);
    EXPECT_EQ(text, "");

    PutFile("Datebokm.dat", RecordsBytes({{100, "1"}, {200, "0"}, {300, "1"}, {400, "0"}}, 1));
    ReadFirstRecord(folder, kMarkingFile, key, text);
    EXPECT_EQ(key, 100);
    ReadLastRecord(folder, kMarkingFile, key, text);
    EXPECT_EQ(key, 400);
    EXPECT_EQ(text, "0");

    struct Case {
        std::int32_t from;
        std::int64_t delta;
        std::int32_t key;
        const char* text;
    };
    // 250 stops at record 3 (300); 150 at record 1 (100).
    for (Case c : {Case{250, -1, 200, "0"}, Case{250, 1, 400, "0"}, Case{150, 1, 200, "0"}, Case{300, -2, 100, "1"},
                   Case{400, 1, 400, "0"}, Case{100, -1, 100, "1"}, Case{450, 1, 450, ""}}) {
        key = c.from;
        StepRecord(folder, kMarkingFile, key, text, c.delta);
        EXPECT_EQ(key, c.key) << c.from << " " << c.delta;
        EXPECT_EQ(text, c.text) << c.from << " " << c.delta;
    }
}

TEST_F(KeyedFile, FixedWidthTablesKeepTheirWidth) {
    StoreRecord(folder, kFixedHolidayFile, 1003, "Tag der Deutschen Einheit");  // 25 characters
    EXPECT_EQ(FileBytes("Feiertag.dat"), RecordBytes(1003, "Tag der Deutschen Einhe", 23));
    EXPECT_EQ(LongestTextWidth(folder, kFixedHolidayFile), 23);
    EXPECT_EQ(RecordWidthOf(folder, kEasterDayFile), 24);
    EXPECT_EQ(RecordWidthOf(folder, kMarkingFile), 1);
    EXPECT_THROW(ChangeRecordWidth(folder, kFixedHolidayFile, 23, 30), std::invalid_argument);
    EXPECT_THROW(RecordWidthOf(folder, StoreFile::kSettings), std::invalid_argument);
    // Several records at once go only into a file whose width cannot grow.
    EXPECT_THROW(ReplaceRecords(folder, kWeekdayEntryFile, {}, {{1101, "Sitzung"}}), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists("Datebokw.dat"));

    // Deleting a key that is not there rewrites the file unchanged.
    std::string before = FileBytes("Feiertag.dat");
    DeleteRecord(folder, kFixedHolidayFile, 1225, "Weihnachten");
    EXPECT_EQ(FileBytes("Feiertag.dat"), before);
}

// A torn record at the end (a write that did not finish) is never read; an append overwrites
// it, a rewrite drops it.
TEST_F(KeyedFile, TornTailRecordIsIgnored) {
    const std::string whole = RecordsBytes({{10, "1"}, {20, "0"}}, 1);
    PutFile("Datebokm.dat", whole + std::string("\x1E\x00", 2));
    EXPECT_EQ(FindRecord(folder, kMarkingFile, 30).appendIndex, 3);
    std::int32_t key = 0;
    std::string text;
    ReadLastRecord(folder, kMarkingFile, key, text);
    EXPECT_EQ(key, 20);
    StoreRecord(folder, kMarkingFile, 30, "1");
    EXPECT_EQ(FileBytes("Datebokm.dat"), whole + RecordBytes(30, "1", 1));

    PutFile("Datebokm.dat", whole + "xyz");
    DeleteRecord(folder, kMarkingFile, 20, "0");
    EXPECT_EQ(FileBytes("Datebokm.dat"), RecordBytes(10, "1", 1));
}

// Garbage of any length is read without harm: every read operation returns, nothing is written.
TEST_F(KeyedFile, GarbageReadsWithoutHarm) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::string garbage(random() % 300, '\0');
        for (char& c : garbage) c = static_cast<char>(random());
        WriteEntryWidth(folder, kAbsoluteEntryFile, static_cast<int>(random() % 40));
        PutFile("Dateboka.dat", garbage);
        std::int32_t key = static_cast<std::int32_t>(random());
        std::string text;
        FindRecord(folder, kAbsoluteEntryFile, key);
        StepRecord(folder, kAbsoluteEntryFile, key, text, static_cast<int>(random() % 5) - 2);
        ReadFirstRecord(folder, kAbsoluteEntryFile, key, text);
        ReadLastRecord(folder, kAbsoluteEntryFile, key, text);
        LongestTextWidth(folder, kAbsoluteEntryFile);
        ASSERT_EQ(FileBytes("Dateboka.dat"), garbage);
    }
}

TEST_F(KeyedFile, DefaultTablesFillOnlyMissingOrEmptyFiles) {
    struct Table {
        StoreFile file;
        std::span<const data::KeyedText> rows;
        int width;
    };
    const Table tables[] = {{kNameDayFile, data::kNameDays, 23},
                            {kFixedHolidayFile, data::kFixedHolidays, 23},
                            {kEasterDayFile, data::kEasterDays, 24},
                            {kAdventDayFile, data::kAdventDays, 24},
                            {kWeekdayHolidayFile, data::kWeekdayHolidays, 23}};
    // The file of the built-in rows is each row's record as the program writes records.
    const auto encoded = [](const Table& t) {
        std::string bytes;
        for (const data::KeyedText& row : t.rows) bytes += EncodeRecord(row.key, FileText(row.text), t.width);
        return bytes;
    };
    PutFile("Adventag.dat", "");
    for (const Table& t : tables) {
        CreateDefaultTable(folder, t.file);
        EXPECT_EQ(FileBytes(std::string(FileName(t.file))), encoded(t)) << t.file;
        EXPECT_EQ(RecordsOf(folder, t.file).size(), t.rows.size()) << t.file;
    }
    EXPECT_EQ(FileBytes("Ostertag.dat").substr(5 * 28, 28), RecordBytes(-46, "0Aschermittwoch", 24));
    EXPECT_EQ(FileBytes("Feiertag.dat").substr(7 * 27, 27), RecordBytes(1226, "M\x84rtyrer Stephanus", 23));
    EXPECT_EQ(FindRecord(folder, kAdventDayFile, -11).text, "0Buß- und Bettag");
    EXPECT_EQ(FindRecord(folder, kWeekdayHolidayFile, 1017).text, "Erntedankfest");
    EXPECT_EQ(FindRecord(folder, kNameDayFile, 229).text, "Oswald, Antonia");

    // A table holding anything is never refilled, even one much shorter than the built-in rows.
    PutFile("Feiertag.dat", RecordBytes(1225, "Christtag", 23));
    CreateDefaultTable(folder, kFixedHolidayFile);
    EXPECT_EQ(FileBytes("Feiertag.dat"), RecordBytes(1225, "Christtag", 23));
    // So a table of an older version keeps the spelling its rows had then.
    PutFile("Adventag.dat", RecordBytes(-11, "0Bu\xe1 und Bettag", 24));
    CreateDefaultTable(folder, kAdventDayFile);
    EXPECT_EQ(FindRecord(folder, kAdventDayFile, -11).text, "0Buß und Bettag");

    // In a folder that is only read, a missing table reads as the same bytes without a file.
    for (const Table& t : tables) std::filesystem::remove(std::string(FileName(t.file)));
    const DataFolder readOnly(dir_.string(), DataFolder::Access::kReadOnly);
    for (const Table& t : tables) {
        PrepareTable(readOnly, t.file);
        const OpenFile standIn = OpenDataFile(readOnly, t.file, FileAccess::Read);
        EXPECT_EQ(standIn.content ? *standIn.content : std::string("(none)"), encoded(t)) << t.file;
        EXPECT_FALSE(FileExists(std::string(FileName(t.file)))) << t.file;
    }
}

TEST(HolidayRows, AscendingKeysAndTheirWidths) {
    struct Rows {
        const data::KeyedText* rows;
        int count;
        std::size_t width;
    };
    for (Rows r : {Rows{data::kFixedHolidays, data::kFixedHolidayCount, 23}, Rows{data::kEasterDays, data::kEasterDayCount, 24},
                   Rows{data::kAdventDays, data::kAdventDayCount, 24}, Rows{data::kWeekdayHolidays, data::kWeekdayHolidayCount, 23}}) {
        for (int i = 0; i < r.count; ++i) {
            EXPECT_LE(base::CodePointLength(r.rows[i].text), r.width) << r.rows[i].text;
            if (i > 0) {
                EXPECT_LT(r.rows[i - 1].key, r.rows[i].key) << r.rows[i].text;
            }
        }
    }
    for (const data::KeyedText& row : data::kEasterDays) EXPECT_TRUE(row.text[0] == '0' || row.text[0] == '1');
}

// A file copied from elsewhere in capitals is the same file; a rewrite leaves one file under
// the program's spelling.
TEST_F(KeyedFile, NamesMatchWhateverTheirCase) {
    PutFile("FEIERTAG.DAT", RecordsBytes({{101, "Neujahr"}, {1225, "Weihnachten"}}, 23));
    EXPECT_EQ(FindRecord(folder, kFixedHolidayFile, 1225).text, "Weihnachten");
    CreateDefaultTable(folder, kFixedHolidayFile);
    EXPECT_EQ(testing::DirectoryNames(), std::vector<std::string>{"FEIERTAG.DAT"});
    // A change adds the folder's lock file beside it.
    StoreRecord(folder, kFixedHolidayFile, 1226, "Stephanstag");  // append in place: the name stays
    EXPECT_EQ(testing::DirectoryNames(), (std::vector<std::string>{"Datebok.lck", "FEIERTAG.DAT"}));
    StoreRecord(folder, kFixedHolidayFile, 501, "Maifeiertag");  // rewrite
    EXPECT_EQ(testing::DirectoryNames(), (std::vector<std::string>{"Datebok.lck", "Feiertag.dat"}));
    EXPECT_EQ(RecordsOf(folder, kFixedHolidayFile),
              (KeyedTexts{{101, "Neujahr"}, {501, "Maifeiertag"}, {1225, "Weihnachten"}, {1226, "Stephanstag"}}));
}

// A buffer left behind by a crash is never taken for data and goes with the next rewrite.
TEST_F(KeyedFile, StaleBufferIsNeverData) {
    PutFile("Datebokm.dat", RecordsBytes({{10, "1"}, {20, "0"}}, 1));
    PutFile("DbPuffer.tmp", RecordsBytes({{99, "1"}}, 1));
    EXPECT_EQ(RecordsOf(folder, kMarkingFile), (KeyedTexts{{10, "1"}, {20, "0"}}));
    StoreRecord(folder, kMarkingFile, 15, "0");
    EXPECT_EQ(FileBytes("Datebokm.dat"), RecordsBytes({{10, "1"}, {15, "0"}, {20, "0"}}, 1));
    EXPECT_EQ(testing::BuffersIn(), std::vector<std::string>{});
}

}  // namespace
}  // namespace merido::store
