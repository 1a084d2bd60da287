// The entries and markings as one value: read from the files, written back as one change.
#include <gtest/gtest.h>

#include "store/entry_set.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "test_support.h"

namespace merido::store {
namespace {

using testing::DirectoryNames;
using testing::FileBytes;
using testing::PutFile;
using testing::RecordBytes;

class EntrySetTest : public testing::InTempDir {};

TEST_F(EntrySetTest, WritesBackOnlyWhatChangedAndWidensTheFileWithItsWidthLine) {
    const int width = 20;
    WriteEntryWidth(folder, kAbsoluteEntryFile, width);
    PutFile("Dateboka.dat", RecordBytes(2451700, "Zahnarzt", width) + RecordBytes(2451710, "M\x81ll", width));
    PutFile("Datebokm.dat", RecordBytes(2451720, "1", 1) + RecordBytes(2451725, "0", 1));
    EntrySet set = ReadEntrySet(folder);
    EXPECT_EQ(set.absolute, (EntryRecords{{2451700, "Zahnarzt"}, {2451710, "Müll"}}));
    EXPECT_EQ(set.markings, (Markings{{2451720, 2451725}}));

    const auto before = DirectoryNames(dir_.string());
    ReplaceEntries(folder, set);
    EXPECT_EQ(DirectoryNames(dir_.string()), before);  // neither the settings nor an empty file

    // The width counts the file's bytes of code page 437, not those of UTF-8.
    std::string longer, longerInFile(static_cast<std::size_t>(width) + 7, '\x81');
    for (int i = 0; i < width + 7; ++i) longer += "ü";
    set.absolute[2451705] = longer;
    set.markings.emplace(2451730, 2451731);
    ReplaceEntries(folder, set);
    EXPECT_EQ(WidthLine(StoredSettings(folder), kAbsoluteEntryFile), width + 7);
    EXPECT_EQ(FileBytes("Dateboka.dat"), RecordBytes(2451700, "Zahnarzt", width + 7) + RecordBytes(2451705, longerInFile, width + 7) +
                                             RecordBytes(2451710, "M\x81ll", width + 7));
    EXPECT_FALSE(testing::FileExists("Datebokj.dat"));
    EXPECT_EQ(ReadEntrySet(folder), set);
}

TEST_F(EntrySetTest, AMarkingPairThatHoldsNoDayIsLeftOut) {
    // A boundary before its first day and one without a first day make the file damaged from
    // there: the pairs before them are read.
    PutFile("Datebokm.dat", RecordBytes(2451710, "1", 1) + RecordBytes(2451712, "0", 1) + RecordBytes(2451700, "0", 1) +
                                RecordBytes(2451720, "1", 1));
    EXPECT_EQ(ReadEntrySet(folder).markings, (Markings{{2451710, 2451712}}));
}

}  // namespace
}  // namespace merido::store
