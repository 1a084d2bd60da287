// A Land's legal holidays in the faces: the year's list of --holidays, and --land beside the
// tables on the page and in the period calendar.
#include <gtest/gtest.h>

#include <string>

#include "calendar/day_number.h"
#include "store/keyed_text_file.h"
#include "test_support.h"
#include "tmux_support.h"
#include "ui/app.h"
#include "ui/colours.h"
#include "terminal/screen.h"

namespace merido::testing {
namespace {

class LegalHolidayFacesTest : public InTempDir {
protected:
    RunResult Merido(const std::string& arguments) { return RunShell(std::string(MERIDO_BINARY) + " " + arguments); }
};

// The years a Land's list changed, with --land before and after the mode and in small letters.
TEST_F(LegalHolidayFacesTest, HolidaysOfAYear) {
    struct Case {
        const char* arguments;
        const char* out;
    };
    const Case cases[] = {
        // Joined on 3 October: nothing of the year before.
        {"--holidays 1990 --land SN",
         "3.10.1990 Tag der Deutschen Einheit\n31.10.1990 Reformationstag\n21.11.1990 Buß- und Bettag\n"
         "25.12.1990 Erster Weihnachtstag\n26.12.1990 Zweiter Weihnachtstag\n"},
        {"--land=be --holidays 2020",
         "1.1.2020 Neujahr\n8.3.2020 Internationaler Frauentag\n10.4.2020 Karfreitag\n13.4.2020 Ostermontag\n"
         "1.5.2020 Tag der Arbeit\n8.5.2020 Tag der Befreiung\n21.5.2020 Christi Himmelfahrt\n1.6.2020 Pfingstmontag\n"
         "3.10.2020 Tag der Deutschen Einheit\n25.12.2020 Erster Weihnachtstag\n26.12.2020 Zweiter Weihnachtstag\n"},
        {"--land AT --holidays 2027",
         "1.1.2027 Neujahr\n6.1.2027 Heilige Drei Könige\n29.3.2027 Ostermontag\n1.5.2027 Staatsfeiertag\n"
         "6.5.2027 Christi Himmelfahrt\n17.5.2027 Pfingstmontag\n27.5.2027 Fronleichnam\n15.8.2027 Mariä Himmelfahrt\n"
         "26.10.2027 Nationalfeiertag\n1.11.2027 Allerheiligen\n8.12.2027 Mariä Empfängnis\n25.12.2027 Christtag\n"
         "26.12.2027 Stefanitag\n"},
        {"--holidays 1949 --land NW", ""},
    };
    for (const Case& c : cases) {
        const RunResult run = Merido(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments;
    }
}

// Without a Land the tables' red rows, as the folder holds them: an own fixed holiday included,
// the white Easter days (Aschermittwoch) left out.
TEST_F(LegalHolidayFacesTest, HolidaysWithoutALandAreTheRedTableRows) {
    const RunResult run = Merido("--holidays 2027");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("1.1.2027 Hochfest Mariens\n6.1.2027 Erscheinung des Herrn\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\n26.3.2027 Karfreitag\n28.3.2027 Ostersonntag\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Aschermittwoch"), std::string::npos) << run.out;
    const std::string end = "\n25.12.2027 Weihnachten\n26.12.2027 Märtyrer Stephanus\n";
    EXPECT_TRUE(run.out.ends_with(end)) << run.out;
}

TEST_F(LegalHolidayFacesTest, WrongYearOrLandIsOneLineAndStatusTwo) {
    const std::string unknownLand =
        "merido: Unbekanntes Land (bekannt sind BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST, SH, TH, AT)\n";
    struct Case {
        const char* arguments;
        std::string err;
    };
    const Case cases[] = {
        {"--holidays 20x7", "merido: Ungültige Jahreszahl: \u201E20x7\u201C\n"},
        {"--holidays ''", "merido: Ungültige Jahreszahl: \u201E\u201C\n"},
        {"--holidays 3268", "merido: Ungültige Jahreszahl: \u201E3268\u201C\n"},
        {"--holidays -4714", "merido: Ungültige Jahreszahl: \u201E-4714\u201C\n"},
        {"--holidays 2027 --land DE", unknownLand},
        {"--land= --print", unknownLand},
    };
    for (const Case& c : cases) {
        const RunResult run = Merido(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
    EXPECT_EQ(Merido("--holidays 2027 --land").status, 2);
}

// On the page the Land's holiday takes the day's text in the red of a table holiday, also over
// the table's own feast of that day.
TEST_F(LegalHolidayFacesTest, PageShowsTheLandsHolidayInRed) {
    const auto day = static_cast<calendar::DayNumber>(calendar::GregorianDateToDayNumber(31, 12, 2026));
    const auto textColourOf = [](const ui::Screen& page, std::u32string_view text) {
        for (int r = 1; r <= page.Rows(); ++r)
            for (int c = 1; c + static_cast<int>(text.size()) - 1 <= ui::kScreenColumns; ++c) {
                bool here = true;
                for (std::size_t i = 0; i < text.size() && here; ++i) here = page.At(r, c + static_cast<int>(i)).ch == text[i];
                if (here) return page.At(r, c).attr & 15;
            }
        return -1;
    };
    for (store::StoreFile table : {store::kFixedHolidayFile, store::kEasterDayFile, store::kAdventDayFile, store::kWeekdayHolidayFile})
        store::PrepareTable(folder, table);
    const ui::Screen plain = ui::RenderStartPage(folder, day, settings);
    EXPECT_EQ(textColourOf(plain, U"Neujahr"), -1);
    EXPECT_EQ(textColourOf(plain, U"Hochfest Mariens"), ui::kSundayColour);
    settings.LegalHolidayLand = base::Land::kTH;
    const ui::Screen page = ui::RenderStartPage(folder, day, settings);
    EXPECT_EQ(textColourOf(page, U"Neujahr"), ui::kSundayColour);
    EXPECT_EQ(textColourOf(page, U"Hochfest Mariens"), -1);
    // Weltkindertag, a Wednesday holiday of Thüringen only, colours a day the tables leave white.
    const ui::Screen september = ui::RenderStartPage(folder, day + 263, settings);
    EXPECT_EQ(textColourOf(september, U"Weltkindertag"), ui::kSundayColour);
    // The option reaches the printed page from the command line.
    const RunResult printed = Merido("--print 31.12.2026 --land th");
    EXPECT_NE(printed.out.find("\u2551Fr  1  2461407 Neujahr "), std::string::npos) << printed.out;
}

// The period calendar and the HTML calendar list the Land's holidays beside the tables' and a
// name both give once.
TEST_F(LegalHolidayFacesTest, CalendarsListTheLandsHolidaysBesideTheTables) {
    const auto summaries = [this](const std::string& arguments) {
        const RunResult run = Merido(arguments);
        EXPECT_EQ(run.status, 0) << arguments << ": " << run.err;
        std::string found;
        for (std::size_t at = 0; (at = run.out.find("SUMMARY:", at)) != std::string::npos; at += 8)
            found += run.out.substr(at + 8, run.out.find('\r', at) - at - 8) + "|";
        return found;
    };
    EXPECT_EQ(summaries("--ics 1.1.2027 1.1.2027 -"), "Hochfest Mariens|Namenstag: Clarus\\, Euphrosyne|");
    EXPECT_EQ(summaries("--ics 1.1.2027 1.1.2027 - --land BY"), "Hochfest Mariens|Neujahr|Namenstag: Clarus\\, Euphrosyne|");
    EXPECT_EQ(summaries("--land BY --ics 1.11.2027 1.11.2027 -"), "Allerheiligen|Namenstag: Harald\\, Luitpold|");
    const RunResult html = Merido("--land HB --html 31.10.2027 31.10.2027 -");
    EXPECT_NE(html.out.find("COLOR=\"#ff0000\">Reformationstag</FONT>"), std::string::npos) << html.out;
}

}  // namespace
}  // namespace merido::testing
