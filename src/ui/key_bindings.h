// The keys of the calendar page and of the info pages, and the commands they give.
#pragma once

#include "ui/command.h"

namespace merido::ui {

// The command of a typed key (its key code); Command::kNone for a key that gives none. A
// character counts by itself, whichever key typed it, a letter in either case; a key without a
// character (an arrow, an F key) counts by its scan code. Alt with the hot key of a menu title
// (MainMenuTree), or Alt+S, Alt+V or Alt+Z, gives Command::kMenuBar, any other Alt key none.
Command CommandOfKey(int code);
// The menu (1 = the first) that an Alt key on the page opens: the title of its hot key, the first
// menu for Alt+S, Alt+V and Alt+Z; 0 for any other key.
int MenuOfPageAltKey(int code);
// The command of a key on an info page: the line and page steps, its start and end, leaving it.
Command InfoPageCommandOfKey(int code);

}  // namespace merido::ui
