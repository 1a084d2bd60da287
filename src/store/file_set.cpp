#include "store/file_set.h"

#include "store/folder_lock.h"

namespace merido::store {

void ReplaceDataFiles(const DataFolder& folder, const std::vector<NewFileContent>& files) {
    if (files.empty()) return;
    const FolderLock lock(folder);  // undoes what a stopped change left
    ReplaceWithJournal(folder, files);
}

bool RestoreInterruptedChange(const DataFolder& folder) {
    const FolderLock lock(folder);
    return lock.UndidInterruptedChange() || UndoInterruptedChange(folder);
}

}  // namespace merido::store
