// The text-mode toolkit, written on the Screen: its set-up and the text output. Input, the menu
// bar, dialog boxes, the one-line editor and the input line are the toolkit's other parts
// (input.h, menu_bar.h, dialog.h, text_edit.h, line_editor.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "terminal/backend.h"
#include "terminal/screen.h"

namespace merido::ui {

namespace toolkit {
struct State;
}  // namespace toolkit

// The toolkit of a run: its backend, the screen, the buttons held, the mouse zones and the
// open dialogs. The run owns one and hands it to everything that
// draws, waits or opens a dialog; InitToolkit gives it its backend.
class Toolkit {
public:
    Toolkit();
    ~Toolkit();
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;
    // What the toolkit's parts (toolkit_state.h) share.
    toolkit::State& Shared() { return *shared_; }
    // A fresh state in place of the old one.
    void Renew();

private:
    std::unique_ptr<toolkit::State> shared_;
};

void InitToolkit(Toolkit& tk, Backend& backend);
void ShutdownToolkit(Toolkit& tk);
Screen& CurrentScreen(Toolkit& tk);
int ScreenRowCount(Toolkit& tk);
void SetScreenRowCount(Toolkit& tk, int rows);  // clears the screen

// Written at once; colour 0 keeps the colours on screen.
void WriteText(Toolkit& tk, int row, int column, std::string_view text, std::uint8_t colour);
void WriteChars(Toolkit& tk, int row, int column, std::string_view text);
void ClearScreen(Toolkit& tk);
// Shows the screen now (waiting for input does so too).
void Flush(Toolkit& tk);
// A short note centred on `row`, shown over the screen until the next key or click; the screen
// under it stays as it was.
void ShowNote(Toolkit& tk, int row, std::string_view text);
// The reason of a refused key as such a note: on the bottom row, or on row 2 where messages
// appear when the text edited is on the bottom row itself (the input line).
void ShowRefusal(Toolkit& tk, int editedRow, std::string_view refusal);
// The shadow to the right of and below a box.
void DrawShadow(Toolkit& tk, int row, int column, int height, int width);

// --- colours of the toolkit -----------------------------------------------------------------

namespace colours {
inline constexpr std::uint8_t kMenuBar = 0x70;          // black on light grey
inline constexpr std::uint8_t kMenuHotKey = 0x74;       // red on light grey
inline constexpr std::uint8_t kMenuSelected = 0x20;     // black on green
inline constexpr std::uint8_t kMenuSelectedHot = 0x2E;  // yellow on green
inline constexpr std::uint8_t kMenuDisabled = 0x78;
inline constexpr std::uint8_t kShadow = 0x08;         // dark grey on black
inline constexpr std::uint8_t kDialog = 0x1F;         // white on blue
inline constexpr std::uint8_t kDialogTitle = 0x1E;    // yellow on blue
inline constexpr std::uint8_t kField = 0x30;          // black on cyan
inline constexpr std::uint8_t kFieldFocus = 0xF0;     // black on white
inline constexpr std::uint8_t kButton = 0x20;         // black on green
inline constexpr std::uint8_t kButtonFocus = 0xAF;    // white on light green
inline constexpr std::uint8_t kListFocus = 0x3F;      // white on cyan
inline constexpr std::uint8_t kFieldSelected = 0x9F;  // white on light blue: the text a key replaces
inline constexpr std::uint8_t kNote = 0x4F;           // white on red
}  // namespace colours

}  // namespace merido::ui
