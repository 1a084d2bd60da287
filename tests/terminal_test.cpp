// The real binary in a real terminal (tmux).
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <set>
#include <sstream>

#include "base/text.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "test_support.h"
#include "tmux_support.h"
#include "terminal/terminal_backend.h"

namespace merido::testing {
namespace {


class TerminalTest : public InTempDir {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
    }
};

TEST_F(TerminalTest, StartsShowsFrameAndStatusLineAndEndsWithEsc) {
    TmuxSession tmux(dir_, MERIDO_BINARY);
    ASSERT_TRUE(tmux.WaitForText("Uhr")) << tmux.Capture();
    std::string screen = tmux.Capture();
    EXPECT_EQ(TmuxSession::Line(screen, 1).rfind("X Programm  Kalender1", 0), 0u) << screen;
    EXPECT_EQ(TmuxSession::Line(screen, 2).rfind("╔══", 0), 0u);
    EXPECT_NE(TmuxSession::Line(screen, 2).find("╦"), std::string::npos);
    EXPECT_EQ(TmuxSession::Line(screen, 24).rfind("╚══", 0), 0u);
    EXPECT_NE(TmuxSession::Line(screen, 25).find("Differenz:"), std::string::npos);
    EXPECT_TRUE(tmux.AlternateScreenOn());
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitForEnd());
    EXPECT_EQ(FileBytes(dir_ / "exit-status.txt"), "0\n");
    std::string stty = FileBytes(dir_ / "stty.txt");
    EXPECT_NE(stty.find(" icanon"), std::string::npos) << stty;
    EXPECT_EQ(stty.find("-icanon"), std::string::npos) << stty;
    EXPECT_EQ(stty.find("-echo "), std::string::npos) << stty;
    EXPECT_FALSE(tmux.AlternateScreenOn());
    const std::string saved = FileBytes(dir_ / "Datebokp.dat");
    EXPECT_EQ(saved.rfind("\"20001120\"\r\n", 0), 0u) << saved;
}

TEST_F(TerminalTest, PagesScrollsAndRunsMenusByMouseAndAltKey) {
    TmuxSession tmux(dir_, std::string(MERIDO_BINARY));
    ASSERT_TRUE(tmux.WaitForText("Uhr"));
    // Type a date, page forward, scroll one line past the bottom.
    tmux.Keys("1 . 1 . 2 0 0 0 Enter");
    ASSERT_TRUE(tmux.WaitForText("Januar 2000"));
    tmux.Settle();
    tmux.Keys("NPage");
    ASSERT_TRUE(tmux.WaitFor([](const std::string& s) { return TmuxSession::Line(s, 4).find("Mi 19") != std::string::npos; }))
        << tmux.Capture();
    tmux.Settle();
    // One at a time: the page drops keys typed ahead of its work, and a loaded machine would
    // let several arrive together.
    for (int i = 0; i < 20; ++i) {
        tmux.Keys("Down");
        tmux.Settle();
    }
    ASSERT_TRUE(tmux.WaitFor([](const std::string& s) { return TmuxSession::Line(s, 4).find("Do 20") != std::string::npos; }))
        << tmux.Capture();
    // The menu by mouse: "Kalender1", item "Modif. Julianische Tage" (row 16).
    tmux.Settle();
    tmux.Click(1, 15);
    ASSERT_TRUE(tmux.WaitForText("Modif. Julianische Tage")) << tmux.Capture();
    tmux.Click(16, 16);
    ASSERT_TRUE(tmux.WaitFor([](const std::string& s) { return TmuxSession::Line(s, 4).find("51563") != std::string::npos; }))
        << tmux.Capture();
    // The menu by Alt+P, then Kalender1 and "Julianische Tage".
    tmux.Settle();
    tmux.Keys("M-p");
    ASSERT_TRUE(tmux.WaitForText("Ende <Esc>")) << tmux.Capture();
    tmux.Keys("Right");
    ASSERT_TRUE(tmux.WaitForText("Gregorianischer"));
    for (int i = 0; i < 12; ++i) tmux.Keys("Down");
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor([](const std::string& s) { return TmuxSession::Line(s, 4).find("2451564") != std::string::npos; }))
        << tmux.Capture();
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitForEnd());
    EXPECT_EQ(FileBytes(dir_ / "exit-status.txt"), "0\n");
}

