// The HTML calendar: the file byte for byte, the cells the options decide, the colours, the
// period dialog and its question, `merido --html`, and the file as a browser shows it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "base/fatal_error.h"
#include "base/settings_state.h"
#include "ical/html_calendar.h"
#include "store/entries.h"
#include "store/file_io.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "tmux_support.h"
#include "ui/html_dialog.h"
#include "ui/main_loop.h"
#include "ui/page.h"
#include "ui_support.h"

namespace merido::store {
namespace {

using ical::HtmlEncode;
using ical::kHtmlFile;
using ical::WriteHtmlCalendar;

using testing::FileBytes;
using testing::FileExists;
using testing::RunResult;
using testing::RunShell;
namespace keys = ui::keys;

DayNumber Day(int d, int m, int y) { return static_cast<DayNumber>(calendar::GregorianDateToDayNumber(d, m, y)); }

// Lines ended by CR LF, as the file holds them.
std::string CrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// The lines of the file that open a cell.
std::vector<std::string> CellLines(const std::string& file) {
    std::vector<std::string> cells;
    std::istringstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("<TD", 0) == 0) cells.push_back(line);
    return cells;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

void SetPanelOptions(base::SettingsState& settings, bool on) {
    for (int option : {base::kOptSunPosition, base::kOptFarmersRules, base::kOptRiseSet, base::kOptMoonPosition})
        base::SetOption(settings.OptionWord, option, on);
}

void CreateTables(const store::DataFolder& folder) {
    for (store::StoreFile table : {kNameDayFile, kFixedHolidayFile, kEasterDayFile, kAdventDayFile, kWeekdayHolidayFile})
        CreateDefaultTable(folder, table);
}

// Five days of October 2004 with an entry of every kind, a marking over a Sunday and the
// Jewish holidays on.
void PutOctoberFixture(const store::DataFolder& folder, base::SettingsState& settings) {
    base::SetOption(settings.OptionWord, base::kOptJewishHolidays, true);
    settings.HomePageAddress = "https://example.org/kalender?jahr=2004&ansicht=<alle>";
    StoreRecord(folder, kAbsoluteEntryFile, Day(2, 10, 2004), "Grillfest <b>bei</b> \"Jörg\" & Co");
    StoreRecord(folder, kYearlyEntryFile, YearlyEntryKey(4, 10), "Welttierschutztag");
    StoreRecord(folder, kWeekdayEntryFile, WeekdayEntryKey(1, 1, 13), "Büro ═ Café");  // every first Monday
    ASSERT_EQ(AddMarkingPeriod(folder, Day(3, 10, 2004), Day(4, 10, 2004)), MarkingResult::kStored);
}

class HtmlExportTest : public testing::InTempDir {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        CreateTables(folder);
        SetPanelOptions(settings, false);
    }
    void TearDown() override {
        FileStepHook = nullptr;
        InTempDir::TearDown();
    }
    std::string Export(DayNumber start, DayNumber end) {
        WriteHtmlCalendar(folder, settings, start, end);
        return FileBytes(std::string(kHtmlFile));
    }
};

TEST_F(HtmlExportTest, SmallPeriodByteForByte) {
    PutOctoberFixture(folder, settings);
    const std::string td = "<TD ALIGN=\"LEFT\"><FONT COLOR=";
    const std::string expected = CrLf({
        "<!DOCTYPE HTML PUBLIC \"-//w3c//dtd html 4.0 transitional//en\">",
        "<HTML>",
        "<HEAD>",
        "<TITLE>HTML-Kalender</TITLE>",
        "<META HTTP-EQUIV=\"Content-TYPE\" CONTENT=\"text/html; charset=iso-8859-1\">",
        "<META NAME=\"DESCRIPTION\" CONTENT=\"Ein vom Programm Merido erstellter HTML-Kalender\">",
        "<META NAME=\"LANGUAGE\" CONTENT=\"de\">",
        "<META NAME=\"HOMEPAGE\" CONTENT=\"https://example.org/kalender?jahr=2004&amp;ansicht=&lt;alle&gt;\">",
        "</HEAD>",
        "<BODY BGCOLOR=\"#FFFFFF\">",
        "<TABLE ALIGN=\"CENTER\" BORDER=\"1\">",
        // A Saturday: green; the entry's markup characters stay text.
        "<TR>",
        "<TD BGCOLOR=\"#FFFFFF\" ALIGN=\"LEFT\"><FONT COLOR=\"#00a000\">Sa</FONT></TD>",
        "<TD ALIGN=\"RIGHT\"><FONT COLOR=\"#00a000\">2.10.2004</FONT></TD>",
        td + "\"#00a000\">&nbsp;</FONT></TD>",
        td + "\"#000000\">Grillfest&nbsp;&lt;b&gt;bei&lt;/b&gt;&nbsp;&quot;J&ouml;rg&quot;&nbsp;&amp;&nbsp;Co</FONT></TD>",
        "</TR>",
        // A marked Sunday with two holidays.
        "<TR>",
        "<TD BGCOLOR=\"#F0F0F0\" ALIGN=\"LEFT\"><FONT COLOR=\"#ff0000\">So</FONT></TD>",
        "<TD ALIGN=\"RIGHT\"><FONT COLOR=\"#ff0000\">3.10.2004</FONT></TD>",
        td + "\"#ff0000\">Erntedankfest<BR>Tag&nbsp;der&nbsp;Dt.&nbsp;Einheit</FONT></TD>",
        td + "\"#000000\">&nbsp;</FONT></TD>",
        "</TR>",
        // The yearly and the weekday entry; é in ISO-8859-1, the box character as a reference.
        "<TR>",
        "<TD BGCOLOR=\"#F0F0F0\" ALIGN=\"LEFT\"><FONT COLOR=\"#000000\">Mo</FONT></TD>",
        "<TD ALIGN=\"RIGHT\"><FONT COLOR=\"#000000\">4.10.2004</FONT></TD>",
        td + "\"#000000\">&nbsp;</FONT></TD>",
        td + "\"#000000\">Welttierschutztag<BR>B&uuml;ro&nbsp;&#9552;&nbsp;Caf\xE9</FONT></TD>",
        "</TR>",
        "<TR>",
        "<TD BGCOLOR=\"#FFFFFF\" ALIGN=\"LEFT\"><FONT COLOR=\"#000000\">Di</FONT></TD>",
        "<TD ALIGN=\"RIGHT\"><FONT COLOR=\"#000000\">5.10.2004</FONT></TD>",
        td + "\"#000000\">&nbsp;</FONT></TD>",
        td + "\"#000000\">&nbsp;</FONT></TD>",
        "</TR>",
        // 21 Tishri: a holiday of another calendar is blue.
        "<TR>",
        "<TD BGCOLOR=\"#FFFFFF\" ALIGN=\"LEFT\"><FONT COLOR=\"#0000b0\">Mi</FONT></TD>",
        "<TD ALIGN=\"RIGHT\"><FONT COLOR=\"#0000b0\">6.10.2004</FONT></TD>",
        td + "\"#0000b0\">J&uuml;disch:&nbsp;7.Sukkottag</FONT></TD>",
        td + "\"#000000\">&nbsp;</FONT></TD>",
        "</TR>",
        "</TABLE>",
        "</BODY>",
        "</HTML>",
    });
    EXPECT_EQ(Export(Day(2, 10, 2004), Day(6, 10, 2004)), expected);
    // Given backwards, the same file.
    EXPECT_EQ(Export(Day(6, 10, 2004), Day(2, 10, 2004)), expected);
    EXPECT_EQ(testing::BuffersIn(), std::vector<std::string>{});
}

TEST_F(HtmlExportTest, EntityTable) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {
        {"Tag der Dt. Einheit", "Tag&nbsp;der&nbsp;Dt.&nbsp;Einheit"},
        {"ÄÖÜäöüß", "&Auml;&Ouml;&Uuml;&auml;&ouml;&uuml;&szlig;"},
        {"<BR> & \"x\"", "&lt;BR&gt;&nbsp;&amp;&nbsp;&quot;x&quot;"},
        {"&nbsp;", "&amp;nbsp;"},  // a user's text that looks like an entity stays that text
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        HtmlEncode(text);
        EXPECT_EQ(text, c.encoded);
    }
}

