// The dialogs of the personal entries and the calendar markings. Each works with the settings
// of the run: the reform of its dates, and the entry files' widths, which a longer or a deleted
// text changes (and the settings file with them).
#pragma once

#include <optional>
#include <string>

#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "store/data_folder.h"
#include "store/entries.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

using calendar::DayNumber;

// Creates or edits an entry of the kind for the day (absolute, yearly or weekday in month); true
// when something was stored.
bool NewEntry(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings, DayNumber day, store::EntryKind kind);
// The same after a question for the kind.
bool NewEntryOfAskedKind(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings, DayNumber day);

bool EditAbsoluteEntry(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings, DayNumber& day);
bool EditYearlyEntry(Toolkit& tk, const store::DataFolder& folder, int day, int month);
bool EditWeekdayEntries(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings, DayNumber day);

// The entries of the day to tick for deletion: those of one kind, or of all three kinds
// (nullopt). True when the deletion was confirmed.
bool DeleteEntriesOfDay(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings, DayNumber day,
                        std::optional<store::EntryKind> only);
// The whole file of a kind after a question.
void DeleteAllEntriesDialog(Toolkit& tk, const store::DataFolder& folder, store::EntryKind kind);
// The absolute entries before today. True when some were deleted.
bool DeleteEntriesBeforeToday(Toolkit& tk, const store::DataFolder& folder, base::SettingsState& settings);

// The period dialog (also the HTML export's); true with both days when accepted.
bool EnterPeriod(Toolkit& tk, const base::SettingsState& settings, const std::string& title, DayNumber& start, DayNumber& end);
// A marking from the day, and the removal of the marking that holds it.
bool AddMarking(Toolkit& tk, const store::DataFolder& folder, const base::SettingsState& settings, DayNumber day);
bool RemoveMarking(Toolkit& tk, const store::DataFolder& folder, DayNumber day);

}  // namespace merido::ui
