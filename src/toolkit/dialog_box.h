// What a dialog box holds: its controls, its labels and the screen it covers. Private to the
// toolkit, whose state owns the open boxes; above the toolkit a dialog is the handle of dialog.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "terminal/screen.h"
#include "toolkit/text_edit.h"

namespace merido::ui {

struct Control {
    enum Kind { kText, kFormatted, kCheck, kOption, kButton } kind = kText;
    int labelRow = 0, labelColumn = 0;
    std::string label;
    int row = 0, column = 0;
    int length = 0;
    int visible = 0;
    EditedText field;
    EditRules rules;
    std::size_t scroll = 0;
    std::vector<std::string> items;
    std::uint32_t value = 0;
    int itemCursor = 0;  // 0-based item under the cursor of a list
};

struct DialogLabel {
    int row, column;
    std::string text;
};

struct Dialog {
    int top = 0, left = 0, height = 0, width = 0;
    std::string title;
    std::vector<Control> controls;
    std::vector<DialogLabel> labels;
    int focus = 0;          // index into controls
    bool entered = false;   // the focus was put on its control (FocusControl, the first run, a move)
    int pendingPress = -1;  // a button clicked while another control had the focus
    Screen saved;
};

}  // namespace merido::ui
