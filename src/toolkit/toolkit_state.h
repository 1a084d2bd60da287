// The state the parts of the toolkit share (set-up and screen, input, dialogs; the menu bar
// keeps none, it is handed its tree). Only those parts include this header; everything above
// them goes through their functions.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "terminal/backend.h"
#include "terminal/screen.h"
#include "toolkit/dialog_box.h"

namespace merido::ui::toolkit {

struct MouseZone {
    int row1, column1, row2, column2, key;
};

struct State {
    Backend* backend = nullptr;
    Screen screen;
    // Input: the buttons held.
    bool left = false;
    bool right = false;
    bool resized = false;  // the terminal changed its size since TakeResize last looked
    std::vector<MouseZone> zones;
    // A note shown over the screen until the next input ("": none).
    std::string note;
    int noteRow = 0;
    // Dialogs: those open, innermost last.
    std::optional<int> fieldWidthLimit;  // none: the default of dialog.h
    std::vector<std::unique_ptr<Dialog>> dialogs;

    // The backend, or a logic error when the toolkit was not set up.
    Backend& RequiredBackend() const {
        if (backend == nullptr) throw std::logic_error("toolkit not initialised");
        return *backend;
    }
};

}  // namespace merido::ui::toolkit
