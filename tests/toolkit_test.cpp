#include <gtest/gtest.h>

#include "base/text.h"
#include "store/settings_file.h"
#include "toolkit/dialog.h"
#include "toolkit/input.h"
#include "toolkit/line_editor.h"
#include "ui/menu_bar.h"
#include "ui/menus.h"
#include "ui/page.h"
#include "ui_support.h"

namespace merido::ui {
namespace {

using LineEditor = testing::HeadlessUi;
using MessageBox = testing::HeadlessUi;
using MenuBar = testing::HeadlessUi;
using DialogBox = testing::HeadlessUi;
using StatusLine = testing::HeadlessUi;

TEST_F(LineEditor, KeysAndLimits) {
    screen.Type("12.5").Key(keys::kLeft).Key(keys::kLeft).Key(keys::kDelete).Type("9").Key(keys::kEnd);
    screen.Key(keys::kRight).Key(keys::kBackspace).Type("3x€").Snap().Key(keys::kEnter);
    EditedLine line = EditLine(tk, "", 10, 25, 5, 15, 0);
    EXPECT_FALSE(line.escaped);
    // "12.5", two left: "12|.5"; Del: "12|5"; "9": "129|5"; Right past the end does nothing;
    // Backspace removes the 5 (the cursor stands at the end after Right); "3x" fills the
    // five places, and the euro sign, as "EUR", finds no room; a note in row 2 says so.
    EXPECT_EQ(line.text, "1293x");
    EXPECT_EQ(Row(0, 25), std::string(9, ' ') + "1293x|");
    EXPECT_NE(Row(0, 2).find(" Kein Platz für weitere Zeichen"), std::string::npos) << Row(0, 2);
    EXPECT_EQ(Attr(0, 2, 40), colours::kNote);
}

// The one editor under the input line and the dialog fields: what a key does to "ab|c", and to
// it all selected, as a field just entered shows it.
TEST_F(LineEditor, RulesDecideWhichKeysAreTaken) {
    auto key = [](int code, char32_t wide = 0) { return InputEvent{InputEvent::kKey, code, wide}; };
    auto typed = [](char32_t ch) { return InputEvent{InputEvent::kKey, CharKey(ch), ch}; };
    const EditRules inputLine{3, false, false}, field{5, false, true}, wide{11, false, true}, number{5, true, true};
    constexpr std::string_view kNotStorable = "Dieses Zeichen kann nicht gespeichert werden";
    constexpr std::string_view kNoRoom = "Kein Platz für weitere Zeichen";
    constexpr std::string_view kNumbersOnly = "Hier nur Ziffern, Vorzeichen und Punkt";
    struct Case {
        const char* what;
        InputEvent key;
        EditRules rules;
        bool selected;
        bool taken;
        std::string_view refusal;
        std::u32string text;
        std::size_t cursor;
        bool stillSelected;
    };
    const Case cases[] = {
        {"Home on the input line", key(keys::kHome), inputLine, false, false, {}, U"abc", 2, false},
        {"Home in a field", key(keys::kHome), field, false, true, {}, U"abc", 0, false},
        {"End in a field", key(keys::kEnd), field, false, true, {}, U"abc", 3, false},
        {"a character in a full text", typed(U'x'), inputLine, false, true, kNoRoom, U"abc", 2, false},
        {"a character", typed(U'x'), field, false, true, {}, U"abxc", 3, false},
        {"a letter in a number field", typed(U'x'), number, false, true, kNumbersOnly, U"abc", 2, false},
        {"a sign in a number field", typed(U'-'), number, false, true, {}, U"ab-c", 3, false},
        {"the euro sign, spelled", typed(U'€'), wide, false, true, {}, U"abEURc", 5, false},
        {"the euro sign where EUR does not fit", typed(U'€'), field, false, true, kNoRoom, U"abc", 2, false},
        {"the euro sign in a number field", typed(U'€'), number, false, true, kNumbersOnly, U"abc", 2, false},
        {"a dash", typed(U'–'), field, false, true, {}, U"ab-c", 3, false},
        {"low quotes", typed(U'„'), field, false, true, {}, U"ab\"c", 3, false},
        {"an emoji", typed(U'\U0001F600'), wide, false, true, kNotStorable, U"abc", 2, false},
        {"Backspace", key(keys::kBackspace), inputLine, false, true, {}, U"ac", 1, false},
        {"Del", key(keys::kDelete), inputLine, false, true, {}, U"ab", 2, false},
        {"Up", key(keys::kUp), field, false, false, {}, U"abc", 2, false},
        {"a character on the selected text", typed(U'x'), field, true, true, {}, U"x", 1, false},
        {"the euro sign on the selected text", typed(U'€'), field, true, true, {}, U"EUR", 3, false},
        {"Backspace on the selected text", key(keys::kBackspace), field, true, true, {}, U"", 0, false},
        {"Del on the selected text", key(keys::kDelete), field, true, true, {}, U"", 0, false},
        {"Left on the selected text", key(keys::kLeft), field, true, true, {}, U"abc", 1, false},
        {"End on the selected text", key(keys::kEnd), field, true, true, {}, U"abc", 3, false},
        {"an emoji on the selected text", typed(U'\U0001F600'), field, true, true, kNotStorable, U"abc", 2, true},
        {"Up from the selected text", key(keys::kUp), field, true, false, {}, U"abc", 2, true},
    };
    for (const Case& c : cases) {
        EditedText edited{U"abc", 2, c.selected};
        const EditStep step = ApplyEditKey(edited, c.key, c.rules);
        EXPECT_EQ(step.taken, c.taken) << c.what;
        EXPECT_EQ(step.refusal, c.refusal) << c.what;
        EXPECT_TRUE(edited.text == c.text) << c.what;
        EXPECT_EQ(edited.cursor, c.cursor) << c.what;
        EXPECT_EQ(edited.selected, c.stillSelected) << c.what;
    }
}

TEST_F(LineEditor, EscGivesTheOriginalTextBack) {
    screen.Type("abc").Key(keys::kEsc);
    EditedLine line = EditLine(tk, "  old", 1, 25, 11, 15, 0);
    EXPECT_TRUE(line.escaped);
    EXPECT_EQ(line.text, "old");
}

TEST_F(LineEditor, ShowsTheEndOfALongText) {
    screen.Type("abcdefghij").Snap().Key(keys::kHome).Key(keys::kEnter);
    EditLine(tk, "", 1, 25, 20, 15, 0, 6);
    EXPECT_EQ(Row(0, 25), "fghij|");
}

TEST_F(MessageBox, InRowTwoUntilAKeyOrAClickOnIt) {
    DrawFrame(tk);
    screen.Snap().Click(2, 10).Snap().Click(2, 36);
    ShowMessage(tk, "Text fehlt");
    // " Text fehlt! " centred on column 40 - (1 + 10) / 2, halves to even: column 34.
    EXPECT_EQ(
        base::FirstChars(Row(0, 2), 46), "╔" + std::string() + [] {
            std::string line;
            for (int c = 2; c <= 33; ++c) line += "═";
            return line;
        }() + " Text fehlt! ");
    EXPECT_EQ(CurrentScreen(tk).RowText(2).find("Text"), std::string::npos);
    EXPECT_EQ(Attr(0, 2, 35), 0x1F);
    EXPECT_EQ(screen.Snapshots().size(), 2u);  // the click on column 10 did not dismiss it
    EXPECT_NE(Row(1, 2).find("Text fehlt"), std::string::npos);
}

TEST_F(MessageBox, QuestionTakesLowerCaseLettersAndClicksOnMarkedWords) {
    DrawFrame(tk);
    const std::string question = "Die Kalendermarkierung löschen? ('J'a / 'N'ein)";
    screen.Type("J").Type("n");
    EXPECT_EQ(AskChoice(tk, question, {"j", "n"}), "n");
    // The question is shown without its quotes; the answer letters stand out.
    screen.Snap().Key(keys::kEsc);
    EXPECT_EQ(AskChoice(tk, question, {"j", "n"}), "");
    std::string row = Row(0, 2);
    std::size_t at = row.find("(Ja / Nein)");
    ASSERT_NE(at, std::string::npos);
    int jColumn = static_cast<int>(base::CodePointLength(row.substr(0, at))) + 2;
    EXPECT_EQ(Attr(0, 2, jColumn), 38);
    EXPECT_EQ(Attr(0, 2, jColumn + 1), 40);
    // A click on the blank between the words does nothing; one on "Ja)" chooses j.
    screen.Click(2, jColumn + 2).Click(2, jColumn + 1);
    EXPECT_EQ(AskChoice(tk, question, {"j", "n"}), "j");
    EXPECT_TRUE(screen.ScriptDone());
    // A click below row 2 counts as Esc.
    screen.Click(10, 10);
    EXPECT_EQ(AskChoice(tk, question, {"j", "n"}), "");
}

TEST_F(MenuBar, ByKeyboard) {
    screen.Key(keys::kRight).Key(keys::kDown).Key(keys::kDown).Snap().Key(keys::kEnter);
    EXPECT_EQ(RunMainMenu(tk, settings, 1), Command::kShowIslamic);  // Kalender1, third item
    EXPECT_NE(Row(0, 5).find("Islamischer"), std::string::npos);
    EXPECT_EQ(Attr(0, 5, 16), colours::kMenuSelected);
    // The pull-down is gone afterwards.
    EXPECT_EQ(CurrentScreen(tk).RowText(5).find("Islamischer"), std::string::npos);
}

TEST_F(MenuBar, WheelMovesTheItemCursor) {
    screen.Wheel(5, 16, 1).Wheel(5, 16, 1).Wheel(5, 16, 1).Wheel(5, 16, -1).Key(keys::kEnter);
    EXPECT_EQ(RunMainMenu(tk, settings, 2), Command::kShowIslamic);
}

TEST_F(MenuBar, HotKeysSkipSeparatorsAndEscCloses) {
    screen.Alt('i').Type("d");  // "Datumeingabe" has no hot key; "d" chooses nothing in Info
    screen.Key(keys::kUp).Key(keys::kEnter);
    EXPECT_EQ(RunMainMenu(tk, settings, 1), Command::kInfoHtml);  // the last item of Info
    screen.Key(keys::kUp).Key(keys::kEnter);
    EXPECT_EQ(RunMainMenu(tk, settings, 1), Command::kDeleteAllMarkings);  // up from the first item wraps to the last
    screen.Type("e");                                                      // "^Ende <Esc>" by its hot key
    EXPECT_EQ(RunMainMenu(tk, settings, 1), Command::kEnd);
    screen.Key(keys::kDown).Key(keys::kEsc);
    EXPECT_EQ(RunMainMenu(tk, settings, 1), Command::kNone);
}

// An item that switches an option has a check mark before it while the option is on, the
// chosen second calendar too; the other items of its menu keep the mark's column free. A menu
// without options has none.
TEST_F(MenuBar, OptionItemsShowACheckMarkWhileOn) {
    base::SetOption(settings.OptionWord, base::kOptMoonPhases, true);
    base::SetOption(settings.OptionWord, base::kOptEclipses, false);
    ApplyOptionCommand(settings, Command::kShowGregorian);
    for (int menu : {8, 2, 10}) {
        screen.Snap().Key(keys::kEsc);
        RunMainMenu(tk, settings, menu);
    }
    const auto shows = [this](std::size_t snapshot, int row, const std::string& item) {
        return Row(snapshot, row).find("│" + item + "│") != std::string::npos;
    };
    EXPECT_TRUE(shows(0, 3, " √ Mondphasen                 ")) << Row(0, 3);
    EXPECT_TRUE(shows(0, 5, "   Finsternisse               ")) << Row(0, 5);
    EXPECT_TRUE(shows(1, 3, " √ Gregorianischer         ")) << Row(1, 3);
    EXPECT_TRUE(shows(1, 4, "   Julianischer            ")) << Row(1, 4);
    EXPECT_TRUE(shows(2, 3, " Autor        ")) << Row(2, 3);
    base::SetOption(settings.OptionWord, base::kOptMoonPhases, false);
    screen.Snap().Key(keys::kEsc);
    RunMainMenu(tk, settings, 8);
    EXPECT_TRUE(shows(3, 3, "   Mondphasen                 ")) << Row(3, 3);
}

TEST_F(MenuBar, ByMouse) {
    int opt2 = 0;
    for (int c = 1; c <= 80 && opt2 == 0; ++c)
        if (MenuAtColumn(MainMenuTree(), c) == 9) opt2 = c;
    ASSERT_GT(opt2, 0);
    // Click the title, then the third item (row 2 is the box's top line).
    screen.Click(1, opt2 + 1).Snap().Click(5, opt2 + 3);
    EXPECT_EQ(RunMainMenu(tk, settings, 1), Command::kLines43);
    EXPECT_NE(Row(0, 5).find("43 Zeilen"), std::string::npos);
    // A click below the menu is in the mouse zone that closes it.
    screen.Click(20, 70);
    EXPECT_EQ(RunMainMenu(tk, settings, 1), Command::kNone);
}

TEST_F(DialogBox, FieldsButtonsAndFocus) {
    WriteText(tk, 10, 10, "underneath", 0x07);
    const Screen before = CurrentScreen(tk);
    Dialog* d = OpenDialog(tk, 0, 0, 9, 43, " Feiertag ");
    AddLabel(d, 2, 2, "Datum.........: 24. Dezember");
    int text = AddTextField(tk, d, 4, 2, "Feiertag......:", 4, 18, 23, "Heiligabend");
    int apply = AddButton(d, 6, 29, "Übernehmen");
    int cancel = AddButton(d, 6, 2, "Abbruch");
    EXPECT_EQ(text, 1);
    EXPECT_EQ(apply, 2);
    EXPECT_EQ(cancel, 3);
    FocusControl(d, text);
    // The field just entered shows its text selected, with the terminal's cursor after it; End
    // keeps the text for editing. On the button the cursor is hidden.
    screen.Snap().Key(keys::kEnd).Key(keys::kBackspace).Type("€!").Key(keys::kTab).Snap().Key(keys::kEnter);
    EXPECT_EQ(RunDialog(tk, d), (DialogExit{text, keys::kTab}));
    EXPECT_EQ(DialogText(d, text), "HeiligabenEUR!");
    EXPECT_EQ(RunDialog(tk, d), (DialogExit{apply, keys::kEnter}));
    EXPECT_NE(Row(0, 13).find("Feiertag......: Heiligabend"), std::string::npos) << Row(0, 13);
    for (int c = 37; c < 48; ++c) EXPECT_EQ(Attr(0, 13, c), colours::kFieldSelected) << c;
    EXPECT_EQ(Attr(0, 13, 49), colours::kFieldFocus);
    EXPECT_EQ(screen.Snapshots()[0].cursorRow, 13);
    EXPECT_EQ(screen.Snapshots()[0].cursorColumn, 48);
    EXPECT_NE(Row(1, 15).find("►Übernehmen◄"), std::string::npos);
    EXPECT_EQ(screen.Snapshots()[1].cursorRow, 0);
    // A click on a button while a field has the focus: the field is reported first.
    FocusControl(d, text);
    int row = 0, column = 0;
    for (int r = 1; r <= 25 && row == 0; ++r) {
        std::string t = CurrentScreen(tk).RowText(r);
        std::size_t at = t.find("Abbruch");
        if (at != std::string::npos) {
            row = r;
            column = static_cast<int>(base::CodePointLength(t.substr(0, at))) + 1;
        }
    }
    ASSERT_GT(row, 0);
    screen.Click(row, column);
    EXPECT_EQ(RunDialog(tk, d).control, text);
    EXPECT_EQ(RunDialog(tk, d), (DialogExit{cancel, keys::kEnter}));
    screen.Key(keys::kEsc);
    EXPECT_EQ(RunDialog(tk, d).key, keys::kEsc);
    CloseDialog(tk, d);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(CurrentScreen(tk).RowText(r), before.RowText(r)) << r;
}

TEST_F(DialogBox, ListsAndNumberFields) {
    Dialog* d = OpenDialog(tk, 3, 0, 20, 62, " Liste ");
    int list = AddOptionList(d, 2, 2, " ", 2, 2, "Eins:Zwei:Drei", 1);
    int boxes = AddCheckBox(d, 6, 2, "     ", 6, 7, "A:B:C", 0);
    int number = AddFormattedField(tk, d, 10, 2, "Zahl", 10, 10, 'N', 6, 1, "");
    AddButton(d, 12, 2, "OK");
    screen.Key(keys::kDown).Key(keys::kDown).Key(keys::kTab);
    EXPECT_EQ(RunDialog(tk, d).control, list);
    EXPECT_EQ(DialogValue(d, list), 3u);
    screen.Key(keys::kSpace).Key(keys::kDown).Key(keys::kDown).Key(keys::kSpace).Key(keys::kTab);
    EXPECT_EQ(RunDialog(tk, d).control, boxes);
    EXPECT_EQ(DialogValue(d, boxes), 0b101u);
    screen.Type("-1a2.5e").Key(keys::kEnter);
    EXPECT_EQ(RunDialog(tk, d), (DialogExit{number, keys::kEnter}));
    EXPECT_EQ(DialogText(d, number), "-12.5");
    // A click on an item of the focused list chooses it and reports the list at once. The box
    // stands at row 3, column 10; the list starts inside it at row 2, column 2.
    FocusControl(d, list);
    screen.Click(6, 14);
    EXPECT_EQ(RunDialog(tk, d).control, list);
    EXPECT_EQ(DialogValue(d, list), 2u);
    // The wheel moves through the focused list and stops at its ends; elsewhere it does nothing.
    screen.Wheel(6, 14, 1).Wheel(6, 14, 1).Wheel(6, 14, 1).Key(keys::kTab);
    EXPECT_EQ(RunDialog(tk, d).control, list);
    EXPECT_EQ(DialogValue(d, list), 3u);
    EXPECT_EQ(FocusedControl(d), boxes);
    FocusControl(d, number);
    screen.Wheel(6, 14, -1).Key(keys::kTab);
    EXPECT_EQ(RunDialog(tk, d).control, number);
    EXPECT_EQ(DialogValue(d, list), 3u);
    CloseDialog(tk, d);
}

// A letter on a list moves to the next item it begins (choosing it in a list of one choice); a
// letter that no item begins, and any character on a button, is refused with a note on the
// bottom row until the next key. A prefilled field entered by Tab shows its text selected, and
// the first character typed replaces it.
TEST_F(DialogBox, TypedKeysChooseReplaceOrAreRefusedWithANote) {
    Dialog* d = OpenDialog(tk, 3, 0, 14, 62, " Liste ");
    const int list = AddOptionList(d, 2, 2, " ", 2, 2, "Montag:Dienstag:Donnerstag:Freitag", 1);
    const int date = AddTextField(tk, d, 8, 2, "Datum:", 8, 10, 11, "9.8.2027");
    const int ok = AddButton(d, 10, 2, "OK");
    screen.Type("d").Type("D").Type("x").Snap().Key(keys::kTab);
    EXPECT_EQ(RunDialog(tk, d).control, list);
    EXPECT_EQ(DialogValue(d, list), 3u);  // Dienstag, then Donnerstag
    EXPECT_NE(Row(0, 25).find(" Kein Eintrag mit diesem Anfangsbuchstaben"), std::string::npos) << Row(0, 25);
    EXPECT_EQ(Attr(0, 25, 40), colours::kNote);
    screen.Snap().Type("13.8.2027").Key(keys::kTab);
    EXPECT_EQ(RunDialog(tk, d).control, date);
    EXPECT_EQ(DialogText(d, date), "13.8.2027");
    EXPECT_EQ(Row(1, 25), "");  // the note went with the next key
    EXPECT_EQ(Attr(1, 11, 20), colours::kFieldSelected);
    screen.Type("x").Snap().Key(keys::kTab).Snap().Key(keys::kEsc);
    EXPECT_EQ(RunDialog(tk, d).control, ok);
    EXPECT_NE(Row(2, 25).find(" Hier ist keine Texteingabe (Tab: nächstes Feld)"), std::string::npos) << Row(2, 25);
    RunDialog(tk, d);
    EXPECT_EQ(Row(3, 25), "");
    CloseDialog(tk, d);
}

}  // namespace
}  // namespace merido::ui

