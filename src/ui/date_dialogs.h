// The input-line dialogs that set a day number, and the questions that follow choosing the
// Islamic, Chinese or Easter-moon calendar.
#pragma once

#include <string_view>

#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

using calendar::DayNumber;

// Each runs the entry loop on the input line with its check; true with the new day number,
// false after Esc (the day number stays). The other calendars' entries run the same loop with
// their own checks (the dispatcher's table).
bool EnterMainDate(Toolkit& tk, calendar::Reform reform, std::string_view prompt, std::string_view initial, DayNumber& day);
bool DayJump(Toolkit& tk, std::string_view prompt, std::string_view initial, DayNumber& day);
// The initial text "*" becomes "+", "/" becomes "-".
bool YearJump(Toolkit& tk, calendar::Reform reform, std::string_view prompt, std::string_view initial, DayNumber& day);

// The variant of the tabular Islamic calendar (Esc keeps the one in use).
void ChooseIslamicVariant(Toolkit& tk, base::SettingsState& settings);
// German names or Chinese syllables of stems and branches (Esc: none).
void ChineseNamingDialog(Toolkit& tk, base::SettingsState& settings);
// The Julian or the Gregorian Easter-moon calendar.
void EasterMoonVariantDialog(Toolkit& tk, base::SettingsState& settings);

}  // namespace merido::ui
