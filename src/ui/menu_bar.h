// The menu bar on row 1 with its pull-down menus, the toolkit's part for menus.
#pragma once

#include <string_view>

namespace merido::ui {

// "^" stands before the hot-key character of a title or item; an item list is "{dh[]", every
// item followed by ":", then "}"; "-" alone is a separator line.
void BeginMenuBar(std::string_view text);
void AddMenu(std::string_view title, std::string_view items);
void DrawMenuBar();
struct MenuChoice {
    int menu = 0;  // from 1
    int item = 0;  // from 1, separators counted
};
// Runs the bar with `openMenu` pulled down (0: the first menu). A choice was made when LastKey
// is Enter afterwards.
MenuChoice RunMenuBar(int openMenu = 0);
// The menu whose title's hot key is that letter (0 when none).
int MenuOfHotKey(char letter);
// The menu whose title is under column c of row 1 (0 when none).
int MenuAtColumn(int column);

}  // namespace merido::ui
