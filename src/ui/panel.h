// The right half of the day lines: farmers' rules, rise and set, the moon or sun position, or
// the user's entries.
#pragma once

#include "ui/day_line.h"

namespace merido::ui {

// The right half of a day line (and, for row 4, the panel headings in row 3).
void DrawPanel(const DayLine& line);

}  // namespace merido::ui
