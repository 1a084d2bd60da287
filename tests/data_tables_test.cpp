/*
 * Checks the tables compiled into the program: name days, farmers' rules and info pages. Day
 * tables are keyed by 100 * month + day, and the tests walk them row by row to prove order,
 * completeness and text limits. Lengths are counted in code points, because the texts are UTF-8
 * and an umlaut takes two bytes, and each text must also have a CP437 form. Selected rows are then
 * compared word for word, so that a shifted or altered text is noticed even when the structure is
 * right.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/text.h"
#include "calendar/day_number.h"
#include "data/farmers_rules.h"
#include "data/info_pages.h"
#include "data/name_days.h"

namespace merido::data {
namespace {

// The conversion yields no value when a character has no CP437 form. The failure does not stop the
// test, so one run lists each offending text.
void ExpectCp437(const std::string& text) { EXPECT_TRUE(base::Utf8ToCp437(text).has_value()) << text; }

TEST(NameDays, OneRowPerDayOfALeapYear) {
    // The row index runs on through all months and is never reset, which ties row i to the i-th
    // day of the year.
    int i = 0;
    for (int month = 1; month <= 12; ++month) {
        // The length is taken for a leap year, so 29 February has its row and the walk covers 366
        // days.
        int length = calendar::MonthLength(month, true);
        for (int day = 1; day <= length; ++day, ++i) {
            // Stops the test before a table that is too short is read past its end.
            ASSERT_LT(i, kNameDayCount);
            const KeyedText& row = kNameDays[i];
            EXPECT_EQ(row.key, 100 * month + day);
            std::string text = row.text;
            EXPECT_FALSE(text.empty());
            EXPECT_LE(base::CodePointLength(text), 23u) << text;
            EXPECT_EQ(text.find(",,"), std::string::npos);
            EXPECT_EQ(text.find("  "), std::string::npos);
            ExpectCp437(text);
        }
    }
    // Rows left over after 31 December would show here as a higher count.
    EXPECT_EQ(i, kNameDayCount);
}

TEST(NameDays, QuotedRows) {
    // A set of whole pairs makes the lookup independent of position: key and text must match
    // together.
    std::set<std::pair<int, std::string>> rows;
    for (const KeyedText& row : kNameDays) rows.emplace(row.key, row.text);
    for (auto expected : std::initializer_list<std::pair<int, std::string>>{{101, "Clarus, Euphrosyne"},
                                                                            {102, "Basilius, Adalhard"},
                                                                            {103, "Genovefa, Irmina, Adele"},
                                                                            {228, "Silvana, Romanus"},
                                                                            {229, "Oswald, Antonia"},
                                                                            {301, "Albin, Roger"},
                                                                            {1226, "Stephanus"},
                                                                            {1231, "Silvester, Melanie"}}) {
        EXPECT_TRUE(rows.count(expected)) << expected.first;
    }
}

TEST(FarmersRules, DaysLengthsAndQuotedRows) {
    // The days that have a rule, one set per month from January on. The gaps are intended: 3
    // January, for example, has no row.
    static const std::set<int> kDays[12] = {
        {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20, 22, 23, 25, 26, 27},
        {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17, 18, 19, 20, 22, 23, 25, 26},
        {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20, 22, 23, 25, 26, 28, 29},
        {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 15, 16, 20, 21, 23, 24, 26, 27, 29, 30},
        {1, 2, 3, 4, 6, 7, 9, 10, 12, 13, 15, 16, 18, 19, 21, 22, 24, 25, 26, 27, 29, 30},
        {1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18, 20, 21, 23, 24, 26, 27, 29, 30},
        {2, 3, 5, 6, 8, 9, 11, 12, 13, 14, 16, 17, 19, 20, 22, 23, 25, 26, 28, 29},
        {1, 2, 4, 5, 7, 8, 10, 11, 12, 14, 15, 17, 18, 20, 21, 23, 24, 25, 27, 28, 30, 31},
        {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20, 22, 23, 25, 26, 27, 29, 30},
        {1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 15, 16, 18, 19, 21, 22, 24, 25, 27, 28, 30, 31},
        {1, 2, 4, 5, 7, 8, 10, 11, 12, 14, 15, 17, 18, 20, 21, 23, 24, 26, 27},
        {1, 2, 4, 6, 7, 9, 10, 12, 13, 15, 16, 18, 19, 21, 22, 24, 25, 27, 28, 30, 31},
    };
    std::set<int> expected;
    for (int m = 0; m < 12; ++m)
        for (int d : kDays[m]) expected.insert(100 * (m + 1) + d);
    std::set<int> keys;
    int previous = 0;
    for (const KeyedText& row : kFarmersRules) {
        // Strictly ascending keys also rule out duplicates, which the set below would swallow
        // silently.
        EXPECT_GT(row.key, previous);
        previous = row.key;
        keys.insert(row.key);
        EXPECT_LE(base::CodePointLength(row.text), 39u) << row.text;
        EXPECT_FALSE(std::string(row.text).empty());
        ExpectCp437(row.text);
    }
    // Comparing the sets finds both a missing day and one too many.
    EXPECT_EQ(keys, expected);
    auto textOf = [](int key) {
        for (const KeyedText& row : kFarmersRules)
            if (row.key == key) return std::string(row.text);
        // An absent key gives an empty text, so the comparison fails with a readable message.
        return std::string();
    };
    EXPECT_EQ(textOf(101), "Wie das Wetter zu Makarius (2.) war");
    EXPECT_EQ(textOf(102), "so wird's im September trüb oder klar.");
    EXPECT_EQ(textOf(1201), "Wenn's nicht vorwintert");
    EXPECT_EQ(textOf(1202), "so wintert's nicht nach.");
    EXPECT_EQ(textOf(1204), "St. Barbara soll Blütenknospen zeigen.");
}

TEST(InfoPages, EveryPageWithinItsLimits) {
    const char* names[] = {"AutorText",    "MausText",  "TastaturText", "DatumText",
                           "KalenderText", "AstroText", "DateiText",    "HtmlText"};
    for (const char* name : names) {
        const InfoPageText* page = FindInfoPage(name);
        // Must be fatal, since the page is dereferenced right after it.
        ASSERT_NE(page, nullptr) << name;
        EXPECT_GT(page->count, 0) << name;
        EXPECT_LE(page->count, 110) << name;
        for (int i = 0; i < page->count; ++i) {
            std::string line = page->lines[i];
            // The limit is 77 characters per line; the message counts lines from 1, the array from
            // 0.
            EXPECT_LE(base::CodePointLength(line), 77u) << name << " line " << i + 1;
            // A line holding nothing but "@" would be taken for the end of the page, so none may
            // occur within one.
            EXPECT_NE(line, "@") << "an end mark inside " << name;
            ExpectCp437(line);
        }
    }
    EXPECT_EQ(FindInfoPage("KalenderText")->count, 108);
    EXPECT_EQ(FindInfoPage("MausText")->count, 27);
    EXPECT_EQ(FindInfoPage("TastaturText")->count, 36);
    // An unknown name gives a null pointer, so callers have to check the result before using it.
    EXPECT_EQ(FindInfoPage("nichts"), nullptr);
    bool namesMerido = false;
    const InfoPageText* about = FindInfoPage("AutorText");
    // One line with the name is enough, wherever it stands on the page.
    for (int i = 0; i < about->count; ++i) namesMerido |= std::string(about->lines[i]).find("Merido") != std::string::npos;
    EXPECT_TRUE(namesMerido);
}

TEST(InfoPages, MouseAndKeyboardPagesAsQuoted) {
    const InfoPageText* mouse = FindInfoPage("MausText");
    EXPECT_STREQ(mouse->lines[0], "Neben dem Pull-Down Menü kann mit der Maus folgendes angewählt werden");
    EXPECT_STREQ(mouse->lines[13], "Rechte Taste auf den Zweitkalender        = Datumeingabe.");
    EXPECT_STREQ(mouse->lines[25], "eingegeben ist das automatische Ende deaktiviert.");
    // The page has 27 lines, so index 26 is the last one, and it is deliberately empty.
    EXPECT_STREQ(mouse->lines[26], "");
    const InfoPageText* keys = FindInfoPage("TastaturText");
    EXPECT_STREQ(keys->lines[0], "Folgendes kann direkt über die Tastatur angewählt werden:");
    EXPECT_STREQ(keys->lines[5], "'F1' oder '?'                          = Diese Tastenhilfe.");
    EXPECT_STREQ(keys->lines[17], "Das Zeichen '*' oder '/'               = Jahressprung.");
    EXPECT_STREQ(keys->lines[27], "'N' = Den nächsten absoluten Eintrag anzeigen.");
}

}  // namespace
}  // namespace merido::data
