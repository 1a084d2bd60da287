// Several processes on one data folder at once, as real processes: imports started together, a
// start while an import is inside its change, a change that waits for the folder's lock in vain,
// and the open program in a terminal beside an import or beside a second program.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <map>
#include <cstdio>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "base/fatal_error.h"
#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "store/file_io.h"
#include "store/file_set.h"
#include "store/folder_lock.h"
#include "store/keyed_text_file.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "test_support.h"
#include "tmux_support.h"
#include "faces/faces.h"
#include "ui/app.h"

namespace merido::testing {
namespace {

using calendar::DayNumber;

class SharedFolder : public InTempDir {
protected:
    // The program run on this test's folder from the shell.
    std::string Merido(const std::string& arguments) const {
        return std::string(MERIDO_BINARY) + " -d " + ShellQuote(dir_.string()) + " " + arguments;
    }
};

const DayNumber kFirstDay = GregorianDay(1, 1, 2027);

// A calendar of all-day events on the days from 1.1.2027 on, named "<tag> <number>".
std::string DailyEvents(const std::string& tag, int count, int firstOffset = 0) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Merido-Test//DE\r\n";
    for (int i = 0; i < count; ++i) {
        const calendar::CalendarDate d = calendar::DayNumberToGregorianDate(kFirstDay + firstOffset + i);
        char date[32];
        std::snprintf(date, sizeof date, "%04d%02d%02d", static_cast<int>(d.year), d.month, d.day);
        text += "BEGIN:VEVENT\r\nUID:" + tag + "-" + std::to_string(i) + "\r\nDTSTART;VALUE=DATE:" + date + "\r\nSUMMARY:" + tag +
                " " + std::to_string(i) + "\r\nEND:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

// The absolute entries as the next start of the program reads them.
std::map<DayNumber, std::string> StoredEntries(const store::DataFolder& folder) {
    const store::FolderLock start(folder);
    const base::SettingsState settings = store::ReadSettings(folder);
    std::map<DayNumber, std::string> entries;
    for (const auto& [key, text] : RecordsOf(folder, store::kAbsoluteEntryFile)) entries[key] = text;
    return entries;
}

// Both imports' events on the same days, merged into one text per day whichever came first.
void ExpectBothImports(const store::DataFolder& folder, int count) {
    const std::map<DayNumber, std::string> entries = StoredEntries(folder);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string a = "A " + std::to_string(i), b = "B " + std::to_string(i);
        const auto found = entries.find(kFirstDay + i);
        ASSERT_NE(found, entries.end()) << i;
        EXPECT_TRUE(found->second == a + " | " + b || found->second == b + " | " + a) << i << ": " << found->second;
    }
}

TEST_F(SharedFolder, TwoImportsStartedTogetherKeepEveryEvent) {
    PutFile("a.ics", DailyEvents("A", 2000));
    PutFile("b.ics", DailyEvents("B", 2000));
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        for (const char* name : {"Dateboka.dat", "Datebokp.dat"}) std::filesystem::remove(name);
        const RunResult run =
            RunShell(Merido("--ics-import a.ics") + " & " + Merido("--ics-import b.ics") + " & wait %1 && wait %2 && echo beide");
        ASSERT_EQ(run.out, "beide\n") << run.err;
        ExpectBothImports(folder, 2000);
    }
}

// An import held inside its change (its journal in place, its first file replaced) while a
// second import starts: the second waits for the lock instead of taking the live journal for
// the remains of a crash, and both imports' events are there in the end.
TEST_F(SharedFolder, AStartDuringAnImportsChangeDoesNotUndoIt) {
    PutFile("a.ics", DailyEvents("A", 50));
    PutFile("b.ics", DailyEvents("B", 50));
    int held[2], go[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(go), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        bool paused = false;
        int renames = 0;
        store::FileStepHook = [&](store::FileStep step) {
            if (paused || !store::NameExists(folder, store::kJournalFile)) return 0;
            if (step == store::FileStep::Rename) ++renames;
            else if (renames > 0) {
                paused = true;
                char c = 'h';
                if (::write(held[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) ::_exit(2);
            }
            return 0;
        };
        const int status = ui::RunScriptFace(
            dir_.string(),
            [](const store::DataFolder& f, base::SettingsState& s) {
                char path[] = "a.ics";
                char* args[] = {path};
                return faces::ImportFace(f, s, args);
            },
            {}, true);
        ::_exit(status == 0 && paused ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(held[0], &c, 1), 1);
    RunResult second;
    std::atomic<bool> done = false;
    std::thread other([&] {
        second = RunShell(Merido("--ics-import b.ics"));
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_FALSE(done) << "the second import did not wait for the first";
    c = 'g';
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    other.join();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(second.status, 0) << second.err;
    ExpectBothImports(folder, 50);
}

// A change that a stop left half made (its journal in place, its first file replaced): a face
// that only reads sees the state before it and leaves the folder as it is, saying so; the next
// change undoes it.
TEST_F(SharedFolder, AReaderSeesTheStateBeforeAChangeLeftHalfMade) {
    store::StoreRecord(folder, store::kAbsoluteEntryFile, kFirstDay, "vorher");
    int renames = 0;
    store::FileStepHook = [&](store::FileStep step) {
        // Two backups, the journal, the entry file; then the system fails for good.
        if (step == store::FileStep::Rename) ++renames;
        return renames > 4 ? EIO : 0;
    };
    EXPECT_THROW(store::ReplaceDataFiles(folder,
                                         {{store::kAbsoluteEntryFile, RecordBytes(kFirstDay, "nachher", 7)},
                                          {store::kSettingsFile, store::SettingsTextWithWidth(folder, store::kAbsoluteEntryFile, 7)}}),
                 base::FatalError);
    store::FileStepHook = nullptr;
    ASSERT_TRUE(store::NameExists(folder, store::kJournalFile));
    const std::string half = FileBytes("Dateboka.dat");
    ASSERT_EQ(half, RecordBytes(kFirstDay, "nachher", 7));

    const RunResult run = RunShell(Merido("--ics-entries -"));
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("SUMMARY:vorher"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "merido: Eine unterbrochene Änderung liegt im Datenverzeichnis; gelesen wird der Stand vor ihr\n");
    EXPECT_TRUE(store::NameExists(folder, store::kJournalFile));
    EXPECT_EQ(FileBytes("Dateboka.dat"), half);

    store::StoreRecord(folder, store::kYearlyEntryFile, 101, "Neujahr");  // a change: the stop undone first
    EXPECT_FALSE(store::NameExists(folder, store::kJournalFile));
    EXPECT_EQ(StoredEntries(folder), (std::map<DayNumber, std::string>{{kFirstDay, "vorher"}}));
}

// Slow: each waits for the lock as long as a change may.
class SharedFolderSlow : public SharedFolder {};

TEST_F(SharedFolderSlow, AChangeThatCannotHaveTheLockGivesUpWithAMessage) {
    PutFile("a.ics", DailyEvents("A", 3));
    const store::FolderLock other(folder);  // another process's change, here this one's
    const auto started = std::chrono::steady_clock::now();
    const RunResult run = RunShell(Merido("--ics-import a.ics"));
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "merido: Das Datenverzeichnis ist von einem anderen Merido-Lauf gesperrt! (Datebok.lck: 10 s gewartet)\n");
    EXPECT_GE(waited, std::chrono::milliseconds(store::kLockWaitMilliseconds));
    EXPECT_LT(waited, std::chrono::milliseconds(store::kLockWaitMilliseconds + 5000));
    EXPECT_FALSE(FileExists("Dateboka.dat"));
}

// The open program in a terminal: an entry typed and saved in its dialog, for a date typed
// into its date field (the dialog opens with the cursor day's date and text).
void TypeEntry(const TmuxSession& tmux, const std::string& date, const std::string& text) {
    tmux.Settle(3000);
    tmux.Literal("a");
    ASSERT_TRUE(tmux.WaitForText("Eingabe eines absoluten", 5000)) << tmux.Capture();
    tmux.Keys("BTab");
    for (int k = 0; k < 11; ++k) tmux.Keys("BSpace");
    tmux.Literal(date);
    tmux.Keys("Tab");
    for (int k = 0; k < 40; ++k) tmux.Keys("BSpace");  // the text the cursor day has
    tmux.Literal(text);
    tmux.Keys("Tab Enter");
    ASSERT_TRUE(tmux.WaitFor([](const std::string& s) { return s.find("Eingabe eines absoluten") == std::string::npos; }, 5000));
}

void EndProgram(const TmuxSession& tmux) {
    tmux.Settle(3000);
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitForEnd());
}

// Line k (from 1) of the settings file.
std::string SettingsLine(int k) {
    std::string text = FileBytes("Datebokp.dat");
    std::size_t start = 0;
    for (int i = 1; i < k; ++i) start = text.find("\r\n", start) + 2;
    return text.substr(start, text.find("\r\n", start) - start);
}

TEST_F(SharedFolderSlow, AnImportUnderTheOpenProgramShowsAndStays) {
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
    // Without a panel the page shows the entries in its right half.
    base::SetOption(settings.OptionWord, base::kOptRiseSet, false);
    store::WriteSettings(folder, settings);
    TmuxSession tmux(dir_, MERIDO_BINARY);
    ASSERT_TRUE(tmux.WaitForText("Uhr"));
    PutFile("drei.ics", DailyEvents("Import", 3));
    const RunResult run = RunShell(Merido("--ics-import drei.ics"));
    ASSERT_EQ(run.status, 0) << run.err;
    // The next page shows them.
    tmux.Settle(3000);
    tmux.Literal("1.1.2027");
    tmux.Keys("Enter");
    EXPECT_TRUE(tmux.WaitForText("Import 2", 5000)) << tmux.Capture();
    TypeEntry(tmux, "6.1.2027", "im Fenster getippt");
    EndProgram(tmux);
    const std::map<DayNumber, std::string> entries = StoredEntries(folder);
    EXPECT_EQ(entries, (std::map<DayNumber, std::string>{{kFirstDay, "Import 0"},
                                                         {kFirstDay + 1, "Import 1"},
                                                         {kFirstDay + 2, "Import 2"},
                                                         {kFirstDay + 5, "im Fenster getippt"}}));
}

TEST_F(SharedFolderSlow, TwoOpenProgramsTypingKeepBothEntries) {
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
    // The second program runs from a folder of its own, so that the two sessions' records of
    // their end stay apart.
    const std::filesystem::path elsewhere = dir_ / "anderswo";
    std::filesystem::create_directories(elsewhere);
    TmuxSession first(dir_, MERIDO_BINARY);
    TmuxSession second(elsewhere, Merido(""));
    ASSERT_TRUE(first.WaitForText("Uhr"));
    ASSERT_TRUE(second.WaitForText("Uhr"));
    TypeEntry(first, "1.1.2027", "kurz");
    TypeEntry(second, "2.1.2027", "ein viel längerer Text");
    // The first ends after the second widened the file: its settings must not put back the
    // width it knew.
    EndProgram(first);
    EndProgram(second);
    const std::map<DayNumber, std::string> entries = StoredEntries(folder);
    EXPECT_EQ(entries, (std::map<DayNumber, std::string>{{kFirstDay, "kurz"}, {kFirstDay + 1, "ein viel längerer Text"}}));
    EXPECT_EQ(SettingsLine(16), "22");
}

}  // namespace
}  // namespace merido::testing
