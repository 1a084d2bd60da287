#include <gtest/gtest.h>

#include "base/settings_state.h"
#include "ui/info_page.h"
#include "ui/main_loop.h"
#include "ui/settings_dialogs.h"
#include "base/text.h"
#include "data/info_pages.h"
#include "ui_support.h"

namespace merido::ui {
namespace {

using testing::HeadlessUi;

class DialogTest : public HeadlessUi {
protected:
    // Clears a field of `n` characters and types a new text.
    void Replace(int n, const std::string& text) {
        for (int i = 0; i < n; ++i) screen.Key(keys::kBackspace);
        screen.Type(text);
    }
    // The messages shown in row 2 of the snapshots, without the frame around them.
    std::vector<std::string> Messages() const {
        std::vector<std::string> found;
        for (std::size_t i = 0; i < screen.Snapshots().size(); ++i) {
            std::u32string row = base::DecodeUtf8(Row(i, 2));
            std::size_t end = row.find(U"! ");
            if (end == std::u32string::npos && !row.empty() && row.back() == U'!') end = row.size() - 1;
            if (end == std::u32string::npos) continue;
            std::size_t start = row.find_last_of(U"═╔ ", end);
            while (start != std::u32string::npos && start > 0 && row[start - 1] != U' ' && row[start - 1] != U'═' &&
                   row[start - 1] != U'╔')
                start = row.find_last_of(U"═╔ ", start - 1);
            std::u32string text = row.substr(0, end);
            std::size_t first = text.find_first_not_of(U"═╔ ");
            found.push_back(base::EncodeUtf8(text.substr(first == std::u32string::npos ? 0 : first)));
        }
        return found;
    }
};

TEST_F(DialogTest, CoordinatesAreCheckedWhenAFieldIsLeft) {
    Replace(6, "13.6");
    screen.Key(keys::kTab).Key(keys::kTab);
    Replace(4, "12.5");
    screen.Key(keys::kTab).Key(keys::kTab).Key(keys::kEnter).Snap().Type("x").Snap().Type("x");
    // Mend both: 13.59 (the focus is back on the first field at fault) and zone 12, take them
    // over as default.
    Replace(4, "13.59");
    screen.Key(keys::kTab).Key(keys::kTab);
    Replace(4, "12");
    screen.Key(keys::kTab).Key(keys::kSpace).Key(keys::kTab).Key(keys::kEnter);
    Coordinates c = CoordinatesDialog(tk, settings);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Nachkommastelle beim Längengrad max. 59'", "Zeitzone max. 12, min.-11"}));
    EXPECT_DOUBLE_EQ(c.longitude, 13.59);
    EXPECT_DOUBLE_EQ(c.timeZone, 12);
    EXPECT_DOUBLE_EQ(settings.ObserverLongitude, 13.59);
    EXPECT_FLOAT_EQ(settings.StoredLongitude, 13.59f);
    EXPECT_FLOAT_EQ(settings.StoredTimeZone, 12.0f);
}

TEST_F(DialogTest, CoordinateLimitsAndEscChangeNothing) {
    struct Case {
        int field;  // 1 longitude, 2 latitude, 3 zone
        const char* text;
        const char* message;  // "" when accepted
    };
    const Case cases[] = {
        {1, "181", "Eingabe beim Längengrad max. +- 180°"},
        {1, "-180", ""},
        {2, "90.5", "Eingabe beim Breitengrad max. +- 90°"},
        {2, "90.6", "Nachkommastelle beim Breitengrad max. 59'"},  // both faults: the minutes are named
        {2, "45.60", "Nachkommastelle beim Breitengrad max. 59'"},
        {3, "-11.5", "Zeitzone max. 12, min.-11"},
        {3, "-11", ""},
        {1, "", "Eingabe beim Längengrad fehlt"},  // no number is no 0°
        {2, "", "Eingabe beim Breitengrad fehlt"},
        {3, "", "Eingabe bei der Zeitzone fehlt"},
    };
    for (const Case& c : cases) {
        settings = base::SettingsState{};
        for (int i = 1; i < c.field; ++i) screen.Key(keys::kTab);
        Replace(8, c.text);
        for (int i = c.field; i <= 4; ++i) screen.Key(keys::kTab);
        screen.Key(keys::kEnter);
        if (*c.message != '\0') screen.Snap().Key(keys::kEsc);
        const std::size_t before = screen.Snapshots().size();
        Coordinates result = CoordinatesDialog(tk, settings);
        EXPECT_TRUE(screen.ScriptDone()) << c.text;
        if (*c.message != '\0') {
            std::string shown = Row(before, 2);
            EXPECT_NE(shown.find(c.message), std::string::npos) << c.text << ": " << shown;
            // Esc after the message: the coordinates in use are those from before.
            EXPECT_DOUBLE_EQ(result.longitude, static_cast<double>(-11.27f));
            EXPECT_DOUBLE_EQ(settings.TimeZoneHours, 1);
        }
    }
}

// The form of each coordinate stands beside its field. A longitude taken away is refused, and the
// field has the focus again for the place as the dialog asks for it: 11°35' east is -11.35.
TEST_F(DialogTest, CoordinatesSayTheirFormAndAMissingOneGetsASecondChance) {
    Replace(1, "");
    screen.Key(keys::kTab).Key(keys::kTab).Key(keys::kTab).Key(keys::kTab).Key(keys::kEnter).Snap().Type("x");
    screen.Type("-11.35").Key(keys::kTab).Key(keys::kTab).Key(keys::kTab).Key(keys::kTab).Key(keys::kEnter);
    const Coordinates c = CoordinatesDialog(tk, settings);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Eingabe beim Längengrad fehlt"}));
    EXPECT_DOUBLE_EQ(c.longitude, -11.35);
    EXPECT_DOUBLE_EQ(settings.ObserverLongitude, -11.35);
    const std::string rows[] = {Row(0, 9), Row(0, 11), Row(0, 13)};
    EXPECT_NE(rows[0].find("Längengrad (-180° bis 180°)   "), std::string::npos) << rows[0];  // the field emptied
    EXPECT_NE(rows[0].find(" Grad.Minuten, Ost negativ ║"), std::string::npos) << rows[0];
    EXPECT_NE(rows[1].find(" 48.15     Grad.Minuten, Süd negativ ║"), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find(" 1.0       Stunden, MEZ = 1 "), std::string::npos) << rows[2];
}

// An empty field fails two checks, missing and below 1, hence two snapshots for one Enter.
TEST_F(DialogTest, MayaEpochsEmptyFieldGivesTwoMessagesAndTheFocus) {
    screen.Key(keys::kTab).Key(keys::kTab);
    Replace(7, "");
    screen.Key(keys::kTab).Key(keys::kEnter).Snap().Type("x").Snap().Type("x");
    // The focus is on "Tageszählung" again: type an epoch and accept.
    screen.Type("584283").Key(keys::kTab).Key(keys::kEnter);
    MayaEpochDialog(tk, settings);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Eingabe in der Tageszählung fehlt", "JD in der Tageszählung kleiner 1"}));
    EXPECT_EQ(settings.MayaLongCountEpoch, 584283);
    // Too large a Tzolkin, then Esc: nothing changes.
    Replace(3, "9999999");
    screen.Key(keys::kTab).Key(keys::kTab).Key(keys::kTab).Key(keys::kEnter).Snap().Type("x").Key(keys::kEsc);
    MayaEpochDialog(tk, settings);
    // Index 2, because the first dialog already took snapshots 0 and 1.
    EXPECT_NE(Row(2, 2).find("JD im Tzolkin größer 2914694"), std::string::npos);
    EXPECT_EQ(settings.TzolkinEpoch, 167);
    EXPECT_EQ(settings.MayaLongCountEpoch, 584283);
}

TEST_F(DialogTest, EveryMayaEpochMessage) {
    struct Case {
        int field;  // 1 Tzolkin, 2 Haab, 3 Tageszählung
        const char* text;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {3, "0", {"JD in der Tageszählung kleiner 1"}},
        {3, "2914695", {"JD in der Tageszählung größer 2914694"}},
        {1, "", {"Eingabe im Tzolkin fehlt", "JD im Tzolkin kleiner 1"}},
        {1, "-5", {"JD im Tzolkin kleiner 1"}},
        {2, "", {"Eingabe im Haab fehlt", "JD im Haab kleiner 1"}},
        {2, "0", {"JD im Haab kleiner 1"}},
        {2, "3000000", {"JD im Haab größer 2914694"}},
    };
    for (const Case& c : cases) {
        settings = base::SettingsState{};
        const std::size_t before = screen.Snapshots().size();
        for (int i = 1; i < c.field; ++i) screen.Key(keys::kTab);
        Replace(7, c.text);
        for (int i = c.field; i <= 3; ++i) screen.Key(keys::kTab);
        screen.Key(keys::kEnter);
        // One snapshot and one dismissing key for each expected message; Esc then leaves the
        // dialog without accepting.
        for (std::size_t m = 0; m < c.messages.size(); ++m) screen.Snap().Type("x");
        screen.Key(keys::kEsc);
        MayaEpochDialog(tk, settings);
        std::vector<std::string> shown = Messages();
        // Skipping `before` entries works only because every snapshot in this test shows a
        // message, so both lists count alike.
        EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end()), c.messages) << c.text;
        EXPECT_EQ(settings.MayaLongCountEpoch, 584286);
    }
}

