#include "store/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unordered_map>
#include <unistd.h>
#include <vector>

#include "base/fatal_error.h"
#include "base/text.h"
#include "store/folder_state.h"

namespace merido::store {

FileTraffic Traffic;
std::function<int(FileStep)> FileStepHook;

namespace {

constexpr std::size_t kBufferChunk = 64 * 1024;
// Within a batch a file up to this length is read whole; a larger one in blocks, of which a
// batch keeps at most a bound (it starts afresh when they are all used).
constexpr std::int64_t kLargestCopiedFile = 64 * 1024;
constexpr std::int64_t kBlockBytes = 4096;
constexpr std::size_t kMostBlocks = 256;

// The errno that the test hook sets for this step, 0 to go on.
int HookError(FileStep step) { return FileStepHook ? FileStepHook(step) : 0; }

// Runs one step that returns -1 and errno on failure, after the hook; interrupted calls are
// repeated.
template <typename Call>
auto RunStep(FileStep step, Call call) -> decltype(call()) {
    if (int err = HookError(step)) {
        errno = err;
        return -1;
    }
    decltype(call()) result;
    do result = call();
    while (result == -1 && errno == EINTR);
    return result;
}

struct FoundName {
    std::string name;
    bool exists = false;
    bool link = false;  // a symbolic link, which is never followed
};

// Whether the name is there, a link counted as itself (also one that leads nowhere).
bool Exists(int dir, const std::string& name, bool* link = nullptr) {
    struct stat st;
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (link != nullptr) *link = S_ISLNK(st.st_mode);
    return true;
}

// A directory to read: the data folder itself (its descriptor and ""), or a path of the user's
// (AT_FDCWD and the path, "" for the current directory). Null when it cannot be read.
DIR* OpenDirectory(int dir, const std::string& path) {
    const int fd = ::openat(dir, path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    DIR* opened = ::fdopendir(fd);
    if (opened == nullptr) ::close(fd);
    return opened;
}

// The names in the data folder.
std::vector<std::string> ReadFolderNames(const DataFolder& folder) {
    std::vector<std::string> names;
    DIR* dir = OpenDirectory(folder.Descriptor(), "");
    if (dir == nullptr) return names;
    while (dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

const std::vector<std::string>* BatchedFolderNames(const DataFolder& folder);

FoundName FindName(const DataFolder& folder, std::string_view name) {
    std::string exact(name);
    bool link = false;
    if (Exists(folder.Descriptor(), exact, &link)) return {exact, true, link};
    std::vector<std::string> unbatched;
    const std::vector<std::string>* names = BatchedFolderNames(folder);
    if (names == nullptr) names = &(unbatched = ReadFolderNames(folder));
    std::string found;
    for (std::string_view candidate : *names)
        if (SameNameIgnoringCase(candidate, name) && (found.empty() || candidate < found)) found = candidate;
    if (found.empty() || !Exists(folder.Descriptor(), found, &link)) return {exact, false};
    return {found, true, link};
}

// A data file that is a symbolic link is refused, whatever is done with it: written through, it
// would change a file outside the folder that whoever planted the link chose; replaced, the
// link would be gone after the first change.
void RefuseLink(const FoundName& found) {
    if (found.link) base::RaiseFatalError(base::kErrPathAccess, found.name + ": " + base::SystemReason(ELOOP));
}

// A folder, a device or a pipe under a file's name is an access error.
void RequireRegularFile(const struct stat& st, const std::string& name) {
    if (S_ISREG(st.st_mode)) return;
    const std::string reason = S_ISDIR(st.st_mode) ? base::SystemReason(EISDIR) : "keine gewöhnliche Datei";
    base::RaiseFatalError(base::kErrPathAccess, name + ": " + reason);
}

}  // namespace

void RequireRegularFile(int fd, const std::string& name) {
    struct stat st;
    if (::fstat(fd, &st) != 0) base::RaiseFromErrno("stat " + name);
    RequireRegularFile(st, name);
}

namespace {

bool SameFile(int dir, const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return ::fstatat(dir, a.c_str(), &sa, 0) == 0 && ::fstatat(dir, b.c_str(), &sb, 0) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Names are those of the data folder (its descriptor) or paths of the user's (AT_FDCWD).
int OpenChecked(int dir, const std::string& name, int flags) {
    int fd = RunStep(FileStep::Open, [&] { return ::openat(dir, name.c_str(), flags | O_CLOEXEC, 0666); });
    if (fd < 0) base::RaiseFromErrno("open " + name);
    return fd;
}

// A buffer is named after what it replaces, the process that writes it and a random part:
// "DbPuffer.4711.Xk3b9QaZ.tmp" in the data folder, "kalender.ics.4711.Xk3b9QaZ.tmp" beside an
// output. Nobody can make the name in advance, and a buffer whose process is gone was left by a
// run that was killed.
constexpr std::string_view kBufferBase = "DbPuffer";
constexpr std::string_view kBufferEnd = ".tmp";
constexpr std::size_t kRandomLength = 8;
// Where the buffer of an earlier version stayed.
constexpr std::string_view kOldBufferFile = "DbPuffer.tmp";

std::string RandomLetters() {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[kRandomLength];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0 && errno != EINTR) base::RaiseFromErrno("getrandom");
        if (n > 0) got += static_cast<std::size_t>(n);
    }
    std::string letters;
    for (unsigned char b : bytes) letters += kLetters[b % kLetters.size()];
    return letters;
}

// Creates the buffer of the file `base` in `folder` (empty or ending in '/', below `dir`) under a
// name that did not exist, never through a link; -1 and errno when the system refuses. Its name
// in `name`.
int CreateBuffer(int dir, const std::string& folder, std::string_view base, mode_t mode, std::string& name) {
    const std::string own = folder + std::string(base) + "." + std::to_string(::getpid()) + ".";
    for (int attempt = 0;; ++attempt) {
        name = own + RandomLetters() + std::string(kBufferEnd);
        const int fd = RunStep(FileStep::Open, [&] {
            return ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        });
        if (fd >= 0 || errno != EEXIST || attempt == 100) return fd;
    }
}

struct BufferName {
    std::string_view base;  // the name of the file it replaces
    pid_t pid;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) { return IsDigit(c) || (base::AsciiUpper(c) >= 'A' && base::AsciiUpper(c) <= 'Z'); }

bool AllOf(std::string_view text, bool (*test)(char)) { return !text.empty() && std::all_of(text.begin(), text.end(), test); }

// The parts of a buffer's name; nothing for any other name. The names of an earlier version
// have no random part.
std::optional<BufferName> ParseBufferName(std::string_view name) {
    if (!name.ends_with(kBufferEnd)) return std::nullopt;
    name.remove_suffix(kBufferEnd.size());
    auto lastPart = [&name]() -> std::string_view {
        const std::size_t dot = name.rfind('.');
        return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    };
    std::string_view part = lastPart();
    if (part.size() == kRandomLength && AllOf(part, IsLetterOrDigit)) {
        const std::string_view withoutRandom = name.substr(0, name.size() - part.size() - 1);
        const std::size_t dot = withoutRandom.rfind('.');
        if (dot != std::string_view::npos && AllOf(withoutRandom.substr(dot + 1), IsDigit)) {
            name = withoutRandom;
            part = lastPart();
        }
    }
    if (!AllOf(part, IsDigit) || part.size() > 9 || part.size() + 1 >= name.size()) return std::nullopt;
    const pid_t pid = static_cast<pid_t>(std::stol(std::string(part)));
    if (pid <= 0) return std::nullopt;
    return BufferName{name.substr(0, name.size() - part.size() - 1), pid};
}

// True when no process of that number runs any more; one of another user still runs.
bool ProcessGone(pid_t pid) { return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH; }

// Removes what processes that are gone left of the buffers in `folder` (empty or ending in
// '/', below `dir`) of the files that `ours` takes by name. A buffer that cannot be removed
// stays; it is no reason to refuse the change that comes. True when one was removed.
template <typename Ours>
bool RemoveLeftBuffers(int dir, const std::string& folder, Ours ours) {
    DIR* listed = OpenDirectory(dir, folder);
    if (listed == nullptr) return false;  // the buffer's creation says what is wrong with the folder
    std::vector<std::string> left;
    while (dirent* entry = ::readdir(listed)) {
        const std::optional<BufferName> buffer = ParseBufferName(entry->d_name);
        if (buffer && ours(buffer->base) && ProcessGone(buffer->pid)) left.emplace_back(folder + entry->d_name);
    }
    ::closedir(listed);
    for (const std::string& name : left) ::unlinkat(dir, name.c_str(), 0);
    return !left.empty();
}

// The permissions the new content of a file gets: those of the file it replaces, so that a file
// only its owner may read stays so, or for a new file those that the umask leaves.
struct BufferMode {
    mode_t create = 0666;
    std::optional<mode_t> kept;
};

BufferMode ModeReplacing(int dir, const std::string& name) {
    struct stat st;
    if (::fstatat(dir, name.c_str(), &st, 0) != 0) return {};
    return {0600, st.st_mode & 0777};
}

// Called in a constructor, which leaves no replacement to remove the buffer on a failure.
void KeepMode(int fd, const BufferMode& mode, int dir, const std::string& buffer) {
    if (!mode.kept || ::fchmod(fd, *mode.kept) == 0) return;
    const int err = errno;
    ::close(fd);
    ::unlinkat(dir, buffer.c_str(), 0);
    errno = err;
    base::RaiseFromErrno("chmod " + buffer);
}

void CloseChecked(int fd, const std::string& name) {
    int err = HookError(FileStep::Close);
    int result = ::close(fd);  // never repeated: the descriptor is gone either way
    if (err != 0) {
        errno = err;
        result = -1;
    }
    if (result != 0) base::RaiseFromErrno("close " + name);
}

void WriteBytes(int fd, const std::string& name, std::int64_t offset, std::string_view bytes) {
    ++Traffic.writes;
    while (!bytes.empty()) {
        ssize_t n = RunStep(FileStep::Write, [&] { return ::pwrite(fd, bytes.data(), bytes.size(), offset); });
        if (n < 0) base::RaiseFromErrno("write " + name);
        if (n == 0) {
            errno = ENOSPC;
            base::RaiseFromErrno("write " + name);
        }
        Traffic.bytesWritten += n;
        offset += n;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Writes to a pipe or terminal, which has no positions.
void WriteStream(int fd, std::string_view bytes) {
    ++Traffic.writes;
    while (!bytes.empty()) {
        ssize_t n = RunStep(FileStep::Write, [&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (n <= 0) base::RaiseFromErrno("write standard output");
        Traffic.bytesWritten += n;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Synchronises the data folder itself, or (with AT_FDCWD) the directory of a path.
void SyncDirectory(int dir, const std::string& path = ".") {
    int fd = OpenChecked(dir, path, O_RDONLY | O_DIRECTORY);
    int result = RunStep(FileStep::SyncDirectory, [&] { return ::fsync(fd); });
    int err = errno;
    ::close(fd);
    // A file system that cannot synchronise a directory has nothing more to do.
    if (result != 0 && err != EINVAL) {
        errno = err;
        base::RaiseFromErrno("sync directory");
    }
}

// Gives the buffer the name, which must not exist (not even as a link): a rename that replaces
// nothing, or where the file system has none, a second name and the buffer's removed.
int PutInPlaceNew(int dir, const std::string& buffer, const std::string& name) {
    if (::renameat2(dir, buffer.c_str(), dir, name.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    if (::linkat(dir, buffer.c_str(), dir, name.c_str(), 0) != 0) return -1;
    ::unlinkat(dir, buffer.c_str(), 0);
    return 0;
}

std::shared_ptr<const std::string> StandInOf(const DataFolder& folder, std::string_view name) {
    const FileContents& standIns = folder.State().standIns;
    auto found = standIns.find(name);
    return found == standIns.end() ? nullptr : found->second;
}

// Every change of a data file asks first.
void CheckChangeAllowed(const DataFolder& folder, std::string_view name) {
    if (folder.ReadOnly()) base::RaiseFatalError(base::kErrPermissionDenied, std::string(name) + ": data folder is read only");
    if (StandInOf(folder, name)) base::RaiseFatalError(base::kErrPathAccess, std::string(name) + ": damaged, kept as it is");
}

OpenFile MemoryFile(std::string_view name, const BatchedFile& batched) {
    OpenFile file;
    file.name = std::string(name);
    file.content = batched.content;
    file.blocks = batched.blocks;
    file.identity = batched.identity;
    return file;
}

FileIdentity IdentityOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Reads up to size bytes at offset from the descriptor; fewer at its end.
std::size_t ReadFully(int fd, const std::string& name, std::int64_t offset, char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = RunStep(FileStep::Read,
                            [&] { return ::pread(fd, data + done, size - done, offset + static_cast<std::int64_t>(done)); });
        if (n < 0) base::RaiseFromErrno("read " + name);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

// Fails with the errno of a step unless the file (of the data folder, or with AT_FDCWD a path of
// the user's) can be written.
void CheckWriteAccess(int dir, const std::string& name) {
    if (RunStep(FileStep::Access, [&] { return ::faccessat(dir, name.c_str(), W_OK, 0); }) != 0)
        base::RaiseFromErrno("write " + name);
}

// After the program created, renamed or removed a file.
void FolderChanged(const DataFolder& folder) { folder.State().folderNames.reset(); }

// The folder's names as read once in this batch; none outside a batch.
const std::vector<std::string>* BatchedFolderNames(const DataFolder& folder) {
    FolderState& state = folder.State();
    if (state.batchDepth == 0) return nullptr;
    if (!state.folderNames) state.folderNames = ReadFolderNames(folder);
    return &*state.folderNames;
}

void Forget(const DataFolder& folder, std::string_view name) {
    FolderState& state = folder.State();
    ForgetEntryWidths(state);
    if (state.batchDepth == 0) return;
    ++state.generation;
    if (auto found = state.contents.find(name); found != state.contents.end()) state.contents.erase(found);
}

// The whole content of a file opened for reading.
std::shared_ptr<const std::string> ReadWhole(const OpenFile& file) {
    auto content = std::make_shared<std::string>(static_cast<std::size_t>(FileLength(file)), '\0');
    content->resize(ReadAt(file, 0, content->data(), content->size()));
    return content;
}

}  // namespace

struct BatchBlocks {
    int fd = -1;
    std::string name;
    std::int64_t length = 0;
    std::unordered_map<std::int64_t, std::string> blocks;  // by block number

    BatchBlocks(int descriptor, std::string fileName, std::int64_t fileLength)
        : fd(descriptor), name(std::move(fileName)), length(fileLength) {}
    BatchBlocks(const BatchBlocks&) = delete;
    BatchBlocks& operator=(const BatchBlocks&) = delete;
    ~BatchBlocks() { ::close(fd); }

    const std::string& Block(std::int64_t number) {
        if (auto found = blocks.find(number); found != blocks.end()) return found->second;
        if (blocks.size() >= kMostBlocks) blocks.clear();
        const std::int64_t start = number * kBlockBytes;
        std::string bytes(static_cast<std::size_t>(std::clamp<std::int64_t>(length - start, 0, kBlockBytes)), '\0');
        bytes.resize(ReadFully(fd, name, start, bytes.data(), bytes.size()));
        return blocks.emplace(number, std::move(bytes)).first->second;
    }

    std::size_t Read(std::int64_t offset, char* data, std::size_t size) {
        // A read of many records at once goes through the file, as it comes, and is not kept.
        if (size >= static_cast<std::size_t>(kBlockBytes)) return ReadFully(fd, name, offset, data, size);
        std::size_t done = 0;
        while (done < size) {
            const std::int64_t at = offset + static_cast<std::int64_t>(done);
            const std::string& block = Block(at / kBlockBytes);
            const auto within = static_cast<std::size_t>(at % kBlockBytes);
            if (within >= block.size()) break;
            const std::size_t n = std::min(size - done, block.size() - within);
            std::memcpy(data + done, block.data() + within, n);
            done += n;
        }
        return done;
    }
};

ReadBatch::ReadBatch(const DataFolder& folder) : folder_(folder) {
    FolderState& state = folder.State();
    if (state.batchDepth++ == 0) ++state.generation;
}

void SetStandIn(const DataFolder& folder, std::string_view name, std::string content) {
    Forget(folder, name);
    folder.State().standIns.insert_or_assign(std::string(name), std::make_shared<const std::string>(std::move(content)));
}

void ClearStandIns(const DataFolder& folder) {
    FolderState& state = folder.State();
    state.standIns.clear();
    if (state.batchDepth == 0) return;
    state.contents.clear();  // it may hold stand-ins
    ++state.generation;
}

void CheckDataFolderWritable(const DataFolder& folder, std::initializer_list<std::string_view> names) {
    CheckWriteAccess(folder.Descriptor(), ".");
    for (std::string_view name : names)
        if (FoundName found = FindName(folder, name); found.exists) {
            RefuseLink(found);
            CheckWriteAccess(folder.Descriptor(), found.name);
        }
}

void RemoveStaleBuffers(const DataFolder& folder) {
    bool removed = RemoveLeftBuffers(folder.Descriptor(), "", [](std::string_view base) { return base == kBufferBase; });
    removed |= ::unlinkat(folder.Descriptor(), std::string(kOldBufferFile).c_str(), 0) == 0;
    if (removed) FolderChanged(folder);
}

bool MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    if (S_ISDIR(st.st_mode)) return true;
    errno = ENOTDIR;
    return false;
}

void RemoveStaleOutputBuffers(const std::string& folder) {
    RemoveLeftBuffers(AT_FDCWD, folder.empty() || folder.back() == '/' ? folder : folder + "/", [](std::string_view) { return true; });
}

ReadBatch::~ReadBatch() {
    FolderState& state = folder_.State();
    if (--state.batchDepth == 0) {
        state.contents.clear();
        state.folderNames.reset();
        ++state.generation;
        if (state.lockDepth == 0) ForgetEntryWidths(state);
    }
}

std::uint64_t BatchGeneration(const DataFolder& folder) {
    const FolderState& state = folder.State();
    return state.batchDepth > 0 ? state.generation : 0;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (base::AsciiUpper(a[i]) != base::AsciiUpper(b[i])) return false;
    return true;
}

bool DataFileExists(const DataFolder& folder, std::string_view name) { return FindName(folder, name).exists; }

std::optional<FileIdentity> DataFileIdentity(const DataFolder& folder, std::string_view name) {
    if (StandInOf(folder, name)) return std::nullopt;
    const FolderState& state = folder.State();
    if (state.batchDepth > 0)
        if (auto held = state.contents.find(name); held != state.contents.end()) return held->second.identity;
    // The program's own spelling first, seen with one look.
    struct stat st;
    std::string spelling(name);
    if (::fstatat(folder.Descriptor(), spelling.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        const FoundName found = FindName(folder, name);
        if (!found.exists) return FileIdentity{};
        spelling = found.name;
        if (::fstatat(folder.Descriptor(), spelling.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    }
    if (S_ISLNK(st.st_mode)) return std::nullopt;
    return IdentityOf(st);
}

bool NameExists(const DataFolder& folder, std::string_view name) { return Exists(folder.Descriptor(), std::string(name)); }

OpenFile::OpenFile(OpenFile&& other) noexcept
    : fd(other.fd),
      name(std::move(other.name)),
      content(std::move(other.content)),
      blocks(std::move(other.blocks)),
      identity(other.identity),
      limit(other.limit) {
    other.fd = -1;
}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) ::close(fd);
        fd = other.fd;
        name = std::move(other.name);
        content = std::move(other.content);
        blocks = std::move(other.blocks);
        identity = other.identity;
        limit = other.limit;
        other.fd = -1;
    }
    return *this;
}

OpenFile::~OpenFile() {
    if (fd >= 0) ::close(fd);
}

void OpenFile::Close() {
    int descriptor = fd;
    fd = -1;
    if (descriptor >= 0) CloseChecked(descriptor, name);
}

OpenFile OpenDataFile(const DataFolder& folder, std::string_view name, FileAccess access) {
    FolderState& state = folder.State();
    const bool batched = access == FileAccess::Read && state.batchDepth > 0;
    if (batched)
        if (auto cached = state.contents.find(name); cached != state.contents.end()) return MemoryFile(name, cached->second);
    if (access == FileAccess::Read) {
        if (auto standIn = StandInOf(folder, name)) {
            const BatchedFile held{standIn, nullptr, {}};
            if (batched) state.contents.insert_or_assign(std::string(name), held);
            return MemoryFile(name, held);
        }
    }
    if (access == FileAccess::Write) CheckChangeAllowed(folder, name);
    if (access == FileAccess::Write) Forget(folder, name);
    FoundName found = FindName(folder, name);
    if (!found.exists && folder.ReadOnly()) {
        // Read as empty, and within a batch not looked for again.
        const BatchedFile empty{std::make_shared<const std::string>(), nullptr, {}};
        if (batched) state.contents.insert_or_assign(std::string(name), empty);
        return MemoryFile(name, empty);
    }
    RefuseLink(found);
    int flags = (access == FileAccess::Read ? O_RDONLY : O_WRONLY) | O_NONBLOCK | O_NOFOLLOW;
    if (!found.exists) flags |= O_CREAT;
    OpenFile file(OpenChecked(folder.Descriptor(), found.name, flags), found.name);
    if (!found.exists) FolderChanged(folder);
    struct stat st;
    if (::fstat(file.fd, &st) != 0) base::RaiseFromErrno("stat " + file.name);
    RequireRegularFile(st, file.name);
    file.identity = IdentityOf(st);
    if (batched) {
        BatchedFile held{nullptr, nullptr, file.identity};
        if (file.identity.size <= kLargestCopiedFile) {
            held.content = ReadWhole(file);
        } else {
            held.blocks = std::make_shared<BatchBlocks>(file.fd, file.name, file.identity.size);
            file.fd = -1;  // the batch's blocks own it now
        }
        state.contents.insert_or_assign(std::string(name), held);
        return MemoryFile(file.name, held);
    }
    return file;
}

void RemoveDataFile(const DataFolder& folder, std::string_view name) {
    CheckChangeAllowed(folder, name);
    Forget(folder, name);
    FoundName found = FindName(folder, name);
    if (!found.exists) return;
    if (RunStep(FileStep::Remove, [&] { return ::unlinkat(folder.Descriptor(), found.name.c_str(), 0); }) != 0)
        base::RaiseFromErrno("remove " + found.name);
    FolderChanged(folder);
    SyncDirectory(folder.Descriptor());
}

std::int64_t FileLength(const OpenFile& file) {
    std::int64_t length = 0;
    if (file.content) {
        length = static_cast<std::int64_t>(file.content->size());
    } else if (file.blocks) {
        length = file.blocks->length;
    } else {
        struct stat st;
        if (::fstat(file.fd, &st) != 0) base::RaiseFromErrno("stat " + file.name);
        length = static_cast<std::int64_t>(st.st_size);
    }
    return std::min(length, file.limit);
}

std::size_t ReadAt(const OpenFile& file, std::int64_t offset, char* data, std::size_t size) {
    ++Traffic.reads;
    if (offset < 0) return 0;
    if (file.limit != std::numeric_limits<std::int64_t>::max())
        size = static_cast<std::size_t>(std::clamp<std::int64_t>(file.limit - offset, 0, static_cast<std::int64_t>(size)));
    std::size_t done = 0;
    if (file.content) {
        const std::int64_t length = static_cast<std::int64_t>(file.content->size());
        if (offset >= length) return 0;
        done = std::min(size, static_cast<std::size_t>(length - offset));
        std::memcpy(data, file.content->data() + offset, done);
    } else if (file.blocks) {
        done = file.blocks->Read(offset, data, size);
    } else {
        done = ReadFully(file.fd, file.name, offset, data, size);
    }
    Traffic.bytesRead += static_cast<std::int64_t>(done);
    return done;
}

void WriteAt(const OpenFile& file, std::int64_t offset, std::string_view bytes) { WriteBytes(file.fd, file.name, offset, bytes); }

void TruncateQuietly(const OpenFile& file, std::int64_t length) {
    if (HookError(FileStep::Truncate) == 0) (void)::ftruncate(file.fd, length);
}

Replacement::Replacement(const DataFolder& folder, std::string_view name, Existing existing)
    : folder_(&folder), name_(name), existing_(existing) {
    CheckChangeAllowed(folder, name);
    Forget(folder, name);
    FoundName target = FindName(folder, name);
    BufferMode mode;
    if (target.exists) {
        RefuseLink(target);
        if (existing == Existing::Refused)
            base::RaiseFatalError(base::kErrPathAccess, target.name + ": " + base::SystemReason(EEXIST));
        replaced_ = target.name;
        // A write-protected file is refused as a write into it would be.
        CheckWriteAccess(folder.Descriptor(), replaced_);
        mode = ModeReplacing(folder.Descriptor(), replaced_);
    }
    fd_ = CreateBuffer(folder.Descriptor(), "", kBufferBase, mode.create, buffer_);
    if (fd_ < 0) base::RaiseFromErrno("open " + buffer_);
    FolderChanged(folder);
    KeepMode(fd_, mode, folder.Descriptor(), buffer_);
}

Replacement::Replacement(const OutputPath& output) : name_(output.path), synchronised_(output.synchronised) {
    if (name_ == kStandardOutput) {
        fd_ = STDOUT_FILENO;
        return;
    }
    struct stat st;
    BufferMode mode;
    if (::stat(name_.c_str(), &st) == 0) {
        // Refused before anything is written: a rename could not put a file in its place.
        RequireRegularFile(st, name_);
        CheckWriteAccess(AT_FDCWD, name_);
        mode = ModeReplacing(AT_FDCWD, name_);
    }
    // Beside the file, so that the rename stays within its file system.
    const std::size_t slash = name_.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : name_.substr(0, slash + 1);
    const std::string base = name_.substr(folder.size());
    if (!output.buffersRemoved) RemoveLeftBuffers(AT_FDCWD, folder, [&base](std::string_view of) { return of == base; });
    fd_ = CreateBuffer(AT_FDCWD, folder, base, mode.create, buffer_);
    if (fd_ < 0) {
        // A folder that is not there is a wrong path rather than a missing file.
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR)
            base::RaiseFatalError(base::kErrPathAccess, "open " + name_ + ": " + base::SystemReason(err));
        base::RaiseFromErrno("open " + name_);
    }
    KeepMode(fd_, mode, AT_FDCWD, buffer_);
}

Replacement::~Replacement() {
    if (buffer_.empty()) return;
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlinkat(DirFd(), buffer_.c_str(), 0);
    if (folder_ != nullptr) FolderChanged(*folder_);
}

int Replacement::DirFd() const { return folder_ != nullptr ? folder_->Descriptor() : AT_FDCWD; }

void Replacement::Append(std::string_view bytes) {
    pending_ += bytes;
    if (pending_.size() >= kBufferChunk) Flush();
}

void Replacement::Flush() {
    if (pending_.empty()) return;
    if (buffer_.empty()) {
        WriteStream(fd_, pending_);
        pending_.clear();
        return;
    }
    WriteBytes(fd_, buffer_, written_, pending_);
    written_ += static_cast<std::int64_t>(pending_.size());
    pending_.clear();
}

void Replacement::Commit() {
    const std::string buffer = buffer_;
    Flush();
    if (buffer.empty()) {
        committed_ = true;
        return;
    }
    if (synchronised_ && RunStep(FileStep::Sync, [&] { return ::fsync(fd_); }) != 0) base::RaiseFromErrno("sync " + buffer);
    int fd = fd_;
    fd_ = -1;
    CloseChecked(fd, buffer);
    // An unsynchronised output exchanges names with the file it replaces, which is then removed
    // under the buffer's name: renamed over the old file, the new one would be written out at
    // once (ext4 does so for a file replaced by a rename) and the old one's blocks freed within
    // the rename, while they may still be on their way to the disk — for an export of the
    // century several times the cost of writing it. Where there is no old file, or the file
    // system cannot exchange names, the buffer is renamed.
    const int dir = DirFd();
    bool exchanged = false;
    if (RunStep(FileStep::Rename, [&] {
            if (existing_ == Existing::Refused) return PutInPlaceNew(dir, buffer, name_);
            exchanged = !synchronised_ && ::renameat2(dir, buffer.c_str(), dir, name_.c_str(), RENAME_EXCHANGE) == 0;
            return exchanged ? 0 : ::renameat(dir, buffer.c_str(), dir, name_.c_str());
        }) != 0)
        base::RaiseFromErrno("rename " + buffer + " to " + name_);
    committed_ = true;
    if (folder_ != nullptr) Forget(*folder_, name_);
    if (exchanged && RunStep(FileStep::Remove, [&] { return ::unlinkat(dir, buffer.c_str(), 0); }) != 0)
        base::RaiseFromErrno("remove " + buffer);
    if (synchronised_) {
        const std::size_t slash = name_.rfind('/');
        SyncDirectory(dir, slash == std::string::npos ? "." : slash == 0 ? "/" : name_.substr(0, slash));
    }
    // Only a data file has other spellings.
    if (folder_ != nullptr && !replaced_.empty() && replaced_ != name_ && !SameFile(dir, replaced_, name_) &&
        RunStep(FileStep::Remove, [&] { return ::unlinkat(dir, replaced_.c_str(), 0); }) != 0)
        base::RaiseFromErrno("remove " + replaced_);
    if (folder_ != nullptr) FolderChanged(*folder_);
}

}  // namespace merido::store
