#include <gtest/gtest.h>

#include "base/settings_state.h"
#include "base/text.h"
#include "calendar/day_number.h"
#include "store/file_io.h"
#include "store/entries.h"
#include "store/keyed_text_file.h"
#include "ui/colours.h"
#include "ui/date_dialogs.h"
#include "ui/layout.h"
#include "ui/main_loop.h"
#include "ui/menus.h"
#include "ui/second_calendar.h"
#include "ui_support.h"

namespace merido::ui {
namespace {

using testing::GregorianDay;
using testing::HeadlessUi;

class MainLoopTest : public HeadlessUi {
protected:
    void Run(int day, int month, int year) {
        MainLoop(session, {static_cast<std::int16_t>(day), static_cast<std::int16_t>(month), year});
    }
    // The day field of a row: weekday and day ("Mo 31").
    std::string DateField(std::size_t snapshot, int row) { return base::MidChars(Row(snapshot, row), 1, 5); }
    // Whether the row of the snapshot starts with the text.
    ::testing::AssertionResult Start(std::size_t snapshot, int row, const std::string& text) {
        std::string shown = base::FirstChars(Row(snapshot, row), base::CodePointLength(text));
        if (shown == text) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "row " << row << " starts with \"" << shown << "\"";
    }
};

TEST_F(MainLoopTest, PageStartingOnTheLastDayOfAMonth) {
    screen.Snap().Key(keys::kEsc);
    Run(31, 1, 2000);
    EXPECT_TRUE(Start(0, 3, "║Januar 2000   "));
    EXPECT_EQ(DateField(0, 4), "Mo 31");
    EXPECT_TRUE(Start(0, 5, "║Februar 2000   "));
    EXPECT_EQ(DateField(0, 6), "Di  1");
    EXPECT_EQ(DateField(0, 23), "Fr 18");
    EXPECT_NE(Row(0, 3).find("Hartung"), std::string::npos);
}

TEST_F(MainLoopTest, SundaysAreLightRedAlsoWithHolidaysOff) {
    base::SetOption(settings.OptionWord, base::kOptHolidays, false);
    screen.Snap().Key(keys::kEsc);
    Run(1, 1, 2000);  // a Saturday; the 2nd is a Sunday
    EXPECT_EQ(DateField(0, 5), "So  2");
    EXPECT_EQ(Attr(0, 5, 2), 12);
    EXPECT_EQ(Attr(0, 5, 17), 12);
    EXPECT_EQ(Attr(0, 4, 2), 15);
}

TEST_F(MainLoopTest, PageKeysMoveByTheLinesOfThePage) {
    for (int rows : {25, 50}) {
        UseRows(rows);
        screen.Key(keys::kPageDown).Snap().Key(keys::kPageUp).Key(keys::kPageUp).Snap().Key(keys::kEsc);
        Run(1, 6, 2000);
        ASSERT_EQ(screen.Snapshots().size(), rows == 25 ? 2u : 4u);
        std::size_t s = rows == 25 ? 0 : 2;
        const DayNumber first = static_cast<DayNumber>(calendar::GregorianDateToDayNumber(1, 6, 2000));
        EXPECT_EQ(session.page.FirstDayNumber, first - (rows - 7));
        // Page Down moved by rows - 7 days: 18 days with 25 lines, 43 with 50.
        calendar::CalendarDate down = calendar::DateFromDayNumber(first + rows - 7, calendar::ReformOf(settings));
        EXPECT_EQ(DateField(s, 4).substr(3), (down.day < 10 ? " " : "") + std::to_string(down.day)) << rows;
    }
}

TEST_F(MainLoopTest, CursorScrollsPastTheFirstAndLastLine) {
    screen.Snap();
    for (int i = 0; i < 20; ++i) screen.Key(keys::kDown);
    screen.Snap();
    for (int i = 0; i < 22; ++i) screen.Key(keys::kUp);
    screen.Snap().Key(keys::kEsc);
    Run(1, 3, 2000);
    // Down from row 4 to the last page line 23 (19 steps), one more scrolls by one day.
    EXPECT_EQ(DateField(1, 4), "Do  2");
    EXPECT_EQ(Attr(1, 23, 1), 9);
    // Up to row 3 (the heading) and two steps further: back by two days.
    EXPECT_TRUE(Start(2, 3, "║Februar 2000   "));
    EXPECT_EQ(DateField(2, 4), "Di 29");
    EXPECT_EQ(Attr(2, 3, 1), 9);
    EXPECT_EQ(Attr(2, 3, 40), 128 + 9);
}

// Scrolling down one day at a time moves the cursor by one day also where a heading leaves
// the top (two rows go) or comes in at the bottom.
TEST_F(MainLoopTest, ScrollingPastAHeadingMovesTheCursorOneDay) {
    struct Case {
        int startDay;
        int cursorRow;
        const char* dateField;
    };
    const Case cases[] = {
        {31, 22, "Sa 19"},  // 31.1. and the January heading leave: 19.2. is on row 22
        {12, 23, "Di  1"},  // the February heading would come in at the bottom: 1.2. shows below it
    };
    for (const Case& c : cases) {
        screen = ui::HeadlessBackend{};
        InitToolkit(tk, screen);
        for (int i = 0; i < 20; ++i) screen.Key(keys::kDown);
        screen.Snap().Key(keys::kDown).Snap().Key(keys::kEsc);
        Run(c.startDay, 1, 2000);
        EXPECT_EQ(Attr(0, c.cursorRow, 1), 9) << c.startDay;
        EXPECT_EQ(DateField(0, c.cursorRow), c.dateField) << c.startDay;
        EXPECT_EQ(Attr(1, 23, 1), 9) << c.startDay;
        EXPECT_EQ(DateField(1, 23), c.startDay == 31 ? "So 20" : "Mi  2") << c.startDay;
    }
}

TEST_F(MainLoopTest, WheelMovesThreeDaysANotch) {
    // From row 4 (1.3.) three days down to row 7, then past the last line the page scrolls.
    screen.Wheel(10, 20, 1).Snap();
    for (int i = 0; i < 6; ++i) screen.Wheel(10, 20, 1);
    screen.Snap().Wheel(5, 60, -1).Snap().Key(keys::kEsc);
    Run(1, 3, 2000);
    EXPECT_EQ(Attr(0, 7, 1), 9);
    EXPECT_EQ(DateField(0, 7), "Sa  4");
    // 21 days on from row 4: the cursor stops on row 23 and the page moves 2 days.
    EXPECT_EQ(DateField(1, 4), "Fr  3");
    EXPECT_EQ(Attr(1, 23, 1), 9);
    EXPECT_EQ(DateField(1, 23), "Mi 22");
    EXPECT_EQ(Attr(2, 20, 1), 9);
    EXPECT_EQ(DateField(2, 20), "So 19");
}

// While an entry text scrolls, other keys draw the page anew; a cursor step on the page does
// not: holding a cursor key would redraw (and drop the keys typed ahead) at every step.
TEST_F(MainLoopTest, CursorStepsDrawNoPageWhileAnEntryTextScrolls) {
    store::StoreRecord(folder, store::kAbsoluteEntryFile, GregorianDay(2, 3, 2000),
                       "Ein langer Text, der nicht in die Spalte passt und daher läuft");
    base::SetOption(settings.OptionWord, base::kOptRiseSet, false);
    auto readsOfARun = [&](int steps) {
        screen = ui::HeadlessBackend{};
        InitToolkit(tk, screen);
        for (int i = 0; i < steps; ++i) screen.Key(i % 2 == 0 ? keys::kDown : keys::kUp);
        screen.Snap().Key(keys::kEsc);
        store::ForgetSoundness(folder);  // each run checks the files anew
        store::Traffic = {};
        Run(1, 3, 2000);
        EXPECT_NE(Row(0, 5).find("Ein langer Text"), std::string::npos) << Row(0, 5);
        return store::Traffic.reads;
    };
    const std::int64_t onePage = readsOfARun(0);
    ASSERT_GT(onePage, 0);
    EXPECT_EQ(readsOfARun(6), onePage);
}

// While a panel covers the entries, a day that has one (of any kind) carries the entry mark
// beside its date; without a panel the entries show and no day is marked.
TEST_F(MainLoopTest, DaysWithEntriesAreMarkedWhileAPanelCoversThem) {
    store::StoreRecord(folder, store::kAbsoluteEntryFile, GregorianDay(2, 3, 2000), "Zahnarzt");
    store::StoreRecord(folder, store::kYearlyEntryFile, store::YearlyEntryKey(4, 3), "Geburtstag Anna");
    for (int panel :
         {int{base::kOptRiseSet}, int{base::kOptFarmersRules}, int{base::kOptSunPosition}, int{base::kOptMoonPosition}, -1}) {
        for (int bit : base::kPanelOptions) base::SetOption(settings.OptionWord, bit, bit == panel);
        screen = ui::HeadlessBackend{};
        InitToolkit(tk, screen);
        screen.Snap().Key(keys::kEsc);
        Run(1, 3, 2000);
        // Rows 4 ... 7: the 1st to the 4th of March.
        std::string marks;
        for (int row = 4; row <= 7; ++row) marks += base::MidChars(Row(0, row), layout::kEntryMarkColumn - 1, 1);
        EXPECT_EQ(marks, panel < 0 ? "    " : " \u2022 \u2022") << panel;
        if (panel >= 0) {
            EXPECT_EQ(Attr(0, 5, layout::kEntryMarkColumn), kEntryMarkColour);
        }
        EXPECT_EQ(Row(0, 5).find("Zahnarzt") != std::string::npos, panel < 0) << panel;
    }
}

TEST_F(MainLoopTest, CursorOnAHeadingMeansTheDayBelow) {
    settings.ReferenceDay = static_cast<std::int32_t>(calendar::GregorianDateToDayNumber(1, 3, 2000));
    screen.Key(keys::kUp).Snap().Key(keys::kEsc);
    Run(2, 3, 2000);
    EXPECT_NE(Row(0, 25).find("Differenz: 1 Tage"), std::string::npos);
}

TEST_F(MainLoopTest, TypedDatesAndJumpsLandOnRowFour) {
    screen.Type("5.3.2001").Key(keys::kEnter).Snap();
    screen.Type("+").Snap().Type("10").Key(keys::kEnter).Snap();
    screen.Type("*").Type("2").Key(keys::kEnter).Snap();
    screen.Type("31.2.2001").Key(keys::kEnter).Snap().Key(keys::kEsc).Key(keys::kEsc).Key(keys::kEsc);
    Run(1, 1, 2000);
    EXPECT_EQ(DateField(0, 4), "Mo  5");
    EXPECT_TRUE(Start(0, 3, "║März 2001   "));
    EXPECT_EQ(Row(1, 25), "Tagessprung: +|");
    EXPECT_EQ(DateField(2, 4), "Do 15");
    EXPECT_TRUE(Start(3, 3, "║März 2003   "));
    EXPECT_EQ(DateField(3, 4), "Sa 15");
    EXPECT_NE(Row(4, 2).find("Ungültige Tageszahl"), std::string::npos);
}

// Alt with the highlighted letter of each title pulls that menu down (its first item in row 3);
// Esc closes it and the page goes on. Alt+S, Alt+V and Alt+Z, the bar's keys of old, open its
// first menu; Alt with another letter no title has opens nothing.
TEST_F(MainLoopTest, EveryTitlesLetterOpensItsMenuWithAlt) {
    std::vector<std::string> firstItems;
    for (const Menu& menu : MainMenuTree().menus) {
        const std::size_t hot = menu.title.find('^');
        ASSERT_NE(hot, std::string_view::npos) << menu.title;
        screen.Alt(menu.title[hot + 1]).Snap().Key(keys::kEsc);
        std::string first(menu.items.front().label);
        std::erase(first, '^');
        firstItems.push_back(base::TrimRight(first));
    }
    for (char letter : {'s', 'v', 'z'}) {
        screen.Alt(letter).Snap().Key(keys::kEsc);
        firstItems.push_back(firstItems.front());
    }
    for (char letter : {'b', 'q'}) screen.Alt(letter).Snap();
    screen.Key(keys::kEsc);
    Run(1, 1, 2000);
    ASSERT_EQ(screen.Snapshots().size(), firstItems.size() + 2);
    for (std::size_t i = 0; i < firstItems.size(); ++i) EXPECT_NE(Row(i, 3).find(firstItems[i]), std::string::npos) << Row(i, 3);
    for (std::size_t i = firstItems.size(); i < firstItems.size() + 2; ++i) EXPECT_TRUE(Start(i, 3, "║Januar 2000")) << Row(i, 3);
}

TEST_F(MainLoopTest, AltKeysOpenTheMenuAndChoosingAnItemRunsIt) {
    screen.Alt('p').Snap().Key(keys::kEsc).Snap();
    screen.Alt('d').Snap().Key(keys::kRight).Key(keys::kRight).Key(keys::kDown).Key(keys::kEnter).Snap();
    screen.Key(keys::kEsc);
    Run(1, 1, 2000);
    EXPECT_NE(Row(0, 3).find("Ende <Esc>"), std::string::npos);
    EXPECT_EQ(Row(1, 3).find("Ende <Esc>"), std::string::npos);
    EXPECT_NE(Row(2, 3).find("Gregorianisch"), std::string::npos);
    // Datum, two menus right is Term1, whose second item exports (no export yet) — the
    // second calendar stays as it was.
    EXPECT_TRUE(base::OptionOn(settings.OptionWord, base::kOptJulianDays));
}

TEST_F(MainLoopTest, ChoosingASecondCalendarFromTheMenu) {
    // Kalender1 (one menu right of Programm), item 14: "Modif. Julianische Tage".
    screen.Alt('p').Key(keys::kRight).Snap();
    for (int i = 0; i < 13; ++i) screen.Key(keys::kDown);
    screen.Key(keys::kEnter).Snap().Key(keys::kEsc);
    Run(1, 1, 2000);
    EXPECT_TRUE(base::OptionOn(settings.OptionWord, base::kOptModifiedJulianDays));
    EXPECT_FALSE(base::OptionOn(settings.OptionWord, base::kOptJulianDays));
    EXPECT_TRUE(Start(1, 4, "║Sa  1    51544  "));
}

// "n" and "r" where there is no absolute entry to go to say so in row 2 and leave the page; the
// key that closes the message does nothing else.
TEST_F(MainLoopTest, EntryStepsWithoutAnEntrySaySo) {
    screen.Type("n").Snap().Key(keys::kEsc).Type("R").Snap().Key(keys::kEsc).Snap();
    Run(1, 1, 2000);
    store::StoreRecord(folder, store::kAbsoluteEntryFile, GregorianDay(1, 1, 2000), "Neujahr");
    screen.Type("r").Snap().Key(keys::kEsc).Type("n").Snap().Key(keys::kEsc);
    Run(1, 1, 2000);
    ASSERT_EQ(screen.Snapshots().size(), 5u);
    for (std::size_t i : {0u, 1u})
        EXPECT_NE(Row(i, 2).find(" Die Datei hat keine absoluten Einträge! "), std::string::npos) << Row(i, 2);
    EXPECT_EQ(DateField(2, 4), "Sa  1");
    EXPECT_EQ(Row(2, 2).find("Einträge"), std::string::npos);
    EXPECT_NE(Row(3, 2).find(" Kein früherer absoluter Eintrag! "), std::string::npos) << Row(3, 2);
    EXPECT_NE(Row(4, 2).find(" Kein späterer absoluter Eintrag! "), std::string::npos) << Row(4, 2);
    EXPECT_EQ(DateField(4, 4), "Sa  1");
}

// A click on the date at the bottom and the Home key go back to today, the cursor on it.
TEST_F(MainLoopTest, ClickOnTheDateAtTheBottomOrHomeJumpsToToday) {
    testing::FixNow(2000, 6, 15);
    screen.Key(keys::kDown).Key(keys::kDown).Click(25, 5).Snap();
    screen.Key(keys::kPageDown).Key(keys::kDown).Key(keys::kHome).Snap().Key(keys::kEsc);
    Run(1, 1, 1990);
    for (std::size_t snapshot : {0u, 1u}) {
        EXPECT_EQ(DateField(snapshot, 4), "Do 15") << snapshot;
        EXPECT_EQ(Attr(snapshot, 4, 1), 9) << snapshot;
    }
}

// F1 and "?" open the key help, which Esc leaves for the page as it was.
TEST_F(MainLoopTest, F1AndQuestionMarkOpenTheKeyHelp) {
    screen.Key(keys::kF1).Snap().Key(keys::kEsc).Snap().Type("?").Snap().Key(keys::kEsc).Key(keys::kEsc);
    Run(1, 1, 2000);
    ASSERT_EQ(screen.Snapshots().size(), 3u);
    for (std::size_t snapshot : {0u, 2u})
        EXPECT_NE(Row(snapshot, 3).find("Folgendes kann direkt über die Tastatur angewählt werden:"), std::string::npos)
            << Row(snapshot, 3);
    EXPECT_TRUE(Start(1, 3, "║Januar 2000   "));
}

TEST_F(MainLoopTest, ClickOnTheXEnds) {
    screen.Click(1, 1).Snap();
    Run(1, 1, 2000);
    EXPECT_TRUE(screen.Snapshots().empty());
    EXPECT_EQ(screen.idleEscapes, 0);
}

TEST_F(MainLoopTest, ClicksOnTheFrameLinesScroll) {
    screen.Click(2, 30).Snap().Click(24, 30, 2).Snap().Key(keys::kEsc);
    Run(2, 1, 2000);
    EXPECT_TRUE(Start(0, 3, "║Januar 2000   "));  // the cursor moved up to row 3
    EXPECT_EQ(DateField(0, 4), "So  2");
    EXPECT_EQ(DateField(1, 4), "Do 20");  // right click below: one page forward
}

}  // namespace
}  // namespace merido::ui

