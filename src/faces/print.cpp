// --print: the start page as text.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/text.h"
#include "calendar/day_number.h"
#include "faces/arguments.h"
#include "faces/faces.h"
#include "ui/app.h"
#include "terminal/screen.h"
#include "ui/status_line.h"

namespace merido::faces {

namespace {

// The PC colour order against the terminal's, for the page's colours on a terminal.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void PrintScreen(const ui::Screen& screen, bool colours) {
    std::string text;
    text.reserve(static_cast<std::size_t>(screen.Rows()) * (ui::kScreenColumns + 1));
    for (int r = 1; r <= screen.Rows(); ++r) {
        int lastAttr = -1;
        int end = ui::kScreenColumns;
        while (end > 0 && screen.At(r, end).ch == U' ' && (!colours || (screen.At(r, end).attr >> 4) == 0)) --end;
        for (int c = 1; c <= end; ++c) {
            const ui::Cell& cell = screen.At(r, c);
            if (colours && cell.attr != lastAttr) {
                int fg = cell.attr & 15, bg = cell.attr >> 4;
                text += "\033[0;" + std::to_string((fg & 8 ? 90 : 30) + kAnsiColour[fg & 7]) + ";" +
                        std::to_string((bg & 8 ? 100 : 40) + kAnsiColour[bg & 7]) + "m";
                lastAttr = cell.attr;
            }
            base::AppendUtf8(text, cell.ch);
        }
        if (colours) text += "\033[0m";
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
        first = static_cast<calendar::DayNumber>(
            calendar::DayNumberFromDate(today.day, today.month, today.year, calendar::ReformOf(settings)));
    }
    const bool colours = isatty(STDOUT_FILENO) != 0;
    ui::RenderStartPage(folder, first, settings, [colours](const ui::Screen& screen) { PrintScreen(screen, colours); });
    return 0;
}

}  // namespace merido::faces
