// The screen as a grid of cells that knows no terminal: one Unicode character and one text-mode
// attribute (background x 16 + foreground, bright backgrounds on) per cell. Rows and columns
// count from 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace merido::ui {

inline constexpr int kScreenColumns = 80;
// The page, its panels and its tallest dialog are laid out for 25 lines at least; a window
// taller than the most lines leaves its lower rows empty.
inline constexpr int kMinScreenRows = 25;
inline constexpr int kMaxScreenRows = 250;

// Four bytes: a page of 50 rows is 16 KB, which a start touches page by page.
struct Cell {
    char32_t ch : 24 = U' ';
    std::uint32_t attr : 8 = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};
static_assert(sizeof(Cell) == 4);

// As many rows of cells as the screen has lines, so that a short page touches no more memory
// than its own.
class Screen {
public:
    explicit Screen(int rows = kMinScreenRows) { SetRows(rows); }

    int Rows() const { return rows_; }
    // The row count (1 ... kMaxScreenRows), every cell cleared.
    void SetRows(int rows);

    Cell& At(int row, int column) { return cells_[Index(row, column)]; }
    const Cell& At(int row, int column) const { return cells_[Index(row, column)]; }
    bool Inside(int row, int column) const { return row >= 1 && row <= rows_ && column >= 1 && column <= kScreenColumns; }
    void Clear();  // blanks everywhere, the cursor hidden
    // Writes the text from (row, column) on, cut at the right edge; colour 0 keeps the colours
    // that are there. Control characters show as blanks.
    void Write(int row, int column, std::string_view text, std::uint8_t colour);
    // The text of a row (UTF-8), trailing blanks kept; blanks for a row outside it.
    std::string RowText(int row) const;

    // The cell where the terminal shows its cursor (the focused text field); row 0: hidden.
    int cursorRow = 0;
    int cursorColumn = 0;

private:
    static std::size_t Index(int row, int column) {
        return static_cast<std::size_t>(row - 1) * kScreenColumns + static_cast<std::size_t>(column - 1);
    }
    int rows_ = 0;
    std::vector<Cell> cells_;  // row by row
};

}  // namespace merido::ui
