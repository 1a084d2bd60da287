// The menu tree with every command, and the option word switched by the option commands.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/settings_state.h"
#include "ui/command.h"
#include "ui/menu_bar.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

// "aus" beside an option that is on (the item switches it off), "ein" beside one that is off.
std::string_view OptionStatus(std::uint64_t optionWord, int bit);
// The status word of a command's item: that of its option, "" for a command that switches none.
std::string_view CommandStatus(const base::SettingsState& settings, Command command);

// "X" and the ten menus.
const MenuTree& MainMenuTree();
void DrawMainMenuBar(Toolkit& tk);

// Shows the bar with `openMenu` pulled down (0: the first) and lets the user choose, the option
// items with the status words of the settings' options. Gives the command of the chosen item,
// Command::kNone after Esc or a click below the bar.
Command RunMainMenu(Toolkit& tk, const base::SettingsState& settings, int openMenu = 0);

struct OptionOutcome {
    bool handled = false;  // the command is an option command
    bool redraw = false;
    void (*followUp)(Toolkit&,
                     base::SettingsState&) = nullptr;  // the question the main loop asks afterwards (nullptr: none)
};
// Switches the option of a command by the rules of its kind (second calendar, toggle, panel,
// clock mode; Command::kShowEntries clears the four panels).
OptionOutcome ApplyOptionCommand(base::SettingsState& settings, Command command);

// The bit of the second calendar shown (-1 when none is set).
int SecondCalendarBit(std::uint64_t optionWord);

}  // namespace merido::ui