TEST_F(DialogTest, ReformPresetsAreShownAndPreselected) {
    // England is the tenth preset: nine steps down, Tab shows its date.
    for (int i = 0; i < 9; ++i) screen.Key(keys::kDown);
    screen.Key(keys::kTab).Snap().Key(keys::kTab).Key(keys::kEnter);
    DayNumber day = 0;
    const std::string status(80, 'x');
    WriteText(tk, 25, 1, status, 11);
    ASSERT_TRUE(ReformDialog(tk, settings, day));
    EXPECT_NE(Row(0, 20).find("Datum: 2.9.1752"), std::string::npos) << Row(0, 20);
    // Box and shadow leave the status line as it was.
    EXPECT_EQ(Row(0, 25), status);
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(Attr(0, 25, c), 11) << c;
    EXPECT_EQ(settings.FirstGregorianDay, 2361222);
    EXPECT_EQ(calendar::ReformOf(settings).LastJulianDateKey(), 17520902);
    EXPECT_EQ(calendar::DateFromDayNumber(day, calendar::ReformOf(settings)), (calendar::CalendarDate{2, 9, 1752}));
    // Reopened, England is preselected; Russia, then "Abbruch", keeps the reform.
    screen.Snap().Key(keys::kDown).Key(keys::kDown).Key(keys::kTab).Key(keys::kTab).Key(keys::kTab).Key(keys::kEnter);
    EXPECT_FALSE(ReformDialog(tk, settings, day));
    EXPECT_NE(Row(1, 13).find("(•) England"), std::string::npos) << Row(1, 13);
    EXPECT_EQ(settings.FirstGregorianDay, 2361222);
}

