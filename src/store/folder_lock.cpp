#include "store/folder_lock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "base/fatal_error.h"
#include "store/change_journal.h"
#include "store/file_io.h"
#include "store/folder_state.h"

namespace merido::store {

namespace {

const std::string kLockName(kLockFile);

// The lock file, made when missing (never for a folder read only: there nobody can change
// anything, and a shared lock without the file is taken as held). Read only is enough for flock;
// so a lock file that another user made is used as it is.
int OpenLockFile(const DataFolder& folder, LockKind kind) {
    const bool create = !folder.ReadOnly();
    int fd;
    do
        fd = ::openat(folder.Descriptor(), kLockName.c_str(),
                      O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (create ? O_CREAT : 0), 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (kind == LockKind::kShared && !create && errno == ENOENT) return -1;
        base::RaiseFromErrno("open " + kLockName);
    }
    try {
        RequireRegularFile(fd, kLockName);
    } catch (...) {
        ::close(fd);
        throw;
    }
    return fd;
}

// Asks again and again with short pauses rather than blocking, so that the wait has its limit.
void WaitForLock(int fd, int operation) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(kLockWaitMilliseconds);
    for (int pause = 1;; pause = std::min(2 * pause, 20)) {
        if (::flock(fd, operation | LOCK_NB) == 0) return;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) base::RaiseFromErrno("lock " + kLockName);
        if (Clock::now() >= until)
            base::RaiseFatalError(base::kErrFolderBusy,
                                  kLockName + ": " + std::to_string(kLockWaitMilliseconds / 1000) + " s gewartet");
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
}

// What the holder of the exclusive lock does first: no other process works in the folder now,
// so what a stopped one left is undone, and the buffers of killed runs go. True when there was
// a change to undo.
bool ExclusiveLockTaken(const DataFolder& folder) {
    RemoveStaleBuffers(folder);
    return InterruptedChangeLeft(folder) && UndoInterruptedChange(folder);
}

void Release(FolderState& s) {
    if (--s.lockDepth > 0) return;
    if (s.batchDepth == 0) ForgetEntryWidths(s);
    if (s.lockFd >= 0) ::close(s.lockFd);  // lets go of the lock
    s.lockFd = -1;
}

}  // namespace

FolderLock::FolderLock(const DataFolder& folder, LockKind kind) : folder_(folder) {
    FolderState& s = folder.State();
    const bool exclusive = kind == LockKind::kExclusive;
    if (s.lockDepth > 0) {
        if (exclusive && !s.lockExclusive) throw std::logic_error("a change inside a read of the data folder");
        ++s.lockDepth;
        return;
    }
    if (exclusive && folder.ReadOnly()) base::RaiseFatalError(base::kErrPermissionDenied, "data folder is read only");
    s.lockFd = OpenLockFile(folder, kind);
    s.lockDepth = 1;
    // What a batch found before the lock was had may have changed meanwhile.
    ForgetEntryWidths(s);
    try {
        if (s.lockFd < 0) {
            s.lockExclusive = exclusive;
            return;
        }
        // A reader that finds a stopped change in a folder it may write undoes it first, as the
        // exclusive lock lets it, and then reads.
        const bool undo = exclusive || (!folder.ReadOnly() && InterruptedChangeLeft(folder));
        if (undo) {
            WaitForLock(s.lockFd, LOCK_EX);
            s.lockExclusive = true;
            undid_ = ExclusiveLockTaken(folder);
        }
        if (!exclusive) WaitForLock(s.lockFd, LOCK_SH);
        s.lockExclusive = exclusive;
    } catch (...) {
        Release(s);
        throw;
    }
}

FolderLock::~FolderLock() { Release(folder_.State()); }

bool HoldsExclusiveLock(const DataFolder& folder) {
    const FolderState& s = folder.State();
    return s.lockDepth > 0 && s.lockExclusive;
}

}  // namespace merido::store
