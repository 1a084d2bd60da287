// The real binary as a script calls it: the faces leave the data folder as it is, choose it by
// option or environment, and end every fault with one German line and status 1.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <utility>
#include <vector>
#include <string>

#include "store/keyed_text_file.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "test_support.h"
#include "tmux_support.h"

namespace merido::testing {
namespace {

namespace fs = std::filesystem;

// Every file and folder below `dir` with its content, to see that nothing changed.
std::map<std::string, std::string> Tree(const fs::path& dir) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = fs::relative(entry.path(), dir).string();
        if (entry.is_regular_file()) tree[name] = FileBytes(entry.path().string());
        else tree[name] = entry.is_directory() ? "<folder>" : "<other>";
    }
    return tree;
}

class CommandLineTest : public InTempDir {
protected:
    RunResult Shell(const std::string& command) { return RunShell(command); }
    RunResult Merido(const std::string& arguments) { return Shell(std::string(MERIDO_BINARY) + " " + arguments); }
};

TEST_F(CommandLineTest, ScriptFacesLeaveAnEmptyFolderEmptyButForTheirOutput) {
    struct Case {
        const char* arguments;
        int status;
        std::map<std::string, std::string> left;  // name and the start of its content
        const char* out;                          // the start of stdout
    };
    const Case cases[] = {
        {"--print 1.1.2000", 0, {}, "X Programm"},
        {"--print 31.2.2000", 2, {}, ""},
        {"--html 1.1.2000 3.1.2000 -", 0, {}, "<!DOCTYPE"},
        {"--html 1.1.2000 3.1.2000", 0, {{"HTML-Kal.htm", "<!DOCTYPE"}}, ""},
        {"--html 1.1.2000 3.1.2000 kalender.htm", 0, {{"kalender.htm", "<!DOCTYPE"}}, ""},
        {"--help", 0, {}, "Aufruf: merido"},
        {"--version", 0, {}, "merido "},
    };
    for (const Case& c : cases) {
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
        RunResult run = Merido(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out.rfind(c.out, 0), 0u) << c.arguments;
        std::map<std::string, std::string> tree = Tree(dir_);
        ASSERT_EQ(tree.size(), c.left.size()) << c.arguments;
        for (const auto& [name, start] : c.left) EXPECT_EQ(tree[name].rfind(start, 0), 0u) << c.arguments << ": " << name;
    }
    // The import writes its entries, their settings, the sync state (where its event's text
    // went) and the folder's lock, and no table.
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    const fs::path calendar = fs::temp_directory_path() / ("merido-import-" + std::to_string(::getpid()) + ".ics");
    PutFile(calendar.string(),
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\nBEGIN:VEVENT\r\nUID:a\r\n"
            "DTSTART;VALUE=DATE:20270110\r\nSUMMARY:Zahnarzt\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    RunResult import = Merido("--ics-import " + calendar.string());
    fs::remove(calendar);
    EXPECT_EQ(import.status, 0) << import.err;
    std::vector<std::string> names;
    for (const auto& [name, content] : Tree(dir_)) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Datebok.lck", "Dateboka.dat", "Datebokp.dat", "Dateboks.dat"}));
}

TEST_F(CommandLineTest, DataFolderComesFromTheOptionOrTheEnvironment) {
    fs::create_directory("daten");
    PutFile("daten/Feiertag.dat", RecordBytes(101, "Probefeiertag", 23));
    const auto before = Tree(dir_);
    struct Case {
        const char* command;
        bool inDaten;
    };
    const std::string merido = MERIDO_BINARY;
    const Case cases[] = {
        {"-d daten --print 1.1.2000", true},
        {"--dir daten --print 1.1.2000", true},
        {"--dir=daten --print 1.1.2000", true},
        {"--print 1.1.2000", false},
    };
    for (const Case& c : cases) {
        RunResult run = Merido(c.command);
        EXPECT_EQ(run.status, 0) << c.command << ": " << run.err;
        EXPECT_EQ(run.out.find("Probefeiertag") != std::string::npos, c.inDaten) << c.command;
    }
    EXPECT_NE(Shell("MERIDO_DIR=daten " + merido + " --print 1.1.2000").out.find("Probefeiertag"), std::string::npos);
    // The option wins over the environment.
    EXPECT_NE(Shell("MERIDO_DIR=/nowhere " + merido + " -d daten --print 1.1.2000").out.find("Probefeiertag"), std::string::npos);
    EXPECT_EQ(Tree(dir_), before);

    // An output path is taken from where the program was started.
    RunResult run = Merido("-d daten --html 1.1.2000 2.1.2000 kalender.htm");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(FileBytes("kalender.htm").find("Probefeiertag"), std::string::npos);
    EXPECT_FALSE(FileExists("daten/kalender.htm"));

    run = Merido("-d fehlt --print");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "merido: Pfad/Datei-Zugriffsfehler! (Datenverzeichnis fehlt: nicht gefunden)\n");
}

