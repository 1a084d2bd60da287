// The data files under crashes and failures of the system: a run killed at any step of a
// rewrite leaves the complete old or the complete new content, and a failing system call
// raises its condition without damage.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/fatal_error.h"
#include "base/settings_state.h"
#include "ical/html_calendar.h"
#include "store/entries.h"
#include "store/entry_file_form.h"
#include "store/file_io.h"
#include "store/folder_lock.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"
#include "store/settings_changes.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "test_support.h"

namespace merido::store {
namespace {

using ical::kHtmlFile;

using testing::FileBytes;
using testing::FileExists;
using testing::KeyedTexts;
using testing::PutFile;
using testing::RecordsBytes;

class StoreSafety : public testing::InTempDir {};

constexpr int kFinished = 0;
constexpr int kStopped = 3;
constexpr int kFailed = 4;

// Runs op in a child process that dies on the spot (no unwinding, no cleanup, as when the
// program is killed) before its file step number stopAt. True when op finished first.
bool RunStoppedAt(int stopAt, const std::function<void()>& op) {
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        int steps = 0;
        FileStepHook = [&](FileStep) {
            if (++steps == stopAt) ::_exit(kStopped);
            return 0;
        };
        try {
            op();
        } catch (...) {
            ::_exit(kFailed);
        }
        ::_exit(kFinished);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == kFinished || WEXITSTATUS(status) == kStopped)) << "stop at " << stopAt;
    return WIFEXITED(status) && WEXITSTATUS(status) == kFinished;
}

void ClearDirectory(base::SettingsState& settings) {
    for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
    settings = base::SettingsState{};
}

// What the next start of the program sees: the settings read, the entry files converted or
// recognised, then the records of a file and the screen lines of the settings.
std::string StateAfterRestart(const DataFolder& folder, StoreFile file) {
    const FolderLock start(folder);  // which undoes a change that a stop left half made
    base::SettingsState settings = ReadSettings(folder);
    for (StoreFile entry : kEntryFiles) ConvertOldEntryFile(folder, entry);
    std::string state;
    for (const auto& [key, text] : testing::RecordsOf(folder, file)) state += std::to_string(key) + "=" + text + ";";
    return state + " rows " + std::to_string(settings.ScreenRows);
}

struct CrashCase {
    const char* name;
    std::function<void()> setUp;
    std::function<void()> op;
    const char* watched;  // the file whose bytes are compared
    StoreFile records;    // the data file whose records are compared
    bool oneRewrite;      // the watched file passes through no content between the old and the new
};