// Alt with each letter the menu bar highlights pulls down that title's menu (its first item in
// row 3), in either case; Esc closes it and the program goes on.
TEST_F(TerminalTest, EachHighlightedLetterOpensItsMenu) {
    TmuxSession tmux(dir_, MERIDO_BINARY);
    ASSERT_TRUE(tmux.WaitForText("Uhr")) << tmux.Capture();
    const std::pair<const char*, const char*> menus[] = {
        {"M-p", "Ende <Esc>"},
        {"M-k", "Gregorianischer"},
        {"M-a", "Weltkalender der UNO"},
        {"M-d", "Gregorianisch"},
        {"M-T", "Kalendertext"},
        {"M-e", "Termine anzeigen"},
        {"M-r", "Die absolute Terminzeile"},
        {"M-1", "Mondphasen"},
        {"M-2", "25 Zeilen"},
        {"M-i", "Autor"},
    };
    for (const auto& [key, item] : menus) {
        tmux.Settle();
        tmux.Keys(key);
        const std::string first = item;
        ASSERT_TRUE(tmux.WaitFor([&first](const std::string& s) { return TmuxSession::Line(s, 3).find(first) != std::string::npos; }))
            << key << "\n"
            << tmux.Capture();
        tmux.Keys("Escape");
        ASSERT_TRUE(tmux.WaitFor([&first](const std::string& s) { return TmuxSession::Line(s, 3).find(first) == std::string::npos; }))
            << key << "\n"
            << tmux.Capture();
    }
    EXPECT_FALSE(tmux.Ended());
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitForEnd());
    EXPECT_EQ(FileBytes(dir_ / "exit-status.txt"), "0\n");
}

// Typing into dialogs as a user does: the first key replaces the prefilled date of a field just
// entered, the terminal's cursor stands in the focused field and is hidden on a button; a typed
// euro sign is kept as "EUR", an emoji is refused with a note on the bottom row.
TEST_F(TerminalTest, TypingIntoDialogsKeepsWhatIsTyped) {
    TmuxSession tmux(dir_, MERIDO_BINARY);
    ASSERT_TRUE(tmux.WaitForText("Uhr")) << tmux.Capture();
    tmux.Settle();
    tmux.Literal("1.3.2027");
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitForText("März 2027")) << tmux.Capture();
    tmux.Settle();
    tmux.Click(4, 3, 2);  // a right click on the date of row 4: the marking dialog, from 1.3.2027
    ASSERT_TRUE(tmux.WaitForText("Startdatum: 1.3.2027")) << tmux.Capture();
    tmux.Literal("2.3.2027");
    ASSERT_TRUE(tmux.WaitFor([](const std::string& s) { return s.find("Startdatum: 2.3.2027  ") != std::string::npos; }))
        << tmux.Capture();
    const auto cursor = [&tmux] {
        std::string shown = tmux.Tmux("display -p -t t '#{cursor_flag} #{cursor_x} #{cursor_y}'");
        while (!shown.empty() && shown.back() == '\n') shown.pop_back();
        return shown;
    };
    const std::string screen = tmux.Capture();
    int row = 1;
    while (row <= 25 && TmuxSession::Line(screen, row).find("Startdatum:") == std::string::npos) ++row;
    const std::u32string line = base::DecodeUtf8(TmuxSession::Line(screen, row));
    const std::size_t end = line.find(U"2.3.2027") + 8;  // the cursor stands after the typed date
    EXPECT_EQ(cursor(), "1 " + std::to_string(end) + " " + std::to_string(row - 1)) << screen;
    tmux.Keys("Tab Tab");
    ASSERT_TRUE(tmux.WaitForText("►Übernehmen◄")) << tmux.Capture();
    tmux.Settle();
    EXPECT_EQ(cursor().substr(0, 2), "0 ");
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor([&](const std::string&) { return FileBytes(dir_ / "Datebokm.dat").size() == 10; })) << tmux.Capture();
    tmux.Settle();
    tmux.Literal("a");
    ASSERT_TRUE(tmux.WaitForText("Absoluter Text:")) << tmux.Capture();
    tmux.Literal("Miete 500 €");
    tmux.Literal("\U0001F600");
    ASSERT_TRUE(tmux.WaitFor([](const std::string& s) {
        return TmuxSession::Line(s, 25).find("Dieses Zeichen kann nicht gespeichert werden") != std::string::npos;
    })) << tmux.Capture();
    EXPECT_NE(tmux.Capture().find("Miete 500 EUR "), std::string::npos) << tmux.Capture();
    tmux.Keys("Tab Enter");
    ASSERT_TRUE(tmux.WaitFor([&](const std::string&) {
        return FileBytes(dir_ / "Dateboka.dat").find("Miete 500 EUR") != std::string::npos;
    })) << tmux.Capture();
    tmux.Settle();
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitForEnd());
    EXPECT_EQ(FileBytes(dir_ / "exit-status.txt"), "0\n");
}

