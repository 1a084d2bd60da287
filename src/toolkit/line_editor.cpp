#include "toolkit/line_editor.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/text.h"
#include "toolkit/input.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

namespace {

constexpr std::string_view kNotStorable = "Dieses Zeichen kann nicht gespeichert werden";
constexpr std::string_view kNoRoom = "Kein Platz für weitere Zeichen";
constexpr std::string_view kNumbersOnly = "Hier nur Ziffern, Vorzeichen und Punkt";

// A typed character as the files can hold it: itself, or its nearest spelling in code page
// 437 as the import writes it; empty where there is none (an emoji, a lone accent).
std::u32string StorableText(char32_t ch) {
    if (ch >= 0x20 && base::IsCp437Representable(ch)) return std::u32string(1, ch);
    const std::string nearest = base::NearestCp437Text(base::EncodeUtf8(std::u32string(1, ch)));
    if (nearest.empty() || !base::Utf8ToCp437(nearest)) return {};
    return base::DecodeUtf8(nearest);
}

bool NumberCharacter(char32_t ch) { return (ch >= U'0' && ch <= U'9') || ch == U'-' || ch == U'+' || ch == U'.'; }

EditStep TypeCharacter(EditedText& edited, char32_t ch, const EditRules& rules) {
    const std::u32string typed = StorableText(ch);
    if (typed.empty()) return {true, kNotStorable};
    if (rules.numberOnly && !std::all_of(typed.begin(), typed.end(), NumberCharacter)) return {true, kNumbersOnly};
    const std::size_t kept = edited.selected ? 0 : edited.text.size();
    if (kept + typed.size() > static_cast<std::size_t>(std::max(rules.maximum, 0))) return {true, kNoRoom};
    if (edited.selected) edited = {};
    edited.text.insert(edited.cursor, typed);
    edited.cursor += typed.size();
    return {true, {}};
}

}  // namespace

EditStep ApplyEditKey(EditedText& edited, const InputEvent& e, const EditRules& rules) {
    std::u32string& text = edited.text;
    std::size_t& cursor = edited.cursor;
    const bool selected = std::exchange(edited.selected, false);
    switch (e.key) {
        case keys::kLeft:
            if (cursor > 0) --cursor;
            return {true, {}};
        case keys::kRight:
            if (cursor < text.size()) ++cursor;
            return {true, {}};
        case keys::kBackspace:
        case keys::kDelete:
            if (selected) edited = {};
            else if (e.key == keys::kBackspace && cursor > 0) text.erase(--cursor, 1);
            else if (e.key == keys::kDelete && cursor < text.size()) text.erase(cursor, 1);
            return {true, {}};
        case keys::kHome:
        case keys::kEnd:
            if (!rules.homeAndEnd) break;
            cursor = e.key == keys::kHome ? 0 : text.size();
            return {true, {}};
        default:
            if (e.wide >= 0x20) {
                edited.selected = selected;
                return TypeCharacter(edited, e.wide, rules);
            }
            break;
    }
    edited.selected = selected;  // a key of no use here leaves the text as it was
    return {};
}

void ShowRefusal(Toolkit& tk, int editedRow, std::string_view refusal) {
    const int bottom = ScreenRowCount(tk);
    ShowNote(tk, editedRow == bottom ? 2 : bottom, refusal);
}

EditedLine EditLine(Toolkit& tk, std::string_view text, int column, int row, int maximum, int foreground,
                    int background, int width) {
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
    WriteText(tk, row, column, base::PadRight(result.text + " ", w + 1), colour);
    return result;
}

}  // namespace merido::ui
