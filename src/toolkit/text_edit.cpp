/*
 * Applies one key to a text held as code points, so the cursor counts characters and not bytes.
 * ApplyEditKey handles movement and deletion itself and passes characters to TypeCharacter, which
 * converts them to a storable spelling, checks them against the rules and only then changes the
 * text. A refused character therefore leaves text, cursor and selection as they were.
 */
#include "toolkit/text_edit.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/text.h"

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
    // The spelling is tested, not the key: "–" passes as "-", while "€" fails as "EUR".
    if (rules.numberOnly && !std::all_of(typed.begin(), typed.end(), NumberCharacter)) return {true, kNumbersOnly};
    // A selected text counts as empty because it is about to be replaced. With maximum 3 and "ab"
    // in the field, "€" needs 2 + 3 = 5 and is refused; with "ab" selected it needs 3 and fits.
    const std::size_t kept = edited.selected ? 0 : edited.text.size();
    if (kept + typed.size() > static_cast<std::size_t>(std::max(rules.maximum, 0))) return {true, kNoRoom};
    // This also sets the cursor to 0, which the insert below relies on.
    if (edited.selected) edited = {};
    edited.text.insert(edited.cursor, typed);
    edited.cursor += typed.size();
    return {true, {}};
}

}  // namespace

EditStep ApplyEditKey(EditedText& edited, const InputEvent& e, const EditRules& rules) {
    std::u32string& text = edited.text;
    std::size_t& cursor = edited.cursor;
    // The selection is dropped up front, so the keys handled below need not clear it; the paths
    // that may change nothing put it back.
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
                // TypeCharacter must see the selection to know that it replaces the text.
                edited.selected = selected;
                return TypeCharacter(edited, e.wide, rules);
            }
            break;
    }
    edited.selected = selected;  // a key of no use here leaves the text as it was
    return {};
}

}  // namespace merido::ui