// The day difference the status line shows for the cursor day (with no difference date set,
// the cursor day's own number); -1 when none shows.
long ShownDifference(const std::string& screen) {
    std::string status = TmuxSession::Line(screen, 25);
    std::size_t at = status.find("Differenz:");
    if (at == std::string::npos) return -1;
    return std::strtol(status.c_str() + at + 10, nullptr, 10);
}

// End and Alt keys other than the menu letters do nothing on the page, and in the input line
// Home and End keep what was typed; the keypad types digits and the page commands; the wheel moves the cursor. In tmux
// with both the terminal type of the terminal outside and the one of tmux itself.
TEST_F(TerminalTest, KeysOfTheTerminalsAreUnderstood) {
    for (const char* term : {"xterm-256color", "tmux-256color"}) {
        SCOPED_TRACE(term);
        TmuxSession tmux(dir_, MERIDO_BINARY, 25, term);
        ASSERT_TRUE(tmux.WaitForText("Uhr")) << tmux.Capture();
        tmux.Settle();
        tmux.Keys("KP1 KP. KP1 KP. KP2 KP0 KP0 KP0 KPEnter");
        ASSERT_TRUE(tmux.WaitForText("Januar 2000")) << tmux.Capture();
        tmux.Settle();
        const long first = ShownDifference(tmux.Capture());
        EXPECT_EQ(first, 2451545);  // 1.1.2000 on row 4
        // One at a time: the page drops keys typed ahead of its work.
        for (const char* key : {"End", "M-3", "M-Space", "M-."}) {
            tmux.Keys(key);
            tmux.Settle();
        }
        // A notch of the wheel down: three days on.
        tmux.Literal("\033[<65;20;10M");
        ASSERT_TRUE(tmux.WaitFor([first](const std::string& s) { return ShownDifference(s) == first + 3; })) << tmux.Capture();
        EXPECT_NE(TmuxSession::Line(tmux.Capture(), 3).find("Januar 2000"), std::string::npos);
        // The keypad's page commands open their input lines.
        for (const char* key : {"KP+", "KP-", "KP*", "KP/"}) {
            tmux.Keys(key);
            const char* prompt = std::string(key) == "KP+" || std::string(key) == "KP-" ? "Tagessprung:" : "Jahressprung:";
            ASSERT_TRUE(tmux.WaitForText(prompt)) << key << "\n" << tmux.Capture();
            tmux.Keys("Escape");
            ASSERT_TRUE(tmux.WaitForText("Differenz:")) << tmux.Capture();
            tmux.Settle();
        }
        // In the input line the same keys keep what was typed.
        tmux.Keys("KP5");
        ASSERT_TRUE(tmux.WaitForText("Datum:")) << tmux.Capture();
        for (const char* key : {"Home", "End", "M-1", "M-Space"}) tmux.Keys(key);
        tmux.Literal(".3.2001");
        tmux.Keys("Enter");
        ASSERT_TRUE(tmux.WaitForText("März 2001")) << tmux.Capture();
        tmux.Keys("Escape");
        ASSERT_TRUE(tmux.WaitForEnd());
        EXPECT_EQ(FileBytes(dir_ / "exit-status.txt"), "0\n");
        std::filesystem::remove(dir_ / "exit-status.txt");
        std::filesystem::remove(dir_ / "stty.txt");
    }
}