namespace merido::ui {
namespace {

TEST_F(StatusLine, ClockModesEndInColumnEighty) {
    testing::FixNow(2000, 1, 1, 13, 5, 9);
    struct Case {
        int bit;
        const char* ending;
    };
    const Case cases[] = {
        {-1, "13:05:09 Uhr"},
        {base::kOptBinaryClock, "01101:000101:001001 Uhr"},
        {base::kOptJewishClock, " Uhr"},
        {base::kOptLocalMeanTime, " Ortszeit"},
        {base::kOptSiderealTime, " Sternzeit"},
        {base::kOptYearClock, " %"},
        {base::kOptJulianTime, " JD"},
    };
    for (const Case& c : cases) {
        ClearScreen(tk);
        if (c.bit >= 0) base::SetOption(settings.OptionWord, c.bit, true);
        ClockTick(tk, session.clock, settings);
        std::string row = base::TrimRight(CurrentScreen(tk).RowText(25));
        EXPECT_EQ(base::CodePointLength(row), 80u) << c.ending << ": " << row;
        EXPECT_EQ(row.substr(row.size() - std::string(c.ending).size()), c.ending) << row;
        EXPECT_EQ(row.rfind("Samstag, 01.01.2000", 0), 0u) << row;
        if (c.bit >= 0) base::SetOption(settings.OptionWord, c.bit, false);
    }
    // The clock held: the time stays, whatever the system time does.
    base::SetOption(settings.OptionWord, base::kOptStopClock, true);
    testing::FixNow(2000, 1, 1, 20, 0, 0);
    ClockTick(tk, session.clock, settings);
    EXPECT_EQ(session.clock.seconds, 13 * 3600 + 5 * 60 + 9);
}

TEST_F(StatusLine, ClockSetBehindRunsThroughMidnight) {
    testing::FixNow(2000, 1, 1, 0, 30, 0);
    session.clock.offset = 3600;  // the user set the clock one hour back
    ClockTick(tk, session.clock, settings);
    EXPECT_EQ(session.clock.seconds, 23 * 3600 + 30 * 60);
    EXPECT_EQ(ClockTextToSeconds("8.5"), 8 * 3600 + 5);
    EXPECT_EQ(ClockTextToSeconds("8.5."), 8 * 3600 + 5 * 60);
    EXPECT_EQ(ClockTextToSeconds("123"), 12);
}

TEST_F(StatusLine, AutomaticEndEntryRefusesFewerThanFiveSeconds) {
    screen.Type("4").Key(keys::kEnter).Snap().Type("x");
    screen.Key(keys::kBackspace).Type("0").Key(keys::kEnter);
    settings.AutoEndSeconds = 0;
    EnterAutoEnd(tk, folder, settings);
    EXPECT_NE(Row(0, 2).find("Die Eingabe muss zwischen 5 und 999 Sekunden liegen"), std::string::npos);
    EXPECT_EQ(settings.AutoEndSeconds, 0);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "Datebokp.dat"));  // the setting is saved at once
    // Esc keeps the old value.
    settings.AutoEndSeconds = 30;
    screen.Type("9").Key(keys::kEsc);
    EnterAutoEnd(tk, folder, settings);
    EXPECT_EQ(settings.AutoEndSeconds, 30);
}

