// The menu bar on row 1 with its pull-down menus, the toolkit's part for menus.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/command.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

// An item of a pull-down: its label, "^" before the hot-key character, and the command it
// chooses; an item without a command is a separator line. The texts of a tree are constants
// that outlive it.
struct MenuItem {
    std::string_view label;
    Command command = Command::kNone;
};
struct Menu {
    std::string_view title;  // "^" before the hot-key character
    std::vector<MenuItem> items;
};
struct MenuTree {
    std::string_view barText;  // at the left of the bar, before the titles
    std::vector<Menu> menus;
};
// Whether the option an item switches is on (nullopt: the item switches none). A menu with such
// items shows a check mark before each of them that is on.
using MenuStatus = std::function<std::optional<bool>(Command)>;

void DrawMenuBar(Toolkit& tk, const MenuTree& tree);
// Runs the bar with `openMenu` pulled down (0: the first menu) and gives the command of the item
// chosen; Command::kNone after Esc or a click below the bar.
Command RunMenuBar(Toolkit& tk, const MenuTree& tree, const MenuStatus& status, int openMenu = 0);
// The menu whose title's hot key is that letter or digit (from 1; 0 when none).
int MenuOfHotKey(const MenuTree& tree, char letter);
// The menu that Alt with its title's hot key opens (from 1; 0 for any other key).
int MenuOfAltKey(const MenuTree& tree, int code);
// The menu whose title is under column c of row 1 (from 1; 0 when none).
int MenuAtColumn(const MenuTree& tree, int column);

}  // namespace merido::ui
