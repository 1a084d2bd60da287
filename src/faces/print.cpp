// --print: the start page as text.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/text.h"
#include "calendar/day_number.h"
#include "faces/arguments.h"
#include "faces/faces.h"
#include "ui/app.h"
#include "terminal/screen.h"
#include "terminal/terminal_backend.h"
#include "ui/status_line.h"

namespace merido::faces {

namespace {

// The PC colour order against the terminal's, for the page's colours on a terminal.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// How the page's colours are written: not at all (into a file or a pipe), as colours, or, where
// the user asked for no colours, as the styles a terminal without colours shows.
enum class Shading { kNone, kColours, kStyles };

std::string GraphicRendition(std::uint8_t attr, Shading shading) {
    const int fg = attr & 15, bg = attr >> 4;
    if (shading == Shading::kColours)
        return "\033[0;" + std::to_string((fg & 8 ? 90 : 30) + kAnsiColour[fg & 7]) + ";" +
               std::to_string((bg & 8 ? 100 : 40) + kAnsiColour[bg & 7]) + "m";
    const ui::MonochromeStyle style = ui::MonochromeStyleOf(attr);
    return std::string("\033[0") + (style.bold ? ";1" : "") + (style.underline ? ";4" : "") + (style.reverse ? ";7" : "") + "m";
}

void PrintScreen(const ui::Screen& screen, Shading shading) {
    const bool shaded = shading != Shading::kNone;
    std::string text;
    text.reserve(static_cast<std::size_t>(screen.Rows()) * (ui::kScreenColumns + 1));
    for (int r = 1; r <= screen.Rows(); ++r) {
        int lastAttr = -1;
        int end = ui::kScreenColumns;
        while (end > 0 && screen.At(r, end).ch == U' ' && (!shaded || (screen.At(r, end).attr >> 4) == 0)) --end;
        for (int c = 1; c <= end; ++c) {
            const ui::Cell& cell = screen.At(r, c);
            if (shaded && cell.attr != lastAttr) {
                text += GraphicRendition(static_cast<std::uint8_t>(cell.attr), shading);
                lastAttr = cell.attr;
            }
            base::AppendUtf8(text, cell.ch);
        }
        if (shaded) text += "\033[0m";
        text += '\n';
    }
    WriteStandardOutput(text);
}

}  // namespace

int PrintFace(const store::DataFolder& folder, base::SettingsState& settings, Arguments args) {
    calendar::DayNumber first = 0;
    if (!args.empty()) {
        if (!DateArgument(settings, args[0], first)) return kNoDateStatus;
    } else {
        const calendar::CalendarDate today = ui::Today();
        first = static_cast<calendar::DayNumber>(calendar::DayNumberFromDate(today.day, today.month, today.year,
                                                                             calendar::ReformOf(settings)));
    }
    const Shading shading = isatty(STDOUT_FILENO) == 0 ? Shading::kNone
                            : ui::NoColourAsked()      ? Shading::kStyles
                                                       : Shading::kColours;
    ui::RenderStartPage(folder, first, settings, [shading](const ui::Screen& screen) { PrintScreen(screen, shading); });
    return 0;
}

}  // namespace merido::faces
