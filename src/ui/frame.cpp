#include "ui/frame.h"

#include <string>
#include <string_view>

#include "base/text.h"
#include "ui/colours.h"
#include "ui/layout.h"

namespace merido::ui {

namespace {

void DrawFrameLine(Toolkit& tk, int row, std::string_view left, std::string_view middle, std::string_view right) {
    WriteText(tk, row, layout::kLeftBar,
              std::string(left) + base::Repeat("═", layout::kLeftHalfWidth) + std::string(middle) +
                  base::Repeat("═", layout::kPanelWidth) + std::string(right),
              kFrameColour);
}

}  // namespace

void DrawBars(Toolkit& tk, int row, std::uint8_t outer, std::uint8_t middle) {
    WriteText(tk, row, layout::kLeftBar, "║", outer);
    WriteText(tk, row, layout::kMiddleBar, "║", middle);
    WriteText(tk, row, layout::kRightBar, "║", outer);
}

void DrawTopFrameLine(Toolkit& tk) { DrawFrameLine(tk, layout::kTopFrameRow, "╔", "╦", "╗"); }

void DrawPageFrame(Toolkit& tk) {
    const int r = ScreenRowCount(tk);
    DrawTopFrameLine(tk);
    DrawFrameLine(tk, layout::BottomFrameRow(r), "╚", "╩", "╝");
    for (int row = layout::kFirstPageRow; row <= layout::LastPageRow(r); ++row) DrawBars(tk, row, kFrameColour, kFrameColour);
}

}  // namespace merido::ui