TEST_F(StoreSafety, CrashAtAnyStepLeavesTheOldOrTheNewContent) {
    const KeyedTexts entries = {{2451545, "Silvester feiern"}, {2451546, "Neujahr"}, {2451600, "Termin"}};
    auto entryFile = [this](const KeyedTexts& records, int width, StoreFile file = kAbsoluteEntryFile) {
        return [records, width, file, this] {
            PutFile(std::string(FileName(file)), RecordsBytes(records, width));
            base::SettingsState lines = settings;
            SetWidthLine(lines, file, width);
            WriteSettings(folder, lines);
        };
    };
    const KeyedTexts holidays = {{101, "Neujahr"}, {1225, "Weihnachten"}};
    auto markings = [](const KeyedTexts& records) { return [records] { PutFile("Datebokm.dat", RecordsBytes(records, 1)); }; };
    const KeyedTexts oneMarking = {{100, "1"}, {110, "0"}};
    const KeyedTexts twoMarkings = {{100, "1"}, {110, "0"}, {200, "1"}, {208, "0"}};
    const std::int32_t secondMonday = WeekdayEntryKey(2, 1, 13);
    const CrashCase cases[] = {
        {"insert into a table",
         [] {
             PutFile("Feiertag.dat", RecordsBytes({{101, "Neujahr"}, {1225, "Weihnachten"}}, 23));
         },
         [this] { StoreRecord(folder, kFixedHolidayFile, 501, "Maifeiertag"); }, "Feiertag.dat", kFixedHolidayFile, true},
        {"delete the longest entry, then shrink", entryFile(entries, 16),
         [&] { DeleteRecord(folder, kAbsoluteEntryFile, 2451545, "Silvester feiern"); }, "Dateboka.dat", kAbsoluteEntryFile, false},
        {"widen, then insert", entryFile({entries[1], entries[2]}, 7),
         [&] { StoreRecord(folder, kAbsoluteEntryFile, 2451545, "Silvester feiern"); }, "Dateboka.dat", kAbsoluteEntryFile, false},
        {"convert the old text form", [] { PutFile("Dateboka.dat", "2451546,\"Neujahr\"\r\n2451600,\"Termin\"\r\n"); },
         [&] { ConvertOldEntryFile(folder, kAbsoluteEntryFile); }, "Dateboka.dat", kAbsoluteEntryFile, true},
        {"fill a default table", [] { PutFile("Wotagmon.dat", ""); }, [this] { CreateDefaultTable(folder, kWeekdayHolidayFile); },
         "Wotagmon.dat", kWeekdayHolidayFile, true},
        {"add a marking", markings(oneMarking), [this] { AddMarkingPeriod(folder, 200, 207); }, "Datebokm.dat", kMarkingFile, true},
        {"remove a marking", markings(twoMarkings), [this] { RemoveMarkingPeriod(folder, MarkingAt(folder, 205)); }, "Datebokm.dat",
         kMarkingFile, true},
        {"widen a yearly entry", entryFile({{101, "Neujahr"}, {1224, "Abend"}}, 7, kYearlyEntryFile),
         [&] { StoreRecord(folder, kYearlyEntryFile, 1224, "Heiliger Abend"); }, "Datebokj.dat", kYearlyEntryFile, false},
        {"insert a weekday entry", entryFile({{1113, "Jour fixe"}, {3113, "Stammtisch"}}, 10, kWeekdayEntryFile),
         [&] { StoreRecord(folder, kWeekdayEntryFile, secondMonday, "Chorprobe"); }, "Datebokw.dat", kWeekdayEntryFile, true},
        {"rename a holiday", [&] { PutFile("Feiertag.dat", RecordsBytes(holidays, 23)); },
         [this] { StoreRecord(folder, kFixedHolidayFile, 1225, "1. Weihnachtstag"); }, "Feiertag.dat", kFixedHolidayFile, true},
        {"delete a holiday", [&] { PutFile("Feiertag.dat", RecordsBytes(holidays, 23)); },
         [this] { DeleteRecord(folder, kFixedHolidayFile, 101, "Neujahr"); }, "Feiertag.dat", kFixedHolidayFile, true},
        {"save what a run changed", [&] { WriteSettings(folder, settings); },
         [&] {
             base::SettingsState changed = settings;
             changed.ScreenRows = 43;
             WriteSettingsChanges(folder, settings, changed);
         },
         "Datebokp.dat", kMarkingFile, true},
        {"write the settings", [&] { WriteSettings(folder, settings); },
         [&] {
             settings.ScreenRows = 50;
             WriteSettings(folder, settings);
         },
         "Datebokp.dat", kMarkingFile, true},
    };
    for (const CrashCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string watched = c.watched;
        ClearDirectory(settings);
        c.setUp();
        const std::string oldBytes = FileBytes(watched);
        const std::string oldState = StateAfterRestart(folder, c.records);
        ClearDirectory(settings);
        c.setUp();
        ASSERT_TRUE(RunStoppedAt(0, c.op));
        const std::string newBytes = FileBytes(watched);
        const std::string newState = StateAfterRestart(folder, c.records);
        ASSERT_TRUE(oldBytes != newBytes && (oldState != newState || c.oneRewrite));

        bool finished = false;
        for (int stopAt = 1; !finished; ++stopAt) {
            ClearDirectory(settings);
            c.setUp();
            finished = RunStoppedAt(stopAt, c.op);
            std::string bytes = FileBytes(watched);
            if (c.oneRewrite) {
                EXPECT_TRUE(bytes == oldBytes || bytes == newBytes) << "stop at " << stopAt;
            }
            std::string state = StateAfterRestart(folder, c.records);
            EXPECT_TRUE(state == oldState || state == newState) << "stop at " << stopAt << ": " << state;
            ASSERT_LT(stopAt, 500);
        }
    }
}

