// The settings as a run saves them at its end and when asked: over what the file holds by then,
// with the entry files' widths as the folder has them.
#pragma once

#include "base/settings_state.h"
#include "store/data_folder.h"

namespace merido::store {

// Writes over the settings file as it is now only the values that `after` changed against
// `before` (what this run read), under the folder's lock, so that a value another process has
// saved meanwhile stays. The entry widths are never taken from the run: they are the files'.
void WriteSettingsChanges(const DataFolder& folder, const base::SettingsState& before, const base::SettingsState& after);

}  // namespace merido::store
