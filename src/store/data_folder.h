// One data folder, opened once by a run and handed to everything that reads or changes its
// files. The folder is held open by its descriptor: every file is opened relative to it, so the
// program's current directory plays no part, and one process may open several folders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace merido::store {

// The files of a data folder.
enum class StoreFile : std::uint8_t {
    kAbsoluteEntries,  // key: day number
    kYearlyEntries,    // key: 100 x month + day
    kWeekdayEntries,   // key: 1000 x occurrence + 100 x weekday + month
    kMarkings,         // key: day number, "1"/"0"
    kNameDays,         // key: 100 x month + day
    kFixedHolidays,    // key: 100 x month + day
    kWeekdayHolidays,  // key: 100 x month + 10 x n + weekday
    kEasterDays,       // key: days from Easter Sunday
    kAdventDays,       // key: days from 1st Advent
    kSettings,         // the settings text
    kSyncState,        // which event of another calendar each entry came from or went to
};
inline constexpr std::size_t kStoreFileCount = 11;

// The data files.
inline constexpr StoreFile kAbsoluteEntryFile = StoreFile::kAbsoluteEntries;
inline constexpr StoreFile kYearlyEntryFile = StoreFile::kYearlyEntries;
inline constexpr StoreFile kWeekdayEntryFile = StoreFile::kWeekdayEntries;
inline constexpr StoreFile kMarkingFile = StoreFile::kMarkings;
inline constexpr StoreFile kFixedHolidayFile = StoreFile::kFixedHolidays;
inline constexpr StoreFile kNameDayFile = StoreFile::kNameDays;
inline constexpr StoreFile kEasterDayFile = StoreFile::kEasterDays;
inline constexpr StoreFile kAdventDayFile = StoreFile::kAdventDays;
inline constexpr StoreFile kWeekdayHolidayFile = StoreFile::kWeekdayHolidays;
// The entry files, whose records have the width their line in the settings file gives.
inline constexpr StoreFile kEntryFiles[] = {kAbsoluteEntryFile, kYearlyEntryFile, kWeekdayEntryFile};

// The name a file is created under; a file of another spelling is the same file.
constexpr std::string_view FileName(StoreFile file) {
    constexpr std::string_view kNames[kStoreFileCount] = {
        "Dateboka.dat", "Datebokj.dat", "Datebokw.dat", "Datebokm.dat", "Namentag.dat", "Feiertag.dat",
        "Wotagmon.dat", "Ostertag.dat", "Adventag.dat", "Datebokp.dat", "Dateboks.dat",
    };
    return kNames[static_cast<std::size_t>(file)];
}

// The failure to open or make the data folder at `path` with the system's errno: a folder that is
// not there, or no folder, is a wrong path rather than a missing file.
[[noreturn]] void RaiseDataFolderError(const std::string& path, int err);

// The caches of a folder's reading (the read batch, the stand-ins, the memos of searches),
// private to the store.
struct FolderState;

class DataFolder {
public:
    enum class Access { kReadOnly, kReadWrite };

    // Opens the folder, which must exist; base::FatalError when it cannot be opened. While it is
    // read only, nothing in it is created, changed or removed: a missing file reads as empty,
    // and every change of a data file is refused as write-protected.
    DataFolder(std::string path, Access access);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Path() const { return path_; }
    // The path of a name relative to the folder (an absolute path stays as it is), for an output
    // the program puts there and for a file name typed in the interactive program.
    std::string PathOf(std::string_view name) const;
    int Descriptor() const { return fd_; }
    bool ReadOnly() const { return access_ == Access::kReadOnly; }
    // What the store keeps while it reads the folder; the folder's files are not part of it.
    FolderState& State() const { return *state_; }

private:
    std::string path_;
    int fd_ = -1;
    Access access_;
    std::unique_ptr<FolderState> state_;
};

}  // namespace merido::store