// A name holding escape sequences reaches stderr written out, never as the sequence itself
// (which would set the terminal's title or clear it).
TEST_F(CommandLineTest, FileNamesInMessagesAreShownWithTheirControlsWrittenOut) {
    struct Case {
        const char* command;  // after the binary
        std::string message;  // the one line on stderr
    };
    const Case cases[] = {
        {"-d '\x1b]0;Titel\x07' --print", "merido: Pfad/Datei-Zugriffsfehler! (Datenverzeichnis \\x1b]0;Titel\\x07: nicht gefunden)\n"},
        {"--html 1.1.2000 2.1.2000 '\x1b[2J/k.htm'", "merido: Pfad/Datei-Zugriffsfehler! (open \\x1b[2J/k.htm: nicht gefunden)\n"},
        {"--ics-import '\x1b[2J\x1b]0;x\x07.ics'", "merido: Die Datei '\\x1b[2J\\x1b]0;x\\x07.ics' gibt es nicht\n"},
    };
    for (const Case& c : cases) {
        RunResult run = Merido(c.command);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_EQ(run.err, c.message);
    }
}

TEST_F(CommandLineTest, WithoutAFolderNamedTheDataLiveInTheUsersDataHome) {
    // The user's own files where the program is started: not the data folder any more.
    PutFile("Feiertag.dat", RecordBytes(101, "Probefeiertag", 23));
    const std::string merido = std::string(MERIDO_BINARY);
    const std::string home = (dir_ / "home").string();
    struct Case {
        const char* environment;  // besides an unset MERIDO_DIR and HOME as above
        const char* folder;       // the data folder made, relative to the test's folder
    };
    const Case cases[] = {
        {"XDG_DATA_HOME=\"$PWD/xdg\"", "xdg/merido"},
        {"XDG_DATA_HOME=", "home/.local/share/merido"},
        {"XDG_DATA_HOME=relativ", "home/.local/share/merido"},
        {"-u XDG_DATA_HOME", "home/.local/share/merido"},
    };
    for (const Case& c : cases) {
        fs::remove_all("xdg");
        fs::remove_all("home");
        const std::string run = "env -u MERIDO_DIR " + std::string(c.environment) + " HOME=" + ShellQuote(home) + " " + merido;
        RunResult page = Shell(run + " --print 1.1.2000");
        EXPECT_EQ(page.status, 0) << c.environment << ": " << page.err;
        EXPECT_EQ(page.out.find("Probefeiertag"), std::string::npos) << c.environment;
        EXPECT_EQ(page.err, "merido: Dieses Verzeichnis hat eigene Merido-Daten; \u201Emerido -d .\u201C benutzt sie\n")
            << c.environment;
        EXPECT_TRUE(fs::is_directory(c.folder)) << c.environment;
        EXPECT_EQ((fs::status(c.folder).permissions() & fs::perms::all), fs::perms::owner_all) << c.environment;
        // The hint's way works, and a face that reads no data makes no folder.
        EXPECT_NE(Shell(run + " -d . --print 1.1.2000").out.find("Probefeiertag"), std::string::npos) << c.environment;
        fs::remove_all(c.folder);
        EXPECT_EQ(Shell(run + " --version").status, 0);
        EXPECT_FALSE(fs::exists(c.folder)) << c.environment;
    }
    // Started in the data folder itself, nothing is said.
    fs::create_directories("xdg/merido");
    fs::rename("Feiertag.dat", "xdg/merido/Feiertag.dat");
    RunResult inside = Shell("cd xdg/merido && env -u MERIDO_DIR XDG_DATA_HOME=\"$PWD/..\" " + merido + " --print 1.1.2000");
    EXPECT_EQ(inside.err, "");
    EXPECT_NE(inside.out.find("Probefeiertag"), std::string::npos);
}

