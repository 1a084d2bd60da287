// The iCalendar export of the entries and the import of a calendar file, each
// with a dialog for the file name (preset "Merido.ics" in the data folder) and its report as a
// message.
#pragma once

#include "base/settings_state.h"
#include "store/data_folder.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

void ExportIcsDialog(Toolkit& tk, const store::DataFolder& folder, const base::SettingsState& settings);
// True when the import changed an entry file (the page is drawn anew).
bool ImportIcsDialog(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings);

}  // namespace merido::ui
