// The built-in help pages, shown in place of the calendar page and scrolled line by line.
#pragma once

#include <string_view>

#include "ui/command.h"
#include "ui/status_line.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

// Runs the page until Esc or a click on the top or bottom row; the clock keeps running.
void ShowInfoPage(Toolkit& tk, std::string_view pageName, StatusClock& clock, const base::SettingsState& settings);

// The page of an info command; nullptr for another command.
const char* InfoPageOf(Command command);

}  // namespace merido::ui