TEST_F(CommandLineTest, EveryFaultIsOneLineAndStatusOneAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* command;  // after the binary
        const char* message;  // the start of the one line on stderr
    };
    auto directory = [](const char* name) { return [name] { fs::create_directory(name); }; };
    const Case cases[] = {
        {"a folder in place of a table", directory("Namentag.dat"), "--print 1.1.2000", "merido: Pfad/Datei-Zugriffsfehler! ("},
        {"the same for the export", directory("Namentag.dat"), "--html 1.1.2000 2.1.2000", "merido: Pfad/Datei-Zugriffsfehler! ("},
        {"a folder in place of the settings", directory("Datebokp.dat"), "--print", "merido: Pfad/Datei-Zugriffsfehler! ("},
        {"an entry file that cannot be read", [] { ::mkfifo("Dateboka.dat", 0644); }, "--print 1.1.2000",
         "merido: Pfad/Datei-Zugriffsfehler! ("},
        {"an output path that is a folder", directory("ausgabe"), "--html 1.1.2000 2.1.2000 ausgabe",
         "merido: Pfad/Datei-Zugriffsfehler! ("},
        {"an output path in a folder that is not there", [] {}, "--html 1.1.2000 2.1.2000 fehlt/k.htm",
         "merido: Pfad/Datei-Zugriffsfehler! ("},
        {"a full disk behind the standard output", [] {}, "--html 1.1.2000 2.1.2000 - >/dev/full", "merido: Festplatte/Diskette voll! ("},
        {"the page into a full disk", [] {}, "--print >/dev/full", "merido: Festplatte/Diskette voll! ("},
        {"a damaged table", [] { PutFile("Feiertag.dat", RecordBytes(1225, "Weihnachten", 23) + RecordBytes(101, "Neujahr", 23)); },
         "--print 1.1.2000 >/dev/null", "merido: Feiertag.dat ist beschädigt und bleibt unverändert: 1 von 2 lesbar\n"},
    };
    for (const Case& c : cases) {
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
        c.make();
        const auto before = Tree(dir_);
        RunResult run = Merido(c.command);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << c.name << ": " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.name << ": " << run.err;
        EXPECT_EQ(Tree(dir_), before) << c.name;
    }
}