// Here the date is checked on leaving the field: the message for 31.2. comes on Tab, and the focus
// returns to the field for the second Replace.
TEST_F(DialogTest, ReformByTypedDateWithItsCheck) {
    // Down to "Sonstiges Datum", then a wrong and a right date.
    for (int i = 0; i < 14; ++i) screen.Key(keys::kDown);
    screen.Key(keys::kTab);
    Replace(10, "31.2.1700");
    screen.Key(keys::kTab).Snap().Type("x");
    Replace(10, "18.2.1700");
    screen.Key(keys::kTab).Key(keys::kEnter);
    DayNumber day = 0;
    ASSERT_TRUE(ReformDialog(tk, settings, day));
    EXPECT_NE(Row(0, 2).find("Ungültige Tageszahl"), std::string::npos);
    // 18.2.1700 Julian is 28.2. Gregorian, and 1700 is no Gregorian leap year, so the first
    // Gregorian day is 1.3.1700.
    EXPECT_EQ(settings.FirstGregorianDay, 2342032);
}

TEST_F(DialogTest, InfoPageScrollsByKeysAndClicks) {
    // The 108-line page on 25 lines: 21 lines show; it scrolls down to line 88 at the top.
    for (int i = 0; i < 100; ++i) screen.Key(keys::kDown);
    // A click on row 12 scrolls up one line, on row 13 down one. The second click on row 13 meets
    // the end of the page and changes nothing.
    screen.Snap().Click(12, 40).Snap().Click(13, 40).Click(13, 40).Snap().Key(keys::kEsc);
    ShowInfoPage(tk, "KalenderText", session.clock, settings);
    const data::InfoPageText* page = data::FindInfoPage("KalenderText");
    // Rows 3 to 23 hold the text, so the last top line has index 108 - 21 = 87, and the surplus
    // Down keys stop there. Column 1 is left out because it carries the marker.
    EXPECT_EQ(base::TrimRight(base::MidChars(Row(0, 3), 2, 77)), base::TrimRight(page->lines[87]));
    EXPECT_EQ(base::TrimRight(base::MidChars(Row(0, 23), 2, 77)), base::TrimRight(page->lines[107]));
    EXPECT_EQ(Attr(0, 23, 1), 9);  // the marker at the bottom
    EXPECT_EQ(base::TrimRight(base::MidChars(Row(1, 3), 2, 77)), base::TrimRight(page->lines[86]));
    EXPECT_EQ(base::TrimRight(base::MidChars(Row(2, 3), 2, 77)), base::TrimRight(page->lines[87]));
}

