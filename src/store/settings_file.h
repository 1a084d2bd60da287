// The settings file: a text file of 19 lines ended by CR LF, strings in double quotes, numbers
// as plain decimals. Line 1 is the format tag, line 2 the option string (character p is bit
// p - 1 of the option word), lines 3 to 19 the numbers: screen lines, difference date,
// longitude, latitude, time zone, Islamic variant, first Gregorian day, last Julian date,
// Islamic variant again, Chinese naming, the three Maya epochs, the three entry-file widths and
// the seconds until the automatic end. A 20th line holds the home-page address of the HTML
// export when one is set, a 21st the Land whose legal holidays the page shows (after an empty
// address line when there is no address); files without them read as before.
#pragma once

#include <string>
#include <string_view>

#include "base/settings_state.h"
#include "store/data_folder.h"

namespace merido::store {

inline constexpr StoreFile kSettingsFile = StoreFile::kSettings;
inline constexpr std::string_view kSettingsFormatTag = "20001120";

// Reads the settings (creating an empty file when there is none). Missing, zero and unusable
// values get their defaults; the observer values in use are set from the stored ones. The entry
// widths are the file's lines as they stand: they size no record (RecordWidthOf gives the width
// an entry file is read and written with). The caller switches the screen to the settings'
// ScreenRows.
base::SettingsState ReadSettings(const DataFolder& folder);
// Writes the settings, replacing the file as a whole, the width lines as `settings` holds them.
void WriteSettings(const DataFolder& folder, const base::SettingsState& settings);

// The settings file as it is now, its width lines unchecked; a missing one reads as empty and
// stays missing.
base::SettingsState StoredSettings(const DataFolder& folder);
// The line of the settings that holds an entry file's width.
int WidthLine(const base::SettingsState& s, StoreFile file);
void SetWidthLine(base::SettingsState& s, StoreFile file, int width);
// The settings file as it is now with one entry file's width line changed, and the same written.
std::string SettingsTextWithWidth(const DataFolder& folder, StoreFile file, int width);
void WriteEntryWidth(const DataFolder& folder, StoreFile file, int width);
// The content WriteSettings gives the file for these settings.
std::string SettingsFileText(const base::SettingsState& s);

}  // namespace merido::store
