// The one-line editor: a text with a cursor that keys edit. A dialog's text field shows it in its
// box; the input line on the bottom row shows it with "|" at the cursor (line_editor.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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
    // The whole text is selected, as in a field just entered: a typed character replaces it,
    // Backspace and Del remove it, a cursor key keeps it for editing.
    bool selected = false;
};

// What one key did to the text.
struct EditStep {
    bool taken = false;        // the key is the editor's, also a character it refused
    std::string_view refusal;  // why a typed character was refused ("" when it was not)
};

// Edits the text with one key: the arrows, Backspace, Del, and a typed character at the cursor.
// A character that code page 437 lacks is put in as the import writes it ("€" as "EUR", "–" as
// "-"); one that it cannot write, one that would not fit in whole, and in a number field
// anything but digits, signs and the point are refused with the reason. Any other key is not
// taken.
EditStep ApplyEditKey(EditedText& edited, const InputEvent& e, const EditRules& rules);

}  // namespace merido::ui
