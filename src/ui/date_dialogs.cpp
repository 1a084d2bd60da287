#include "ui/date_dialogs.h"

#include <string>

#include "base/settings_state.h"
#include "calendar/islamic.h"
#include "calendar/main_date_check.h"
#include "ui/status_line.h"

namespace merido::ui {

bool EnterMainDate(Toolkit& tk, calendar::Reform reform, std::string_view prompt, std::string_view initial, DayNumber& day) {
    return EnterDateOnInputLine(
        tk, prompt, initial, 11, [reform](std::string_view t) { return calendar::CheckMainEntry(t, Today(), reform); }, day);
}

bool DayJump(Toolkit& tk, std::string_view prompt, std::string_view initial, DayNumber& day) {
    return EnterJumpOnInputLine(tk, prompt, initial, 8, calendar::CheckDayJump, day);
}

bool YearJump(Toolkit& tk, calendar::Reform reform, std::string_view prompt, std::string_view initial, DayNumber& day) {
    std::string text(initial);
    if (text == "*") text = "+";
    if (text == "/") text = "-";
    return EnterJumpOnInputLine(
        tk, prompt, text, 5,
        [reform](std::string_view t, DayNumber current) { return calendar::CheckYearJump(t, current, reform); }, day);
}

void ChooseIslamicVariant(Toolkit& tk, base::SettingsState& settings) {
    // Keys "1" ... "4" choose variants 1 ... 4.
    std::string answer =
        AskChoice(tk, "'1'=bürgerlich(16)  '2'=bürgerlich(15)  '3'=astronomisch(16) '4'=astronomisch(15)", {"1", "2", "3", "4"});
    if (!answer.empty()) settings.IslamicVariant = static_cast<std::int16_t>(answer[0] - '0');
}

void ChineseNamingDialog(Toolkit& tk, base::SettingsState& settings) {
    std::string answer = AskChoice(tk, "'1'=deutsche Namen  '2'=chinesische Namen", {"1", "2"});
    // Esc keeps the names shown so far; without any yet the column would show no names at all
    // ("- -"), so it gets the German ones.
    if (!answer.empty()) settings.ChineseNaming = static_cast<std::int16_t>(answer[0] - '0');
    else if (settings.ChineseNaming == 0) settings.ChineseNaming = 1;
}

void EasterMoonVariantDialog(Toolkit& tk, base::SettingsState& settings) {
    std::string answer = AskChoice(tk, "'j'ulianischer  'g'regorianischer", {"j", "g"});
    settings.EasterMoonVariant = answer == "j" ? 0 : 1;
}

}  // namespace merido::ui
