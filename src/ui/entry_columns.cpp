#include "ui/entry_columns.h"

#include <algorithm>
#include "base/numeric.h"
#include "base/text.h"
#include "ui/colours.h"
#include "toolkit/toolkit.h"


namespace merido::ui {

namespace {

ScrollingText MakeScroller(const std::string& text, int window, bool scrolls, int row, int column, std::uint8_t colour) {
    ScrollingText s;
    s.text = base::DecodeUtf8(text);
    s.window = window;
    s.scrolls = scrolls;
    if (scrolls) s.text += U" | " + s.text.substr(0, static_cast<std::size_t>(window));
    s.row = row;
    s.column = column;
    s.colour = colour;
    return s;
}

}  // namespace

void ScrollingText::Draw(Toolkit& tk) const {
    if (window <= 0) return;
    std::u32string piece = text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(window));
    WriteText(tk, row, column, base::EncodeUtf8(piece), colour);
}

void ScrollingText::Step() {
    if (!scrolls) return;
    ++start;
    if (start + window - 1 > static_cast<int>(text.size())) start = 1;
}

void ResetPanelTexts(Toolkit& tk, EntryLines& lines) {
    lines.assign(static_cast<std::size_t>(std::max(0, ScreenRowCount(tk) - 5)) + 1, {});
}

void SetLineEntryTexts(EntryLines& lines, int linePosition, std::string absolute, std::string recurring) {
    if (linePosition < 1) return;
    if (static_cast<std::size_t>(linePosition) >= lines.size()) lines.resize(static_cast<std::size_t>(linePosition) + 1);
    lines[static_cast<std::size_t>(linePosition)] = {std::move(absolute), std::move(recurring)};
}

EntryLayout LayOutEntryTexts(int a, int b, int width) {
    EntryLayout l;
    l.absoluteWindow = width - b;
    l.recurringWindow = width - a;
    const int half = base::RoundToInt32(width / 2.0);
    if (a > width / 2.0 && b > width / 2.0) {
        l.absoluteWindow = base::RoundToInt32(width / 2.0 - 1);
        l.recurringWindow = half;
        l.absoluteScrolls = l.recurringScrolls = true;
    } else if (a + b > width) {
        if (a <= width / 2.0) {
            l.absoluteWindow = a;
            l.recurringWindow = width - a;
            l.recurringScrolls = true;
        } else {
            l.recurringWindow = b;
            l.absoluteWindow = width - b;
            l.absoluteScrolls = true;
        }
    }
    l.recurringColumnOffset = l.absoluteWindow + 1;
    return l;
}

EntryColumns::EntryColumns(Toolkit& tk, const EntryLines& lines, int firstRow, int firstColumn, int width) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const LineTexts& t = lines[i];
        if (t.absolute.empty() && t.recurring.empty()) continue;
        const int row = firstRow - 1 + static_cast<int>(i);
        EntryLayout l = LayOutEntryTexts(static_cast<int>(base::CodePointLength(t.absolute)),
                                         static_cast<int>(base::CodePointLength(t.recurring)), width);
        texts_.push_back(MakeScroller(t.absolute, l.absoluteWindow, l.absoluteScrolls, row, firstColumn, kAbsoluteEntryColour));
        texts_.push_back(MakeScroller(t.recurring, l.recurringWindow, l.recurringScrolls, row,
                                      firstColumn + l.recurringColumnOffset, kRecurringEntryColour));
        scrolling_ = scrolling_ || l.absoluteScrolls || l.recurringScrolls;
    }
    for (const ScrollingText& text : texts_) text.Draw(tk);
}

void EntryColumns::Step(Toolkit& tk) {
    for (ScrollingText& text : texts_) {
        text.Step();
        text.Draw(tk);
    }
}

}  // namespace merido::ui
