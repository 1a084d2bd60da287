// The input line on the bottom row: the one-line editor (text_edit.h) shown with "|" at the
// cursor until Enter or Esc.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/text_edit.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

struct EditedLine {
    std::string text;
    bool escaped = false;  // ended with Esc (the text is then the one given in)
};
// The input line: "|" marks the cursor; Enter or Esc ends it. width 0 means maximum + 1.
EditedLine EditLine(Toolkit& tk, std::string_view text, int column, int row, int maximum, int foreground, int background,
                    int width = 0);

}  // namespace merido::ui
