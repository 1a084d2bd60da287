// The entries and the markings as values: what the three entry files and the marking file hold,
// read at once, changed in memory and written back as one change of the folder.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "calendar/day_number.h"
#include "store/data_folder.h"
#include "store/file_set.h"

namespace merido::store {

using calendar::DayNumber;

// The records of an entry file by key, their texts as the program holds them.
using EntryRecords = std::map<std::int32_t, std::string>;

// The marked periods: the first day of each and the day after its last. Two markings neither
// share nor touch a day (PeriodsTouch).
using Markings = std::map<DayNumber, DayNumber>;

struct EntrySet {
    EntryRecords absolute;
    EntryRecords yearly;
    EntryRecords weekday;
    Markings markings;
    friend bool operator==(const EntrySet&, const EntrySet&) = default;
};

// What the files hold now, in one read batch. A marking file's pair whose boundary does not lie
// after its first day (a damaged file) holds no period and is left out.
EntrySet ReadEntrySet(const DataFolder& folder);

// Replaces the files whose content the set changes, as one journaled change (the caller holds
// the folder's exclusive lock): each entry file at the width its longest text needs, never
// narrower than its width now; the settings file, as it is now with the new width lines, joins
// the change when a width grows or when there is none yet. Nothing is written when the set is
// what the files hold. Files `alongside` (another layer's record of the entries) join the same
// change.
void ReplaceEntries(const DataFolder& folder, const EntrySet& entries, std::vector<NewFileContent> alongside = {});

}  // namespace merido::store
