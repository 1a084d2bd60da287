// The entries of the day lines in the right half, and the wait for input of the page, during
// which texts that do not fit their column scroll sideways and the clock runs.
#pragma once

#include <string>
#include <vector>

#include "ui/status_line.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

// The two entry texts of each page line (index = line position = screen row - 3, from 1).
struct LineTexts {
    std::string absolute;
    std::string recurring;
};
using EntryLines = std::vector<LineTexts>;

// Re-creates the entry texts of the lines for a new page.
void ResetPanelTexts(Toolkit& tk, EntryLines& lines);
void SetLineEntryTexts(EntryLines& lines, int linePosition, std::string absolute, std::string recurring);

struct PageInput {
    int key = 0;           // the code of a typed key (LastKey), 0 for none
    bool autoEnd = false;  // the automatic end came
    int button = 0;        // 1 left, 2 right
    int row = 0;
    int column = 0;
    bool scrolling = false;  // some text scrolls, so any input redraws the page
    int wheel = 0;           // a notch of the mouse wheel: -1 up, +1 down
    bool resized = false;    // the terminal changed its size
};

// Draws the entry texts of the lines as the page shows them before anything scrolls.
void DrawEntryColumns(Toolkit& tk, const EntryLines& lines, int firstRow, int firstColumn, int width);

// Draws the entry texts from (firstRow, firstColumn) within `width` columns and waits; the
// settings give the clock its mode and the wait its automatic end.
PageInput ScrollEntryColumns(Toolkit& tk, const EntryLines& lines, StatusClock& clock,
                             const base::SettingsState& settings, int firstRow, int firstColumn, int width);

// How a line's two texts share the width: windows, columns, and which of them scroll.
struct EntryLayout {
    int absoluteWindow = 0;
    int recurringWindow = 0;
    int recurringColumnOffset = 0;  // from the first column
    bool absoluteScrolls = false;
    bool recurringScrolls = false;
};
EntryLayout LayOutEntryTexts(int absoluteLength, int recurringLength, int width);

}  // namespace merido::ui
