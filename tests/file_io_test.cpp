// The files the store makes on its way, in a folder that others may write: a link planted under
// any name the program uses is never followed, a data file that is a link is refused every time,
// buffers left by killed runs go with the next change or export, and a replaced file keeps its
// permissions.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/fatal_error.h"
#include "ical/entry_export.h"
#include "store/file_io.h"
#include "store/file_set.h"
#include "store/folder_lock.h"
#include "store/keyed_text_file.h"
#include "store_files.h"
#include "test_support.h"
#include "tmux_support.h"

namespace merido::store {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::PutFile;
using testing::RecordsBytes;

// The data folder "daten" beside a folder "fremd" that no operation of the program may touch.
class PlantedFiles : public testing::InTempDir {
protected:
    PlantedFiles() : folder(Made(dir_ / "daten"), DataFolder::Access::kReadWrite) {}
    void SetUp() override {
        InTempDir::SetUp();
        fs::create_directory("fremd");
        PutFile("fremd/opfer", "geheim");
        ::chmod("fremd/opfer", 0600);
        fs::current_path("daten");
    }

    // What "fremd" holds, name by name.
    static std::map<std::string, std::string> Foreign() {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator("../fremd")) files[entry.path().filename()] = FileBytes(entry.path());
        return files;
    }

    static void ClearDataFolder() {
        for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    }

    static std::string Made(const fs::path& path) {
        fs::create_directories(path);
        return path.string();
    }

    DataFolder folder;  // "daten", in place of the test's own folder

    // The condition a failed operation raised; 0 when it succeeded.
    static int Raised(const std::function<void()>& op) {
        try {
            op();
        } catch (const base::FatalError& e) {
            return e.Number();
        }
        return 0;
    }
};

const std::string kHolidays = RecordsBytes({{101, "Neujahr"}, {1225, "Weihnachten"}}, 23);
const std::string kMoreHolidays = RecordsBytes({{101, "Neujahr"}, {501, "Maifeiertag"}, {1225, "Weihnachten"}}, 23);

