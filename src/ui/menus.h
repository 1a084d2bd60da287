// The menu tree with every command, and the option word switched by the option commands.
#pragma once

#include <cstdint>
#include <optional>

#include "base/settings_state.h"
#include "ui/command.h"
#include "ui/menu_bar.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

// Whether the option a command switches is on (a second calendar: whether it is the one shown);
// nullopt for a command that switches none. Its menu item shows a check mark while it is.
std::optional<bool> CommandOptionOn(const base::SettingsState& settings, Command command);

// The line count a line command chooses (base::kWindowLines: the window's height); nullopt for
// another command. The item of the count saved shows a check mark.
std::optional<int> LineCountOf(Command command);

// "X" and the ten menus.
const MenuTree& MainMenuTree();
void DrawMainMenuBar(Toolkit& tk);

// Shows the bar with `openMenu` pulled down (0: the first) and lets the user choose, the option
// items marked by the settings' options. Gives the command of the chosen item,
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

}  // namespace merido::ui
