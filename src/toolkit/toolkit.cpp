/*
 * Holds the set-up and drawing on the one Screen in toolkit::State. Writing changes only that
 * screen; Flush hands it to the backend, with a pending note laid over a copy. InitToolkit has to
 * come before the first Flush, as it supplies the backend.
 */
#include "toolkit/toolkit.h"

#include <algorithm>

#include "base/text.h"
#include "toolkit/toolkit_state.h"

namespace merido::ui {

Toolkit::Toolkit() : shared_(std::make_unique<toolkit::State>()) {}
// Defined here because unique_ptr needs the complete State to delete it, and toolkit.h only
// declares that type.
Toolkit::~Toolkit() = default;

void Toolkit::Renew() {
    shared_.reset();  // first, so that the new state takes the old one's memory
    shared_ = std::make_unique<toolkit::State>();
}

void InitToolkit(Toolkit& tk, Backend& backend) {
    // The row count is read before Renew destroys the old screen, so it survives a new set-up; the
    // reference to the state is taken only afterwards.
    const int rows = tk.Shared().screen.Rows();
    tk.Renew();
    toolkit::State& s = tk.Shared();
    s.backend = &backend;
    s.screen.SetRows(rows);
}

void ShutdownToolkit(Toolkit& tk) {
    toolkit::State& s = tk.Shared();
    if (s.backend) s.backend->Shutdown();
    s.backend = nullptr;
}

Screen& CurrentScreen(Toolkit& tk) { return tk.Shared().screen; }
int ScreenRowCount(Toolkit& tk) { return CurrentScreen(tk).Rows(); }

void SetScreenRowCount(Toolkit& tk, int rows) { CurrentScreen(tk).SetRows(rows); }

void WriteText(Toolkit& tk, int row, int column, std::string_view text, std::uint8_t colour) {
    CurrentScreen(tk).Write(row, column, text, colour);
}

void WriteChars(Toolkit& tk, int row, int column, std::string_view text) { WriteText(tk, row, column, text, 0); }

void ClearScreen(Toolkit& tk) { CurrentScreen(tk).Clear(); }

void Flush(Toolkit& tk) {
    toolkit::State& s = tk.Shared();
    Backend& backend = s.RequiredBackend();
    if (s.note.empty()) {
        backend.Present(s.screen);
        return;
    }
    Screen shown = s.screen;
    const std::string text = " " + s.note + " ";
    // Counted in characters, since an umlaut takes two bytes in UTF-8 and would shift the
    // centring.
    const int length = static_cast<int>(base::CodePointLength(text));
    // On 80 columns a text of 10 starts at (80 - 10) / 2 + 1 = 36; one wider than the screen
    // starts at column 1.
    shown.Write(s.noteRow, std::max(1, (kScreenColumns - length) / 2 + 1), text, colours::kNote);
    backend.Present(shown);
}

void ShowNote(Toolkit& tk, int row, std::string_view text) {
    toolkit::State& s = tk.Shared();
    s.note = std::string(text);
    s.noteRow = row;
}

void ShowRefusal(Toolkit& tk, int editedRow, std::string_view refusal) {
    const int bottom = ScreenRowCount(tk);
    ShowNote(tk, editedRow == bottom ? 2 : bottom, refusal);
}

void DrawShadow(Toolkit& tk, int row, int column, int height, int width) {
    Screen& s = CurrentScreen(tk);
    auto darken = [&s](int r, int c) {
        if (s.Inside(r, c)) s.At(r, c).attr = colours::kShadow;
    };
    // A box at row 5, column 10, 4 high and 20 wide darkens columns 30 and 31 on rows 6 to 9, then
    // columns 12 to 31 on row 9.
    for (int r = row + 1; r <= row + height; ++r) {
        darken(r, column + width);
        darken(r, column + width + 1);
    }
    for (int c = column + 2; c < column + width + 2; ++c) darken(row + height, c);
}

}  // namespace merido::ui