// F1 opens the key help, Page Down and Space page it, Home goes back to its start, Esc leaves
// it; "?" opens it too; Home on the page goes back to today.
TEST_F(TerminalTest, F1OpensTheKeyHelpWhichPagesAndHomeGoesToToday) {
    // The program's today, by the real clock (the tests' own clock is fixed).
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long today = GregorianDay(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    for (const char* term : {"xterm-256color", "screen", "linux"}) {
        SCOPED_TRACE(term);
        TmuxSession tmux(dir_, MERIDO_BINARY, 25, term);
        ASSERT_TRUE(tmux.WaitForText("Differenz:")) << tmux.Capture();
        tmux.Settle();
        const auto atTop = [](const std::string& s) {
            return TmuxSession::Line(s, 3).find("Folgendes kann direkt") != std::string::npos;
        };
        tmux.Keys("F1");
        ASSERT_TRUE(tmux.WaitFor(atTop)) << tmux.Capture();
        tmux.Keys("NPage");
        ASSERT_TRUE(tmux.WaitForText("In den Infoseiten:")) << tmux.Capture();
        EXPECT_FALSE(atTop(tmux.Capture()));
        tmux.Keys("Home");
        ASSERT_TRUE(tmux.WaitFor(atTop)) << tmux.Capture();
        tmux.Keys("Space");
        ASSERT_TRUE(tmux.WaitForText("In den Infoseiten:")) << tmux.Capture();
        tmux.Keys("Escape");
        ASSERT_TRUE(tmux.WaitForText("Differenz:")) << tmux.Capture();
        tmux.Settle();
        tmux.Literal("?");
        ASSERT_TRUE(tmux.WaitFor(atTop)) << tmux.Capture();
        tmux.Keys("Escape");
        ASSERT_TRUE(tmux.WaitForText("Differenz:")) << tmux.Capture();
        tmux.Settle();
        tmux.Keys("1 . 1 . 2 0 0 0 Enter");
        ASSERT_TRUE(tmux.WaitFor([](const std::string& s) { return ShownDifference(s) == 2451545; })) << tmux.Capture();
        tmux.Settle();
        tmux.Keys("Home");
        ASSERT_TRUE(tmux.WaitFor([today](const std::string& s) { return ShownDifference(s) == today; })) << tmux.Capture();
        tmux.Keys("Escape");
        ASSERT_TRUE(tmux.WaitForEnd());
        std::filesystem::remove(dir_ / "exit-status.txt");
        std::filesystem::remove(dir_ / "stty.txt");
    }
}

// A terminal that cannot address the screen, or one unknown: a German line on stderr, exit
// status 1, and the terminal as it was.
TEST_F(TerminalTest, DumbOrUnknownTerminalEndsAtOnce) {
    for (const char* term : {"dumb", "no-such-terminal"}) {
        SCOPED_TRACE(term);
        TmuxSession tmux(dir_, std::string(MERIDO_BINARY) + " 2> error.txt", 25, term);
        ASSERT_TRUE(tmux.WaitForEnd());
        EXPECT_EQ(FileBytes(dir_ / "exit-status.txt"), "1\n");
        const std::string error = FileBytes(dir_ / "error.txt");
        EXPECT_NE(error.find(std::string("„") + term + "“"), std::string::npos) << error;
        EXPECT_NE(error.find("TERM=xterm-256color"), std::string::npos) << error;
        const std::string stty = FileBytes(dir_ / "stty.txt");
        EXPECT_EQ(stty.find("-icanon"), std::string::npos) << stty;
        EXPECT_FALSE(tmux.AlternateScreenOn());
        EXPECT_FALSE(std::filesystem::exists(dir_ / "Datebokp.dat"));
        std::filesystem::remove(dir_ / "exit-status.txt");
        std::filesystem::remove(dir_ / "stty.txt");
    }
}

TEST(MonochromeStyleTest, SundaysMarkedDaysAndTheCursorStayApart) {
    using ui::MonochromeStyleOf;
    // The date field: ordinary day 15, Sunday or holiday 12, both on a marked day (background 1).
    const std::uint8_t dates[] = {15, 12, 0x1F, 0x1C};
    // The bars: the frame 7, the cursor 9 at the sides and 128 + 9 in the middle.
    const std::uint8_t bars[] = {7, 9, 0x89};
    for (const auto& group :
         {std::vector<std::uint8_t>(std::begin(dates), std::end(dates)), std::vector<std::uint8_t>(std::begin(bars), std::end(bars))})
        for (std::size_t i = 0; i < group.size(); ++i)
            for (std::size_t j = i + 1; j < group.size(); ++j)
                EXPECT_FALSE(MonochromeStyleOf(group[i]) == MonochromeStyleOf(group[j])) << int(group[i]) << " and " << int(group[j]);
    EXPECT_TRUE(MonochromeStyleOf(12).underline);
    EXPECT_TRUE(MonochromeStyleOf(0x1F).reverse);
    EXPECT_FALSE(MonochromeStyleOf(7).bold || MonochromeStyleOf(7).underline || MonochromeStyleOf(7).reverse);
}

// The parameters of the graphic-rendition sequences of the text ("1" bold, "4" underline,
// "7" reverse, "31" red ...).
std::set<std::string> RenditionParameters(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t at = text.find("\033["); at != std::string::npos; at = text.find("\033[", at + 2)) {
        const std::size_t end = text.find_first_not_of("0123456789;", at + 2);
        if (end == std::string::npos || text[end] != 'm') continue;
        std::stringstream parameters(text.substr(at + 2, end - at - 2));
        for (std::string p; std::getline(parameters, p, ';');) found.insert(p);
    }
    return found;
}

