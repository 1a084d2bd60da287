#include "toolkit/text_edit.h"

#include "base/text.h"

namespace merido::ui {

namespace {

bool Accepts(char32_t ch, const EditRules& rules) {
    if (ch < 0x20 || !base::IsCp437Representable(ch)) return false;
    if (rules.numberOnly) return (ch >= U'0' && ch <= U'9') || ch == U'-' || ch == U'+' || ch == U'.';
    return true;
}

}  // namespace

bool ApplyEditKey(EditedText& edited, const InputEvent& e, const EditRules& rules) {
    std::u32string& text = edited.text;
    std::size_t& cursor = edited.cursor;
    switch (e.key) {
        case keys::kLeft:
            if (cursor > 0) --cursor;
            return true;
        case keys::kRight:
            if (cursor < text.size()) ++cursor;
            return true;
        case keys::kBackspace:
            if (cursor > 0) text.erase(--cursor, 1);
            return true;
        case keys::kDelete:
            if (cursor < text.size()) text.erase(cursor, 1);
            return true;
        case keys::kHome:
        case keys::kEnd:
            if (!rules.homeAndEnd) return false;
            cursor = e.key == keys::kHome ? 0 : text.size();
            return true;
        default:
            if (e.wide == 0 || !Accepts(e.wide, rules)) return false;
            if (static_cast<int>(text.size()) < rules.maximum) text.insert(cursor++, 1, e.wide);
            return true;
    }
}

}  // namespace merido::ui