// A marking is two records in one replacement: a failure at any step of adding or removing one
// leaves both records or neither, never a lone boundary that would mark every later day, and
// the change can be made again.
TEST_F(StoreSafety, AFailedMarkingWriteLeavesNoLoneRecord) {
    const std::string one = RecordsBytes({{100, "1"}, {110, "0"}}, 1);
    const std::string two = RecordsBytes({{100, "1"}, {110, "0"}, {200, "1"}, {208, "0"}}, 1);
    struct Case {
        const char* name;
        const std::string& before;
        const std::string& after;
        std::function<void()> op;
    };
    const Case cases[] = {
        {"add", one, two, [this] { EXPECT_EQ(AddMarkingPeriod(folder, 200, 207), MarkingResult::kStored); }},
        {"remove", two, one, [this] { RemoveMarkingPeriod(folder, MarkingAt(folder, 205)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int failures = 0;
        for (int failAt = 1;; ++failAt) {
            PutFile("Datebokm.dat", c.before);
            int steps = 0;
            FileStepHook = [&](FileStep) { return ++steps == failAt ? EIO : 0; };
            bool failed = false;
            try {
                c.op();
            } catch (const base::FatalError&) {
                failed = true;
            }
            FileStepHook = nullptr;
            if (!failed) break;
            ++failures;
            const std::string bytes = FileBytes("Datebokm.dat");
            EXPECT_TRUE(bytes == c.before || bytes == c.after) << "step " << failAt;
            if (bytes == c.before) c.op();  // tried again
            EXPECT_EQ(FileBytes("Datebokm.dat"), c.after) << "step " << failAt;
            ASSERT_LT(failAt, 100);
        }
        EXPECT_GT(failures, 3);
    }
}

// Every replacement goes through a buffer and a rename (an exchange of names for an
// unsynchronised export, whose old file is removed after it); only the data files and the
// outputs not marked as written again at will are synchronised. A run killed at any step of an unsynchronised
// export still leaves the complete old or the complete new file under its name.
TEST_F(StoreSafety, OnlyTheUnsynchronisedExportSkipsTheSyncAndStillReplacesWhole) {
    struct Case {
        const char* name;
        Replacement (*open)(const DataFolder& folder);
        const char* file;
        bool synchronises;
    };
    const Case cases[] = {
        {"data file", [](const DataFolder& data) { return Replacement(data, kHtmlFile); }, "HTML-Kal.htm", true},
        {"output", [](const DataFolder&) { return Replacement(OutputPath{.path = "aus.htm"}); }, "aus.htm", true},
        {"export", [](const DataFolder&) { return Replacement(OutputPath{.path = "aus.htm", .synchronised = false}); }, "aus.htm", false},
    };
    const std::string newBytes(100000, 'n');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearDirectory(settings);
        PutFile(c.file, "alt");
        int syncs = 0;
        int renames = 0;
        FileStepHook = [&](FileStep step) {
            syncs += step == FileStep::Sync || step == FileStep::SyncDirectory;
            renames += step == FileStep::Rename;
            return 0;
        };
        {
            Replacement out = c.open(folder);
            out.Append(newBytes);
            out.Commit();
        }
        FileStepHook = nullptr;
        EXPECT_EQ(syncs > 0, c.synchronises);
        EXPECT_EQ(renames, 1);
        EXPECT_EQ(FileBytes(c.file), newBytes);
        EXPECT_EQ(testing::DirectoryNames(), std::vector<std::string>{c.file});  // the old file gone with its buffer

        bool finished = false;
        for (int stopAt = 1; !finished; ++stopAt) {
            ClearDirectory(settings);
            PutFile(c.file, "alt");
            finished = RunStoppedAt(stopAt, [&] {
                Replacement out = c.open(folder);
                out.Append(newBytes);
                out.Commit();
            });
            const std::string bytes = FileBytes(c.file);
            EXPECT_TRUE(bytes == "alt" || bytes == newBytes) << "stop at " << stopAt;
            ASSERT_LT(stopAt, 100);
        }
    }
}

// A failing system call at any step of a rewrite raises its condition; the file keeps its old
// content (or, once renamed, its new one), and no buffer is left behind.
TEST_F(StoreSafety, FailureAtAnyStepRaisesAndKeepsTheFile) {
    const KeyedTexts before = {{101, "Neujahr"}, {1225, "Weihnachten"}};
    const std::string oldBytes = RecordsBytes(before, 23);
    const std::string newBytes = RecordsBytes({{101, "Neujahr"}, {501, "Maifeiertag"}, {1225, "Weihnachten"}}, 23);
    bool finished = false;
    for (int failAt = 1; !finished; ++failAt) {
        PutFile("Feiertag.dat", oldBytes);
        int steps = 0;
        FileStepHook = [&](FileStep) { return ++steps == failAt ? EIO : 0; };
        try {
            StoreRecord(folder, kFixedHolidayFile, 501, "Maifeiertag");
            finished = true;
        } catch (const base::FatalError& e) {
            EXPECT_EQ(e.Number(), base::kErrDeviceIo) << "step " << failAt;
        }
        FileStepHook = nullptr;
        std::string bytes = FileBytes("Feiertag.dat");
        EXPECT_TRUE(bytes == oldBytes || bytes == newBytes) << "step " << failAt;
        EXPECT_EQ(testing::BuffersIn(), std::vector<std::string>{}) << "step " << failAt;
        ASSERT_LT(failAt, 200);
    }
}

// Each condition of the system reaches the caller as its error number, for a rewrite (the
// buffer cannot be written) and for an append in place (the record cannot be written, and no
// torn record stays).
TEST_F(StoreSafety, ConditionsOfTheSystemAreRaised) {
    struct Case {
        int err;
        int number;
    };
    const std::string oldBytes = RecordsBytes({{101, "Neujahr"}, {1225, "Weihnachten"}}, 23);
    for (Case c : {Case{ENOSPC, base::kErrDiskFull}, Case{EIO, base::kErrDeviceIo}, Case{EACCES, base::kErrPermissionDenied},
                   Case{EROFS, base::kErrPermissionDenied}}) {
        for (std::int32_t key : {501, 1231}) {  // an insertion, an append
            PutFile("Feiertag.dat", oldBytes);
            FileStepHook = [&](FileStep step) { return step == FileStep::Write ? c.err : 0; };
            int raised = 0;
            try {
                StoreRecord(folder, kFixedHolidayFile, key, "Tag");
            } catch (const base::FatalError& e) {
                raised = e.Number();
            }
            FileStepHook = nullptr;
            EXPECT_EQ(raised, c.number) << c.err << " key " << key;
            EXPECT_EQ(FileBytes("Feiertag.dat"), oldBytes) << c.err << " key " << key;
            EXPECT_EQ(testing::BuffersIn(), std::vector<std::string>{});
        }
    }
}

// A write-protected directory and files: every change is refused as write protection, and the
// files stay as they were. As root the child gives up its rights first.
TEST_F(StoreSafety, WriteProtectedDirectoryIsRefused) {
    const std::string oldBytes = RecordsBytes({{101, "Neujahr"}, {1225, "Weihnachten"}}, 23);
    PutFile("Feiertag.dat", oldBytes);
    WriteSettings(folder, settings);
    const std::string savedSettings = FileBytes("Datebokp.dat");
    const bool root = ::geteuid() == 0;
    auto protect = [](bool on) {
        for (const char* name : {"Feiertag.dat", "Datebokp.dat"}) ::chmod(name, on ? 0444 : 0644);
        ::chmod(".", on ? 0555 : 0755);
    };
    if (!root) protect(true);
    constexpr int kCannotDropRights = 99;
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(kCannotDropRights);
        int result = 0;
        for (const std::function<void()>& op : std::initializer_list<std::function<void()>>{
                 [this] { StoreRecord(folder, kFixedHolidayFile, 501, "Maifeiertag"); },
                 [this] { StoreRecord(folder, kFixedHolidayFile, 1231, "Silvester"); }, [this] { WriteSettings(folder, settings); }}) {
            try {
                op();
                result = 1;
            } catch (const base::FatalError& e) {
                if (e.Number() != base::kErrPermissionDenied) result = e.Number();
            }
        }
        ::_exit(result);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!root) protect(false);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDropRights) GTEST_SKIP() << "cannot drop root rights";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FileBytes("Feiertag.dat"), oldBytes);
    EXPECT_EQ(FileBytes("Datebokp.dat"), savedSettings);
    EXPECT_EQ(testing::BuffersIn(), std::vector<std::string>{});
}

}  // namespace
}  // namespace merido::store