// True when a graphic-rendition sequence of the text sets a colour (30-37, 40-47).
bool SetsAColour(const std::string& text) {
    for (const std::string& p : RenditionParameters(text))
        if (p.size() == 2 && (p[0] == '3' || p[0] == '4') && p[1] >= '0' && p[1] <= '7') return true;
    return false;
}

// Without colours (a terminal that has none, or NO_COLOR set and not empty) Sundays are
// underlined, the menu bar and marked days reversed, bright text bold; --print writes its page
// to a terminal by the same rule.
TEST_F(TerminalTest, WithoutColoursTheScreenShowsAttributes) {
    struct Case {
        const char* term;
        const char* command;  // the binary follows the first blank
        bool colours;
    };
    const Case cases[] = {
        {"vt100", " ", false},
        {"xterm-256color", "NO_COLOR=1 ", false},
        {"xterm-256color", "NO_COLOR= ", true},
        {"xterm-256color", "NO_COLOR=1 --print 1.1.2000", false},
        {"xterm-256color", " --print 1.1.2000", true},
    };
    for (const Case& c : cases) {
        const std::string command = c.command;
        const std::size_t blank = command.find(' ');
        const bool interactive = blank + 1 == command.size();
        TmuxSession tmux(dir_, command.substr(0, blank + 1) + MERIDO_BINARY + command.substr(blank), 25, c.term);
        if (interactive) {
            ASSERT_TRUE(tmux.WaitForText("Differenz:")) << c.command << "\n" << tmux.Capture();
            tmux.Settle();
        } else {
            ASSERT_TRUE(tmux.WaitForEnd()) << c.command << "\n" << tmux.Capture();
        }
        const std::string shown = tmux.Tmux("capture-pane -e -p -t t");
        if (interactive) tmux.Keys("Escape");
        ASSERT_TRUE(tmux.WaitForEnd()) << c.command;
        EXPECT_EQ(FileBytes(dir_ / "exit-status.txt"), "0\n") << c.command;
        // 39 and 49, the terminal's own colours, are no colour.
        EXPECT_EQ(SetsAColour(shown), c.colours) << c.command << "\n" << shown;
        if (!c.colours) {
            const std::set<std::string> shownStyles = RenditionParameters(shown);
            for (const char* style : {"1", "4", "7"}) EXPECT_EQ(shownStyles.count(style), 1u) << c.command << ": " << style;
        }
        std::filesystem::remove(dir_ / "exit-status.txt");
        std::filesystem::remove(dir_ / "stty.txt");
    }
}

