// The frame of the page: the double lines of row 2 and of the row above the status line, and
// the bars between them. The messages and questions of row 2 draw it anew when they end.
#pragma once

#include <cstdint>

#include "toolkit/toolkit.h"

namespace merido::ui {

// Row 2 alone, as messages leave it.
void DrawTopFrameLine(Toolkit& tk);
// Rows 2 and ScreenRows - 1 with the "║" between (the menu bar in row 1 is the page's: DrawFrame).
void DrawPageFrame(Toolkit& tk);
// The three bars of a page row: the outer ones and the one between the halves.
void DrawBars(Toolkit& tk, int row, std::uint8_t outer, std::uint8_t middle);

}  // namespace merido::ui