TEST_F(PlantedFiles, LinksUnderTheNamesOfTemporaryFilesAreNeverFollowed) {
    const std::string pid = std::to_string(::getpid());
    // Every name an earlier version used or this one could be guessed to use: the buffer, the
    // backups, an export's buffer.
    const std::vector<std::string> temporaries = {"DbPuffer.tmp", "DbPuffer." + pid + ".tmp", "DbAlt1.tmp",
                                                  "DbAlt2.tmp",   "aus.htm." + pid + ".tmp",  "aus.htm.tmp"};
    struct Case {
        const char* name;
        std::vector<std::string> links;
        std::function<void()> op;
        bool refused;
        const std::string& holidaysAfter;
        const char* exportAfter;
    };
    auto exportTo = [](const char* path) {
        Replacement out(OutputPath{.path = path, .synchronised = false});
        out.Append("neu");
        out.Commit();
    };
    const Case cases[] = {
        {"a table rewritten", temporaries, [this] { StoreRecord(folder, kFixedHolidayFile, 501, "Maifeiertag"); }, false,
         kMoreHolidays, "alt"},
        {"two files in one change", temporaries,
         [this] {
             ReplaceDataFiles(folder, {{kFixedHolidayFile, kMoreHolidays}, {kMarkingFile, RecordsBytes({{10, "1"}}, 1)}});
         },
         false, kMoreHolidays, "alt"},
        {"an export", temporaries, [&] { exportTo("aus.htm"); }, false, kHolidays, "neu"},
        // The links go to "opfer" and "neu" by turns.
        {"a lock file to a file",
         {std::string(kLockFile)},
         [this] { StoreRecord(folder, kFixedHolidayFile, 501, "Maifeiertag"); },
         true,
         kHolidays,
         "alt"},
        {"a lock file leading nowhere",
         {"DbAlt1.tmp", std::string(kLockFile)},
         [this] { StoreRecord(folder, kFixedHolidayFile, 501, "Maifeiertag"); },
         true,
         kHolidays,
         "alt"},
        {"a journal found",
         {"DbJournal.tmp"},
         [this] {
             ReplaceDataFiles(folder, {{kFixedHolidayFile, kMoreHolidays}});
         },
         true,
         kHolidays,
         "alt"},
        // A link that appears while the journal is written is not replaced: the journal is made new.
        {"a journal made new",
         {},
         [this] {
             Replacement journal(folder, kJournalFile, Existing::Refused);
             journal.Append("Feiertag.dat\tFeiertag.dat\tDbAlt1.tmp\n");
             fs::create_symlink("../fremd/opfer", std::string(kJournalFile));
             journal.Commit();
         },
         true,
         kHolidays,
         "alt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearDataFolder();
        PutFile("Feiertag.dat", kHolidays);
        PutFile("aus.htm", "alt");
        // The links go to "opfer" and "neu" by turns.
        for (std::size_t i = 0; i < c.links.size(); ++i)
            fs::create_symlink(i % 2 == 0 ? "../fremd/opfer" : "../fremd/neu", c.links[i]);
        const int raised = Raised(c.op);
        EXPECT_EQ(raised, c.refused ? base::kErrPathAccess : 0);
        EXPECT_EQ(Foreign(), (std::map<std::string, std::string>{{"opfer", "geheim"}}));
        EXPECT_EQ(fs::status("../fremd/opfer").permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(FileBytes("Feiertag.dat"), c.holidaysAfter);
        EXPECT_EQ(FileBytes("aus.htm"), c.exportAfter);
    }
}

// A data file that is a link is refused by every operation, every time, and stays the link it
// was; so does one that leads nowhere, where nothing is made.
TEST_F(PlantedFiles, DataFileThatIsALinkIsRefusedEveryTime) {
    const std::string entries = RecordsBytes({{2451545, "Fremd"}}, 5);
    PutFile("../fremd/eintraege.dat", entries);
    fs::create_symlink("../fremd/eintraege.dat", "Dateboka.dat");
    fs::create_symlink("../fremd/fehlt", "Feiertag.dat");
    WriteEntryWidth(folder, kAbsoluteEntryFile, 5);
    struct Case {
        const char* name;
        std::function<void()> op;
    };
    const Case cases[] = {
        {"read", [&] { FindRecord(folder, kAbsoluteEntryFile, 2451545); }},
        {"add in place", [&] { StoreRecord(folder, kAbsoluteEntryFile, 2451546, "Neu"); }},
        {"widen and rewrite", [&] { StoreRecord(folder, kAbsoluteEntryFile, 2451544, "Ein langer Text"); }},
        {"a table that leads nowhere", [this] { StoreRecord(folder, kFixedHolidayFile, 101, "Neujahr"); }},
        {"a change of several files",
         [this] {
             ReplaceDataFiles(folder, {{kAbsoluteEntryFile, ""}, {kMarkingFile, ""}});
         }},
        {"the check at the start",
         [this] {
             CheckDataFolderWritable(folder, {FileName(kAbsoluteEntryFile), FileName(kFixedHolidayFile)});
         }},
    };
    for (const Case& c : cases) {
        for (int time = 1; time <= 2; ++time) {
            EXPECT_EQ(Raised(c.op), base::kErrPathAccess) << c.name << " " << time;
            EXPECT_TRUE(fs::is_symlink("Dateboka.dat") && fs::is_symlink("Feiertag.dat")) << c.name;
            EXPECT_EQ(Foreign(), (std::map<std::string, std::string>{{"eintraege.dat", entries}, {"opfer", "geheim"}})) << c.name;
        }
    }
    EXPECT_EQ(testing::BuffersIn(), std::vector<std::string>{});

    fs::remove("Feiertag.dat");
    for (int time = 1; time <= 2; ++time) {
        const testing::RunResult run = testing::RunShell(std::string(MERIDO_BINARY) + " -d . --print 1.1.2000");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "merido: Pfad/Datei-Zugriffsfehler! (Dateboka.dat: symbolischer Link, wird nicht verfolgt)\n");
    }
    EXPECT_TRUE(fs::is_symlink("Dateboka.dat"));
    EXPECT_EQ(FileBytes("../fremd/eintraege.dat"), entries);
}

// A buffer names the process that wrote it: one whose process is gone was left by a killed run
// and goes with the next change of the data folder, the next export to its path or the next
// sync of its vdir; one of a running process stays, and so does what is no buffer of that output.
TEST_F(PlantedFiles, BuffersOfKilledRunsGoThoseOfRunningOnesStay) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    const std::string live = std::to_string(::getppid());
    struct Case {
        const char* name;
        const char* folder;
        std::vector<std::string> gone;
        std::vector<std::string> kept;
        std::function<void()> op;
    };
    base::SettingsState defaults;
    const Case cases[] = {
        {"a change of the data folder",
         ".",
         {"DbPuffer." + dead + ".AbCd1234.tmp", "DbPuffer.tmp"},
         {"DbPuffer." + live + ".AbCd1234.tmp", "DbPuffer.Notizen.tmp", "HTML-Kal.htm." + dead + ".AbCd1234.tmp"},
         [this] { StoreRecord(folder, kFixedHolidayFile, 501, "Maifeiertag"); }},
        {"an export",
         "../fremd",
         {"aus.ics." + dead + ".tmp", "aus.ics." + dead + ".12345678.tmp"},
         {"aus.ics." + live + ".AbCd1234.tmp", "anders.ics." + dead + ".AbCd1234.tmp", "aus.ics.0.tmp"},
         [] {
             Replacement out(OutputPath{.path = "../fremd/aus.ics", .synchronised = false});
             out.Append("BEGIN:VCALENDAR\r\n");
             out.Commit();
         }},
        {"a vdir",
         "../vdir",
         {"merido-1.ics." + dead + ".AbCd1234.tmp", "merido-2.ics." + dead + ".XyZ98765.tmp"},
         {"merido-1.ics." + live + ".AbCd1234.tmp"},
         [this, &defaults] { ical::SyncVdir(folder, defaults, "../vdir"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutFile("Feiertag.dat", kHolidays);
        fs::create_directories(c.folder);
        for (const std::vector<std::string>* names : {&c.gone, &c.kept})
            for (const std::string& name : *names) PutFile(std::string(c.folder) + "/" + name, "Rest");
        c.op();
        std::vector<std::string> kept = c.kept;
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(testing::BuffersIn(c.folder), kept);
    }
}

// The new content takes the permissions of the file it replaces; a new file those of the umask.
TEST_F(PlantedFiles, ReplacedFilesKeepTheirPermissions) {
    PutFile("Feiertag.dat", kHolidays);
    ::chmod("Feiertag.dat", 0640);
    StoreRecord(folder, kFixedHolidayFile, 501, "Maifeiertag");
    EXPECT_EQ(FileBytes("Feiertag.dat"), kMoreHolidays);
    struct stat st;
    ASSERT_EQ(::stat("Feiertag.dat", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    PutFile("aus.htm", "alt");
    ::chmod("aus.htm", 0600);
    const mode_t umask = ::umask(022);
    for (const char* path : {"aus.htm", "neu.htm"}) {
        Replacement out(OutputPath{.path = path, .synchronised = false});
        out.Append("neu");
        out.Commit();
    }
    ::umask(umask);
    ASSERT_EQ(::stat("aus.htm", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat("neu.htm", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

}  // namespace
}  // namespace merido::store
