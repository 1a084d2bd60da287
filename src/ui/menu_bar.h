// The menu bar on row 1 with its pull-down menus, the toolkit's part for menus.
#pragma once

#include <string_view>
#include "ui/toolkit.h"

namespace merido::ui {

// "^" stands before the hot-key character of a title or item; an item list is "{dh[]", every
// item followed by ":", then "}"; "-" alone is a separator line.
void BeginMenuBar(Toolkit& tk, std::string_view text);
void AddMenu(Toolkit& tk, std::string_view title, std::string_view items);
void DrawMenuBar(Toolkit& tk);
struct MenuChoice {
    int menu = 0;  // from 1
    int item = 0;  // from 1, separators counted
};
// Runs the bar with `openMenu` pulled down (0: the first menu). A choice was made when LastKey
// is Enter afterwards.
MenuChoice RunMenuBar(Toolkit& tk, int openMenu = 0);
// The menu whose title's hot key is that letter (0 when none).
int MenuOfHotKey(Toolkit& tk, char letter);
// The menu whose title is under column c of row 1 (0 when none).
int MenuAtColumn(Toolkit& tk, int column);

}  // namespace merido::ui