// Saved with 50 lines, started in a window of 30 rows: the page takes 28 lines and says so; it
// takes the 50 when the window grows, and the 50 stay in the settings.
TEST_F(TerminalTest, WindowTooSmallForTheSavedLinesFallsBack) {
    settings.ScreenRows = 50;
    store::WriteSettings(folder, settings);
    TmuxSession tmux(dir_, MERIDO_BINARY, 30);
    ASSERT_TRUE(tmux.WaitForText("Fenster: 28 statt 50 Zeilen")) << tmux.Capture();
    std::string screen = tmux.Capture();
    EXPECT_EQ(TmuxSession::Line(screen, 27).rfind("╚══", 0), 0u) << screen;
    EXPECT_NE(TmuxSession::Line(screen, 28).find("Uhr"), std::string::npos) << screen;
    tmux.Tmux("resize-window -t t -x 80 -y 50");
    ASSERT_TRUE(tmux.WaitFor([](const std::string& s) { return TmuxSession::Line(s, 49).rfind("╚══", 0) == 0; })) << tmux.Capture();
    tmux.Settle();
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitForEnd());
    const std::string saved = FileBytes(dir_ / "Datebokp.dat");
    const std::size_t third = saved.find("\r\n", saved.find("\r\n") + 2) + 2;
    EXPECT_EQ(saved.substr(third, 4), "50\r\n") << saved;
}

// Whether the capture shows the whole page of `rows` lines and nothing below it: the menu bar,
// both frame lines, every page line between the bars, the status line, and day lines whose
// Julian days follow each other (a row left from an earlier screen would break the run).
::testing::AssertionResult WholePage(const std::string& screen, int rows) {
    const auto line = [&screen](int r) { return TmuxSession::Line(screen, r); };
    if (line(1).rfind("X Programm", 0) != 0) return ::testing::AssertionFailure() << "no menu bar\n" << screen;
    if (line(2).rfind("╔═", 0) != 0 || line(rows - 1).rfind("╚═", 0) != 0)
        return ::testing::AssertionFailure() << "no frame lines at 2 and " << rows - 1 << "\n" << screen;
    if (line(rows).find(" Uhr") == std::string::npos) return ::testing::AssertionFailure() << "no status line\n" << screen;
    long lastDay = 0;
    for (int r = 3; r <= rows - 2; ++r) {
        const std::string text = line(r);
        if (text.rfind("║", 0) != 0 || base::CodePointLength(text) != 80)
            return ::testing::AssertionFailure() << "row " << r << " is no page line\n" << screen;
        const std::string julian = base::MidChars(text, 8, 7);
        if (julian.find_first_not_of("0123456789") != std::string::npos) continue;  // a heading
        const long day = std::stol(julian);
        if (lastDay != 0 && day != lastDay + 1)
            return ::testing::AssertionFailure() << "row " << r << " repeats or skips\n" << screen;
        lastDay = day;
    }
    for (int r = rows + 1; !line(r).empty() || r <= rows + 2; ++r)
        if (!line(r).empty()) return ::testing::AssertionFailure() << "row " << r << " below the page\n" << screen;
    return ::testing::AssertionSuccess();
}

