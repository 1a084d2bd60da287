// The menu bar with every command, and the option word switched by the menu items.
#pragma once

#include <string>
#include <string_view>

namespace merido::ui {

// "aus" beside an option that is on (the item switches it off), "ein" beside one that is off.
std::string OptionStatus(int bit);

// Sets the toolkit's bar: "X" and the ten menus, option items with their status words.
void BuildMenuBar();

// Shows the bar with `openMenu` pulled down (0: the first) and lets the user choose; `key`
// becomes the command of the chosen item, or stays as it was after Esc or a click below the bar.
void RunMainMenu(std::string& key, int openMenu = 0);

struct OptionOutcome {
    bool handled = false;  // the command is an option command
    bool redraw = false;
    void (*followUp)() = nullptr;  // the question the main loop asks afterwards (nullptr: none)
};
// Switches the option of a command by the rules of its kind (second calendar, toggle, panel,
// clock mode; "PA" clears the four panels).
OptionOutcome ApplyOptionCommand(std::string_view command);

// The bit of the second calendar shown (-1 when none is set).
int SecondCalendarBit();

}  // namespace merido::ui
