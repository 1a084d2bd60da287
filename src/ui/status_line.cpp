#include "ui/status_line.h"

#include <algorithm>
#include <functional>
#include "base/fatal_error.h"
#include "base/number_text.h"
#include "base/numeric.h"
#include "base/settings_state.h"
#include "base/system_clock.h"
#include "base/text.h"
#include "calendar/date_text.h"
#include "calendar/legal_holidays.h"
#include "data/names.h"
#include "store/damage.h"
#include "store/settings_changes.h"
#include "store/settings_file.h"
#include "ui/colours.h"
#include "ui/error_messages.h"
#include "ui/frame.h"
#include "ui/layout.h"
#include "toolkit/input.h"
#include "toolkit/line_editor.h"
#include "ui/sky_text.h"
#include "toolkit/toolkit.h"


namespace merido::ui {

namespace {

std::int32_t SystemSeconds() { return base::SecondsOfDay(base::SystemNow()); }

}  // namespace

calendar::CalendarDate Today() { return calendar::DateOf(base::SystemNow()); }

void ClockTick(Toolkit& tk, StatusClock& clock, const base::SettingsState& settings) {
    const int r = ScreenRowCount(tk);
    const base::SystemDateTime now = base::SystemNow();
    const calendar::CalendarDate today = calendar::DateOf(now);
    calendar::DayNumber n = 0;
    int w = calendar::WeekdayOf(today.day, today.month, today.year, n, calendar::ReformOf(settings));
    WriteText(tk, r, 1,
              std::string(data::kWeekdayNames[static_cast<std::size_t>(w - 1)]) + ", " +
                  calendar::DateText(today, calendar::DateDigits::kZeroPadded) + "     ",
              kStatusColour);
    const auto on = [&settings](int bit) { return base::OptionOn(settings.OptionWord, bit); };
    if (!on(base::kOptStopClock)) {
        clock.seconds = static_cast<std::int32_t>(base::FloorMod(std::int64_t{base::SecondsOfDay(now)} - clock.offset, 86400));
    }
    // The first clock mode switched on decides; its text ends in the last column, with blanks
    // before it that clear a longer text of another mode.
    const astro::Observer observer = astro::ObserverOf(settings);
    const auto show = [&tk, r](const std::string& text) {
        WriteText(tk, r, layout::kRightBar + 1 - static_cast<int>(base::CodePointLength(text)), text, kStatusColour);
    };
    if (on(base::kOptBinaryClock)) {
        show(base::PadLeft(BinaryClockText(clock.seconds), 20) + " Uhr");
    } else if (on(base::kOptJewishClock)) {
        show(base::Blanks(13) + JewishClockText(astro::JewishTimeOf(clock.seconds)) + " Uhr");
    } else if (on(base::kOptLocalMeanTime)) {
        show(base::Blanks(8) + HourClockText(astro::LocalMeanTimeSeconds(clock.seconds, today, observer)) + " Ortszeit");
    } else if (on(base::kOptSiderealTime)) {
        show(base::Blanks(7) + HourClockText(astro::SiderealSeconds(clock.seconds, today, observer)) + " Sternzeit");
    } else if (on(base::kOptYearClock)) {
        show(base::Blanks(12) + YearClockText(astro::YearPercentageAt(base::SecondsOfDay(now), today, observer)) + " %");
    } else if (on(base::kOptJulianTime)) {
        show(base::Blanks(9) + JulianDateClockText(astro::JulianDateAt(base::SecondsOfDay(now), today, observer)) + " JD");
    } else {
        show(base::Blanks(13) + TimeOfDayText(clock.seconds) + " Uhr");
    }
}

void ShowDifference(Toolkit& tk, calendar::DayNumber cursorDay, const base::SettingsState& settings) {
    std::string text = "      Differenz:" + base::StandardNumberText(std::int64_t{cursorDay} - settings.ReferenceDay) + " Tage     ";
    int column = layout::kScreenMiddle - base::RoundToInt32(static_cast<double>(base::CodePointLength(text)) / 2);
    WriteText(tk, ScreenRowCount(tk), column, text, kDifferenceColour);
}

void ShowMessage(Toolkit& tk, std::string_view text) {
    const std::string shown = " " + std::string(text) + "! ";
    const int length = static_cast<int>(base::CodePointLength(text));
    const int column = layout::kScreenMiddle - base::RoundToInt32((1 + length) / 2.0);
    WriteText(tk, layout::kTopFrameRow, column, shown, kMessageColour);
    DiscardPendingKeys(tk);
    for (;;) {
        InputEvent e = WaitInput(tk, -1);
        if (e.kind == InputEvent::kKey) break;
        if (e.kind == InputEvent::kMouseDown && e.button == 1 && e.row == layout::kTopFrameRow && e.column >= column &&
            e.column <= column + length + 3)
            break;
    }
    WaitForButtonsReleased(tk);
    DrawTopFrameLine(tk);
}

bool TrySave(Toolkit& tk, const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const store::DamagedFile& damaged) {
        ShowMessage(tk, damaged.what());
        return false;
    } catch (const base::FatalError& error) {
        ShowMessage(tk, FatalErrorMessage(error.Number()));
        return false;
    }
}

