// The one-line editor: a text with a cursor that keys edit. A dialog's text field shows it in its
// box; the input line on the bottom row shows it with "|" at the cursor (EditLine).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "terminal/backend.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

struct EditRules {
    int maximum = 0;          // characters the text may hold
    bool numberOnly = false;  // digits, signs and the point only
    bool homeAndEnd = false;  // Home and End move the cursor (the input line ignores them)
};

struct EditedText {
    std::u32string text;
    std::size_t cursor = 0;  // characters before the cursor
};

// Edits the text with one key: the arrows, Backspace, Del, and a character that code page 437
// holds (at the cursor, while the text is shorter than its maximum). True when the key was
// taken, also a character refused for a full text; false for any other key.
bool ApplyEditKey(EditedText& edited, const InputEvent& e, const EditRules& rules);

struct EditedLine {
    std::string text;
    bool escaped = false;  // ended with Esc (the text is then the one given in)
};
// The input line: "|" marks the cursor; Enter or Esc ends it. width 0 means maximum + 1.
EditedLine EditLine(Toolkit& tk, std::string_view text, int column, int row, int maximum, int foreground,
                    int background, int width = 0);

}  // namespace merido::ui
