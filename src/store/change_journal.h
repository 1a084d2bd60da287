// The journal of a change of several data files (file_set.h) and the undoing of a change that
// did not complete. Nothing here takes the folder's lock: the change and its undoing run under
// the exclusive lock of their caller, and taking that lock undoes what a stopped change left
// (folder_lock.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/data_folder.h"

namespace merido::store {

inline constexpr std::string_view kJournalFile = "DbJournal.tmp";

struct NewFileContent {
    StoreFile file;
    std::string bytes;
};

// Backs up the old contents, puts the journal in place, writes every file and removes the
// journal; after a failure the old contents are back (or the journal stays for the next start).
void ReplaceWithJournal(const DataFolder& folder, const std::vector<NewFileContent>& files);

// Puts back the old contents when a journal shows a change that did not complete, and removes
// backups left without a journal. True when it found a change to undo.
bool UndoInterruptedChange(const DataFolder& folder);

// True when a journal or a backup lies in the folder; cheap enough to ask before every change.
bool InterruptedChangeLeft(const DataFolder& folder);

// For a reader that may not write: the files of a change that did not complete read as they
// were before it (their backups, or empty where the change made them), the folder left as it
// is. True when there was such a change.
bool ReadInterruptedChangeAsBefore(const DataFolder& folder);

}  // namespace merido::store
