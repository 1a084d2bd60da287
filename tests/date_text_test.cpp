/*
 * Checks how typed dates become numbers and how dates are written back as text, for the main,
 * Chinese and Maya calendars. Parsing and checking are separate steps: the lenient parser turns
 * any text into day, month and year, even impossible ones, and the check then accepts a day number
 * or names the fault. The stricter whole-date form refuses texts that the lenient one would bend
 * into shape. Results depend on today's date where parts are left out, so the tests pass it in or
 * fix it at 15.6.2000.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/settings_state.h"
#include "calendar/date_text.h"
#include "calendar/main_date_check.h"
#include "calendar/maya.h"
#include "test_support.h"
#include "ui/second_calendar.h"

namespace merido::calendar {
namespace {

using DateText = testing::DefaultState;
using testing::FixNow;

// One typed text with the year window to apply and the three numbers expected from the parser,
// before any check for validity.
struct DateCase {
    const char* text;
    YearWindow window;
    int day, month, year;
};

TEST_F(DateText, GeneralSyntax) {
    FixNow(2000, 6, 15);
    const DateCase cases[] = {
        {"5.3.1999", YearWindow::kOff, 5, 3, 1999},
        {"5/3/1999", YearWindow::kOff, 5, 3, 1999},
        {"5 3 1999", YearWindow::kOff, 5, 3, 1999},
        {"5..3...1999", YearWindow::kOff, 5, 3, 1999},
        {"0.5.3.1999", YearWindow::kOff, 5, 3, 1999},
        {"1.2.3.4", YearWindow::kOff, 1, 2, 34},
        {"1.1.0", YearWindow::kOn, 1, 1, 2000},
        {"1.1.0#", YearWindow::kOn, 1, 1, 0},
        {"1.1.-1", YearWindow::kOn, 1, 1, -1},
        {"1.1.100", YearWindow::kOn, 1, 1, 100},
        {"2.5.1", YearWindow::kOn, 2, 5, 2001},
        {"2.5.49", YearWindow::kOn, 2, 5, 2049},
        {"2.5.50", YearWindow::kOn, 2, 5, 1950},
        {"2.5.67", YearWindow::kOn, 2, 5, 1967},
        {"2.5.67#", YearWindow::kOn, 2, 5, 67},
        {"2.5.67", YearWindow::kOff, 2, 5, 67},
        {"12", YearWindow::kOn, 12, 0, 2000},
        {"5-3", YearWindow::kOff, 5, 0, 2000},
        {"-", YearWindow::kOff, 0, 0, 2000},
        {"...", YearWindow::kOff, 0, 0, 2000},
        {"", YearWindow::kOff, 15, 6, 2000},
        {"99999999999", YearWindow::kOff, 32767, 0, 2000},
        {"1.99999999999", YearWindow::kOff, 1, 32767, 2000},
        {"-99999.-99999", YearWindow::kOff, -32768, -32768, 2000},
        {"1.1.99999999999", YearWindow::kOff, 1, 1, 2147483647},
        {"1.1.-99999999999", YearWindow::kOff, 1, 1, -2147483647 - 1},
    };
    for (const DateCase& c : cases) {
        CalendarDate d = ParseDateText(c.text, c.window, testing::kToday);
        EXPECT_EQ(d.day, c.day) << '"' << c.text << '"';
        EXPECT_EQ(d.month, c.month) << '"' << c.text << '"';
        EXPECT_EQ(d.year, c.year) << '"' << c.text << '"';
    }
}

TEST_F(DateText, WrittenAsTyped) {
    EXPECT_EQ(calendar::DateText({5, 5, 1999}), "5.5.1999");
    EXPECT_EQ(calendar::DateText({5, 5, 1999}, DateDigits::kZeroPadded), "05.05.1999");
    EXPECT_EQ(calendar::DateText({31, 12, -44}), "31.12.-44");
    // Padding widens the year to four digits as well as day and month to two.
    EXPECT_EQ(calendar::DateText({24, 11, 12}, DateDigits::kZeroPadded), "24.11.0012");
    // What it writes reads back as the same date.
    const CalendarDate d{29, 2, 2024};
    // The year window is on but leaves 2024 alone, since it changes only years below 100.
    EXPECT_EQ(ParseDateText(calendar::DateText(d), YearWindow::kOn, testing::kToday), d);
}

TEST_F(DateText, DayAndMonthAloneTakeThisOrNextYear) {
    // The month decides, not the day: on 20.3.2000 the text "15.3" still means 2000 although the
    // day has passed, while from April on it means 2001.
    EXPECT_EQ(ParseDateText("5.3", YearWindow::kOn, {29, 2, 2000}).year, 2000);
    EXPECT_EQ(ParseDateText("5.3", YearWindow::kOn, {1, 4, 2000}).year, 2001);
    EXPECT_EQ(ParseDateText("15.3", YearWindow::kOn, {15, 3, 2000}).year, 2000);
    EXPECT_EQ(ParseDateText("15.3", YearWindow::kOn, {20, 3, 2000}).year, 2000);
    EXPECT_EQ(ParseDateText("15.3", YearWindow::kOn, {16, 4, 2000}).year, 2001);
    EXPECT_EQ(ParseDateText("15.3.", YearWindow::kOn, {16, 4, 2000}).year, 2001);
}

// A date given whole is read as it stands or refused: no number is passed over, no character
// separates but the dot, and nothing may follow the year; the check then names what is wrong.
TEST_F(DateText, WholeDatesAreReadAsTheyStandOrRefused) {
    struct Case {
        const char* text;
        const char* message;  // "" when accepted
        CalendarDate date;
    };
    // Today is 15.6.2000, so "5.3" falls in 2001 and "15.6." stays in 2000. The oversized day does
    // not wrap around into a valid one but is refused as a day.
    const Case cases[] = {
        {"24.12.2026", "", {24, 12, 2026}},
        {"1.1.-44", "", {1, 1, -44}},
        {"2.5.67", "", {2, 5, 1967}},
        {"2.5.67#", "", {2, 5, 67}},
        {"5.3", "", {5, 3, 2001}},
        {"15.6.", "", {15, 6, 2000}},
        {"", "", {15, 6, 2000}},
        {"0.1.2026", "Ungültige Tageszahl", {}},
        {"1.0.2026", "Ungültige Monatszahl", {}},
        {"31.2.2026", "Ungültige Tageszahl", {}},
        {"1.1.0#", "Ungültige Jahreszahl", {}},
        {"1.1.4000", "Zeitrahmen (22.1.3268) überschritten", {}},
        {"99999999999.1.2026", "Ungültige Tageszahl", {}},
    };
    for (const Case& c : cases) {
        const EntryOutcome outcome = CheckMainEntry(c.text, testing::kToday, Reform{}, DateForm::kWhole);
        EXPECT_EQ(testing::MessageOf(outcome), c.message) << '"' << c.text << '"';
        // Refused rows carry no date, so only accepted ones are compared, after converting the day
        // number back.
        if (outcome.accepted) {
            EXPECT_EQ(DateFromDayNumber(outcome.day, Reform{}), c.date) << '"' << c.text << '"';
        }
    }
    // Several of these pass the lenient parser, such as "12" or "5/3/1999"; the whole form turns
    // them all down with the same message.
    for (const char* text : {"abc", "15..2026", "1.1.2026.5", "15.1.2026x", "12", "5/3/1999", "1.1.-", "1.1.#", " 1.1.2026",
                             "1.1.2026 ", "-1.1.2026", "1.-1.2026", "2026-01-15", "1.1.20-26"})
        EXPECT_EQ(testing::MessageOf(CheckMainEntry(text, testing::kToday, Reform{}, DateForm::kWhole)), "Ungültiges Datum")
            << '"' << text << '"';
}

TEST_F(DateText, EveryTextUpToTheEditorLimitIsDefined) {
    // Texts of up to 11 characters over a small alphabet: parsing and checking never crash.
    const std::string alphabet = "09.-#* 5";
    std::string text;
    for (int i = 0; i < 200000; ++i) {
        text.clear();
        // The index is scrambled into a seed, so each run tests the same texts and a failure can
        // be repeated. Unsigned arithmetic wraps around without undefined behaviour.
        unsigned v = static_cast<unsigned>(i) * 2654435761u;
        // The remainder lies between 0 and 10, which gives lengths of 1 to 11.
        int length = 1 + static_cast<int>(v % 11);
        for (int k = 0; k < length; ++k) {
            text += alphabet[v % alphabet.size()];
            v = v * 1103515245u + 12345u;
        }
        CalendarDate d = ParseDateText(text, YearWindow::kOn, testing::kToday);
        Validation check = ValidateMainDate(d.day, d.month, d.year, Reform{});
        if (check.Ok()) {
            // Whatever passes the check must convert to a day within the supported range; callers
            // rely on this without checking again.
            std::int64_t n = DayNumberFromDate(d.day, d.month, d.year, Reform{});
            ASSERT_GE(n, 0);
            ASSERT_LE(n, kMaxDayNumber);
        }
        (void)ParseWholeDateText(text, YearWindow::kOn, testing::kToday);
        (void)ParseChineseText(text);
        (void)ParseMayaText(text, MayaEpochs{});
    }
}

TEST_F(DateText, ChineseSyntax) {
    struct Case {
        const char* text;
        int day, month, cycleYear, cycle;
    };
    // A star adds 100 to the month, so "5*" is 105. Digits directly behind the star are lost:
    // "5*40" leaves the cycle year 0. Unlike in the main syntax an empty place counts as 0, and a
    // fifth number is ignored.
    const Case cases[] = {
        {"1.5*.40.76", 1, 105, 40, 76},
        {"1.5*40.76", 1, 105, 0, 76},
        {"17.12.24.99", 17, 12, 24, 99},
        {"21.10.24.-35", 21, 10, 24, -35},
        {"1..3", 1, 0, 3, 0},
        {"1.2.3.4.5", 1, 2, 3, 4},
        {"", 0, 0, 0, 0},
        {"99999999999", 32767, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ChineseTypedDate d = ParseChineseText(c.text);
        EXPECT_EQ(d.day, c.day) << c.text;
        EXPECT_EQ(d.month, c.month) << c.text;
        EXPECT_EQ(d.cycleYear, c.cycleYear) << c.text;
        EXPECT_EQ(d.cycle, c.cycle) << c.text;
    }
}

TEST_F(DateText, MayaSyntaxAndRange) {
    struct Case {
        const char* text;
        int code;
        const char* digitsOrMessage;
    };
    const MayaEpochs epochs{584283, 167, 303};
    // Each number takes two digits in the result, and missing places are filled with zeros. The
    // fourth may reach 17, the others 19. The first row is the last day: 16*144000 + 3*7200 +
    // 13*360 + 6*20 + 11 = 2330411, plus the epoch 584283 makes 2914694.
    const Case cases[] = {
        {"16.3.13.6.11", 0, "1603130611"},
        {"16.3.13.6.12", 5, "Zeitrahmen (16.03.13.06.11) überschritten"},
        {"1.1.1.18.1", 1, "An der 4. Zahl ist die Eingabe zu groß"},
        {"1.1.1.1.20", 4, "An der 5. Zahl ist die Eingabe zu groß"},
        {"20", 4, "An der 1. Zahl ist die Eingabe zu groß"},
        {"1.2.3.4.5.6", 2, "Zu viele Zahlen, max. 5 je zwei Ziffern"},
        {"0912110518", 0, "0912110518"},
        {"9.12.11.5.18", 0, "0912110518"},
        {"9.12", 0, "0912000000"},
        {"9..12", 0, "0900120000"},
        {"9-12", 0, "0912000000"},
    };
    for (const Case& c : cases) {
        MayaParse p = ParseMayaText(c.text, epochs);
        EXPECT_EQ(p.validation.Ok(), c.code == 0) << c.text;
        // The last column holds the digits for accepted rows and the message for refused ones.
        EXPECT_EQ(c.code == 0 ? p.digits : testing::MessageOf(p.validation), c.digitsOrMessage) << c.text;
    }
    EXPECT_EQ(CheckMayaEntry("16.3.13.6.11", epochs).day, kMaxDayNumber);
    // The lower limit is the fixed day 584283, whatever the epoch.
    EXPECT_TRUE(CheckMayaEntry("0.0.0.0.0", MayaEpochs{584286, 167, 303}).accepted);
    // With this epoch the zero date is day 500000, which lies below the fixed limit.
    EXPECT_EQ(testing::MessageOf(CheckMayaEntry("0.0.0.0.0", MayaEpochs{500000, 167, 303})), "Zeitrahmen (0.0.0.0.0) unterschritten");
}

TEST_F(DateText, MayaDateTexts) {
    using ui::MayaDateText;
    const MayaEpochs standard;
    EXPECT_EQ(MayaDateText(584286, standard), " 4 Ahau     8 Cumhu  0000000000");
    // One day before the epoch only the first place turns negative: -144000 + 19*7200 + 19*360 +
    // 17*20 + 19 = -1.
    EXPECT_EQ(LongCountDigits(DayNumberToLongCount(584285, standard)), "-119191719");
    // 2451545 - 584286 = 1867259, which splits into 12, 19, 6, 14 and 19.
    EXPECT_EQ(MayaDateText(2451545, standard), " 8 Cauac    7 Kankin 1219061419");
    // Moving the long-count epoch leaves Tzolkin and Haab where they are; moving theirs moves them.
    const MayaEpochs moved{584283, 167, 303};
    EXPECT_EQ(MayaDateText(2451545, moved), " 8 Cauac    7 Kankin 1219061502");
    // Day and all three epochs move by one, so the whole text stays the same.
    EXPECT_EQ(MayaDateText(2451546, MayaEpochs{584287, 168, 304}), MayaDateText(2451545, standard));
    for (DayNumber n = 0; n <= kMaxDayNumber; n += 7) {
        std::string digits = LongCountDigits(DayNumberToLongCount(n, moved));
        // Days before the epoch have a negative long count; they are only formatted, not read
        // back.
        if (n >= 584283) {
            ASSERT_EQ(LongCountToDayNumber(digits, moved), n);
        }
    }
}

}  // namespace
}  // namespace merido::calendar
