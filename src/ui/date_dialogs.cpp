#include "ui/date_dialogs.h"

#include <string>

#include "base/settings_state.h"
#include "calendar/islamic.h"
#include "ui/status_line.h"

namespace merido::ui {

using base::Settings;

bool EnterMainDate(std::string_view prompt, std::string_view initial, DayNumber& day) {
    return EnterDateOnInputLine(
        prompt, initial, 11, [](std::string_view t) { return calendar::CheckMainEntry(t, calendar::ReformOf(Settings)); }, day);
}

bool DayJump(std::string_view prompt, std::string_view initial, DayNumber& day) {
    return EnterJumpOnInputLine(prompt, initial, 8, calendar::CheckDayJump, day);
}

bool YearJump(std::string_view prompt, std::string_view initial, DayNumber& day) {
    std::string text(initial);
    if (text == "*") text = "+";
    if (text == "/") text = "-";
    return EnterJumpOnInputLine(
        prompt, text, 5,
        [](std::string_view t, DayNumber current) { return calendar::CheckYearJump(t, current, calendar::ReformOf(Settings)); },
        day);
}

void ChooseIslamicVariant() {
    std::string answer = AskChoice(calendar::kIslamicVariantChoice, {"1", "2", "3", "4"});
    if (!answer.empty()) Settings.IslamicVariant = static_cast<std::int16_t>(answer[0] - '0');
}

void ChineseNamingDialog() {
    std::string answer = AskChoice("'1'=deutsche Namen  '2'=chinesische Namen", {"1", "2"});
    // Esc keeps the names shown so far; without any yet the column would show no names at all
    // ("- -"), so it gets the German ones.
    if (!answer.empty()) Settings.ChineseNaming = static_cast<std::int16_t>(answer[0] - '0');
    else if (Settings.ChineseNaming == 0) Settings.ChineseNaming = 1;
}

void EasterMoonVariantDialog() {
    std::string answer = AskChoice("'j'ulianischer  'g'regorianischer", {"j", "g"});
    Settings.EasterMoonVariant = answer == "j" ? 0 : 1;
}

}  // namespace merido::ui
