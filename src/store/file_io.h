// The operating-system side of the data files: names found whatever the case of their letters,
// reads and writes by position, and the replacement of a file's whole content through the
// buffer file. Every failure of the system raises base::FatalError with its condition.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "store/data_folder.h"
#include "store/file_identity.h"

namespace merido::store {

// An open file, closed when it goes out of scope. Within a read batch a small file opened for
// reading is its content in memory instead (no descriptor), and a large one the batch's blocks
// of it.
struct OpenFile {
    int fd = -1;
    std::string name;
    std::shared_ptr<const std::string> content;
    std::shared_ptr<BatchBlocks> blocks;
    FileIdentity identity;
    // What a reader may use of the file: a damaged file is read only as far as it is sound.
    std::int64_t limit = std::numeric_limits<std::int64_t>::max();

    OpenFile() = default;
    OpenFile(int descriptor, std::string fileName) : fd(descriptor), name(std::move(fileName)) {}
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();
    // Closes now and reports a failure (a write that the system could not complete).
    void Close();
};

enum class FileAccess { Read, Write };

// While a batch lives, each data file is opened once: a small one (a table) is read whole and
// served from memory, since the page reads the same few of them for every one of its lines; a
// large one (an entry file of many years) is read in blocks as its searches reach them, and the
// blocks are kept while the batch lives, within a bound, so that neither the time nor the memory
// of a page grows with the file. Every write of the program to a file forgets what the batch
// holds of it at once; batches are short (one page, one export), so a change made by another
// program shows on the next page.
class ReadBatch {
public:
    explicit ReadBatch(const DataFolder& folder);
    ~ReadBatch();
    ReadBatch(const ReadBatch&) = delete;
    ReadBatch& operator=(const ReadBatch&) = delete;

private:
    const DataFolder& folder_;
};

// A number that stays the same while the batched copies stay the same: it changes when a batch
// begins or ends and whenever the program writes a file; 0 outside a batch. What is worked out
// from the copies may be kept while it stays.
std::uint64_t BatchGeneration(const DataFolder& folder);

// True when the two names are the same file name, whatever the case of their letters.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// Opens the data file of that name, creating it empty under this spelling when it is missing.
// Only regular files are taken; anything else is an access error. A data file that is a
// symbolic link is refused here and by every change, never followed nor replaced.
OpenFile OpenDataFile(const DataFolder& folder, std::string_view name, FileAccess access);

// Content read in place of a data file's own: the built-in rows of a missing table while the
// folder is read only. A file with a stand-in is never written. (A damaged file has none: it is
// read in place as far as it is sound, store/damage.h.)
void SetStandIn(const DataFolder& folder, std::string_view name, std::string content);
void ClearStandIns(const DataFolder& folder);
// Refuses (an access error) an open file that is a folder, a device or a pipe.
void RequireRegularFile(int fd, const std::string& name);

// Refuses (write protection) when the data folder or one of the named files in it that exist
// cannot be written, or (an access error) when one is a symbolic link; changes nothing.
void CheckDataFolderWritable(const DataFolder& folder, std::initializer_list<std::string_view> names);
// True when a file of that name (any case) exists; creates nothing.
bool DataFileExists(const DataFolder& folder, std::string_view name);
// The same for exactly this spelling, without a look through the folder: for the program's own
// files, which it always makes under their own names.
bool NameExists(const DataFolder& folder, std::string_view name);
// Deletes the data file of that name (any case); nothing when there is none.
void RemoveDataFile(const DataFolder& folder, std::string_view name);
// The same for the data files by their names.
inline OpenFile OpenDataFile(const DataFolder& folder, StoreFile file, FileAccess access) {
    return OpenDataFile(folder, FileName(file), access);
}
inline bool DataFileExists(const DataFolder& folder, StoreFile file) { return DataFileExists(folder, FileName(file)); }
inline void RemoveDataFile(const DataFolder& folder, StoreFile file) { RemoveDataFile(folder, FileName(file)); }

// The length a reader may use: the file's, or less where its limit is set.
std::int64_t FileLength(const OpenFile& file);
// Reads size bytes at offset; fewer at the end of the file or its limit. Returns the count read.
std::size_t ReadAt(const OpenFile& file, std::int64_t offset, char* data, std::size_t size);
// The size bytes at offset of a file read into memory (a read batch), counted as a read like
// ReadAt; an empty view when the file is not in memory or the bytes are not all there.
inline std::string_view ContentAt(const OpenFile& file, std::int64_t offset, std::size_t size);
void WriteAt(const OpenFile& file, std::int64_t offset, std::string_view bytes);
// Cuts the file back to length after a failed append, so that no torn record stays behind.
void TruncateQuietly(const OpenFile& file, std::int64_t length);

// Collects the complete new content of a file in a buffer beside it, synchronises it and renames
// it over the file, so that the file holds its complete old or its complete new content at
// every moment, whenever the program is stopped. The buffer is created under a new name of its
// own that names this process, never through a link; an uncommitted buffer is removed when the
// replacement goes out of scope, one that a killed run left by the next change (under the
// folder's lock). The file gets the name as given, and the permissions of the file it
// replaces; a file of another spelling that it replaces is removed.
//
// An output of the program that is no data file (the HTML calendar at a path of the user's
// choice) is replaced the same way through a buffer beside it, which even a read-only data
// folder allows; the path "-" is the standard output, written as it comes. An output the program
// can write again at any time (an export) is put into place without synchronising (it takes the
// old file's name by an exchange, and the old file is removed after it): a killed run still
// leaves the complete old or new file, and only a crash of the whole system could leave it
// short, which writing it again repairs.
struct OutputPath {
    std::string path;
    bool synchronised = true;
    // The caller removed the buffers left in the output's folder (RemoveStaleOutputBuffers), for
    // the many files of one folder; otherwise those of this output are removed.
    bool buffersRemoved = false;
};
inline constexpr std::string_view kStandardOutput = "-";

// A file that must be made new (the journal of a change, which marks a change in progress by
// being there) refuses a file or link already under its name rather than replacing it.
enum class Existing { Replaced, Refused };

struct Replacement {
    Replacement(const DataFolder& folder, std::string_view name, Existing existing = Existing::Replaced);
    Replacement(const DataFolder& folder, StoreFile file) : Replacement(folder, FileName(file)) {}
    explicit Replacement(const OutputPath& output);
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement();

