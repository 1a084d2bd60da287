// The menu bar with every command, and the option word switched by the menu items.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/settings_state.h"
#include "ui/toolkit.h"

namespace merido::ui {

// "aus" beside an option that is on (the item switches it off), "ein" beside one that is off.
std::string_view OptionStatus(std::uint64_t optionWord, int bit);

// Sets the toolkit's bar: "X" and the ten menus, option items with the status words of the
// settings' options.
void BuildMenuBar(Toolkit& tk, const base::SettingsState& settings);

// Shows the bar with `openMenu` pulled down (0: the first) and lets the user choose; `key`
// becomes the command of the chosen item, or stays as it was after Esc or a click below the bar.
void RunMainMenu(Toolkit& tk, const base::SettingsState& settings, std::string& key, int openMenu = 0);

struct OptionOutcome {
    bool handled = false;  // the command is an option command
    bool redraw = false;
    void (*followUp)(Toolkit&,
                     base::SettingsState&) = nullptr;  // the question the main loop asks afterwards (nullptr: none)
};
// Switches the option of a command by the rules of its kind (second calendar, toggle, panel,
// clock mode; "PA" clears the four panels).
OptionOutcome ApplyOptionCommand(base::SettingsState& settings, std::string_view command);

// The bit of the second calendar shown (-1 when none is set).
int SecondCalendarBit(std::uint64_t optionWord);

}  // namespace merido::ui