TEST_F(StatusLine, LandOfTheLegalHolidaysIsTakenByItsCodeAndSaved) {
    screen.Type("XY").Key(keys::kEnter).Snap().Key(keys::kEnter);
    for (int i = 0; i < 2; ++i) screen.Key(keys::kBackspace);
    screen.Type("by").Key(keys::kEnter);
    EnterLegalHolidayLand(tk, folder, settings);
    EXPECT_NE(Row(0, 2).find("Unbekanntes Land"), std::string::npos);
    EXPECT_EQ(settings.LegalHolidayLand, base::Land::kBY);
    EXPECT_EQ(store::ReadSettings(folder).LegalHolidayLand, base::Land::kBY);  // saved at once
    // "keins" (or an empty line) chooses none; Esc keeps the Land.
    screen.Type("9").Key(keys::kEsc);
    EnterLegalHolidayLand(tk, folder, settings);
    EXPECT_EQ(settings.LegalHolidayLand, base::Land::kBY);
    for (int i = 0; i < 2; ++i) screen.Key(keys::kBackspace);
    screen.Type("keins").Key(keys::kEnter);
    EnterLegalHolidayLand(tk, folder, settings);
    EXPECT_FALSE(settings.LegalHolidayLand);
    EXPECT_FALSE(store::ReadSettings(folder).LegalHolidayLand);
}

}  // namespace
}  // namespace merido::ui