namespace merido::ui {
namespace {

TEST(OptionCommands, SwitchingRules) {
    base::SettingsState settings;
    // A second calendar keeps the display options, clears the rest of the group.
    ApplyOptionCommand(settings, Command::kShowGregorian);
    EXPECT_TRUE(base::OptionOn(settings.OptionWord, base::kOptGregorian));
    EXPECT_FALSE(base::OptionOn(settings.OptionWord, base::kOptJulianDays));
    EXPECT_FALSE(base::OptionOn(settings.OptionWord, 22));  // bits 22 and 23 of the default word go too
    EXPECT_TRUE(base::OptionOn(settings.OptionWord, base::kOptNameDays));
    // Choosing it again changes nothing and asks for no redraw; Islamic always asks.
    OptionOutcome again = ApplyOptionCommand(settings, Command::kShowGregorian);
    EXPECT_TRUE(again.handled);
    EXPECT_FALSE(again.redraw);
    OptionOutcome islamic = ApplyOptionCommand(settings, Command::kShowIslamic);
    EXPECT_EQ(islamic.followUp, &ChooseIslamicVariant);
    EXPECT_EQ(ApplyOptionCommand(settings, Command::kShowIslamic).followUp, &ChooseIslamicVariant);
    // Clock modes exclude each other and redraw nothing.
    ApplyOptionCommand(settings, Command::kLocalMeanTime);
    OptionOutcome binary = ApplyOptionCommand(settings, Command::kBinaryClock);
    EXPECT_FALSE(binary.redraw);
    EXPECT_TRUE(base::OptionOn(settings.OptionWord, base::kOptBinaryClock));
    EXPECT_FALSE(base::OptionOn(settings.OptionWord, base::kOptLocalMeanTime));
    ApplyOptionCommand(settings, Command::kBinaryClock);
    EXPECT_FALSE(base::OptionOn(settings.OptionWord, base::kOptBinaryClock));
    EXPECT_FALSE(base::OptionOn(settings.OptionWord, base::kOptLocalMeanTime));
    // Panels: one replaces another; showing the entries clears all four.
    ApplyOptionCommand(settings, Command::kFarmersRules);
    ApplyOptionCommand(settings, Command::kMoonPosition);
    EXPECT_TRUE(base::OptionOn(settings.OptionWord, base::kOptMoonPosition));
    EXPECT_FALSE(base::OptionOn(settings.OptionWord, base::kOptFarmersRules));
    EXPECT_FALSE(base::OptionOn(settings.OptionWord, base::kOptRiseSet));
    ApplyOptionCommand(settings, Command::kShowEntries);
    EXPECT_FALSE(base::AnyPanelOptionOn(settings.OptionWord));
    // A toggle without redraw.
    EXPECT_FALSE(ApplyOptionCommand(settings, Command::kStopClock).redraw);
    EXPECT_TRUE(base::OptionOn(settings.OptionWord, base::kOptStopClock));
    EXPECT_FALSE(ApplyOptionCommand(settings, Command::kEnd).handled);
    EXPECT_EQ(CommandOptionOn(settings, Command::kStopClock), true);
    EXPECT_EQ(CommandOptionOn(settings, Command::kSeasons), true);
    ApplyOptionCommand(settings, Command::kSeasons);
    EXPECT_EQ(CommandOptionOn(settings, Command::kSeasons), false);
    EXPECT_EQ(CommandOptionOn(settings, Command::kShowGregorian), false);
    EXPECT_EQ(CommandOptionOn(settings, Command::kShowIslamic), true);
    EXPECT_EQ(CommandOptionOn(settings, Command::kIslamicDate), std::nullopt);
    // "Termine anzeigen" is marked while the entries are on screen, that is while no panel is.
    EXPECT_EQ(CommandOptionOn(settings, Command::kShowEntries), true);
    ApplyOptionCommand(settings, Command::kRiseSet);
    EXPECT_EQ(CommandOptionOn(settings, Command::kShowEntries), false);
}

// Every option command has its rule; a calendar's row is reached by its commands: its calendar
// chooses its bit, its holiday list switches its own, its date entry is no option.
TEST(OptionCommands, EachCommandReachesItsRule) {
    for (std::size_t i = IndexOf(kOptionCommands.first); i <= IndexOf(kOptionCommands.last); ++i) {
        base::SettingsState settings;
        EXPECT_TRUE(ApplyOptionCommand(settings, static_cast<Command>(i)).handled) << i;
    }
    for (const SecondCalendarRow& row : SecondCalendars()) {
        base::SettingsState settings;
        EXPECT_TRUE(ApplyOptionCommand(settings, row.command).handled) << row.menuItem;
        EXPECT_EQ(SecondCalendarBit(settings.OptionWord), row.bit) << row.menuItem;
        EXPECT_EQ(ChosenSecondCalendar(settings.OptionWord), &row) << row.menuItem;
        if (row.entry.menuItem != nullptr) {
            EXPECT_EQ(CalendarRowOf(row.entry.command), &row) << row.menuItem;
            EXPECT_FALSE(ApplyOptionCommand(settings, row.entry.command).handled) << row.menuItem;
        }
        if (row.holidays.menuItem == nullptr) continue;
        const bool before = base::OptionOn(settings.OptionWord, row.holidays.bit);
        EXPECT_TRUE(ApplyOptionCommand(settings, row.holidays.command).redraw);
        EXPECT_NE(base::OptionOn(settings.OptionWord, row.holidays.bit), before) << row.holidays.menuItem;
    }
}

// A calendar's three names agree: "Jüdisch" in the "Datum" menu is the "Jüdischer" calendar and
// asks for a "Jüdisches Datum:".
TEST(SecondCalendarRows, MenuItemsAndPromptsSpellTheSameWord) {
    int checked = 0;
    for (const SecondCalendarRow& row : SecondCalendars()) {
        const std::string_view item = row.entry.menuItem == nullptr ? "" : row.entry.menuItem;
        if (!item.ends_with("isch")) continue;
        EXPECT_EQ(std::string(row.menuItem), std::string(item) + "er");
        EXPECT_TRUE(std::string_view(row.entry.prompt).starts_with(std::string(item) + "es")) << row.entry.prompt;
        ++checked;
    }
    EXPECT_EQ(checked, 9);
}

TEST_F(MainLoopTest, EscOrAClickBelowTheMenuRunsNothing) {
    const std::uint64_t before = settings.OptionWord;
    screen.Alt('p').Key(keys::kRight).Key(keys::kEsc);       // Kalender1, Esc
    screen.Alt('p').Key(keys::kRight).Click(20, 60).Snap();  // Kalender1, a click below it
    screen.Key(keys::kEsc);
    Run(1, 1, 2000);
    EXPECT_EQ(settings.OptionWord, before);
    EXPECT_NE(Row(0, 4).find("2451545"), std::string::npos);
}

TEST_F(MainLoopTest, PageStaysWithinTheRange) {
    screen.Key(keys::kPageUp).Key(keys::kUp).Key(keys::kUp).Snap();
    screen.Type("22.1.3268").Key(keys::kEnter).Key(keys::kPageDown).Snap();
    for (int i = 0; i < 25; ++i) screen.Key(keys::kDown);
    screen.Snap().Key(keys::kEsc);
    Run(1, 1, -4713);
    EXPECT_EQ(session.page.RowDayNumbers[23] <= calendar::kMaxDayNumber, true);
    EXPECT_NE(Row(0, 4).find(" 1 "), std::string::npos);
    EXPECT_NE(Row(0, 3).find("Januar-4713"), std::string::npos) << Row(0, 3);
    // At the end the last page line shows the last day, however far one pages or scrolls.
    EXPECT_NE(Row(1, 23).find("So 22"), std::string::npos) << Row(1, 23);
    EXPECT_NE(Row(2, 23).find("So 22"), std::string::npos) << Row(2, 23);
}

// A date near the end of the range: the page starts earlier, and the cursor stands on the
// entered day, not on row 4; the same for a date typed in another calendar.
TEST_F(MainLoopTest, DateNearTheEndOfTheRangeGetsTheCursor) {
    screen.Type("20.1.3268").Key(keys::kEnter).Snap();
    screen.Type("1.1.2000").Key(keys::kEnter).Snap();
    screen.Key(ui::AltKey('d'));
    screen.Key(keys::kDown).Key(keys::kEnter);  // "Julianisches Datum"
    screen.Type("29.12.3267").Key(keys::kEnter).Snap().Key(keys::kEsc);
    Run(1, 6, 2000);
    EXPECT_EQ(DateField(0, 21), "Fr 20");
    EXPECT_EQ(Attr(0, 21, 1), 9);
    EXPECT_EQ(Attr(0, 4, 1), 7);
    EXPECT_EQ(Attr(1, 4, 1), 9);           // an ordinary date: row 4
    EXPECT_EQ(DateField(2, 21), "Fr 20");  // 29.12.3267 Julian is 20.1.3268 Gregorian
    EXPECT_EQ(Attr(2, 21, 1), 9);
}

// Esc in the naming question keeps the names shown so far; with none yet, the German ones, so
// that the column never shows empty names ("- -").
TEST_F(MainLoopTest, CancelledChineseNamingKeepsNamesInTheColumn) {
    struct Case {
        int before;
        const char* typed;  // nullptr: Esc
        int after;
    };
    const Case cases[] = {{0, nullptr, 1}, {2, nullptr, 2}, {1, "2", 2}, {0, "1", 1}};
    for (const Case& c : cases) {
        settings.ChineseNaming = static_cast<std::int16_t>(c.before);
        if (c.typed) screen.Type(c.typed);
        else screen.Key(keys::kEsc);
        ChineseNamingDialog(tk, settings);
        EXPECT_EQ(settings.ChineseNaming, c.after) << c.before << " " << (c.typed ? c.typed : "Esc");
    }
    settings.ChineseNaming = 0;
    screen.Alt('p').Key(keys::kRight);
    for (int i = 0; i < 11; ++i) screen.Key(keys::kDown);
    screen.Key(keys::kEnter).Snap().Key(keys::kEsc).Snap().Key(keys::kEsc);
    base::SetOption(settings.OptionWord, base::kOptRiseSet, false);  // the column's header shows in row 3
    Run(10, 2, 2000);
    EXPECT_NE(Row(0, 2).find("deutsche Namen"), std::string::npos) << Row(0, 2);
    EXPECT_TRUE(base::OptionOn(settings.OptionWord, base::kOptChinese));
    EXPECT_EQ(Row(1, 3).find("- -"), std::string::npos) << Row(1, 3);
    EXPECT_NE(Row(1, 3).find("Drache"), std::string::npos) << Row(1, 3);  // the year from 5.2.2000
}

TEST_F(MainLoopTest, ChoosingIslamicAsksForTheVariant) {
    screen.Alt('p').Key(keys::kRight).Key(keys::kDown).Key(keys::kDown).Key(keys::kEnter).Snap().Type("3").Snap();
    screen.Key(keys::kEsc);
    Run(6, 4, 2000);
    EXPECT_NE(Row(0, 2).find("1=bürgerlich(16)"), std::string::npos) << Row(0, 2);
    EXPECT_EQ(settings.IslamicVariant, 3);
    EXPECT_TRUE(base::OptionOn(settings.OptionWord, base::kOptIslamic));
    // 6.4.2000 is 1 Moharrem 1421 in the civil variants, the 2nd in the astronomical ones.
    EXPECT_NE(Row(1, 4).find(" 2. 1.21"), std::string::npos) << Row(1, 4);
}

}  // namespace
}  // namespace merido::ui
