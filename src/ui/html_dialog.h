// The HTML calendar of a period chosen in the period dialog.
#pragma once

#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "store/data_folder.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

// Asks for the period (preset with the two days), asks again before a long one, and writes
// "HTML-Kal.htm". True when the file was written.
bool ExportHtml(Toolkit& tk, const store::DataFolder& folder, const base::SettingsState& settings, calendar::DayNumber start,
                calendar::DayNumber end);

}  // namespace merido::ui