// Page Down and Space show the next 21 lines of the 108 on 25 lines, Page Up the ones before,
// no page further than the last lines; End shows the last lines, Home the first. On 60 lines a
// page is 56 lines.
TEST_F(DialogTest, InfoPagePagesAndGoesToItsEnds) {
    const data::InfoPageText* page = data::FindInfoPage("KalenderText");
    for (int rows : {25, 60}) {
        SCOPED_TRACE(rows);
        UseRows(rows);
        const std::size_t first = screen.Snapshots().size();
        screen.Key(keys::kPageDown).Snap().Key(keys::kSpace).Snap().Key(keys::kPageUp).Snap();
        screen.Key(keys::kEnd).Snap().Key(keys::kPageDown).Snap().Key(keys::kHome).Snap().Key(keys::kEsc);
        ShowInfoPage(tk, "KalenderText", session.clock, settings);
        const int shown = rows - 4;
        const int last = 108 - shown;  // the top line (from 0) that shows the last line at the bottom
        const int down = std::min(shown, last), twice = std::min(down + shown, last);
        const int tops[] = {down, twice, std::max(twice - shown, 0), last, last, 0};
        for (std::size_t k = 0; k < std::size(tops); ++k)
            for (int row : {3, rows - 2})
                EXPECT_EQ(base::TrimRight(base::MidChars(Row(first + k, row), 2, 77)), base::TrimRight(page->lines[tops[k] + row - 3]))
                    << "step " << k << ", row " << row;
    }
}

TEST_F(DialogTest, InfoPageScrollsThreeLinesAWheelNotch) {
    // Two notches down give index 6, one back gives 3. The 40 further notches would reach 123 but
    // stop at 87.
    screen.Wheel(10, 40, 1).Wheel(10, 40, 1).Snap().Wheel(10, 40, -1).Snap();
    for (int i = 0; i < 40; ++i) screen.Wheel(10, 40, 1);
    screen.Snap().Key(keys::kEsc);
    ShowInfoPage(tk, "KalenderText", session.clock, settings);
    const data::InfoPageText* page = data::FindInfoPage("KalenderText");
    EXPECT_EQ(base::TrimRight(base::MidChars(Row(0, 3), 2, 77)), base::TrimRight(page->lines[6]));
    EXPECT_EQ(base::TrimRight(base::MidChars(Row(1, 3), 2, 77)), base::TrimRight(page->lines[3]));
    // No further than the last line at the bottom.
    EXPECT_EQ(base::TrimRight(base::MidChars(Row(2, 23), 2, 77)), base::TrimRight(page->lines[107]));
}

TEST_F(DialogTest, ShortInfoPageDoesNotScrollAndTheTopRowLeaves) {
    screen.Key(keys::kDown).Snap().Click(1, 40).Snap();
    ShowInfoPage(tk, "HtmlText", session.clock, settings);
    const data::InfoPageText* page = data::FindInfoPage("HtmlText");
    EXPECT_EQ(base::TrimRight(base::MidChars(Row(0, 3), 2, 77)), base::TrimRight(page->lines[0]));
    EXPECT_EQ(Attr(0, 23, 1), 9);              // (23 x 21 / 10) lies beyond the last row: the marker stays there
    EXPECT_EQ(screen.Snapshots().size(), 1u);  // the click on row 1 left the page
}

}  // namespace
}  // namespace merido::ui
