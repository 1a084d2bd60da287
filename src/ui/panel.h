// The right half of the day lines: farmers' rules, rise and set, the moon or sun position, or
// the user's entries.
#pragma once

#include "ui/day_line.h"
#include "ui/entry_columns.h"

namespace merido::ui {

// The right half of a day line (and, for row 4, the panel headings in row 3).
// With no panel switched on, the line's entry texts go to `entries`, which the page shows;
// with one, a day that has entries carries the entry mark in its left half.
void DrawPanel(const DayLine& line, EntryLines& entries);

}  // namespace merido::ui