TEST_F(HtmlExportTest, EntriesInIsoLatin1) {
    struct Case {
        std::string text;
        std::string cell;
    };
    const Case cases[] = {
        {"½ Tag", "\xBD&nbsp;Tag"},                   // in ISO-8859-1: its byte
        {"Γ α π", "&#915;&nbsp;&#945;&nbsp;&#960;"},  // beyond it: references
        // A NUL byte is no text of the program: the file is damaged from that record on.
        {std::string("a\0b", 3), "&nbsp;"},
    };
    const DayNumber day = Day(5, 10, 2004);
    for (const Case& c : cases) {
        StoreRecord(folder, kAbsoluteEntryFile, day, c.text);
        const std::vector<std::string> cells = CellLines(Export(day, day));
        ASSERT_EQ(cells.size(), 4u);
        EXPECT_EQ(cells[3], "<TD ALIGN=\"LEFT\"><FONT COLOR=\"#000000\">" + c.cell + "</FONT></TD>\r");
    }
}

TEST_F(HtmlExportTest, TheOptionsDecideTheCells) {
    PutOctoberFixture(folder, settings);  // 5.10.2004 has no holiday, 6.10.2004 the Jewish one
    const DayNumber plain = Day(5, 10, 2004);
    const DayNumber jewish = Day(6, 10, 2004);
    struct Case {
        const char* name;
        bool holidays;
        bool jewishHolidays;
        int panel;  // a panel option switched on, or -1
        int plainCells;
        int jewishCells;
    };
    // The panels have no say: the file holds the entries whatever covers them on the page.
    const Case cases[] = {
        {"everything", true, true, -1, 4, 4},
        {"holidays off", false, true, -1, 3, 4},
        {"no holidays at all", false, false, -1, 3, 3},
        {"sun position", true, true, base::kOptSunPosition, 4, 4},
        {"farmers' rules", true, true, base::kOptFarmersRules, 4, 4},
        {"rise and set", true, true, base::kOptRiseSet, 4, 4},
        {"moon position", false, true, base::kOptMoonPosition, 3, 4},
    };
    for (const Case& c : cases) {
        SetPanelOptions(settings, false);
        base::SetOption(settings.OptionWord, base::kOptHolidays, c.holidays);
        base::SetOption(settings.OptionWord, base::kOptJewishHolidays, c.jewishHolidays);
        if (c.panel >= 0) base::SetOption(settings.OptionWord, c.panel, true);
        EXPECT_EQ(CellLines(Export(plain, plain)).size(), static_cast<std::size_t>(c.plainCells)) << c.name;
        const std::vector<std::string> cells = CellLines(Export(jewish, jewish));
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.jewishCells)) << c.name;
        // The day's font is blue, the entries' black.
        EXPECT_NE(cells.back().find("\"#000000\">"), std::string::npos) << c.name;
    }
    // With a panel on (the moon position of the last case) a day's entries are there.
    EXPECT_NE(Export(Day(2, 10, 2004), Day(2, 10, 2004)).find("Grillfest&nbsp;"), std::string::npos);
    // Nor has the second calendar: with another one chosen the cells stay.
    base::SetOption(settings.OptionWord, base::kOptJulianDays, false);
    base::SetOption(settings.OptionWord, base::kOptIslamic, true);
    EXPECT_EQ(CellLines(Export(jewish, jewish)).size(), 4u);
}

