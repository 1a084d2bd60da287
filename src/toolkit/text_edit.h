// The one-line editor: a text with a cursor that keys edit. A dialog's text field shows it in its
// box; the input line on the bottom row shows it with "|" at the cursor (line_editor.h).
#pragma once

#include <cstddef>
#include <string>

#include "terminal/backend.h"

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

}  // namespace merido::ui
