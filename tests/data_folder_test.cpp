// The data folder as the program meets it: read only for the faces for scripts, damaged tables,
// a folder that cannot be written, and writes that fail while a dialog is open.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "base/fatal_error.h"
#include "store/file_io.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "ui/app.h"
#include "ui/holiday_editors.h"
#include "ui_support.h"

namespace merido::ui {
namespace {

using testing::DirectoryNames;
using testing::FileBytes;
using testing::GregorianDay;
using testing::KeyedTexts;
using testing::PutFile;
using testing::RecordBytes;
using testing::RecordsOf;

class DataFolderTest : public testing::HeadlessUi {
protected:
    void TearDown() override {
        store::FileStepHook = nullptr;
        HeadlessUi::TearDown();
    }
    // The error condition of a write, 0 when it went through.
    static int ErrorOf(const std::function<void()>& write) {
        try {
            write();
        } catch (const base::FatalError& error) {
            return error.Number();
        }
        return 0;
    }
};

// The store names nothing by the current directory: two folders open in one process keep their
// own files, batches and stand-ins, whatever the current directory is.
TEST_F(DataFolderTest, SeveralFoldersInOneProcessKeepTheirOwnFiles) {
    std::filesystem::create_directories(dir_ / "eins");
    std::filesystem::create_directories(dir_ / "zwei");
    std::filesystem::create_directories(dir_ / "woanders");
    const store::DataFolder one((dir_ / "eins").string(), store::DataFolder::Access::kReadWrite);
    const store::DataFolder two((dir_ / "zwei").string(), store::DataFolder::Access::kReadOnly);
    std::filesystem::current_path(dir_ / "woanders");
    PutFile((dir_ / "zwei" / "Feiertag.dat").string(), RecordBytes(1231, "Silvester", 23));
    store::PrepareTable(one, store::kFixedHolidayFile);  // the built-in rows, written
    store::PrepareTable(two, store::kNameDayFile);       // the built-in rows, in memory only
    store::StoreRecord(one, store::kMarkingFile, 2451545, "1");
    {
        const store::ReadBatch first(one);
        const store::ReadBatch second(two);
        EXPECT_EQ(store::FindRecord(one, store::kFixedHolidayFile, 101).text, "Hochfest Mariens");
        EXPECT_EQ(store::FindRecord(two, store::kFixedHolidayFile, 101).text, "");
        EXPECT_EQ(store::FindRecord(two, store::kFixedHolidayFile, 1231).text, "Silvester");
        EXPECT_EQ(store::FindRecord(two, store::kNameDayFile, 101).text, "Clarus, Euphrosyne");
        EXPECT_EQ(store::FindRecord(one, store::kNameDayFile, 101).text, "");
        EXPECT_TRUE(store::HasMarkings(one));
        EXPECT_FALSE(store::HasMarkings(two));
    }
    EXPECT_EQ(ErrorOf([&] { store::StoreRecord(two, store::kMarkingFile, 2451545, "1"); }), base::kErrPermissionDenied);
    EXPECT_EQ(DirectoryNames(), std::vector<std::string>{});
    EXPECT_EQ(testing::DirectoryNames((dir_ / "zwei").string()), std::vector<std::string>{"Feiertag.dat"});
    EXPECT_EQ(testing::DirectoryNames((dir_ / "eins").string()),
              (std::vector<std::string>{"Datebok.lck", "Datebokm.dat", "Feiertag.dat", "Namentag.dat"}));
}

TEST_F(DataFolderTest, ReadOnlyFolderReadsTheBuiltInTablesAndRefusesEveryWrite) {
    PutFile("Datebokj.dat", RecordBytes(1224, "Heiligabend", 11));
    const store::DataFolder readOnly(dir_.string(), store::DataFolder::Access::kReadOnly);
    settings = store::ReadSettings(readOnly);
    for (store::StoreFile table :
         {store::kNameDayFile, store::kFixedHolidayFile, store::kEasterDayFile, store::kAdventDayFile, store::kWeekdayHolidayFile})
        EXPECT_FALSE(store::PrepareTable(readOnly, table).damaged) << table;
    EXPECT_EQ(store::FindRecord(readOnly, store::kFixedHolidayFile, 101).text, "Hochfest Mariens");
    EXPECT_EQ(store::FindRecord(readOnly, store::kAbsoluteEntryFile, 2451545).exactIndex, 0);
    const std::function<void()> writes[] = {
        [&] { store::StoreRecord(readOnly, store::kAbsoluteEntryFile, 2451545, "Neu"); },
        [&] { store::StoreRecord(readOnly, store::kFixedHolidayFile, 1231, "Silvester"); },
        [&] { store::DeleteRecord(readOnly, store::kYearlyEntryFile, 1224, "Heiligabend"); },
        [&] { store::WriteSettings(readOnly, settings); },
        [&] { store::RemoveDataFile(readOnly, store::kYearlyEntryFile); },
    };
    for (const auto& write : writes) EXPECT_EQ(ErrorOf(write), base::kErrPermissionDenied);
    EXPECT_EQ(DirectoryNames(), std::vector<std::string>{"Datebokj.dat"});
    EXPECT_EQ(FileBytes("Datebokj.dat"), RecordBytes(1224, "Heiligabend", 11));
}

TEST_F(DataFolderTest, DamagedTableReadsWhatItCanAndIsNeverWritten) {
    std::string nul = RecordBytes(1111, "Martini", 23);
    nul[10] = '\0';
    const std::string damaged = RecordBytes(101, "Neujahr", 23) + RecordBytes(5000, "kein Tag", 23) +
                                RecordBytes(1225, "Weihnachten", 23) +
                                RecordBytes(601,
                                            "zur\x81"
                                            "ck",
                                            23) +
                                nul + "xy";
    PutFile("Feiertag.dat", damaged);
    // A torn record at the end of a sound table is no damage.
    const std::string sound = RecordBytes(-2, "1Karfreitag", 24) + RecordBytes(0, "1Ostersonntag", 24) + "z";
    PutFile("Ostertag.dat", sound);

    const store::Soundness reading = store::PrepareTable(folder, store::kFixedHolidayFile);
    EXPECT_TRUE(reading.damaged);
    EXPECT_EQ(reading.records, 5);
    EXPECT_EQ(reading.readable, 1);  // up to the first record that cannot be one
    EXPECT_EQ(RecordsOf(folder, store::kFixedHolidayFile), (KeyedTexts{{101, "Neujahr"}}));
    EXPECT_EQ(ErrorOf([&] { store::StoreRecord(folder, store::kFixedHolidayFile, 1231, "Silvester"); }), base::kErrPathAccess);
    EXPECT_EQ(ErrorOf([&] { store::DeleteRecord(folder, store::kFixedHolidayFile, 101, "Neujahr"); }), base::kErrPathAccess);
    EXPECT_EQ(FileBytes("Feiertag.dat"), damaged);

    EXPECT_FALSE(store::PrepareTable(folder, store::kEasterDayFile).damaged);
    store::StoreRecord(folder, store::kEasterDayFile, 1, "0Ostermontag");
    EXPECT_EQ(RecordsOf(folder, store::kEasterDayFile), (KeyedTexts{{-2, "1Karfreitag"}, {0, "1Ostersonntag"}, {1, "0Ostermontag"}}));
}

TEST_F(DataFolderTest, DamagedFilesAreNamedOnceAtStartAndKept) {
    const std::string table = RecordBytes(1225, "Weihnachten", 23) + RecordBytes(101, "Neujahr", 23);
    PutFile("Feiertag.dat", table);
    store::WriteEntryWidth(folder, store::kAbsoluteEntryFile, 8);
    const std::string entries = RecordBytes(GregorianDay(1, 1, 2000), "Neujahr", 8) + std::string(12, '\0');
    PutFile("Dateboka.dat", entries);
    screen.Snap().Key(keys::kEnter).Snap().Key(keys::kEnter).Snap().Key(keys::kEsc);
    EXPECT_EQ(RunProgram(screen, folder), 0);
    EXPECT_NE(screen.SnapRow(0, 2).find(" Dateboka.dat ist beschädigt und bleibt unverändert: 1 von 2 lesbar! "), std::string::npos)
        << screen.SnapRow(0, 2);
    EXPECT_NE(screen.SnapRow(1, 2).find(" Feiertag.dat ist beschädigt und bleibt unverändert: 1 von 2 lesbar! "), std::string::npos)
        << screen.SnapRow(1, 2);
    EXPECT_EQ(screen.SnapRow(2, 2).find("beschädigt"), std::string::npos);
    EXPECT_EQ(FileBytes("Feiertag.dat"), table);
    EXPECT_EQ(FileBytes("Dateboka.dat"), entries);
    EXPECT_TRUE(testing::FileExists("Datebokp.dat"));
}

TEST_F(DataFolderTest, WriteProtectedFolderIsRefusedBeforeAnythingIsTyped) {
    // As on a read-only file system: reading works, only the check of write access fails.
    store::FileStepHook = [](store::FileStep step) { return step == store::FileStep::Access ? EROFS : 0; };
    screen.Snap().Key(keys::kEnter);
    EXPECT_EQ(RunProgram(screen, folder), 1);
    ASSERT_EQ(screen.Snapshots().size(), 1u);
    EXPECT_NE(screen.SnapRow(0, 2).find(" Vor dem Start den Schreibschutz entfernen! "), std::string::npos) << screen.SnapRow(0, 2);
    EXPECT_EQ(screen.SnapRow(0, 4), "");  // no page: nothing could be typed
    EXPECT_TRUE(DirectoryNames().empty());
}

// A write that fails once: the dialog shows why and keeps what was typed; the next try stores it.
TEST_F(DataFolderTest, FailedWriteKeepsTheDialogOpenWithTheText) {
    const DayNumber day = GregorianDay(15, 6, 2000);
    for (store::StoreFile table :
         {store::kNameDayFile, store::kFixedHolidayFile, store::kEasterDayFile, store::kAdventDayFile, store::kWeekdayHolidayFile})
        store::CreateDefaultTable(folder, table);
    int failures = 1;
    store::FileStepHook = [&failures](store::FileStep step) { return step == store::FileStep::Write && failures-- > 0 ? ENOSPC : 0; };
    // The absolute entry of today in the whole program, and a holiday in its editor.
    HeadlessBackend program;
    program.Type("a").Type("Zahnarzt").Key(keys::kTab).Key(keys::kEnter).Snap().Key(keys::kEnter).Snap();
    program.Key(keys::kEnter).Key(keys::kEsc);
    EXPECT_EQ(RunProgram(program, folder), 0);
    EXPECT_NE(program.SnapRow(0, 2).find(" Festplatte/Diskette voll!"), std::string::npos) << program.SnapRow(0, 2);
    bool dialogStillOpen = false;
    for (int r = 1; r <= 25; ++r) dialogStillOpen |= program.SnapRow(1, r).find("Absoluter Text: Zahnarzt") != std::string::npos;
    EXPECT_TRUE(dialogStillOpen);
    EXPECT_EQ(store::FindRecord(folder, store::kAbsoluteEntryFile, day).text, "Zahnarzt");

    failures = 1;
    InitToolkit(tk, screen);  // the program gave it back at its end
    SetScreenRowCount(tk, 25);
    screen.Type("Silvester").Key(keys::kTab).Key(keys::kEnter).Snap().Key(keys::kEnter).Key(keys::kEnter);
    EXPECT_TRUE(EditFixedHoliday(tk, folder, GregorianDay(31, 12, 2000), calendar::ReformOf(settings)));
    EXPECT_NE(screen.SnapRow(0, 2).find(" Festplatte/Diskette voll!"), std::string::npos) << screen.SnapRow(0, 2);
    EXPECT_EQ(store::FindRecord(folder, store::kFixedHolidayFile, 1231).text, "Silvester");
}

}  // namespace
}  // namespace merido::ui
