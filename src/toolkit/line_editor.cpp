/*
 * Runs a one-line input loop: each key goes through ApplyEditKey, a refusal becomes a note, and
 * the line is painted again with "|" at the cursor. WaitInput does the actual showing, so what is
 * painted here appears at the next wait.
 */
#include "toolkit/line_editor.h"

#include <algorithm>

#include "base/text.h"
#include "toolkit/input.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

EditedLine EditLine(Toolkit& tk, std::string_view text, int column, int row, int maximum, int foreground, int background, int width) {
    // The extra column leaves room for "|" after a text of full length.
    if (width == 0) width = maximum + 1;
    const std::string copy = base::TrimLeft(text);
    EditedText edited{base::DecodeUtf8(copy), 0};
    edited.cursor = edited.text.size();
    const EditRules rules{maximum, false, false};
    const auto colour = static_cast<std::uint8_t>(background * 16 + foreground);
    const auto w = static_cast<std::size_t>(width);
    auto show = [&] {
        const std::u32string left = edited.text.substr(0, edited.cursor);
        const std::u32string right = edited.text.substr(edited.cursor);
        std::u32string shown = left + U"|" + right + U" ";
        if (shown.size() > w) {
            // The end of the text before the cursor stays in view: with w = 10 and 12 characters
            // before it, the last 9 and "|" are shown.
            if (left.size() >= w - 1) shown = left.substr(left.size() - (w - 1)) + U"|";
            else shown = left + U"|" + right.substr(0, w - 1 - left.size());
        }
        shown.resize(std::max(shown.size(), w), U' ');
        WriteText(tk, row, column, base::EncodeUtf8(shown), colour);
    };
    show();
    EditedLine result;
    for (;;) {
        InputEvent e = WaitInput(tk, -1);
        if (e.kind != InputEvent::kKey) continue;
        if (e.key == keys::kEnter) break;
        if (e.key == keys::kEsc) {
            result.escaped = true;
            break;
        }
        if (const EditStep step = ApplyEditKey(edited, e, rules); !step.refusal.empty()) ShowRefusal(tk, row, step.refusal);
        show();
    }
    result.text = base::Trim(result.escaped ? copy : base::EncodeUtf8(edited.text));
    // Padding to w + 1 covers all the cells show() painted, so no "|" is left behind.
    WriteText(tk, row, column, base::PadRight(result.text + " ", w + 1), colour);
    return result;
}

}  // namespace merido::ui