TEST_F(HtmlExportTest, FontColourOfTheDay) {
    base::SetOption(settings.OptionWord, base::kOptJewishHolidays, true);
    struct Case {
        DayNumber day;
        const char* colour;
        const char* holiday;
    };
    const Case cases[] = {
        {Day(25, 2, 2004), "#000000", "Aschermittwoch"},                      // a white Easter day
        {Day(9, 4, 2004), "#ff0000", "Karfreitag<"},                          // a red one
        {Day(25, 9, 2004), "#0000b0", "J&uuml;disch:&nbsp;Jom&nbsp;Kippur"},  // a Saturday
        {Day(25, 3, 2005), "#ff0000", "Karfreitag<BR>J&uuml;disch:&nbsp;Purim&nbsp;Tag&nbsp;des&nbsp;Loses<"},
        {Day(28, 11, 2004), "#ff0000", "1.&nbsp;Advent<"},
        {Day(10, 10, 2004), "#ff0000", "&nbsp;<"},  // a Sunday without a holiday
    };
    for (const Case& c : cases) {
        const std::vector<std::string> cells = CellLines(Export(c.day, c.day));
        ASSERT_EQ(cells.size(), 4u);
        EXPECT_NE(cells[0].find(std::string("<FONT COLOR=\"") + c.colour + "\">"), std::string::npos) << cells[0];
        EXPECT_NE(cells[2].find(std::string(">") + c.holiday), std::string::npos) << cells[2];
    }
}