bool RequireText(Toolkit& tk, std::string_view text) {
    if (!text.empty()) return true;
    ShowMessage(tk, "Text fehlt");
    return false;
}

std::string AskChoice(Toolkit& tk, std::string_view question, const std::vector<std::string>& answers) {
    const std::u32string q = base::DecodeUtf8(" " + std::string(question) + " ");
    int quotes = 0;
    for (char32_t c : q) quotes += c == U'\'' ? 1 : 0;
    const int start = layout::kScreenMiddle - base::RoundToInt32((static_cast<double>(q.size()) - quotes) / 2);
    // The shown characters: column, character, whether it is an answer letter.
    struct Shown {
        int column;
        char32_t ch;
        bool marked;
    };
    std::vector<Shown> shown;
    bool inside = false;
    int column = start + 1;
    for (char32_t c : q) {
        if (c == U'\'') {
            inside = !inside;
            continue;
        }
        shown.push_back({column, c, inside});
        WriteText(tk, layout::kTopFrameRow, column, base::EncodeUtf8(std::u32string(1, c)), inside ? kAnswerColour : kQuestionColour);
        ++column;
    }
    auto accepted = [&answers](char32_t c) -> std::string {
        std::string letter = base::EncodeUtf8(std::u32string(1, c));
        for (const std::string& a : answers)
            if (a == letter) return a;
        return {};
    };
    DiscardPendingKeys(tk);
    std::string answer;
    for (;;) {
        InputEvent e = WaitInput(tk, -1);
        if (e.kind == InputEvent::kKey) {
            if (e.key == keys::kEsc) break;
            answer = accepted(e.wide);
            if (!answer.empty()) break;
            continue;
        }
        if (e.kind != InputEvent::kMouseDown || e.button != 1) continue;
        if (e.row != layout::kTopFrameRow) break;
        // A click on a word chooses the marked letter of that word.
        auto at = std::find_if(shown.begin(), shown.end(), [&e](const Shown& s) { return s.column == e.column; });
        if (at == shown.end() || at->ch == U' ') continue;
        auto begin = at;
        while (begin != shown.begin() && (begin - 1)->ch != U' ') --begin;
        for (auto it = begin; it != shown.end() && it->ch != U' '; ++it) {
            if (it->marked) {
                char32_t lower = base::AsciiLower(it->ch);
                answer = accepted(lower);
                break;
            }
        }
        if (!answer.empty()) break;
    }
    WaitForButtonsReleased(tk);
    // Row 1 keeps the menu bar: the question wrote only row 2.
    DrawPageFrame(tk);
    return answer;
}

void ClearInputLine(Toolkit& tk) { WriteText(tk, ScreenRowCount(tk), 1, base::Blanks(kScreenColumns), kInputColour); }

void EnterClockTime(Toolkit& tk, StatusClock& clock) {
    const int r = ScreenRowCount(tk);
    WriteChars(tk, r, 1, base::Blanks(kScreenColumns));
    WriteText(tk, r, 1, "Uhrzeit:", kInputColour);
    EditedLine typed = EditLine(tk, TimeOfDayText(clock.seconds), 10, r, 8, 15, 0);
    if (typed.escaped) return;
    if (typed.text.empty()) {
        clock = {SystemSeconds(), 0};
    } else {
        // The clock shows the typed time taken into one day, and runs on from it.
        std::int32_t seconds = ClockTextToSeconds(typed.text);
        clock = {seconds % 86400, SystemSeconds() - seconds};
    }
    WriteChars(tk, r, 1, base::Blanks(kScreenColumns));
}

