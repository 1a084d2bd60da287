// The iCalendar files of the program read by the programs people use: an independent reader
// and expander (python3-icalendar with recurring-ical-events), khal, calcurse, and a CalDAV
// server (Radicale) synced by vdirsyncer and read back through python3-caldav.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "base/settings_state.h"
#include "base/text.h"
#include "store/entries.h"
#include "store/file_io.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "test_support.h"
#include "tmux_support.h"

namespace merido::testing {
namespace {

namespace fs = std::filesystem;

// The Debian Python, which has the packages of the set-up list.
constexpr const char* kPython = "/usr/bin/python3";

// The shell's exit status is the answer, and the command's own output is thrown away. The string
// may be a version call or a Python import, so a module counts as present only if it really loads.
bool Have(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// Gives the form the Python readers, khal and vdirsyncer's events print, so dates compare as plain
// strings.
std::string IsoDate(calendar::DayNumber n) {
    const calendar::CalendarDate d = calendar::DayNumberToGregorianDate(n);
    // Pads on the left: 8 with two places becomes "08". The min keeps the unsigned subtraction
    // from wrapping when a number has more digits than places; such a number is then left at full
    // length.
    auto digits = [](int value, std::size_t places) {
        std::string text = std::to_string(value);
        return std::string(places - std::min(places, text.size()), '0') + text;
    };
    return digits(d.year, 4) + "-" + digits(d.month, 2) + "-" + digits(d.day, 2);
}

// A closing newline gives no extra empty line, and empty text gives no lines at all. Empty lines
// in the middle are kept, so callers that look at the last character have to test for them first.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The three run helpers are public because PhoneSync, which is no subclass, calls Shell and Python
// through a reference to the running test. The program works as a process of its own on the folder
// "data", while the test changes the same folder through data_.
class IcalClientTest : public InTempDir {
public:
    RunResult Shell(const std::string& command) { return RunShell(command); }
    RunResult Merido(const std::string& arguments) { return Shell(std::string(MERIDO_BINARY) + " -d data " + arguments); }
    // Each call overwrites script.py in the test's folder, so a script keeps no state for the next
    // one and has to bring its own imports.
    RunResult Python(const std::string& script) {
        PutFile("script.py", script);
        return Shell(std::string(kPython) + " script.py");
    }

protected:

    // Entries of every kind in the folder "data", written by the store as the program does.
    void SetUp() override {
        // The base set-up has to come first: the folder name below is relative, while data_ is
        // opened under dir_, and both must mean the same place.
        InTempDir::SetUp();
        fs::create_directory("data");
        data_ = std::make_unique<store::DataFolder>((dir_ / "data").string(), store::DataFolder::Access::kReadWrite);
        store::StoreRecord(*data_, store::kAbsoluteEntryFile, GregorianDay(24, 12, 2026), "Heiligabend, Geschenke; früh");
        store::StoreRecord(*data_, store::kAbsoluteEntryFile, GregorianDay(1, 3, 1950), "Umzug");
        store::StoreRecord(*data_, store::kYearlyEntryFile, store::YearlyEntryKey(29, 2), "Schalttag");
        store::StoreRecord(*data_, store::kYearlyEntryFile, store::YearlyEntryKey(14, 7), "Grüße");
        // The key takes the position in the month, the weekday (1 for Monday, 7 for Sunday) and
        // the month, with 13 for every month. Position 2 is the second, 6 the last and 9 the
        // fourth from last: November 2026 has Sundays on 1, 8, 15, 22 and 29, so this entry falls
        // on the 8th.
        store::StoreRecord(*data_, store::kWeekdayEntryFile, store::WeekdayEntryKey(9, 7, 11), "Viertletzter Sonntag");
        store::StoreRecord(*data_, store::kWeekdayEntryFile, store::WeekdayEntryKey(6, 5, 13), "Letzter Freitag");
        store::StoreRecord(*data_, store::kWeekdayEntryFile, store::WeekdayEntryKey(2, 1, 5), "Zweiter Montag im Mai");
        // The page shows the entries while no panel covers them.
        for (int bit : {base::kOptSunPosition, base::kOptFarmersRules, base::kOptRiseSet, base::kOptMoonPosition})
            base::SetOption(settings.OptionWord, bit, false);
        // The program run as a process reads its options from the folder, so they must be on disk
        // before the first run. DaysOfTheEntries uses the same settings in memory, which keeps
        // both sides of a comparison under the same options.
        store::WriteSettings(*data_, settings);
    }

    // Every (date, text) of the entries from 1900 to 2100 as the page matches them.
    std::set<std::pair<std::string, std::string>> DaysOfTheEntries() {
        // Asks the store for the texts of each single day instead of expanding any rule, so the
        // result is independent of the export it is compared with. Being a set, it holds a text
        // that occurs twice on one day once.
        std::set<std::pair<std::string, std::string>> days;
        const store::ReadBatch batch(*data_);
        for (calendar::DayNumber n = GregorianDay(1, 1, 1900); n <= GregorianDay(31, 12, 2100); ++n) {
            store::DayTexts texts = store::CollectDayTexts(*data_, settings, n);
            for (const std::string& joined : {texts.absolute, texts.recurring}) {
                // Entries that share a day come joined by " | ". For "A | B" the first pass takes
                // "A" and moves on four characters to "B"; the second finds no separator, takes
                // the rest and leaves an empty view, which ends the loop. The view points into the
                // joined string, which lives for the whole pass.
                std::string_view rest = joined;
                while (!rest.empty()) {
                    std::size_t end = rest.find(" | ");
                    days.emplace(IsoDate(n), std::string(rest.substr(0, end)));
                    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 3);
                }
            }
        }
        return days;
    }
    std::unique_ptr<store::DataFolder> data_;  // the folder "data" the program is run with
};

// Two separate reckonings of 201 years have to agree: the store's day by day, and that of a Python
// library which knows only the exported file. The Python range ends on 1.1.2101 so that the last
// day of 2100 is still inside.
TEST_F(IcalClientTest, AnIndependentReaderExpandsTheExportToTheDaysOfThePage) {
    if (!Have(std::string(kPython) + " -c 'import icalendar, recurring_ical_events'")) GTEST_SKIP() << "python3-icalendar missing";
    ASSERT_EQ(Merido("--ics-entries export.ics").status, 0);
    RunResult expanded = Python(
        "import icalendar, recurring_ical_events, datetime\n"
        "cal = icalendar.Calendar.from_ical(open('export.ics', 'rb').read())\n"
        "for e in recurring_ical_events.of(cal).between(datetime.date(1900, 1, 1), datetime.date(2101, 1, 1)):\n"
        "    print(e['DTSTART'].dt.isoformat() + '\\t' + str(e['SUMMARY']))\n");
    ASSERT_EQ(expanded.status, 0) << expanded.err;
    std::set<std::pair<std::string, std::string>> read;
    for (const std::string& line : Lines(expanded.out)) {
        // Only the first tab separates date and text. The ISO date contains none, so a tab within
        // a summary would stay part of the text.
        const std::size_t tab = line.find('\t');
        read.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    const auto page = DaysOfTheEntries();
    // The sizes are compared first because a difference in numbers is easier to read than two
    // printed sets of many dates.
    EXPECT_EQ(read.size(), page.size());
    EXPECT_EQ(read, page);
    // Equality alone would also hold if both sides lacked the same day. These two name a date each
    // that must be there: the leap day, and the fourth Sunday from the end of a month with five
    // Sundays.
    EXPECT_EQ(read.count({"2028-02-29", "Schalttag"}), 1u);
    EXPECT_EQ(read.count({"2026-11-08", "Viertletzter Sonntag"}), 1u);
    // A sample of the pages themselves: each text on the line of its day.
    struct Sample {
        const char* date;
        const char* line;
        const char* text;
    } samples[] = {{"24.12.2026", "Do 24", "Heiligabend, Geschenke; früh"},
                   {"26.2.2028", "Di 29", "Schalttag"},
                   {"6.11.2026", "So  8", "Viertletzter Sonntag"},
                   {"20.11.2026", "Fr 27", "Letzter Freitag"}};
    // The date given to --print is the first day of the page, so the wanted line may stand further
    // down, as with 29.2.2028 on the page from 26.2.2028. The weekday in the prefix keeps an equal
    // day number of a following month apart, and the prefix must stand at the very start of the
    // line.
    for (const Sample& s : samples) {
        RunResult printed = Merido(std::string("--print ") + s.date);
        bool found = false;
        for (const std::string& line : Lines(printed.out))
            if (line.find(std::string("║") + s.line) == 0) found = line.find(s.text) != std::string::npos;
        EXPECT_TRUE(found) << s.date << " " << s.text << "\n" << printed.out;
    }
}

TEST_F(IcalClientTest, KhalAndCalcurseShowTheTextsOnTheirDays) {
    ASSERT_EQ(Merido("--ics-entries export.ics").status, 0);
    // November and December 2026 only: the yearly entries of 29.2. and 14.7. lie outside, and the
    // last Friday comes once in each month, on the 27th and the 25th. Both programs are measured
    // against this one text.
    const std::string expected =
        "2026-11-08 Viertletzter Sonntag\n2026-11-27 Letzter Freitag\n2026-12-24 Heiligabend, Geschenke; früh\n"
        "2026-12-25 Letzter Freitag\n";
    // A missing program is a failure here, not a skip, but a non-fatal one, so the calcurse half
    // still runs.
    if (Have("khal --version")) {
        fs::create_directory("khal");
        ASSERT_EQ(Merido("--vdir vdir").status, 0);
        // Two calendars are set up: one filled by khal's own import, the other being the folder
        // the program wrote. The database lies in the test's folder, so khal starts without any
        // earlier events, and the ISO date formats make its output comparable with the expected
        // text.
        PutFile("khal.conf", "[calendars]\n[[merido]]\npath = " + (dir_ / "khal").string() +
                                 "\ntype = calendar\n[[vdir]]\npath = " + (dir_ / "vdir").string() +
                                 "\ntype = calendar\n[locale]\nlocal_timezone = Europe/Berlin\n"
                                 "default_timezone = Europe/Berlin\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                                 "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n"
                                 "timeformat = %H:%M\n[sqlite]\npath = " +
                                 (dir_ / "khal.db").string() + "\n");
        RunResult imported = Shell("khal -c khal.conf import --batch -a merido export.ics");
        ASSERT_EQ(imported.status, 0) << imported.err;
        // The empty day format drops khal's heading for each day, so that only the lines with date
        // and title remain.
        RunResult listed =
            Shell("khal -c khal.conf list -a merido --day-format '' --format '{start-date} {title}' 2026-11-01 2026-12-31");
        EXPECT_EQ(listed.out, expected) << listed.err;
        // The vdir, read by khal as it stands.
        listed = Shell("khal -c khal.conf list -a vdir --day-format '' --format '{start-date} {title}' 2026-11-01 2026-12-31");
        EXPECT_EQ(listed.out, expected) << listed.err;
        // The window runs over the end of February in a leap year and has to show the entry on the
        // 29th itself, neither on the 28th nor on 1 March.
        listed = Shell("khal -c khal.conf list -a merido --day-format '' --format '{start-date} {title}' 2028-02-28 2028-03-01");
        EXPECT_EQ(listed.out, "2028-02-29 Schalttag\n");
    } else {
        ADD_FAILURE() << "khal is not installed (scripts/setup installs it)";
    }
    if (Have("calcurse --version")) {
        fs::create_directory("calcurse");
        RunResult imported = Shell("calcurse -D calcurse -i export.ics");
        ASSERT_EQ(imported.status, 0) << imported.err;
        // The 61 days from 1 November are 30 and 31, so the window ends on 31 December as it does
        // for khal. The doubled backslash leaves "\n" for calcurse to interpret.
        RunResult listed = Shell(
            "calcurse -D calcurse -Q --input-datefmt 4 --output-datefmt '%Y-%m-%d' "
            "--format-event '%m\\n' --format-recur-event '%m\\n' --from 2026-11-01 --days 61");
        std::string joined;
        std::string day;
        // calcurse prints a day as a heading with a colon and its texts below. The heading
        // "2026-11-08:" sets the day, and the indented text after it becomes "2026-11-08
        // Viertletzter Sonntag". Skipping empty lines also keeps back() away from an empty string.
        // The method relies on no entry's text ending in a colon.
        for (const std::string& line : Lines(listed.out)) {
            if (line.empty()) continue;
            if (line.back() == ':') day = line.substr(0, line.size() - 1);
            else joined += day + " " + base::Trim(line) + "\n";
        }
        EXPECT_EQ(joined, expected) << listed.out << listed.err;
    } else {
        ADD_FAILURE() << "calcurse is not installed (scripts/setup installs it)";
    }
}

// Radicale on a free port of 127.0.0.1, with its storage in the test's folder and no
// authentication; stopped by its process id.
class Radicale {
public:
    // Returns after the server has answered or the waiting time is over, without reporting which.
    // A caller therefore has to ask Listening before using it, as PhoneSync::Start does.
    explicit Radicale(const fs::path& dir) {
        port_ = FreePort();
        const fs::path conf = dir / "radicale.conf";
        PutFile(conf.string(), "[server]\nhosts = 127.0.0.1:" + std::to_string(port_) +
                                   "\n[auth]\ntype = none\n"
                                   "[storage]\nfilesystem_folder = " +
                                   (dir / "radicale").string() + "\n[logging]\nlevel = warning\n");
        // The child becomes the server. Its stderr goes to a log that the tests print when the
        // start fails. If exec fails it must leave through _exit, or it would go on as a second
        // copy of the test program and run its exit handlers.
        pid_ = ::fork();
        if (pid_ == 0) {
            std::freopen((dir / "radicale.log").c_str(), "w", stderr);
            ::execl(kPython, kPython, "-m", "radicale", "--config", conf.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Up to 100 probes with pauses of 50 ms, so at least five seconds in all if nothing
        // answers; each probe adds the run time of a Python process.
        for (int i = 0; i < 100 && !Listening(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~Radicale() {
        // The check matters because kill with -1, the value after a failed fork or before one,
        // would signal every process the user may signal. Waiting afterwards reaps the child, so
        // the server has ended before the fixture clears the test's folder.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    bool Listening() const {
        return std::system(("/usr/bin/python3 -c 'import socket; socket.create_connection((\"127.0.0.1\", " +
                            std::to_string(port_) + "), 1)' 2>/dev/null")
                               .c_str()) == 0;
    }

private:
    // Binding to port 0 lets the kernel choose an unused port, and the end of the helper process
    // releases it for the server. If no number can be read the result is 0.
    static int FreePort() {
        std::FILE* pipe = ::popen(
            "/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind((\"127.0.0.1\", 0)); "
            "print(s.getsockname()[1])'",
            "r");
        int port = 0;
        if (std::fscanf(pipe, "%d", &port) != 1) port = 0;
        ::pclose(pipe);
        return port;
    }
    int port_ = 0;
    pid_t pid_ = -1;
};

// A calendar "merido" on a Radicale of the test, vdirsyncer's configuration of the README
// pairing it with the folder "vdir", and python caldav as the phone.
class PhoneSync {
public:
    // The server is a member and is built before this body, so its port is known when the
    // addresses are put together. The path names the user and then the calendar, and has to match
    // the username in client_ and the cal_id that Start creates.
    explicit PhoneSync(IcalClientTest& test, const fs::path& dir) : test_(test), server_(dir) {
        calendarUrl_ = server_.Url() + "merido/merido/";
        client_ = "import caldav, datetime, icalendar\nc = caldav.DAVClient(url='" + server_.Url() +
                  "', username='merido', password='x')\n";
        // With collections set to null the two storages are paired directly as one calendar each.
        // "a wins" settles an event changed on both sides in favour of the folder. The status lies
        // in the test's folder, so each test begins without a memory of earlier syncs.
        PutFile("vdirsyncer.conf", "[general]\nstatus_path = \"" + (dir / "status").string() +
                                       "/\"\n"
                                       "[pair merido]\na = \"merido_vdir\"\nb = \"merido_server\"\ncollections = null\n"
                                       "conflict_resolution = \"a wins\"\n"
                                       "[storage merido_vdir]\ntype = \"filesystem\"\npath = \"" +
                                       (dir / "vdir").string() +
                                       "/\"\nfileext = \".ics\"\n"
                                       "[storage merido_server]\ntype = \"caldav\"\nurl = \"" +
                                       calendarUrl_ + "\"\nusername = \"merido\"\npassword = \"x\"\n");
        fs::create_directory(dir / "status");
    }
    // Has to succeed before the first Sync, since it creates the calendar the configuration points
    // to. The reason for a failure is handed back in why, so that the test can add the server's
    // log to it.
    bool Start(std::string& why) {
        if (!server_.Listening()) {
            why = "Radicale does not answer";
            return false;
        }
        RunResult made = Phone("c.principal().make_calendar(name='merido', cal_id='merido')\n");
        why = made.err;
        return made.status == 0;
    }
    // Every script is preceded by the client and by cal, the calendar under test, so the lines
    // passed in can use c and cal directly.
    RunResult Phone(const std::string& script) {
        return test_.Python(client_ + "cal = c.calendar(url='" + calendarUrl_ + "')\n" + script);
    }
    // UID, first day and summary of every event on the server, sorted by UID.
    std::string Events() {
        // The server's own order is not relied on: sorting by UID makes the text comparable as a
        // whole. A UID with "-2" appended sorts after the plain one because the shorter string is
        // its prefix.
        RunResult listed = Phone(
            "for v in sorted((e.icalendar_instance.walk('VEVENT')[0] for e in cal.events()), key=lambda v: str(v['UID'])):\n"
            "    print(str(v['UID']) + ' ' + v['DTSTART'].dt.isoformat() + ' ' + str(v['SUMMARY']))\n");
        EXPECT_EQ(listed.status, 0) << listed.err;
        return listed.out;
    }
    void Sync() {
        // vdirsyncer needs a discover before it will sync a pair, and repeating it does no harm.
        // Its standard output is dropped, while its errors stay in run.err for the message below.
        RunResult run = test_.Shell("vdirsyncer -c vdirsyncer.conf discover >/dev/null && vdirsyncer -c vdirsyncer.conf sync");
        EXPECT_EQ(run.status, 0) << run.out << run.err;
    }

private:
    IcalClientTest& test_;
    Radicale server_;
    std::string calendarUrl_;
    std::string client_;
};

bool HaveSyncTools() { return Have("vdirsyncer --version") && Have(std::string(kPython) + " -c 'import radicale, caldav'"); }

TEST_F(IcalClientTest, AVdirSyncedToACalDavServerFollowsChangesWithoutDuplicates) {
    if (!HaveSyncTools()) GTEST_FAIL() << "vdirsyncer, radicale or python3-caldav is not installed (scripts/setup installs them)";
    PhoneSync phone(*this, dir_);
    std::string why;
    ASSERT_TRUE(phone.Start(why)) << why << FileBytes((dir_ / "radicale.log").string());
    auto sync = [&] { phone.Sync(); };
    auto list = [&] { return phone.Events(); };
    ASSERT_EQ(Merido("--vdir vdir").status, 0);
    sync();
    const std::string first = list();
    const std::string umzug = std::to_string(GregorianDay(1, 3, 1950));
    const std::string christmas = std::to_string(GregorianDay(24, 12, 2026));
    // UIDs are made from the kind and the key: 714 is month 7, day 14, and 2105 is the second
    // Monday in month 05. Recurring entries start at their first date from 1900 on, so 29.2.
    // starts in 1904, as 1900 was no leap year, and the second Monday in May 1900 is the 14th.
    EXPECT_EQ(first, "merido-absolut-" + umzug +
                         " 1950-03-01 Umzug\n"
                         "merido-absolut-" +
                         christmas +
                         " 2026-12-24 Heiligabend, Geschenke; früh\n"
                         "merido-jaehrlich-229 1904-02-29 Schalttag\n"
                         "merido-jaehrlich-714 1900-07-14 Grüße\n"
                         "merido-wochentag-2105 1900-05-14 Zweiter Montag im Mai\n"
                         "merido-wochentag-6513 1900-01-26 Letzter Freitag\n"
                         "merido-wochentag-9711 1900-11-04 Viertletzter Sonntag\n");
    // One entry changed, one deleted: one event changed, one gone, none doubled.
    store::StoreRecord(*data_, store::kYearlyEntryFile, store::YearlyEntryKey(14, 7), "Grüße an alle");
    // The key of the yearly entry is unchanged, so its UID is too, and the new text reaches the
    // server as a change of the same event. For the deleted entry the event has to vanish from the
    // folder and then from the server.
    store::DeleteRecord(*data_, store::kAbsoluteEntryFile, GregorianDay(1, 3, 1950), "Umzug");
    ASSERT_EQ(Merido("--vdir vdir").status, 0);
    sync();
    EXPECT_EQ(list(), "merido-absolut-" + christmas +
                          " 2026-12-24 Heiligabend, Geschenke; früh\n"
                          "merido-jaehrlich-229 1904-02-29 Schalttag\n"
                          "merido-jaehrlich-714 1900-07-14 Grüße an alle\n"
                          "merido-wochentag-2105 1900-05-14 Zweiter Montag im Mai\n"
                          "merido-wochentag-6513 1900-01-26 Letzter Freitag\n"
                          "merido-wochentag-9711 1900-11-04 Viertletzter Sonntag\n");
}

// The phone's changes come in and Merido's go out in one round (sync, merido --vdir, sync),
// whoever wrote an event's file last; a second round changes nothing. The phone writes as a
// phone app does: its own PRODID, SEQUENCE and LAST-MODIFIED, a zone for a timed event.
TEST_F(IcalClientTest, ThePhoneAndTheProgramAreAlikeAfterOneRoundAndASecondChangesNothing) {
    if (!HaveSyncTools()) GTEST_FAIL() << "vdirsyncer, radicale or python3-caldav is not installed (scripts/setup installs them)";
    PhoneSync phone(*this, dir_);
    std::string why;
    ASSERT_TRUE(phone.Start(why)) << why << FileBytes((dir_ / "radicale.log").string());
    const calendar::DayNumber friseur = GregorianDay(3, 3, 2027), steuer = GregorianDay(1, 4, 2027),
                              moved = GregorianDay(8, 4, 2027), zahnarzt = GregorianDay(5, 3, 2027),
                              training = GregorianDay(10, 3, 2027), umzug = GregorianDay(1, 3, 1950);
    // These must exist on the server before the phone can edit them, so they go through a first
    // export and sync. Each later meets a different fate: a new text, a new date, a deletion, and
    // a text with a character outside the program's set.
    store::StoreRecord(*data_, store::kAbsoluteEntryFile, friseur, "Friseur");
    store::StoreRecord(*data_, store::kAbsoluteEntryFile, steuer, "Steuer abgeben");
    store::StoreRecord(*data_, store::kAbsoluteEntryFile, zahnarzt, "Zahnarzt");
    store::StoreRecord(*data_, store::kYearlyEntryFile, store::YearlyEntryKey(12, 5), "Geburtstag Eva");
    ASSERT_EQ(Merido("--vdir vdir").status, 0);
    phone.Sync();
    // The quotes belong to the result, which is pasted into the Python script as a string literal.
    auto uid = [](calendar::DayNumber n) { return "'merido-absolut-" + std::to_string(n) + "'"; };
    RunResult edited = phone.Phone(
        "def edit(uid, change):\n"
        "    e = cal.event_by_uid(uid)\n"
        "    ical = icalendar.Calendar.from_ical(e.data)\n"
        "    del ical['PRODID']\n"
        "    ical.add('PRODID', '-//Handy//Kalender 4.3//DE')\n"
        "    v = ical.walk('VEVENT')[0]\n"
        "    change(v)\n"
        "    v.add('SEQUENCE', 1)\n"
        "    v.add('LAST-MODIFIED', datetime.datetime(2027, 2, 1, 9, 0, tzinfo=datetime.timezone.utc))\n"
        "    e.data = ical.to_ical().decode()\n"
        "    e.save()\n"
        "def summary(text):\n"
        "    def change(v):\n"
        "        v['SUMMARY'] = icalendar.vText(text)\n"
        "    return change\n"
        "def move(v):\n"
        "    del v['DTSTART']; del v['DTEND']\n"
        "    v.add('DTSTART', datetime.date(2027, 4, 8)); v.add('DTEND', datetime.date(2027, 4, 9))\n"
        "edit(" +
        uid(friseur) +
        ", summary('Friseur 15 Uhr'))\n"
        "edit(" +
        uid(steuer) +
        ", move)\n"
        "edit('merido-jaehrlich-512', summary('Geburtstag Eva \U0001F382'))\n"
        "edit(" +
        uid(umzug) +
        ", summary('Umzug nach Bonn'))\n"
        "cal.event_by_uid(" +
        uid(zahnarzt) +
        ").delete()\n"
        "cal.save_event('BEGIN:VCALENDAR\\r\\nVERSION:2.0\\r\\nPRODID:-//Handy//Kalender 4.3//DE\\r\\n'\n"
        "    'BEGIN:VTIMEZONE\\r\\nTZID:Europe/Berlin\\r\\nBEGIN:STANDARD\\r\\nDTSTART:19701025T030000\\r\\n'\n"
        "    'RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\\r\\nTZOFFSETFROM:+0200\\r\\nTZOFFSETTO:+0100\\r\\nEND:STANDARD\\r\\n'\n"
        "    'BEGIN:DAYLIGHT\\r\\nDTSTART:19700329T020000\\r\\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\\r\\n'\n"
        "    'TZOFFSETFROM:+0100\\r\\nTZOFFSETTO:+0200\\r\\nEND:DAYLIGHT\\r\\nEND:VTIMEZONE\\r\\n'\n"
        "    'BEGIN:VEVENT\\r\\nUID:handy-training-1\\r\\nDTSTAMP:20270201T090000Z\\r\\nSEQUENCE:0\\r\\n'\n"
        "    'DTSTART;TZID=Europe/Berlin:20270310T180000\\r\\nDTEND;TZID=Europe/Berlin:20270310T193000\\r\\n'\n"
        "    'SUMMARY:Training\\r\\nDESCRIPTION:Halle 2\\r\\nEND:VEVENT\\r\\nEND:VCALENDAR\\r\\n')\n");
    ASSERT_EQ(edited.status, 0) << edited.err;
    // Meanwhile the same event is changed in the program, and a new entry made there.
    store::StoreRecord(*data_, store::kAbsoluteEntryFile, umzug, "Umzug (Kisten)");
    store::StoreRecord(*data_, store::kAbsoluteEntryFile, GregorianDay(20, 3, 2027), "Elternabend");

    // The order of the round matters. The program has not yet written its two new changes to the
    // folder, so this sync sees changes on the phone's side only and brings them in. The event
    // changed twice is then met by the program itself, not by vdirsyncer's conflict rule, and the
    // last sync carries the result to the phone.
    phone.Sync();
    RunResult round = Merido("--vdir vdir");
    EXPECT_EQ(round.status, 0);
    EXPECT_NE(round.err.find("1 Termin auf beiden Seiten geändert: beide Fassungen behalten"), std::string::npos) << round.err;
    phone.Sync();

    const std::string christmas = std::to_string(GregorianDay(24, 12, 2026));
    auto n = [](calendar::DayNumber day) { return std::to_string(day); };
    // The phone's version keeps the UID and the program's own gets "-2". The moved event keeps the
    // UID made from its old day, 1 April, although it now starts on the 8th. The deleted Zahnarzt
    // is absent, and 10 March lies before summer time, hence +01:00.
    const std::string expected =
        "handy-training-1 2027-03-10T18:00:00+01:00 Training\n"
        "merido-absolut-" +
        n(umzug) +
        " 1950-03-01 Umzug nach Bonn\n"
        "merido-absolut-" +
        n(umzug) +
        "-2 1950-03-01 Umzug (Kisten)\n"
        "merido-absolut-" +
        christmas +
        " 2026-12-24 Heiligabend, Geschenke; früh\n"
        "merido-absolut-" +
        n(friseur) +
        " 2027-03-03 Friseur 15 Uhr\n"
        "merido-absolut-" +
        n(GregorianDay(20, 3, 2027)) +
        " 2027-03-20 Elternabend\n"
        "merido-absolut-" +
        n(steuer) +
        " 2027-04-08 Steuer abgeben\n"
        "merido-jaehrlich-229 1904-02-29 Schalttag\n"
        "merido-jaehrlich-512 1900-05-12 Geburtstag Eva \U0001F382\n"
        "merido-jaehrlich-714 1900-07-14 Grüße\n"
        "merido-wochentag-2105 1900-05-14 Zweiter Montag im Mai\n"
        "merido-wochentag-6513 1900-01-26 Letzter Freitag\n"
        "merido-wochentag-9711 1900-11-04 Viertletzter Sonntag\n";
    std::string onPhone = phone.Events();
    EXPECT_EQ(onPhone, expected);
    const KeyedTexts absolute = RecordsOf(*data_, store::kAbsoluteEntryFile);
    // Both versions of the doubly changed entry stand under one day, joined by " | ", although
    // they are two events on the server. A timed event takes its start time into the text.
    EXPECT_EQ(absolute, (KeyedTexts{{umzug, "Umzug (Kisten) | Umzug nach Bonn"},
                                    {GregorianDay(24, 12, 2026), "Heiligabend, Geschenke; früh"},
                                    {friseur, "Friseur 15 Uhr"},
                                    {training, "18:00 Training"},
                                    {GregorianDay(20, 3, 2027), "Elternabend"},
                                    {moved, "Steuer abgeben"}}));
    // The store holds "?" where the server still has the cake character, so the poorer text must
    // not be sent back. The second round below also shows that this lasting difference is not
    // taken for a change.
    const KeyedTexts yearly = RecordsOf(*data_, store::kYearlyEntryFile);
    EXPECT_NE(std::find(yearly.begin(), yearly.end(), KeyedTexts::value_type{store::YearlyEntryKey(12, 5), "Geburtstag Eva ?"}),
              yearly.end());

    // The second round: nothing to take in, nothing to write.
    auto folderBytes = [](const fs::path& path) {
        // Names and contents together, so an added, removed or rewritten file makes the maps
        // unequal.
        std::map<std::string, std::string> files;
        for (const auto& f : fs::directory_iterator(path)) files[f.path().filename().string()] = FileBytes(f.path().string());
        return files;
    };
    const auto vdirBefore = folderBytes(dir_ / "vdir");
    const auto dataBefore = folderBytes(dir_ / "data");
    phone.Sync();
    round = Merido("--vdir vdir");
    EXPECT_EQ(round.status, 0);
    // A round with nothing to do has to be silent on stderr as well, not merely leave the files
    // alone.
    EXPECT_EQ(round.err, "");
    phone.Sync();
    EXPECT_EQ(folderBytes(dir_ / "vdir"), vdirBefore);
    EXPECT_EQ(folderBytes(dir_ / "data"), dataBefore);
    EXPECT_EQ(phone.Events(), onPhone);
}

// The faces themselves: the export of one folder imported into an empty one gives the same
// entry files, byte for byte, and a second import changes nothing.
TEST_F(IcalClientTest, TheExportOfTheProgramImportedByItIntoAnEmptyFolderGivesTheSameFiles) {
    ASSERT_EQ(Merido("--ics-entries export.ics").status, 0);
    fs::create_directory("leer");
    RunResult first = Shell(std::string(MERIDO_BINARY) + " -d leer --ics-import export.ics");
    EXPECT_EQ(first.status, 0) << first.err;
    // Seven is the two absolute, two yearly and three weekday entries of the fixture, so a
    // recurring entry counts once and is not split into its days.
    EXPECT_EQ(first.err, "merido: 7 Einträge übernommen, 0 schon vorhanden, 0 ausgelassen\n");
    for (const char* file : {"Dateboka.dat", "Datebokj.dat", "Datebokw.dat"})
        EXPECT_EQ(FileBytes(std::string("leer/") + file), FileBytes(std::string("data/") + file)) << file;
    // The same file again must find all seven entries present, which is what keeps repeated
    // imports from doubling them.
    RunResult second = Shell(std::string(MERIDO_BINARY) + " -d leer --ics-import export.ics");
    EXPECT_EQ(second.err, "merido: 0 Einträge übernommen, 7 schon vorhanden, 0 ausgelassen\n");
}

TEST_F(IcalClientTest, TheImportFaceReportsOnStderrAndRefusesWhatIsNoCalendar) {
    // The event has neither UID nor end and gives its time in UTC. 13:30 UTC is expected as 14:30
    // on the page, one hour ahead, as in Berlin in December.
    PutFile("termine.ics",
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART:20261222T133000Z\r\n"
            "SUMMARY:Zahnarzt\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    PutFile("brief.ics", "Lieber Hans,\n");
    // Kept to prove that a refused import leaves the entry file untouched, not only that it
    // reports an error.
    const std::string before = FileBytes("data/Dateboka.dat");
    RunResult refused = Merido("--ics-import brief.ics");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "merido: Die Datei 'brief.ics' ist keine iCalendar-Datei\n");
    EXPECT_EQ(FileBytes("data/Dateboka.dat"), before);
    RunResult taken = Merido("--ics-import termine.ics");
    EXPECT_EQ(taken.status, 0);
    EXPECT_EQ(taken.out, "");
    EXPECT_EQ(taken.err, "merido: 1 Eintrag übernommen, 0 schon vorhanden, 0 ausgelassen\n");
    RunResult page = Merido("--print 22.12.2026");
    EXPECT_NE(page.out.find("14:30 Zahnarzt"), std::string::npos) << page.out;
}

}  // namespace
}  // namespace merido::testing
