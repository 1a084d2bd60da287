// The screen as a grid of cells that knows no terminal: one Unicode character and one text-mode
// attribute (background x 16 + foreground, bright backgrounds on) per cell. Rows and columns
// count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace merido::ui {

inline constexpr int kScreenColumns = 80;
inline constexpr int kMaxScreenRows = 50;

// Four bytes: a page of 50 rows is 16 KB, which a start touches page by page.
struct Cell {
    char32_t ch : 24 = U' ';
    std::uint32_t attr : 8 = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};
static_assert(sizeof(Cell) == 4);

struct Screen {
    int rows = 25;
    std::array<std::array<Cell, kScreenColumns + 1>, kMaxScreenRows + 1> cells{};  // [row][column]
    // The cell where the terminal shows its cursor (the focused text field); row 0: hidden.
    int cursorRow = 0;
    int cursorColumn = 0;

    Cell& At(int row, int column) { return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]; }
    const Cell& At(int row, int column) const {
        return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    bool Inside(int row, int column) const { return row >= 1 && row <= rows && column >= 1 && column <= kScreenColumns; }
    void Clear();  // blanks everywhere, the cursor hidden
    // Writes the text from (row, column) on, cut at the right edge; colour 0 keeps the colours
    // that are there. Control characters show as blanks.
    void Write(int row, int column, std::string_view text, std::uint8_t colour);
    // The text of a row (UTF-8), trailing blanks kept.
    std::string RowText(int row) const;
};

}  // namespace merido::ui
