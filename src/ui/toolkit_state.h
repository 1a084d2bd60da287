// The state the parts of the toolkit share (set-up and screen, input, menu bar, dialogs). Only
// those parts include this header; everything above them goes through their functions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/backend.h"
#include "ui/dialog.h"
#include "ui/screen.h"
#include "ui/toolkit.h"

namespace merido::ui::toolkit {

struct MouseZone {
    int row1, column1, row2, column2, key;
};

// A menu title or item with its hot key: the text without "^" and the position of the hot
// character in it (-1: none).
struct HotText {
    std::string text;
    int hot = -1;
};

struct MenuItem {
    HotText label;
    bool separator = false;
};

struct Menu {
    HotText title;
    // The items as given, split into `items` once the menu is run: drawing the bar needs only
    // the titles.
    std::string itemText;
    std::vector<MenuItem> items;
    int column = 0;  // where the title's blank before it stands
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
    // The menu bar.
    std::string barText;
    std::vector<Menu> menus;
    // Dialogs: those open, innermost last.
    int fieldWidthLimit = kDefaultFieldWidthLimit;
    std::vector<std::unique_ptr<Dialog, DialogDeleter>> dialogs;
};

// The backend, or a logic error when the toolkit was not set up.
Backend& RequiredBackend(Toolkit& tk);

}  // namespace merido::ui::toolkit
