// `merido --print`: the first page as text, compared with golden pages (a few whole, the
// others by the region of their second calendar).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/settings_state.h"
#include "base/text.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "test_support.h"
#include "tmux_support.h"
#include "ui/menus.h"

namespace merido::testing {
namespace {


// The rows of a page without the status line (which shows today and the clock).
std::string WithoutStatusLine(const std::string& page) {
    std::size_t end = page.rfind('\n', page.size() - 2);
    return end == std::string::npos ? page : page.substr(0, end + 1);
}

// What a second calendar decides on a page: row 3 (the column's header stands on its right
// half) and the left half of the rows below it down to the last page line. The panel, the menu
// bar and the frame lines are left to the whole-page goldens.
std::string SecondCalendarRegion(const std::string& page) {
    std::vector<std::string> rows;
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    std::string region;
    for (std::size_t r = 3; r + 2 <= rows.size(); ++r)  // rows 3 ... ScreenRows - 2
        region += (r == 3 ? rows[r - 1] : base::TrimRight(base::FirstChars(rows[r - 1], 40))) + "\n";
    return region;
}

class PrintTest : public InTempDir {
protected:
    std::string Print(const std::string& arguments, int* status = nullptr) {
        std::string command = std::string(MERIDO_BINARY) + " --print " + arguments + " 2>&1";
        std::FILE* pipe = ::popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        int rc = ::pclose(pipe);
        if (status) *status = WEXITSTATUS(rc);
        return out;
    }
    // Writes a settings file with the second calendar that the command chooses.
    void UseCalendar(ui::Command command, bool calendarText, int chineseNaming = 0) {
        settings = base::SettingsState{};
        ui::ApplyOptionCommand(settings, command);
        base::SetOption(settings.OptionWord, base::kOptCalendarText, calendarText);
        settings.ChineseNaming = static_cast<std::int16_t>(chineseNaming);
        store::WriteSettings(folder, settings);
        settings = base::SettingsState{};
    }
};

TEST_F(PrintTest, GoldenPagesOfTheCalendars) {
    using ui::Command;
    struct Case {
        Command command;
        bool calendarText;
        const char* date;
        const char* golden;
        int chineseNaming = 0;
        bool wholePage = false;  // a few pages are compared whole, the others by their region
    };
    const Case cases[] = {
        {Command::kShowJulianDays, true, "1.1.2000", "julian_days_text.txt"},
        {Command::kShowModifiedJulianDays, false, "17.11.1858", "modified_julian_days.txt"},
        {Command::kShowJulian, false, "1.3.1700", "julian.txt"},
        {Command::kShowGregorian, true, "10.10.1582", "gregorian_reform.txt"},
        {Command::kShowIslamic, false, "6.4.2000", "islamic.txt"},
        {Command::kShowJewish, false, "1.1.2000", "jewish.txt", 0, true},
        {Command::kShowCoptic, true, "11.9.2000", "coptic.txt", 0, true},
        {Command::kShowEthiopian, false, "5.9.2007", "ethiopian.txt"},
        {Command::kShowEgyptian, false, "23.4.2000", "egyptian.txt"},
        {Command::kShowBadi, false, "20.3.2000", "badi.txt"},
        {Command::kShowMaya, true, "21.12.2012", "maya.txt"},
        {Command::kShowRoman, false, "1.3.2000", "roman.txt"},
        {Command::kShowWorld, false, "25.6.2000", "world.txt"},
        {Command::kShowEasterMoon, false, "1.4.2000", "easter_moon.txt"},
        {Command::kShowKhayam, false, "15.3.2000", "khayam.txt"},
        {Command::kShowFrench, false, "15.9.1793", "french.txt"},
        {Command::kShowChinese, true, "1.2.2000", "chinese_text.txt", 1},
        {Command::kShowChinese, false, "15.5.2001", "chinese_syllables.txt", 2},
    };
    const std::filesystem::path golden = std::filesystem::path(MERIDO_SOURCE_DIR) / "tests" / "golden";
    for (const Case& c : cases) {
        UseCalendar(c.command, c.calendarText, c.chineseNaming);
        int status = -1;
        std::string page = Print(c.date, &status);
        EXPECT_EQ(status, 0) << c.golden;
        const std::string compared = c.wholePage ? WithoutStatusLine(page) : SecondCalendarRegion(page);
        if (std::getenv("MERIDO_UPDATE_GOLDEN") != nullptr) std::ofstream(golden / c.golden, std::ios::binary) << compared;
        EXPECT_EQ(compared, FileBytes(golden / c.golden)) << c.golden << " " << c.date << "\n" << page;
    }
}

TEST_F(PrintTest, InvalidDateGivesItsMessageAndStatusTwo) {
    int status = 0;
    EXPECT_EQ(Print("31.2.2000", &status), "merido: Ungültige Tageszahl: \u201E31.2.2000\u201C\n");
    EXPECT_EQ(status, 2);
    EXPECT_EQ(Print("1.1.0#", &status), "merido: Ungültige Jahreszahl: \u201E1.1.0#\u201C\n");
    EXPECT_EQ(status, 2);
    // The settings file is never written by the non-interactive face.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Datebokp.dat"));
}

TEST_F(PrintTest, PageHasItsRowsWithoutTrailingBlanks) {
    int status = -1;
    std::string page = Print("", &status);
    EXPECT_EQ(status, 0);
    int rows = 0;
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line); ++rows) {
        EXPECT_TRUE(line.empty() || line.back() != ' ') << rows + 1;
        EXPECT_EQ(line.find('\033'), std::string::npos);  // no colours when the output is no terminal
    }
    EXPECT_EQ(rows, 25);
    EXPECT_TRUE(std::filesystem::is_empty(dir_));  // the tables came from memory
}

TEST_F(PrintTest, HelpAndVersion) {
    EXPECT_NE(RunCommand(std::string(MERIDO_BINARY) + " --version").find("merido "), std::string::npos);
    EXPECT_NE(RunCommand(std::string(MERIDO_BINARY) + " --help").find("--print"), std::string::npos);
    EXPECT_NE(std::system((std::string(MERIDO_BINARY) + " --bogus >/dev/null 2>&1").c_str()), 0);
}

}  // namespace
}  // namespace merido::testing
