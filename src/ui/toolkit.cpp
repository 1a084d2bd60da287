#include "ui/toolkit.h"

#include <algorithm>
#include <stdexcept>

#include "ui/toolkit_state.h"

namespace merido::ui {

namespace toolkit {

// The toolkit's one state: there is one screen and one terminal, which every part draws on
// and reads from; InitToolkit sets it up anew for each run.
State& Current() {
    static State state;
    return state;
}

Backend& RequiredBackend() {
    if (Current().backend == nullptr) throw std::logic_error("toolkit not initialised");
    return *Current().backend;
}

}  // namespace toolkit

void InitToolkit(Backend& backend) {
    toolkit::State& s = toolkit::Current();
    const int rows = s.screen.rows;
    s = toolkit::State{};
    s.backend = &backend;
    s.screen.rows = rows;
}

void ShutdownToolkit() {
    toolkit::State& s = toolkit::Current();
    if (s.backend) s.backend->Shutdown();
    s.backend = nullptr;
}

Screen& CurrentScreen() { return toolkit::Current().screen; }
int ScreenRowCount() { return CurrentScreen().rows; }

void SetScreenRowCount(int rows) {
    CurrentScreen().rows = std::clamp(rows, 1, kMaxScreenRows);
    CurrentScreen().Clear();
}

void WriteText(int row, int column, std::string_view text, std::uint8_t colour) {
    CurrentScreen().Write(row, column, text, colour);
}

void WriteChars(int row, int column, std::string_view text) { WriteText(row, column, text, 0); }

void ClearScreen() { CurrentScreen().Clear(); }

void Flush() { toolkit::RequiredBackend().Present(CurrentScreen()); }

void DrawShadow(int row, int column, int height, int width) {
    Screen& s = CurrentScreen();
    auto darken = [&s](int r, int c) {
        if (s.Inside(r, c)) s.At(r, c).attr = colours::kShadow;
    };
    for (int r = row + 1; r <= row + height; ++r) {
        darken(r, column + width);
        darken(r, column + width + 1);
    }
    for (int c = column + 2; c < column + width + 2; ++c) darken(row + height, c);
}

}  // namespace merido::ui
