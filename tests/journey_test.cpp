// The main journeys of a user through the real program in a terminal: a year of pages, every
// second calendar, a date typed in every calendar, entries and markings, a holiday, the HTML
// export, the reform, the place, the Maya epochs and the line count — and everything found
// again after a restart.
#include <gtest/gtest.h>

#include <functional>

#include "base/number_text.h"
#include "base/settings_state.h"
#include "base/text.h"
#include "calendar/badi.h"
#include "sky_calendar/chinese.h"
#include "calendar/coptic.h"
#include "sky_calendar/french.h"
#include "calendar/islamic.h"
#include "calendar/jewish.h"
#include "sky_calendar/khayam.h"
#include "store/keyed_text_file.h"
#include "store/settings_file.h"
#include "store_files.h"
#include "test_support.h"
#include "tmux_support.h"
#include "ui/app.h"
#include "ui/menus.h"

namespace merido::testing {
namespace {

constexpr calendar::DayNumber kNewYear2000 = 2451545;

class JourneyTest : public InTempDir {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
    }

    // A menu item by its place among the selectable items of the menu (both from 1).
    static void Menu(const TmuxSession& tmux, int menu, int item) {
        tmux.Settle();
        tmux.Keys("M-p");
        for (int i = 1; i < menu; ++i) tmux.Keys("Right");
        for (int i = 1; i < item; ++i) tmux.Keys("Down");
        tmux.Keys("Enter");
    }
    static std::string Line(const TmuxSession& tmux, int row) { return TmuxSession::Line(tmux.Capture(), row); }
    static bool RowStartsWith(const TmuxSession& tmux, int row, const std::string& text) {
        return tmux.WaitFor([&](const std::string& s) { return TmuxSession::Line(s, row).rfind(text, 0) == 0; });
    }
    static void TypeDate(const TmuxSession& tmux, const std::string& text) {
        tmux.Settle();
        tmux.Literal(text);
        tmux.Keys("Enter");
    }
    // The left half of row 4 as the program draws it for 1.1.2000 with the options in use.
    std::string ExpectedLeftHalf(const std::function<void()>& options) {
        base::SettingsState saved = settings;
        options();
        ui::Screen s = ui::RenderStartPage(folder, kNewYear2000, settings);
        settings = saved;
        return base::FirstChars(s.RowText(4), 40);
    }
    static std::string DateOf(const calendar::CalendarDate& d) {
        return base::DigitsText(d.day) + "." + base::DigitsText(d.month) + "." + base::DigitsText(d.year);
    }
};

TEST_F(JourneyTest, AWholeSessionAndEverythingFoundAgainAfterARestart) {
    {
        TmuxSession tmux(dir_, MERIDO_BINARY, 50);
        ASSERT_TRUE(tmux.WaitForText("Uhr"));
        TypeDate(tmux, "1.1.2000");
        ASSERT_TRUE(RowStartsWith(tmux, 4, "║Sa  1")) << tmux.Capture();
        // A year of pages.
        // One page at a time: each page drops the keys typed ahead of it, and a burst could also
        // run past December before the screen is looked at.
        for (int i = 0; i < 20 && tmux.Capture().find("Dezember 2000") == std::string::npos; ++i) {
            tmux.Keys("NPage");
            tmux.Settle();
        }
        ASSERT_TRUE(tmux.WaitForText("Dezember 2000")) << tmux.Capture();
        TypeDate(tmux, "1.1.2000");
        ASSERT_TRUE(RowStartsWith(tmux, 4, "║Sa  1"));

        // Every second calendar, from the two calendar menus; each shows as the program draws it.
        using ui::Command;
        struct Choice {
            int menu, item;
            Command command;
            const char* answer;
        };
        const Choice choices[] = {
            {2, 1, Command::kShowGregorian, nullptr},   {2, 2, Command::kShowJulian, nullptr},
            {2, 3, Command::kShowIslamic, "1"},         {2, 4, Command::kShowCoptic, nullptr},
            {2, 5, Command::kShowJewish, nullptr},      {2, 6, Command::kShowKhayam, nullptr},
            {2, 7, Command::kShowEthiopian, nullptr},   {2, 8, Command::kShowBadi, nullptr},
            {2, 9, Command::kShowEgyptian, nullptr},    {2, 10, Command::kShowFrench, nullptr},
            {2, 11, Command::kShowMaya, nullptr},       {2, 12, Command::kShowChinese, "1"},
            {2, 13, Command::kShowJulianDays, nullptr}, {2, 14, Command::kShowModifiedJulianDays, nullptr},
            {2, 15, Command::kShowBiorhythm, nullptr},  {3, 1, Command::kShowWorld, nullptr},
            {3, 2, Command::kShowRoman, nullptr},       {3, 3, Command::kShowEasterMoon, "g"},
        };
        for (const Choice& c : choices) {
            const std::string choice = std::to_string(c.menu) + "." + std::to_string(c.item);
            Menu(tmux, c.menu, c.item);
            if (c.answer != nullptr) {
                // The question discards keys typed ahead: answer once it shows.
                const std::string question = c.command == Command::kShowIslamic   ? "bürgerlich(16)"
                                             : c.command == Command::kShowChinese ? "deutsche Namen"
                                                                                  : "regorianischer";
                ASSERT_TRUE(tmux.WaitFor([&question](const std::string& s) {
                    return TmuxSession::Line(s, 2).find(question) != std::string::npos;
                }))
                    << choice << "\n"
                    << tmux.Capture();
                tmux.Settle();
                tmux.Literal(c.answer);
            }
            const std::string expected = ExpectedLeftHalf([&c, this] {
                ui::ApplyOptionCommand(settings, c.command);
                if (c.command == Command::kShowIslamic) settings.IslamicVariant = 1;
                if (c.command == Command::kShowChinese) settings.ChineseNaming = 1;
                if (c.command == Command::kShowEasterMoon) settings.EasterMoonVariant = 1;
            });
            EXPECT_TRUE(tmux.WaitFor([&](const std::string& s) { return base::FirstChars(TmuxSession::Line(s, 4), 40) == expected; }))
                << choice << "\nexpected " << expected << "\nshown    " << Line(tmux, 4);
        }

        // A date typed in every calendar of the "Datum" menu lands on 1.1.2000.
        const std::pair<int, std::string> typed[] = {
            {1, "1.1.2000"},
            {2, DateOf(calendar::DayNumberToJulianDate(kNewYear2000))},
            {3, DateOf(calendar::DayNumberToIslamicDate(kNewYear2000, calendar::IslamicVariantOf(1)))},
            {4, DateOf(calendar::DayNumberToCopticDate(kNewYear2000, calendar::kCopticEpoch))},
            {5, DateOf(calendar::DayNumberToJewishDate(kNewYear2000))},
            {6, DateOf(calendar::DayNumberToKhayamDate(kNewYear2000))},
            {7, DateOf(calendar::DayNumberToCopticDate(kNewYear2000, calendar::kEthiopianEpoch))},
            {8, DateOf(calendar::DayNumberToBadiDate(kNewYear2000).date)},
            {9, DateOf(calendar::DayNumberToEgyptianDate(kNewYear2000).date)},
            {10, DateOf(calendar::DayNumberToFrenchDate(kNewYear2000))},
            {11, "12.19.6.14.19"},
            {12,
             [&] {
                 calendar::ChineseDate d = calendar::ChineseDateFromDayNumber(kNewYear2000, calendar::ChineseSkyOf(settings));
                 return base::DigitsText(d.day) + "." + base::DigitsText(d.month) + "." + base::DigitsText(d.cycleYear) + "." +
                        base::DigitsText(d.cycle);
             }()},
            {13, "2451545"},
            {14, "51544"},
        };
        for (const auto& [item, text] : typed) {
            TypeDate(tmux, "5.5.1999");
            ASSERT_TRUE(RowStartsWith(tmux, 4, "║Mi  5"));
            Menu(tmux, 4, item);
            TypeDate(tmux, text);
            EXPECT_TRUE(RowStartsWith(tmux, 4, "║Sa  1")) << "Datum item " << item << ": " << text << "\n" << tmux.Capture();
            EXPECT_NE(Line(tmux, 3).find("Januar 2000"), std::string::npos);
        }
        // The difference date.
        Menu(tmux, 4, 15);
        TypeDate(tmux, "25.12.1999");
        EXPECT_TRUE(tmux.WaitForText("Differenz: 7 Tage")) << tmux.Capture();

        // Entries: absolute on 1.1., yearly on 2.1., weekday on 3.1., absolute on 4.1.; step, delete.
        struct Entry {
            const char* key;
            const char* dialog;
            const char* text;
        };
        bool first = true;
        for (const Entry& e :
             {Entry{"a", "Eingabe eines absoluten", "Neujahrsempfang"}, Entry{"j", "Eingabe eines jährlichen", "Geburtstag Jürgen"},
              Entry{"w", "Tag im Monat", "Stammtisch"}, Entry{"a", "Eingabe eines absoluten", "Wegzuwerfen"}}) {
            tmux.Settle();
            if (!first) {
                tmux.Keys("Down");
                tmux.Settle();
            }
            first = false;
            tmux.Literal(e.key);
            ASSERT_TRUE(tmux.WaitForText(e.dialog)) << e.text;
            tmux.Literal(e.text);
            tmux.Keys("Tab Enter");
            ASSERT_TRUE(tmux.WaitForText(e.text)) << tmux.Capture();
        }
        TypeDate(tmux, "1.6.1999");
        for (auto [key, row] : {std::pair{"n", "║Sa  1"}, {"n", "║Di  4"}, {"r", "║Sa  1"}, {"n", "║Di  4"}}) {
            tmux.Settle();
            tmux.Literal(key);
            EXPECT_TRUE(RowStartsWith(tmux, 4, row)) << key;
        }
        tmux.Settle();
        tmux.Literal("l");
        ASSERT_TRUE(tmux.WaitForText("Zum Löschen ankreuzen"));
        tmux.Keys("Space Tab Enter");
        ASSERT_TRUE(tmux.WaitFor([](const std::string& s) { return s.find("Wegzuwerfen") == std::string::npos; }));

        // A marking by a right click on the date field of 10.1. (row 13), removed from the menu,
        // then one that stays, from 20.1. (row 23) on.
        TypeDate(tmux, "1.1.2000");
        ASSERT_TRUE(RowStartsWith(tmux, 4, "║Sa  1"));
        tmux.Settle();
        tmux.Click(13, 3, 2);
        ASSERT_TRUE(tmux.WaitForText("Kalendermarkierung"));
        tmux.Keys("Tab Tab Enter");
        ASSERT_TRUE(tmux.WaitFor([&](const std::string&) { return FileBytes((dir_ / "Datebokm.dat").string()).size() == 10; }));
        tmux.Settle();  // the cursor stays on the clicked row 13, a marked day
        Menu(tmux, 1, 7);
        ASSERT_TRUE(tmux.WaitForText("Die Kalendermarkierung löschen?"));
        tmux.Settle();
        tmux.Literal("j");
        ASSERT_TRUE(tmux.WaitFor([&](const std::string&) { return FileBytes((dir_ / "Datebokm.dat").string()).empty(); }));
        tmux.Settle();
        tmux.Click(23, 3, 2);
        ASSERT_TRUE(tmux.WaitForText("Kalendermarkierung"));
        tmux.Keys("Tab Tab Enter");
        ASSERT_TRUE(tmux.WaitFor([&](const std::string&) { return FileBytes((dir_ / "Datebokm.dat").string()).size() == 10; }));

        // A holiday on the cursor day (row 23, 20.1.) from the "Text" menu.
        Menu(tmux, 5, 11);
        ASSERT_TRUE(tmux.WaitForText(" Feiertag "));
        tmux.Literal("Journeytag");
        tmux.Keys("Tab Enter");
        ASSERT_TRUE(tmux.WaitForText("Journeytag")) << tmux.Capture();

        // The HTML export of the page's days.
        Menu(tmux, 6, 2);
        ASSERT_TRUE(tmux.WaitForText("HTML-Ausgabe"));
        tmux.Keys("Tab Tab Enter");
        ASSERT_TRUE(tmux.WaitForText("wurde erstellt")) << tmux.Capture();
        tmux.Keys("Enter");
        EXPECT_NE(FileBytes((dir_ / "HTML-Kal.htm").string()).find("Journeytag"), std::string::npos);
        tmux.Settle();

        // The place (taken over as default), the Maya epochs, the reform (England), 50 lines.
        Menu(tmux, 1, 3);
        ASSERT_TRUE(tmux.WaitForText("Ortskoordinaten"));
        tmux.Keys("BSpace BSpace BSpace BSpace BSpace BSpace");
        tmux.Literal("-13.24");
        tmux.Keys("Tab Tab Tab Space Tab Enter");
        ASSERT_TRUE(tmux.WaitFor([](const std::string& s) { return s.find("Ortskoordinaten") == std::string::npos; }));
        Menu(tmux, 1, 5);
        ASSERT_TRUE(tmux.WaitForText("Mayaepoche"));
        tmux.Keys("Tab Tab BSpace BSpace BSpace BSpace BSpace BSpace");
        tmux.Literal("584283");
        tmux.Keys("Tab Enter");
        ASSERT_TRUE(tmux.WaitFor([](const std::string& s) { return s.find("Mayaepoche") == std::string::npos; }));
        Menu(tmux, 1, 4);
        ASSERT_TRUE(tmux.WaitForText("Gregorianische Kalenderreform"));
        for (int i = 0; i < 9; ++i) tmux.Keys("Down");
        tmux.Keys("Tab");
        ASSERT_TRUE(tmux.WaitForText("Datum: 2.9.1752"));
        tmux.Keys("Tab Enter");
        ASSERT_TRUE(tmux.WaitForText("September 1752")) << tmux.Capture();
        Menu(tmux, 9, 4);
        ASSERT_TRUE(tmux.WaitFor([](const std::string& s) { return TmuxSession::Line(s, 49).rfind("╚", 0) == 0; })) << tmux.Capture();

        tmux.Settle();
        tmux.Keys("Escape");
        ASSERT_TRUE(tmux.WaitForEnd());
    }

    // The settings the next start reads.
    settings = base::SettingsState{};
    settings = store::ReadSettings(folder);
    EXPECT_EQ(settings.ScreenRows, 50);
    EXPECT_EQ(settings.FirstGregorianDay, 2361222);
    EXPECT_FLOAT_EQ(settings.StoredLongitude, -13.24f);
    EXPECT_EQ(settings.MayaLongCountEpoch, 584283);
    EXPECT_EQ(settings.ReferenceDay, kNewYear2000 - 7);
    EXPECT_TRUE(base::OptionOn(settings.OptionWord, base::kOptEasterMoon));
    EXPECT_EQ(store::FindRecord(folder, store::kAbsoluteEntryFile, kNewYear2000).text, "Neujahrsempfang");
    EXPECT_EQ(store::FindRecord(folder, store::kYearlyEntryFile, 102).text, "Geburtstag Jürgen");

    // And the program shows it all again.
    settings = base::SettingsState{};
    TmuxSession tmux(dir_, MERIDO_BINARY, 50);
    ASSERT_TRUE(tmux.WaitForText("Uhr"));
    ASSERT_TRUE(tmux.WaitFor([](const std::string& s) { return TmuxSession::Line(s, 49).rfind("╚", 0) == 0; }));
    TypeDate(tmux, "1.1.2000");
    ASSERT_TRUE(RowStartsWith(tmux, 4, "║Sa  1"));
    EXPECT_TRUE(tmux.WaitForText("Neujahrsempfang"));
    EXPECT_TRUE(tmux.WaitForText("Geburtstag Jürgen"));
    EXPECT_TRUE(tmux.WaitForText("Stammtisch"));
    EXPECT_TRUE(tmux.WaitForText("Journeytag"));
    EXPECT_NE(tmux.Tmux("capture-pane -e -p -t t").find("\033[44m"), std::string::npos);  // a marked day on blue
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitForEnd());
}

}  // namespace
}  // namespace merido::testing