TEST_F(HtmlExportTest, FailedExportKeepsTheOldFile) {
    testing::PutFile(std::string(kHtmlFile), "alt");
    int writes = 0;
    FileStepHook = [&writes](FileStep step) { return step == FileStep::Write && ++writes == 2 ? ENOSPC : 0; };
    int raised = 0;
    try {
        WriteHtmlCalendar(folder, settings, Day(1, 1, 2000), Day(31, 12, 2002));  // larger than one buffer
    } catch (const base::FatalError& e) {
        raised = e.Number();
    }
    FileStepHook = nullptr;
    EXPECT_EQ(raised, base::kErrDiskFull);
    EXPECT_EQ(FileBytes(std::string(kHtmlFile)), "alt");
    EXPECT_EQ(testing::BuffersIn(), std::vector<std::string>{});
}

// --- the period dialog, the question and the command ---------------------------------------------

class HtmlDialogTest : public testing::HeadlessUi {
protected:
    void SetUp() override {
        HeadlessUi::SetUp();
        CreateTables(folder);
    }
    // Takes the preset period over: from the start field past the end field to "Übernehmen", Enter.
    void Accept() { screen.Key(keys::kTab).Key(keys::kTab).Key(keys::kEnter); }
    std::size_t Rows(const std::string& file) { return static_cast<std::size_t>(Count(file, "<TR>")); }
    bool Shows(std::size_t snapshot, const std::string& text) {
        for (int r = 1; r <= ScreenRowCount(tk); ++r)
            if (Row(snapshot, r).find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(HtmlDialogTest, LongPeriodsAreWrittenOnlyAfterTheQuestion) {
    const DayNumber start = Day(1, 1, 2000);
    const std::string question = "Die Datei hat 1001 Zeilen! Soll sie trotzdem erstellt werden ? Ja Nein";
    struct Case {
        int days;            // end - start
        const char* answer;  // to the question, nullptr where none may come
        std::size_t rows;    // of the file written, 0 for none
    };
    const Case cases[] = {{1000, nullptr, 1001}, {1001, "n", 0}, {1001, "j", 1002}, {-1001, "j", 1002}};
    for (const Case& c : cases) {
        std::filesystem::remove(std::string(kHtmlFile));
        const std::size_t first = screen.Snapshots().size();
        Accept();
        if (c.answer != nullptr) screen.Snap().Type(c.answer);
        // Without a question the message follows at once and Enter closes it; after an
        // unexpected question Enter would not answer it.
        if (c.rows != 0) screen.Snap().Key(keys::kEnter);
        EXPECT_EQ(ui::ExportHtml(tk, folder, settings, start, start + c.days), c.rows != 0) << c.days;
        if (c.answer != nullptr) {
            EXPECT_NE(Row(first, 2).find(question), std::string::npos) << Row(first, 2);
        }
        if (c.rows == 0) {
            EXPECT_FALSE(FileExists(std::string(kHtmlFile))) << c.days;
            continue;
        }
        const std::size_t message = screen.Snapshots().size() - 1;
        EXPECT_NE(Row(message, 2).find(" Die Datei 'HTML-Kal.htm' wurde erstellt!"), std::string::npos) << Row(message, 2);
        EXPECT_EQ(Row(message, ScreenRowCount(tk)), "");
        EXPECT_EQ(Rows(FileBytes(std::string(kHtmlFile))), c.rows) << c.days;
    }
}

TEST_F(HtmlDialogTest, CommandPresetsThePeriodWithTheCursorDayAndTheLastDayLine) {
    ui::DrawFrame(tk);
    ui::ResetPageRows(tk, session.page);
    session.page.FirstDayNumber = Day(1, 3, 2001);
    ui::DrawPage(tk, folder, session.page, settings, session.clock.Seconds());
    session.page.CursorRow = 6;
    const DayNumber cursor = ui::CursorDay(session.page);
    const DayNumber last = session.page.RowDayNumbers.at(static_cast<std::size_t>(ScreenRowCount(tk) - 2));
    ASSERT_EQ(calendar::DateFromDayNumber(last, calendar::ReformOf(settings)).day, 20);  // a heading line for March, then 20 days
    // Esc in the dialog writes nothing; taken over, the file holds the period.
    screen.Snap().Key(keys::kEsc);
    EXPECT_EQ(ui::Dispatch(session, ui::Command::kExportHtml), ui::Outcome::kRedraw);
    EXPECT_FALSE(FileExists(std::string(kHtmlFile)));
    EXPECT_EQ(session.page.FirstDayNumber, Day(1, 3, 2001));
    EXPECT_TRUE(Shows(0, "HTML-Ausgabe"));
    EXPECT_TRUE(Shows(0, "Startdatum: 3.3.2001"));
    EXPECT_TRUE(Shows(0, "Enddatum..: 20.3.2001"));
    Accept();
    screen.Key(keys::kEnter);
    ui::Dispatch(session, ui::Command::kExportHtml);
    const std::string file = FileBytes(std::string(kHtmlFile));
    EXPECT_EQ(Rows(file), static_cast<std::size_t>(last - cursor + 1));
    EXPECT_NE(file.find(">3.3.2001<"), std::string::npos);
    EXPECT_NE(file.find(">20.3.2001<"), std::string::npos);
}

// --- merido --html -----------------------------------------------------------------------------

RunResult RunMerido(const std::string& arguments) { return RunShell(std::string(MERIDO_BINARY) + " " + arguments); }

TEST_F(HtmlExportTest, CommandLineWritesTheSameFileQuietly) {
    PutOctoberFixture(folder, settings);
    WriteSettings(folder, settings);
    const std::string expected = Export(Day(2, 10, 2004), Day(6, 10, 2004));
    std::filesystem::remove(std::string(kHtmlFile));
    const std::string settingsFile = FileBytes("Datebokp.dat");
    RunResult run = RunMerido("--html 6.10.2004 2.10.2004");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(FileBytes(std::string(kHtmlFile)), expected);
    EXPECT_EQ(FileBytes("Datebokp.dat"), settingsFile);
    std::filesystem::remove(std::string(kHtmlFile));
    struct Case {
        const char* arguments;
        int status;
        const char* message;
    };
    const Case failures[] = {
        {"--html 31.2.2004 1.3.2004", 2, "merido: Ungültige Tageszahl: \u201E31.2.2004\u201C\n"},
        {"--html 1.3.2004 1.13.2004", 2, "merido: Ungültige Monatszahl: \u201E1.13.2004\u201C\n"},
        {"--html 1.3.2004", 2, "merido: zu wenige Argumente für --html"},
    };
    for (const Case& c : failures) {
        run = RunMerido(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        EXPECT_FALSE(FileExists(std::string(kHtmlFile))) << c.arguments;
    }
    // A file that cannot be written: the error's message and status 1, and nothing is left behind.
    std::filesystem::create_directory(std::string(kHtmlFile));
    run = RunMerido("--html 1.3.2004 2.3.2004");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("merido: Pfad/Datei-Zugriffsfehler", 0), 0u) << run.err;
    EXPECT_TRUE(std::filesystem::is_directory(std::string(kHtmlFile)));
    EXPECT_EQ(testing::BuffersIn(), std::vector<std::string>{});
}

// --- in a browser --------------------------------------------------------------------------------

std::string OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path == nullptr ? "" : path);
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::string candidate = dir + "/" + program;
        if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// The document as headless Chromium has parsed it.
std::string DumpedDom(const std::string& chromium, const std::filesystem::path& file, const std::filesystem::path& profile) {
    std::string command = chromium +
                          " --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking"
                          " --disable-component-update --disable-sync --user-data-dir=" +
                          profile.string();
    if (::geteuid() == 0) command += " --no-sandbox";
    command += " --dump-dom file://" + file.string() + " 2>/dev/null";
    std::string dom;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) dom.append(buffer, n);
    ::pclose(pipe);
    return dom;
}

// What a cell shows: tags dropped, a line break as "\n", the references the serialiser writes
// decoded (a no-break space as "~").
std::string CellText(const std::string& cell) {
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '<') {
            text += cell[i];
            continue;
        }
        if (cell.compare(i, 4, "<br>") == 0) text += '\n';
        i = cell.find('>', i);
    }
    for (auto [reference, shown] : {std::pair{"&nbsp;", "~"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
        for (std::size_t p; (p = text.find(reference)) != std::string::npos;)
            text.replace(p, std::string_view(reference).size(), shown);
    return text;
}

// The cells of every table row of the parsed document.
std::vector<std::vector<std::string>> CellTexts(const std::string& dom) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t tr = dom.find("<tr>"); tr != std::string::npos; tr = dom.find("<tr>", tr + 1)) {
        const std::size_t rowEnd = dom.find("</tr>", tr);
        rows.emplace_back();
        for (std::size_t td = dom.find("<td", tr); td < rowEnd; td = dom.find("<td", td + 1))
            rows.back().push_back(CellText(dom.substr(td, dom.find("</td>", td) - td)));
    }
    return rows;
}

TEST_F(HtmlExportTest, BrowserShowsTheCellsAsWritten) {
    const std::string chromium = OnPath("chromium");
    if (chromium.empty()) GTEST_SKIP() << "chromium is not installed";
    PutOctoberFixture(folder, settings);
    Export(Day(2, 10, 2004), Day(4, 10, 2004));
    std::filesystem::create_directory("profile");
    const std::vector<std::vector<std::string>> rows = CellTexts(DumpedDom(chromium, dir_ / kHtmlFile, dir_ / "profile"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Sa", "2.10.2004", "~", "Grillfest~<b>bei</b>~\"Jörg\"~&~Co"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"So", "3.10.2004", "Erntedankfest\nTag~der~Dt.~Einheit", "~"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"Mo", "4.10.2004", "~", "Welttierschutztag\nBüro~═~Café"}));
}

}  // namespace
}  // namespace merido::store
