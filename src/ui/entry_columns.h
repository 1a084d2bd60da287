// The entries of the day lines in the right half; texts that do not fit their column scroll
// sideways, a step each time the main loop's timer asks while the page waits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// How often a text that does not fit scrolls by one character.
inline constexpr int kScrollStepMs = 180;

// A text in its window: scrolling texts run into their own beginning through " | ".
struct ScrollingText {
    std::u32string text;
    int window = 0;
    int start = 1;
    bool scrolls = false;
    int row = 0;
    int column = 0;
    std::uint8_t colour = 0;

    void Draw(Toolkit& tk) const;
    void Step();
};

// The entry texts of a page in their windows, drawn from (firstRow, firstColumn) within `width`
// columns as they stand before anything scrolls.
class EntryColumns {
public:
    EntryColumns(Toolkit& tk, const EntryLines& lines, int firstRow, int firstColumn, int width);
    // Whether some text scrolls.
    bool Scrolling() const { return scrolling_; }
    // Every text that scrolls one character on, drawn.
    void Step(Toolkit& tk);

private:
    std::vector<ScrollingText> texts_;
    bool scrolling_ = false;
};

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