// A wrong call names its mistake in one line, with status 2 and no output; so does a date that
// is none, by what is wrong with it.
TEST_F(CommandLineTest, AWrongCallIsOneLineThatNamesTheMistake) {
    struct Case {
        const char* arguments;
        const char* err;
    };
    const Case cases[] = {
        {"--bogus", "merido: unbekannte Option \u201E--bogus\u201C (merido --help zeigt alle)\n"},
        {"-x", "merido: unbekannte Option \u201E-x\u201C (merido --help zeigt alle)\n"},
        {"--print=1.1.2026", "merido: unbekannte Option \u201E--print=1.1.2026\u201C (merido --help zeigt alle)\n"},
        {"-d . heute", "merido: unerwartetes Argument \u201Eheute\u201C (merido --help zeigt alle)\n"},
        {"--print 1.1.2026 2.1.2026", "merido: zu viele Argumente für --print (Aufruf: merido --print [DATUM])\n"},
        {"--html 1.1.2026", "merido: zu wenige Argumente für --html (Aufruf: merido --html VON BIS [DATEI|-])\n"},
        {"--version 1", "merido: zu viele Argumente für --version (Aufruf: merido --version)\n"},
        {"-d", "merido: -d ohne Verzeichnis (merido --help zeigt alle)\n"},
        {"--print --land", "merido: --land ohne das Kürzel eines Landes (merido --help zeigt alle)\n"},
        {"--print 0.1.2026", "merido: Ungültige Tageszahl: \u201E0.1.2026\u201C\n"},
        {"--print abc", "merido: Ungültiges Datum: \u201Eabc\u201C\n"},
        {"--html 1.1.2026 15..2026", "merido: Ungültiges Datum: \u201E15..2026\u201C\n"},
        {"--ics 1.1.2026.5 2.1.2026", "merido: Ungültiges Datum: \u201E1.1.2026.5\u201C\n"},
        {"--agenda 15.1.2026x", "merido: Ungültiges Datum: \u201E15.1.2026x\u201C\n"},
        {"--print \"$(printf '1.1.\\033')\"", "merido: Ungültiges Datum: \u201E1.1.\\x1b\u201C\n"},
    };
    for (const Case& c : cases) {
        const RunResult run = Merido(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

// The vdir's folder is made with the folders above it, private to the user; a path that is no
// folder is refused.
TEST_F(CommandLineTest, TheVdirFolderIsMadeWithItsParents) {
    const RunResult made = Merido("--vdir neu/kalender/merido");
    EXPECT_EQ(made.status, 0) << made.err;
    for (const char* path : {"neu", "neu/kalender", "neu/kalender/merido"}) {
        struct stat st;
        ASSERT_EQ(::stat(path, &st), 0) << path;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << path;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << path;
    }
    PutFile("datei", "");
    for (const char* path : {"datei", "datei/kalender"}) {
        const RunResult refused = Merido(std::string("--vdir ") + path);
        EXPECT_EQ(refused.status, 1) << path;
        EXPECT_EQ(refused.err, "merido: Pfad/Datei-Zugriffsfehler! (mkdir " + std::string(path) + ": kein Verzeichnis)\n");
    }
}

// A damaged table is read as far as it is sound: the page still shows the holidays before the
// first record out of order.
TEST_F(CommandLineTest, DamagedTableStillShowsWhatCanBeRead) {
    PutFile("Feiertag.dat", RecordBytes(102, "Zweiter", 23) + RecordBytes(101, "Erster", 23));
    RunResult run = Merido("--print 1.1.2000");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Zweiter"), std::string::npos);
    EXPECT_EQ(run.out.find("Erster"), std::string::npos);
}

// The largest resident size of the programs this test ran, in KiB (a child counts this process's
// size when it is forked). Under the sanitizers, whose shadow memory and quarantine make any size
// large, it is not compared.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSizesCompared = false;
#else
constexpr bool kSizesCompared = true;
#endif
long LargestChildKiB() {
    struct rusage usage {};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

// What a file is as far as a check without reading it whole can tell.
std::pair<std::uintmax_t, fs::file_time_type> SizeAndTime(const char* name) {
    return {fs::file_size(name), fs::last_write_time(name)};
}

// Files of zeros, as a fault of the disk leaves them, cost no more than their sound part: the
// faces say so in one line each and give 1, and the files stay as they are.
TEST_F(CommandLineTest, FilesOfZerosAreFoundDamagedAndCostLittle) {
    settings.AbsoluteTextWidth = 8;
    base::SetOption(settings.OptionWord, base::kOptRiseSet, false);  // the entries in the right half
    store::WriteSettings(folder, settings);
    for (const auto& [name, size] : {std::pair{"Dateboka.dat", 200 << 20}, std::pair{"Datebokm.dat", 1 << 30}}) {
        PutFile(name, "");
        fs::resize_file(name, static_cast<std::uintmax_t>(size));
    }
    const auto before = std::pair{SizeAndTime("Dateboka.dat"), SizeAndTime("Datebokm.dat")};
    for (const char* face : {"--print 1.1.2000 >/dev/null", "--html 1.1.2000 31.12.2000 -  >/dev/null"}) {
        RunResult run = Merido(face);
        EXPECT_EQ(run.status, 1) << face;
        EXPECT_EQ(run.err,
                  "merido: Dateboka.dat ist beschädigt und bleibt unverändert: 0 von 17476266 lesbar\n"
                  "merido: Datebokm.dat ist beschädigt und bleibt unverändert: 0 von 214748364 lesbar\n")
            << face;
    }
    if (kSizesCompared) {
        EXPECT_LT(LargestChildKiB(), 64 * 1024);
    }
    EXPECT_EQ(std::pair(SizeAndTime("Dateboka.dat"), SizeAndTime("Datebokm.dat")), before);
}

// An import into an entry file with five stray bytes in its middle would write back its
// misread half: it is refused, and the file stays as it was.
TEST_F(CommandLineTest, AnImportIntoADamagedEntryFileIsRefused) {
    settings.AbsoluteTextWidth = 8;
    store::WriteSettings(folder, settings);
    std::string entries;
    for (int i = 0; i < 5000; ++i) entries += RecordBytes(2400000 + i, "T" + std::to_string(i), 8);
    entries.insert(2500 * 12, "\x01\x02\x03\x04\x05");
    PutFile("Dateboka.dat", entries);
    PutFile("termine.ics",
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261222\r\n"
            "SUMMARY:Zahnarzt\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    RunResult run = Merido("--ics-import termine.ics");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "merido: Dateboka.dat ist beschädigt und bleibt unverändert: 2500 von 5000 lesbar\n");
    EXPECT_EQ(FileBytes("Dateboka.dat"), entries);
}

// A page of a million entries reads only what it shows: little memory, the day's entries.
TEST_F(CommandLineTest, APageOfAMillionEntriesReadsOnlyWhatItShows) {
    settings.AbsoluteTextWidth = 26;
    base::SetOption(settings.OptionWord, base::kOptRiseSet, false);  // the entries in the right half
    store::WriteSettings(folder, settings);
    const std::int32_t first = 2451545 - 900000;  // 1.1.2000 among the last
    {
        // Written as it is made: a child of this process counts this process's largest size.
        std::ofstream out("Dateboka.dat", std::ios::binary);
        for (std::int32_t i = 0; i < 1000000; ++i) out << RecordBytes(first + i, "Termin " + std::to_string(first + i), 26);
    }
    RunResult run = Merido("--print 1.1.2000");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Termin 2451545"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Termin 2451560"), std::string::npos) << run.out;
    if (kSizesCompared) {
        EXPECT_LT(LargestChildKiB(), 16 * 1024) << "KiB";
    }
}

// Runs of blanks and line ends as one blank.
std::string Collapsed(std::string_view text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t';
        if (!blank) out += c;
        else if (!out.empty() && out.back() != ' ') out += ' ';
    }
    return out;
}

// Every face of the help, with its arguments and its text, stands so in the manual page.
TEST_F(CommandLineTest, HelpMatchesTheManualPage) {
    if (std::system("man --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "man is not installed";
    const std::string page = std::string(MERIDO_SOURCE_DIR) + "/docs/merido.1";
    const std::string man = Collapsed(Shell("LANG=C.UTF-8 MANWIDTH=1000 man -l " + ShellQuote(page) + " | col -b").out);
    ASSERT_NE(man.find("BESCHREIBUNG"), std::string::npos) << man;
    // The help: a head line indented by two blanks, its text below indented by six.
    std::vector<std::pair<std::string, std::string>> entries;
    std::istringstream help(Merido("--help").out);
    for (std::string line; std::getline(help, line);) {
        if (line.rfind("      ", 0) == 0 && !entries.empty()) entries.back().second += line.substr(6) + " ";
        else if (line.rfind("  ", 0) == 0) entries.emplace_back(line.substr(2), "");
    }
    EXPECT_GE(entries.size(), 6u);
    for (const auto& [head, text] : entries) EXPECT_NE(man.find(Collapsed(head + " " + text)), std::string::npos) << head;
    EXPECT_NE(man.find("MERIDO_DIR"), std::string::npos);
}

// A read-only and a full file system, each a small tmpfs in a mount namespace of the run's own,
// so that nothing stays mounted whatever happens.
class MountedFolderTest : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        if (std::system("unshare -m true >/dev/null 2>&1") != 0) GTEST_SKIP() << "no mount namespace here";
        fs::create_directory("quelle");
        fs::create_directory("daten");
        PutFile("quelle/Feiertag.dat", RecordBytes(101, "Probefeiertag", 23));
    }
    // Mounts the tmpfs on daten with a copy of quelle, prepares it with `prepare`, runs merido
    // with `arguments` and lists every file of the folder with its checksum before and after.
    RunResult InMountedFolder(const std::string& options, const std::string& prepare, const std::string& arguments) {
        const std::string script = "set -e; mount -t tmpfs -o " + options + " tmpfs daten; cp quelle/* daten/; " + prepare +
                                   "; list() { (cd daten && find . -type f | sort | xargs md5sum); }; list >vorher.txt; "
                                   "set +e; " +
                                   std::string(MERIDO_BINARY) + " -d daten " + arguments +
                                   " >/dev/null; status=$?; "
                                   "list >nachher.txt; exit $status";
        return Shell("unshare -m sh -c " + ShellQuote(script));
    }
};

TEST_F(MountedFolderTest, ReadOnlyFolderIsReadAndRefusedForTheExport) {
    RunResult run = InMountedFolder("size=1m", "mount -o remount,ro daten", "--print 1.1.2000");
    EXPECT_EQ(run.status, 0) << run.err;
    run = InMountedFolder("size=1m", "mount -o remount,ro daten", "--html 1.1.2000 2.1.2000");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("merido: Vor dem Start den Schreibschutz entfernen! (", 0), 0u) << run.err;
    EXPECT_EQ(FileBytes("vorher.txt"), FileBytes("nachher.txt"));
}

TEST_F(MountedFolderTest, FullDiskEndsTheExportWithItsMessageAndLeavesNoPart) {
    RunResult run =
        InMountedFolder("size=256k", "dd if=/dev/zero of=daten/voll bs=4k 2>/dev/null || true", "--html 1.1.2000 31.12.2000");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("merido: Festplatte/Diskette voll! (", 0), 0u) << run.err;
    EXPECT_NE(FileBytes("vorher.txt").find("./voll"), std::string::npos);
    EXPECT_EQ(FileBytes("vorher.txt"), FileBytes("nachher.txt"));
}