// A live resize draws the whole screen anew at its new size: with 50 lines saved, a window of
// 52 rows shrunk to 25 shows the 25 lines and says so, grown back the 50 again, without rows of
// the screen before; with the window's height the page follows the window both ways. Ctrl+L
// draws the screen anew over what another program wrote into it.
TEST_F(TerminalTest, LiveResizeAndCtrlLDrawTheWholeScreen) {
    for (const char* term : {"xterm-256color", "screen", "tmux-256color"}) {
        SCOPED_TRACE(term);
        settings.ScreenRows = 50;
        store::WriteSettings(folder, settings);
        {
            TmuxSession tmux(dir_, MERIDO_BINARY, 52, term);
            ASSERT_TRUE(tmux.WaitForText("Differenz:")) << tmux.Capture();
            tmux.Settle();
            EXPECT_TRUE(WholePage(tmux.Capture(), 50));
            tmux.Tmux("resize-window -t t -x 80 -y 25");
            ASSERT_TRUE(tmux.WaitForText("Fenster: 25 statt 50 Zeilen")) << tmux.Capture();
            tmux.Settle();
            EXPECT_TRUE(WholePage(tmux.Capture(), 25));
            tmux.Tmux("resize-window -t t -x 80 -y 52");
            ASSERT_TRUE(tmux.WaitFor([](const std::string& s) { return TmuxSession::Line(s, 49).rfind("╚══", 0) == 0; }))
                << tmux.Capture();
            tmux.Settle();
            EXPECT_TRUE(WholePage(tmux.Capture(), 50));
            // Another program writes into the window; Ctrl+L takes it away.
            std::string pane = tmux.Tmux("display -p -t t '#{pane_tty}'");
            pane.erase(pane.find_last_not_of("\n") + 1);
            std::ofstream(pane) << "\033[5;10HDAZWISCHEN\033[30;1HGESCHRIEBEN" << std::flush;
            ASSERT_TRUE(tmux.WaitForText("DAZWISCHEN")) << tmux.Capture();
            tmux.Keys("C-l");
            ASSERT_TRUE(tmux.WaitFor([](const std::string& s) { return s.find("DAZWISCHEN") == std::string::npos; }))
                << tmux.Capture();
            EXPECT_TRUE(WholePage(tmux.Capture(), 50));
            tmux.Keys("Escape");
            ASSERT_TRUE(tmux.WaitForEnd());
        }
        std::filesystem::remove(dir_ / "exit-status.txt");
        std::filesystem::remove(dir_ / "stty.txt");
        std::filesystem::remove(dir_ / "Datebokp.dat");
        {
            TmuxSession tmux(dir_, MERIDO_BINARY, 40, term);
            ASSERT_TRUE(tmux.WaitForText("Differenz:")) << tmux.Capture();
            for (int rows : {60, 30}) {
                tmux.Tmux("resize-window -t t -x 80 -y " + std::to_string(rows));
                ASSERT_TRUE(tmux.WaitFor([rows](const std::string& s) { return TmuxSession::Line(s, rows - 1).rfind("╚══", 0) == 0; }))
                    << tmux.Capture();
                tmux.Settle();
                EXPECT_TRUE(WholePage(tmux.Capture(), rows)) << rows;
                EXPECT_EQ(tmux.Capture().find("Fenster:"), std::string::npos);
            }
            tmux.Keys("Escape");
            ASSERT_TRUE(tmux.WaitForEnd());
        }
        std::filesystem::remove(dir_ / "exit-status.txt");
        std::filesystem::remove(dir_ / "stty.txt");
    }
}

// A new folder's page is as tall as the window and 80 columns wide at its left, in a window of
// 200 x 60 as in one of 132 x 43.
TEST_F(TerminalTest, NewFolderFillsTheWindowsHeight) {
    struct Case {
        const char* term;
        int columns, rows;
    };
    for (const Case& c : {Case{"xterm-256color", 200, 60}, Case{"screen", 132, 43}}) {
        SCOPED_TRACE(c.term);
        TmuxSession tmux(dir_, MERIDO_BINARY, c.rows, c.term, c.columns);
        ASSERT_TRUE(tmux.WaitForText("Differenz:")) << tmux.Capture();
        tmux.Settle();
        const std::string screen = tmux.Capture();
        EXPECT_EQ(TmuxSession::Line(screen, 1).rfind("X Programm", 0), 0u) << screen;
        EXPECT_EQ(TmuxSession::Line(screen, c.rows - 1), "╚" + base::Repeat("═", 38) + "╩" + base::Repeat("═", 39) + "╝") << screen;
        EXPECT_NE(TmuxSession::Line(screen, c.rows).find("Differenz:"), std::string::npos) << screen;
        EXPECT_EQ(TmuxSession::Line(screen, c.rows - 2).rfind("║", 0), 0u) << screen;
        tmux.Keys("Escape");
        ASSERT_TRUE(tmux.WaitForEnd());
        std::filesystem::remove(dir_ / "exit-status.txt");
        std::filesystem::remove(dir_ / "stty.txt");
    }
}