    void Append(std::string_view bytes);
    void Commit();

private:
    void Flush();

    int DirFd() const;  // the directory its names are relative to

    const DataFolder* folder_ = nullptr;  // the data folder of a data file; none for an output
    std::string name_;
    std::string buffer_;    // the buffer's name; empty for the standard output
    std::string replaced_;  // the spelling the file had
    int fd_ = -1;
    std::int64_t written_ = 0;
    bool synchronised_ = true;
    Existing existing_ = Existing::Replaced;
    bool committed_ = false;
    std::string pending_;
};

// Removes the buffers that killed runs left in the data folder (their process is gone). Whoever
// takes the folder's exclusive lock calls it.
void RemoveStaleBuffers(const DataFolder& folder);
// Removes the buffers that killed runs left in an output folder, of any output.
void RemoveStaleOutputBuffers(const std::string& folder);

// Makes the folder and those above it that are missing, private to the user (mode 0700), as
// calendar data should be; true when the path is a folder afterwards, else errno tells why
// (ENOTDIR for a path that is something else).
bool MakeFolders(const std::string& path);

// Two test seams, process-wide on purpose: every file operation of every layer passes here, and
// handing a counter and a hook through each of them would widen every signature of the store for
// the tests alone. Nothing of the program sets or reads them.
//
// What the file layer did since the last reset: calls and bytes of reads and writes.
struct FileTraffic {
    std::int64_t reads = 0;
    std::int64_t writes = 0;
    std::int64_t bytesRead = 0;
    std::int64_t bytesWritten = 0;
};
extern FileTraffic Traffic;

// Inline: a search in a batch probes a dozen keys a look-up.
inline std::string_view ContentAt(const OpenFile& file, std::int64_t offset, std::size_t size) {
    if (!file.content || offset < 0 || static_cast<std::uint64_t>(offset) + size > file.content->size() ||
        offset + static_cast<std::int64_t>(size) > file.limit)
        return {};
    ++Traffic.reads;
    Traffic.bytesRead += static_cast<std::int64_t>(size);
    return std::string_view(*file.content).substr(static_cast<std::size_t>(offset), size);
}

// The steps of the file layer, for tests that stop or fail it at a chosen step.
// Access is the check whether a file may be written, made before anything is changed.
enum class FileStep { Open, Read, Write, Truncate, Sync, Close, Rename, Remove, SyncDirectory, Access };
// Called before every step; a result other than 0 makes the step fail with that errno.
extern std::function<int(FileStep)> FileStepHook;

}  // namespace merido::store
