#include "terminal/screen.h"

#include <algorithm>

#include "base/text.h"

namespace merido::ui {

void Screen::SetRows(int rows) {
    rows_ = std::clamp(rows, 1, kMaxScreenRows);
    cells_.resize(static_cast<std::size_t>(rows_) * kScreenColumns);
    Clear();
}

void Screen::Clear() {
    std::fill(cells_.begin(), cells_.end(), Cell{});
    cursorRow = cursorColumn = 0;
}

void Screen::Write(int row, int column, std::string_view text, std::uint8_t colour) {
    if (row < 1 || row > rows_) return;
    int c = column;
    const auto put = [&](char32_t ch) {
        if (c >= 1) {
            Cell& cell = At(row, c);
            // The decoder yields code points of at most 21 bits, which the cell's 24 hold.
            cell.ch = (ch < 0x20 ? U' ' : ch) & 0xFFFFFF;
            if (colour != 0) cell.attr = colour;
        }
        ++c;
    };
    // An ASCII start is one character a byte; only what follows it is decoded.
    std::size_t ascii = 0;
    for (; ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80; ++ascii) {
        if (c > kScreenColumns) return;
        put(static_cast<unsigned char>(text[ascii]));
    }
    if (ascii == text.size()) return;
    for (std::size_t i = ascii; i < text.size() && c <= kScreenColumns;) put(base::NextCodePoint(text, i));
}

std::string Screen::RowText(int row) const {
    std::string text;
    if (row < 1 || row > rows_) return std::string(kScreenColumns, ' ');
    for (int c = 1; c <= kScreenColumns; ++c) base::AppendUtf8(text, At(row, c).ch);
    return text;
}

}  // namespace merido::ui