TEST_F(TerminalTest, TooSmallTerminalShowsANotice) {
    TmuxSession tmux(dir_, MERIDO_BINARY, 24);
    ASSERT_TRUE(tmux.WaitForText("zu klein")) << tmux.Capture();
    tmux.Tmux("resize-window -t t -x 80 -y 25");
    ASSERT_TRUE(tmux.WaitForText("Differenz:")) << tmux.Capture();
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitForEnd());
}

// Stopped with Ctrl+Z, the program gives the shell the keypad and the mouse back (no reports
// typed into the shell); brought back with fg, it takes both again and draws the page anew.
TEST_F(TerminalTest, StoppedProgramGivesKeypadAndMouseBack) {
    // An interactive shell, which has job control.
    TmuxSession tmux(dir_, "sh -i");
    tmux.Settle();
    tmux.Literal(std::string(MERIDO_BINARY));
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitForText("Differenz:")) << tmux.Capture();
    auto modes = [&tmux] {
        std::string m = tmux.Tmux("display -p -t t '#{mouse_any_flag}#{keypad_flag}#{keypad_cursor_flag}'");
        return m.substr(0, m.find('\n'));
    };
    ASSERT_EQ(modes(), "111");
    tmux.Keys("C-z");
    ASSERT_TRUE(tmux.WaitFor([&](const std::string&) { return modes() == "000"; })) << modes();
    EXPECT_FALSE(tmux.AlternateScreenOn());
    tmux.Literal("fg");
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor([&](const std::string&) { return modes() == "111"; })) << modes();
    ASSERT_TRUE(tmux.WaitForText("Differenz:")) << tmux.Capture();
    EXPECT_TRUE(tmux.AlternateScreenOn());
    tmux.Settle();
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitFor([&](const std::string&) { return !tmux.AlternateScreenOn(); }));
    EXPECT_EQ(modes(), "000");
    tmux.Literal("exit");
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitForEnd());
}

TEST_F(TerminalTest, SigtermGivesTheTerminalBack) {
    TmuxSession tmux(dir_, MERIDO_BINARY);
    ASSERT_TRUE(tmux.WaitForText("Uhr"));
    // The program is the child of the pane's shell.
    std::string shell = tmux.Tmux("display -p -t t '#{pane_pid}'");
    ASSERT_FALSE(shell.empty());
    shell.erase(shell.find_last_not_of("\n") + 1);
    ASSERT_EQ(std::system(("pkill -TERM -P " + shell).c_str()), 0);
    ASSERT_TRUE(tmux.WaitForEnd());
    std::string stty = FileBytes(dir_ / "stty.txt");
    EXPECT_EQ(stty.find("-icanon"), std::string::npos) << stty;
    EXPECT_FALSE(tmux.AlternateScreenOn());
}

}  // namespace
}  // namespace merido::testing

namespace merido::testing {
namespace {

TEST_F(TerminalTest, PrintedPageShowsItsColoursOnATerminal) {
    TmuxSession tmux(dir_, std::string(MERIDO_BINARY) + " --print 1.1.2000");
    ASSERT_TRUE(tmux.WaitForEnd());
    std::string coloured = tmux.Tmux("capture-pane -e -p -t t");
    EXPECT_NE(coloured.find("Januar 2000"), std::string::npos) << coloured;
    EXPECT_NE(coloured.find("\033["), std::string::npos);
    EXPECT_EQ(FileBytes(dir_ / "exit-status.txt"), "0\n");
}

}  // namespace
}  // namespace merido::testing
