// The real terminal, through ncursesw for the output; the keys are read and decoded here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "terminal/backend.h"

namespace merido::ui {

// Takes over the terminal; nullptr, with the German reason in `refusal`, when standard input or
// output is no terminal or the terminal cannot address the screen (TERM unset, unknown or dumb);
// the terminal is then left untouched. Once taken over, the terminal is given back by Shutdown,
// at exit, and on SIGINT, SIGTERM, SIGHUP and crash signals.
std::unique_ptr<Backend> StartTerminalBackend(std::string& refusal);

// How a colour (background x 16 + foreground) shows on a terminal with fewer than 8 colours:
// bright text bold, red text underlined, any background reversed, so that Sundays and holidays,
// marked days and the cursor stay apart from ordinary days.
struct MonochromeStyle {
    bool bold = false;
    bool underline = false;
    bool reverse = false;
    friend bool operator==(const MonochromeStyle&, const MonochromeStyle&) = default;
};
MonochromeStyle MonochromeStyleOf(std::uint8_t colour);

// The user asked for no colours (NO_COLOR set and not empty): the page then shows in the
// monochrome styles on every terminal, and so does the page that --print writes to one.
bool NoColourAsked();

}  // namespace merido::ui
