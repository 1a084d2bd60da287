#include <gtest/gtest.h>

#include <random>

#include "store/entry_file_form.h"
#include "store/entry_width.h"
#include "store/keyed_text_file.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "test_support.h"

namespace merido::store {
namespace {

using testing::FileBytes;
using testing::KeyedTexts;
using testing::PutFile;
using testing::RecordsBytes;

class EntryFileForm : public testing::InTempDir {};

// The old text form becomes records of the longest text's width, in key order, with the code
// page 437 bytes as they were; the width is saved.
TEST_F(EntryFileForm, OldTextFormIsConverted) {
    PutFile("Dateboka.dat", "2451546,\"Neujahr\"\r\n2451545,\"Silvester, feiern\"\r\n 2451600 , \"M\x84rz\"\r\n");
    ConvertOldEntryFile(folder, kAbsoluteEntryFile);
    EXPECT_EQ(RecordWidthOf(folder, kAbsoluteEntryFile), 17);
    EXPECT_EQ(FileBytes("Dateboka.dat"),
              RecordsBytes({{2451545, "Silvester, feiern"}, {2451546, "Neujahr"}, {2451600, "M\x84rz"}}, 17));
    EXPECT_NE(FileBytes("Datebokp.dat").find("\r\n17\r\n0\r\n0\r\n0\r\n"), std::string::npos);
    EXPECT_EQ(FindRecord(folder, kAbsoluteEntryFile, 2451600).text, "März");

    // Once converted, the width is no longer 0 and nothing happens again.
    std::string converted = FileBytes("Dateboka.dat");
    ConvertOldEntryFile(folder, kAbsoluteEntryFile);
    EXPECT_EQ(FileBytes("Dateboka.dat"), converted);
}

TEST_F(EntryFileForm, EmptyOrTextlessFileStaysAsItIs) {
    ConvertOldEntryFile(folder, kYearlyEntryFile);  // missing: created empty
    EXPECT_EQ(FileBytes("Datebokj.dat"), "");
    PutFile("Datebokw.dat", "1101,\"\"\r\n");
    ConvertOldEntryFile(folder, kWeekdayEntryFile);
    EXPECT_EQ(FileBytes("Datebokw.dat"), "1101,\"\"\r\n");
    EXPECT_EQ(RecordWidthOf(folder, kWeekdayEntryFile), 0);
    EXPECT_FALSE(testing::FileExists("Datebokp.dat"));
}

// An old entry whose key no day of the file can have is never shown. Written as a record, it
// made the file read with another width at the next start (22 here), running the neighbouring
// records together. It is left out, and the converted file reads back with its width.
TEST_F(EntryFileForm, KeysTheFileCannotHoldAreLeftOut) {
    PutFile("Datebokj.dat", "1105,\"Erster\"\r\n97121105,\"Erster 3,\"\r\n");
    ConvertOldEntryFile(folder, kYearlyEntryFile);
    EXPECT_EQ(FileBytes("Datebokj.dat"), RecordsBytes({{1105, "Erster"}}, 6));
    EXPECT_EQ(WidthLine(StoredSettings(folder), kYearlyEntryFile), 6);
    EXPECT_EQ(testing::RecordsOf(folder, kYearlyEntryFile), (KeyedTexts{{1105, "Erster"}}));

    PutFile("Dateboka.dat", "-5,\"Vorher\"\r\n2451545,\"Neujahr\"\r\n2914695,\"Danach, lange\"\r\n");
    ConvertOldEntryFile(folder, kAbsoluteEntryFile);
    EXPECT_EQ(RecordWidthOf(folder, kAbsoluteEntryFile), 7);
    EXPECT_EQ(FileBytes("Dateboka.dat"), RecordsBytes({{2451545, "Neujahr"}}, 7));
}

// Record files whose width line was lost are read with their own width and left byte for byte
// as they are: random keys and texts, from one record up, also with a torn record at the end.
TEST_F(EntryFileForm, RecordFormKeepsItsContentAndIsReadWithItsOwnWidth) {
    struct Kind {
        store::StoreFile file;
        std::int32_t lowest;
        std::int32_t highest;
    };
    const Kind kinds[] = {{kAbsoluteEntryFile, 0, 2914694}, {kYearlyEntryFile, 101, 1231}, {kWeekdayEntryFile, 1101, 9713}};
    std::mt19937 random(11);
    for (const Kind& kind : kinds) {
        for (int width : {1, 2, 3, 5, 8, 23, 60, 200}) {
            for (int count : {1, 2, 3, 9}) {
                for (bool torn : {false, true}) {
                    if (torn && count < 2) continue;
                    KeyedTexts records;
                    std::int32_t key = kind.lowest;
                    for (int i = 0; i < count; ++i) {
                        key += static_cast<std::int32_t>(random() % static_cast<unsigned>((kind.highest - key) / (count - i) + 1));
                        std::string text(1 + random() % static_cast<unsigned>(width), ' ');
                        for (char& c : text) c = static_cast<char>(1 + random() % 255);
                        records.emplace_back(key, text);
                    }
                    std::string bytes = RecordsBytes(records, width);
                    if (torn) bytes += bytes.substr(0, 1 + random() % static_cast<unsigned>(3 + width));
                    PutFile(std::string(store::FileName(kind.file)), bytes);
                    ForgetSoundness(folder);  // rewritten in place, the file may keep its size and time
                    ConvertOldEntryFile(folder, kind.file);
                    ASSERT_EQ(RecordWidthOf(folder, kind.file), width) << kind.file << " " << count << " " << torn;
                    ASSERT_EQ(FileBytes(std::string(store::FileName(kind.file))), bytes);
                }
            }
        }
    }
}

// Binary content that is no record file of this kind is not read as old text and destroyed.
TEST_F(EntryFileForm, BinaryGarbageIsKept) {
    const std::string garbage("\x01\x02\x00\x7F\xFF\xFF\xFF\xFFtext\x00\x00", 14);
    PutFile("Datebokj.dat", garbage);
    ConvertOldEntryFile(folder, kYearlyEntryFile);
    EXPECT_EQ(FileBytes("Datebokj.dat"), garbage);
    EXPECT_EQ(RecordWidthOf(folder, kYearlyEntryFile), 0);
}

// A width line that does not fit the file (an earlier version saved the settings apart from a
// rewrite with a new width) gives way to the file's width. A line that fits, also with a torn
// record at the end, stays.
TEST_F(EntryFileForm, TheWidthFollowsTheFile) {
    const KeyedTexts records = {{2451545, "Silvester"}, {2451546, "Neujahr"}, {2451600, "Termin"}};
    PutFile("Dateboka.dat", RecordsBytes(records, 20));
    WriteEntryWidth(folder, kAbsoluteEntryFile, 9);
    EXPECT_EQ(RecordWidthOf(folder, kAbsoluteEntryFile), 20);
    EXPECT_EQ(testing::RecordsOf(folder, kAbsoluteEntryFile), records);

    PutFile("Dateboka.dat", RecordsBytes(records, 9) + "\x01\x02");
    EXPECT_EQ(RecordWidthOf(folder, kAbsoluteEntryFile), 9);
    EXPECT_EQ(CheckedTextWidth(folder, kAbsoluteEntryFile, 9), 9);
    EXPECT_FALSE(testing::FileExists("Datebokj.dat"));  // checking creates nothing
}

}  // namespace
}  // namespace merido::store
