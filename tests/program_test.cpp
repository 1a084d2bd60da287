// The whole program on a headless screen: start-up, the main loop and the end.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "astro/moon.h"
#include "astro/sun.h"
#include "base/fatal_error.h"
#include "base/text.h"
#include "base/settings_state.h"
#include "store/file_io.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "test_support.h"
#include "ui/sky_text.h"
#include "ui/app.h"
#include "ui/error_messages.h"
#include "terminal/headless_backend.h"
#include "ui/page.h"

namespace merido::ui {
namespace {

using testing::FileBytes;
using testing::GregorianDay;
using testing::RecordBytes;

using testing::InTempDir;


class ProgramTest : public InTempDir {
protected:
    void TearDown() override {
        store::FileStepHook = nullptr;
        InTempDir::TearDown();
    }
    HeadlessBackend screen;
};

TEST_F(ProgramTest, StartCreatesTheTablesAndEscSavesTheSettingsWithTheClockRunning) {
    base::SetOption(settings.OptionWord, base::kOptStopClock, true);  // a stopped clock is let go at the end
    screen.Snap().Key(keys::kEsc);
    EXPECT_EQ(RunProgram(screen, folder), 0);
    for (const char* table : {"Namentag.dat", "Feiertag.dat", "Ostertag.dat", "Adventag.dat", "Wotagmon.dat"})
        EXPECT_GT(std::filesystem::file_size(dir_ / table), 0u) << table;
    const std::string saved = FileBytes(dir_ / "Datebokp.dat");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.rfind("\"20001120\"\r\n\"", 0), 0u) << saved;
    std::string options = saved.substr(13, 64);
    EXPECT_EQ(options[32], '0');  // "Uhrzeit anhalten" off
    EXPECT_EQ(options, std::string(base::kDefaultOptionString));
    EXPECT_NE(screen.SnapRow(0, 1).find("Programm"), std::string::npos);
}

TEST_F(ProgramTest, SettingsFromTheFileShapeTheFirstPage) {
    // 50 lines and the Gregorian column.
    base::SettingsState s;
    s.ScreenRows = 50;
    s.OptionWord = base::OptionWordFromString(base::kDefaultOptionString);
    settings = s;
    base::SetOption(settings.OptionWord, base::kOptJulianDays, false);
    base::SetOption(settings.OptionWord, base::kOptGregorian, true);
    {
        std::ofstream out(dir_ / "Datebokp.dat", std::ios::binary);
        out << "\"20001120\"\r\n\"" << base::OptionStringFromWord(settings.OptionWord) << "\"\r\n50\r\n";
    }
    settings = base::SettingsState{};
    testing::FixNow(2000, 1, 1);
    screen.Snap().Key(keys::kEsc);
    EXPECT_EQ(RunProgram(screen, folder), 0);
    ASSERT_EQ(screen.Snapshots().at(0).Rows(), 50);
    EXPECT_NE(screen.SnapRow(0, 4).find(" 1. 1.00"), std::string::npos) << screen.SnapRow(0, 4);
    EXPECT_NE(screen.SnapRow(0, 50).find("Samstag, 01.01.2000"), std::string::npos);
}

TEST_F(ProgramTest, FatalErrorShowsItsMessageAndSavesNothing) {
    struct Case {
        int error;
        const char* message;
    };
    const Case cases[] = {
        {ENOSPC, " Festplatte/Diskette voll! "},
        {EROFS, " Vor dem Start den Schreibschutz entfernen! "},
        {EIO, " Gerätefehler bei Ein/Ausgabe! "},
    };
    for (const Case& c : cases) {
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(entry.path());
        HeadlessBackend failing;
        int error = c.error;
        store::FileStepHook = [error](store::FileStep step) { return step == store::FileStep::Write ? error : 0; };
        failing.Snap().Key(keys::kEnter);
        EXPECT_EQ(RunProgram(failing, folder), 1);
        store::FileStepHook = nullptr;
        ASSERT_EQ(failing.Snapshots().size(), 1u);
        EXPECT_EQ(failing.Snapshots()[0].Rows(), 25);
        EXPECT_NE(failing.SnapRow(0, 2).find(c.message), std::string::npos) << failing.SnapRow(0, 2);
        EXPECT_FALSE(std::filesystem::exists(dir_ / "Datebokp.dat") && std::filesystem::file_size(dir_ / "Datebokp.dat") > 0);
    }
    // Every condition in words; one the program does not know keeps its number for a bug report.
    EXPECT_EQ(FatalErrorMessage(base::kErrFileNotFound), "Datei oder Verzeichnis nicht gefunden");
    EXPECT_EQ(FatalErrorMessage(99), "Unerwarteter Programmfehler Nummer 99");
    EXPECT_EQ(FatalErrorMessage(base::kErrOutOfMemory), "Zu wenig Speicher");
}

TEST_F(ProgramTest, AutomaticEndAfterIdleSeconds) {
    settings.AutoEndSeconds = 5;
    {
        std::ofstream out(dir_ / "Datebokp.dat", std::ios::binary);
        out << "\"20001120\"\r\n\"" << base::kDefaultOptionString << "\"\r\n25\r\n0\r\n-11.27\r\n48.15\r\n1\r\n0\r\n"
            << "2299161\r\n15821004\r\n0\r\n0\r\n584286\r\n167\r\n303\r\n0\r\n0\r\n0\r\n5\r\n";
    }
    screen.Key(keys::kDown).Wait(4000).Snap().Wait(2000);
    EXPECT_EQ(RunProgram(screen, folder), 0);
    EXPECT_EQ(screen.idleEscapes, 0);  // ended by itself, not by the end of the script
    EXPECT_GE(screen.NowMs(), 5000);
    EXPECT_LT(screen.NowMs(), 5200);  // five seconds after the last key, before the script's end
}

// A fixed count: the largest that fits. The window's height: the window's, within 25 ... 250
// (a smaller window shows the notice to enlarge it). Without a window every count fits and the
// window's height is 25.
TEST(LineCountTest, TheLargestLineCountThatFitsOrTheWindowsHeight) {
    struct Case {
        int saved;
        std::optional<int> terminal;
        int shown;
    };
    const Case cases[] = {{50, 30, 28}, {50, 49, 43},  {50, 50, 50},          {43, 100, 43},         {28, 27, 25},
                          {50, 24, 25}, {25, 60, 25},  {0, 60, 60},           {0, 31, 31},           {0, 25, 25},
                          {0, 24, 25},  {0, 300, 250}, {0, std::nullopt, 25}, {50, std::nullopt, 50}};
    for (const Case& c : cases)
        EXPECT_EQ(FittingLineCount(c.saved, c.terminal), c.shown) << c.saved << " in " << c.terminal.value_or(-1);
}

// A new size that comes while an info page or a dialog waits takes effect when it is left: the
// page then has the window's new height.
TEST_F(ProgramTest, ResizeWhileAnInfoPageOrADialogWaitsTakesEffectAfterIt) {
    screen.terminalRows = 40;
    screen.Key(keys::kF1).Resize(30).Key(keys::kEsc).Snap();
    screen.Type("a").Resize(45).Key(keys::kEsc).Snap().Key(keys::kEsc);
    ASSERT_EQ(RunProgram(screen, folder), 0);
    ASSERT_EQ(screen.Snapshots().size(), 2u);
    EXPECT_EQ(screen.Snapshots()[0].Rows(), 30);
    EXPECT_EQ(screen.SnapRow(0, 29).rfind("╚", 0), 0u) << screen.SnapRow(0, 29);
    EXPECT_NE(screen.SnapRow(0, 30).find("Differenz:"), std::string::npos) << screen.SnapRow(0, 30);
    EXPECT_EQ(screen.Snapshots()[1].Rows(), 45);
    EXPECT_EQ(screen.SnapRow(1, 44).rfind("╚", 0), 0u) << screen.SnapRow(1, 44);
}

// A new folder's page takes the window's height and follows it without a notice; a saved
// fixed count is kept until "Fensterhöhe" is chosen in the menu, which is saved as 0 (read by
// an earlier version as its default of 25 lines).
TEST_F(ProgramTest, NewFolderFollowsTheWindowsHeightAndTheMenuChoosesIt) {
    screen.terminalRows = 60;
    screen.Snap().Resize(31).Snap().Key(keys::kEsc);
    ASSERT_EQ(RunProgram(screen, folder), 0);
    ASSERT_EQ(screen.Snapshots().size(), 2u);
    EXPECT_EQ(screen.Snapshots()[0].Rows(), 60);
    EXPECT_EQ(screen.SnapRow(0, 59).rfind("╚", 0), 0u) << screen.SnapRow(0, 59);
    EXPECT_NE(screen.SnapRow(0, 60).find("Differenz:"), std::string::npos) << screen.SnapRow(0, 60);
    EXPECT_EQ(screen.Snapshots()[1].Rows(), 31);
    EXPECT_EQ(screen.SnapRow(1, 30).rfind("╚", 0), 0u) << screen.SnapRow(1, 30);
    EXPECT_EQ(screen.SnapRow(1, 31).find("Fenster"), std::string::npos) << screen.SnapRow(1, 31);
    const auto savedLines = [this] {
        const std::string text = FileBytes(dir_ / "Datebokp.dat");
        const std::size_t third = text.find("\r\n", text.find("\r\n") + 2) + 2;
        return text.substr(third, text.find("\r\n", third) - third);
    };
    EXPECT_EQ(savedLines(), "0");

    settings.ScreenRows = 25;
    store::WriteSettings(folder, settings);
    settings = base::SettingsState{};
    HeadlessBackend window;
    window.terminalRows = 40;
    // Alt+P, round to "Opt2", down to "Fensterhöhe".
    window.Snap().Alt('p').Key(keys::kLeft).Key(keys::kLeft);
    for (int i = 0; i < 4; ++i) window.Key(keys::kDown);
    window.Key(keys::kEnter).Snap().Alt('p').Key(keys::kLeft).Key(keys::kLeft).Snap().Key(keys::kEsc).Key(keys::kEsc);
    ASSERT_EQ(RunProgram(window, folder), 0);
    ASSERT_EQ(window.Snapshots().size(), 3u);
    EXPECT_EQ(window.Snapshots()[0].Rows(), 25);
    EXPECT_EQ(window.Snapshots()[1].Rows(), 40);
    EXPECT_EQ(window.SnapRow(1, 39).rfind("╚", 0), 0u) << window.SnapRow(1, 39);
    // The choice in effect has the check mark.
    EXPECT_NE(window.SnapRow(2, 3).find("   25 Zeilen"), std::string::npos) << window.SnapRow(2, 3);
    EXPECT_NE(window.SnapRow(2, 7).find(" √ Fensterhöhe"), std::string::npos) << window.SnapRow(2, 7);
    EXPECT_EQ(savedLines(), "0");
}

// A window too small for the saved 50 lines shows the largest line count that fits and says so;
// it follows the window as it grows and shrinks, and the saved count stays for the next start.
TEST_F(ProgramTest, TooSmallWindowFallsBackAndKeepsTheSavedLineCount) {
    settings.ScreenRows = 50;
    store::WriteSettings(folder, settings);
    settings = base::SettingsState{};
    screen.terminalRows = 30;
    screen.Snap().Key(keys::kDown).Snap().Resize(60).Snap().Resize(44).Snap().Key(keys::kEsc);
    ASSERT_EQ(RunProgram(screen, folder), 0);
    ASSERT_EQ(screen.Snapshots().size(), 4u);
    EXPECT_EQ(screen.Snapshots()[0].Rows(), 28);
    EXPECT_NE(screen.SnapRow(0, 28).find("Fenster: 28 statt 50 Zeilen"), std::string::npos) << screen.SnapRow(0, 28);
    EXPECT_NE(screen.SnapRow(0, 27).find("╚"), std::string::npos);
    // The notice goes with the next key; the difference shows again.
    EXPECT_EQ(screen.SnapRow(1, 28).find("Fenster"), std::string::npos) << screen.SnapRow(1, 28);
    EXPECT_NE(screen.SnapRow(1, 28).find("Differenz:"), std::string::npos) << screen.SnapRow(1, 28);
    EXPECT_EQ(screen.Snapshots()[2].Rows(), 50);
    EXPECT_NE(screen.SnapRow(2, 49).find("╚"), std::string::npos);
    EXPECT_EQ(screen.SnapRow(2, 50).find("Fenster"), std::string::npos);
    EXPECT_EQ(screen.Snapshots()[3].Rows(), 43);
    EXPECT_NE(screen.SnapRow(3, 43).find("Fenster: 43 statt 50 Zeilen"), std::string::npos) << screen.SnapRow(3, 43);
    const std::string saved = FileBytes(dir_ / "Datebokp.dat");
    const std::size_t third = saved.find("\r\n", saved.find("\r\n") + 2) + 2;
    EXPECT_EQ(saved.substr(third, 4), "50\r\n") << saved;
}

// The sun and moon positions of the very first page, interactive and printed, are those at
// the clock's time, as the status line shows it; 0:00 would move the moon by half a day.
TEST_F(ProgramTest, FirstPageShowsThePositionsAtTheClockTime) {
    testing::FixNow(2000, 6, 15, 18, 30, 0);
    const std::int32_t clock = 18 * 3600 + 30 * 60;
    const calendar::DayNumber day = GregorianDay(15, 6, 2000);
    ASSERT_NE(MoonPositionLine(day, clock, settings).numbers, MoonPositionLine(day, 0, settings).numbers);

    base::SetOption(settings.OptionWord, base::kOptRiseSet, false);
    base::SetOption(settings.OptionWord, base::kOptSunPosition, true);
    const Screen printed = RenderStartPage(folder, day, settings);
    EXPECT_EQ(base::TrimRight(base::MidChars(printed.RowText(4), 41, 38)), base::TrimRight(SunPositionLine(day, clock, settings)));
    EXPECT_NE(printed.RowText(25).find("18:30:00 Uhr"), std::string::npos) << printed.RowText(25);

    base::SetOption(settings.OptionWord, base::kOptSunPosition, false);
    base::SetOption(settings.OptionWord, base::kOptMoonPosition, true);
    store::WriteSettings(folder, settings);
    settings = base::SettingsState{};
    screen.Snap().Key(keys::kEsc);
    ASSERT_EQ(RunProgram(screen, folder), 0);
    const std::string row4 = screen.SnapRow(0, 4);
    EXPECT_EQ(base::TrimRight(base::MidChars(row4, 49, 29)), base::TrimRight(MoonPositionLine(day, clock, settings).numbers)) << row4;
}

// Saved with "Uhrzeit anhalten" on (a settings dialog writes the settings while the clock
// stands): the time it stood at is not in the file, so the clock starts at the system time and
// runs, and the option is off.
TEST_F(ProgramTest, ClockSavedStoppedStartsRunningAtTheSystemTime) {
    base::SetOption(settings.OptionWord, base::kOptStopClock, true);
    store::WriteSettings(folder, settings);
    settings = base::SettingsState{};
    screen.DriveSystemClock({2000, 6, 15, 9, 15, 0});
    screen.Snap().Wait(3000).Snap().Key(keys::kEsc);
    ASSERT_EQ(RunProgram(screen, folder), 0);
    EXPECT_NE(screen.SnapRow(0, 25).find("09:15:00 Uhr"), std::string::npos) << screen.SnapRow(0, 25);
    EXPECT_NE(screen.SnapRow(1, 25).find("09:15:03 Uhr"), std::string::npos) << screen.SnapRow(1, 25);
    EXPECT_FALSE(base::OptionOn(settings.OptionWord, base::kOptStopClock));
}

}  // namespace
}  // namespace merido::ui
