// The state the parts of the toolkit share (set-up and screen, input, dialogs; the menu bar
// keeps none, it is handed its tree). Only those parts include this header; everything above
// them goes through their functions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "terminal/backend.h"
#include "toolkit/dialog.h"
#include "terminal/screen.h"
#include "toolkit/toolkit.h"

namespace merido::ui::toolkit {

struct MouseZone {
    int row1, column1, row2, column2, key;
};

// Frees a dialog (dialog.cpp knows what it holds).
struct DialogDeleter {
    void operator()(Dialog* d) const;
};

struct State {
    Backend* backend = nullptr;
    Screen screen;
    // Input: the last key read and the buttons held.
    int lastKey = 0;
    bool left = false;
    bool right = false;
    std::vector<MouseZone> zones;
    // A note shown over the screen until the next input ("": none).
    std::string note;
    int noteRow = 0;
    // Dialogs: those open, innermost last.
    int fieldWidthLimit = kDefaultFieldWidthLimit;
    std::vector<std::unique_ptr<Dialog, DialogDeleter>> dialogs;
};

// The backend, or a logic error when the toolkit was not set up.
Backend& RequiredBackend(Toolkit& tk);

}  // namespace merido::ui::toolkit