// The interactive program on a read-only folder: the message before the first page, status 1.
TEST_F(MountedFolderTest, InteractiveProgramRefusesAReadOnlyFolderBeforeTheFirstPage) {
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
    // Every data file there already, so that the start itself would create nothing.
    const store::DataFolder source("quelle", store::DataFolder::Access::kReadWrite);
    for (store::StoreFile table :
         {store::kNameDayFile, store::kFixedHolidayFile, store::kEasterDayFile, store::kAdventDayFile, store::kWeekdayHolidayFile})
        store::CreateDefaultTable(source, table);
    store::WriteSettings(source, settings);
    for (const char* name : {"Dateboka.dat", "Datebokj.dat", "Datebokw.dat", "Datebokm.dat"})
        PutFile("quelle/" + std::string(name), "");
    const std::string inner =
        "mount -t tmpfs -o size=1m tmpfs daten && cp quelle/* daten/ && "
        "mount -o remount,ro daten && exec " +
        std::string(MERIDO_BINARY) + " -d daten";
    TmuxSession session(dir_, "unshare -m sh -c " + ShellQuote(inner));
    ASSERT_TRUE(session.WaitForText("Vor dem Start den Schreibschutz entfernen!")) << session.Capture();
    EXPECT_EQ(TmuxSession::Line(session.Capture(), 4).find_first_not_of(' '), std::string::npos);  // no page
    session.Keys("Enter");
    ASSERT_TRUE(session.WaitForEnd());
    EXPECT_EQ(FileBytes("exit-status.txt"), "1\n");
    EXPECT_EQ(Tree("daten"), (std::map<std::string, std::string>{}));  // the mount is gone with its namespace
}

}  // namespace
}  // namespace merido::testing