void EnterAutoEnd(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings) {
    const int r = ScreenRowCount(tk);
    ClearInputLine(tk);
    std::string text = settings.AutoEndSeconds == 0 ? std::string() : base::DigitsText(settings.AutoEndSeconds);
    WriteText(tk, r, 1, "Sekunden bis zum Automatischen Ende:", kInputColour);  // the capital A as always
    EditedLine typed;
    for (;;) {
        typed = EditLine(tk, text, 38, r, 3, 15, 0);
        const double v = base::Val(typed.text);
        if (typed.escaped || typed.text.empty() || v == 0 || (v >= 5 && v <= 999)) break;
        ShowMessage(tk, "Die Eingabe muss zwischen 5 und 999 Sekunden liegen");
        text = typed.text;
    }
    ClearInputLine(tk);
    if (typed.escaped) return;
    // Kept in the settings even when they cannot be written now: the end of the program tries again.
    const base::SettingsState before = settings;
    settings.AutoEndSeconds = base::RoundToInt32(base::Val(typed.text));
    TrySave(tk, [&] { store::WriteSettingsChanges(folder, before, settings); });
}

void EnterLegalHolidayLand(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings) {
    const int r = ScreenRowCount(tk);
    constexpr std::string_view kPrompt = "Land (BW BY BE BB HB HH HE MV NI NW RP SL SN ST SH TH AT oder keins):";
    std::string text(settings.LegalHolidayLand ? calendar::LandCode(*settings.LegalHolidayLand) : "");
    EditedLine typed;
    std::optional<base::Land> land;
    for (;;) {
        ClearInputLine(tk);
        WriteText(tk, r, 1, kPrompt, kInputColour);
        typed = EditLine(tk, text, static_cast<int>(base::CodePointLength(kPrompt)) + 2, r, 5, 15, 0);
        const std::string code = base::AsciiUpper(base::Trim(typed.text));
        if (typed.escaped || code.empty() || code == "KEINS") break;
        if ((land = calendar::LandOfCode(code))) break;
        ShowMessage(tk, "Unbekanntes Land");
        text = typed.text;
    }
    ClearInputLine(tk);
    if (typed.escaped) return;
    // Kept in the settings even when they cannot be written now: the end of the program tries again.
    const base::SettingsState before = settings;
    settings.LegalHolidayLand = land;
    TrySave(tk, [&] { store::WriteSettingsChanges(folder, before, settings); });
}

std::int32_t ClockTextToSeconds(std::string_view text) {
    std::int32_t hours = 0, minutes = 0;
    bool hoursTaken = false;
    std::string group;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (group.size() < 2) group += c;
            continue;
        }
        std::int32_t value = static_cast<std::int32_t>(base::Val(group));
        if (!hoursTaken) {
            hours = value;
            hoursTaken = true;
            group.clear();
        } else if (minutes == 0) {
            minutes = value;
            group.clear();
        }
    }
    return 3600 * hours + 60 * minutes + static_cast<std::int32_t>(base::Val(group));
}

namespace {

// The loop of every input-line entry: edit, check, show the fault and edit the same text again.
bool RunEntryLoop(Toolkit& tk, std::string_view prompt, std::string_view initial, int maximum,
                  const std::function<calendar::EntryOutcome(std::string_view)>& check, calendar::DayNumber& day) {
    const int r = ScreenRowCount(tk);
    ClearInputLine(tk);
    WriteText(tk, r, 1, prompt, kInputColour);
    std::string text(initial);
    const int column = static_cast<int>(base::CodePointLength(prompt)) + 2;
    for (;;) {
        EditedLine typed = EditLine(tk, text, column, r, maximum, 15, 0);
        if (typed.escaped) {
            ClearInputLine(tk);
            return false;
        }
        calendar::EntryOutcome outcome = check(typed.text);
        if (outcome.accepted) {
            day = outcome.day;
            ClearInputLine(tk);
            return true;
        }
        ShowMessage(tk, DateCheckMessage(outcome.refusal));
        text = typed.text;
    }
}

}  // namespace

bool EnterDateOnInputLine(Toolkit& tk, std::string_view prompt, std::string_view initial, int maximum, const EntryCheck& check,
                          calendar::DayNumber& day) {
    return RunEntryLoop(tk, prompt, initial, maximum, check, day);
}

bool EnterJumpOnInputLine(Toolkit& tk, std::string_view prompt, std::string_view initial, int maximum,
                          const std::function<calendar::EntryOutcome(std::string_view, calendar::DayNumber)>& check,
                          calendar::DayNumber& day) {
    const calendar::DayNumber current = day;
    return RunEntryLoop(
        tk, prompt, initial, maximum, [&check, current](std::string_view t) { return check(t, current); }, day);
}

}  // namespace merido::ui
