// Several data files replaced as one change: afterwards either every file has its new content,
// or, after a failure or a stop at any moment, every file has its old one again.
//
// The old content of each file is first copied to a backup ("DbAlt1.tmp", "DbAlt2.tmp" …), then
// a journal ("DbJournal.tmp") naming the files and their backups is put in place, made new and
// never over a file or link of its name; from then on
// the files are replaced one by one through the buffer. Removing the journal completes the
// change. A failure on the way puts the backups back at once; a journal found later (the run
// was stopped) does the same, but only by a process that holds the folder's exclusive lock: a
// journal found then is no other process's change in progress.
#pragma once

#include <vector>

#include "store/change_journal.h"
#include "store/data_folder.h"

namespace merido::store {

// Replaces every named file with its new content, all or nothing, under the folder's exclusive
// lock. A failure of the system raises base::FatalError after the old contents are back.
void ReplaceDataFiles(const DataFolder& folder, const std::vector<NewFileContent>& files);

// Puts back the old contents when a journal shows a change that did not complete, and removes
// backups left without a journal, under the folder's exclusive lock. True when it found a change
// to undo.
bool RestoreInterruptedChange(const DataFolder& folder);

}  // namespace merido::store
