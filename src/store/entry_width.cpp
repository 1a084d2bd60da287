#include "store/entry_width.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/settings_state.h"
#include "store/data_files.h"
#include "store/file_io.h"
#include "store/folder_state.h"
#include "store/record_io.h"
#include "store/settings_file.h"

namespace merido::store {

namespace {

// True when the file reads as records of this width. A record is taken only when its key is one
// the file can hold, the keys do not descend, and its text holds no NUL byte. These keys all lie
// below 2^24, so every key carries a NUL byte in its highest place: a text file never passes, and
// a wrong width fails as soon as it reads text bytes as a key or a key byte as text. A torn
// record at the end is allowed where at least minRecords whole records stand before it.
//
// Sampled, only records spread evenly over the file are read, the first and the last among
// them: enough to see whether a width fits, without reading a large file through at every
// start (its damage is found as it is read). `record` holds each record read; the search for a
// width hands in one for all the widths it tries.
bool ReadsAsRecords(const OpenFile& source, std::int64_t length, const DataFile& spec, int width, bool tornTail,
                    std::int64_t minRecords, std::string& record, bool sampled = false) {
    constexpr std::int64_t kSamples = 16;
    const std::int64_t recordLength = kKeyBytes + width;
    const std::int64_t count = RecordCount(length, width);
    if (count < minRecords || (!tornTail && length % recordLength != 0)) return false;
    record.assign(static_cast<std::size_t>(recordLength), '\0');
    std::int64_t previous = spec.lowestKey;
    const std::int64_t steps = sampled ? std::min(count, kSamples) : count;
    for (std::int64_t step = 0; step < steps; ++step) {
        const std::int64_t r = steps == count ? step : step * (count - 1) / (steps - 1);
        if (ReadAt(source, r * recordLength, record.data(), record.size()) != record.size()) return false;
        std::int32_t key = DecodeKey(record.data());
        if (key < previous || key > spec.highestKey) return false;
        if (record.find('\0', kKeyBytes) != std::string::npos) return false;
        previous = key;
    }
    return true;
}

// The smallest width with which the file reads as records.
std::optional<int> FirstWidthThatReads(const OpenFile& source, std::int64_t length, const DataFile& spec, bool tornTail,
                                       std::int64_t minRecords, std::string& record) {
    // The first key is the same whatever the width.
    char first[kKeyBytes];
    if (ReadAt(source, 0, first, kKeyBytes) != kKeyBytes) return std::nullopt;
    if (DecodeKey(first) < spec.lowestKey || DecodeKey(first) > spec.highestKey) return std::nullopt;
    const int widest = static_cast<int>(std::min<std::int64_t>(kLargestTextWidth, length - kKeyBytes));
    for (int width = 1; width <= widest; ++width)
        if (ReadsAsRecords(source, length, spec, width, tornTail, minRecords, record)) return width;
    return std::nullopt;
}

// The width the records of the open file show, for a file whose width line says `width`.
int WidthTheRecordsShow(const DataFile& spec, const OpenFile& source, int width) {
    const std::int64_t length = FileLength(source);
    if (length == 0) return width;
    // Whole records first: a torn record at the end can make a narrower width look right.
    std::string record;
    if (width > 0 && ReadsAsRecords(source, length, spec, width, false, 1, record, true)) return width;
    if (std::optional<int> found = FirstWidthThatReads(source, length, spec, false, 1, record)) return *found;
    if (width > 0 && ReadsAsRecords(source, length, spec, width, true, 1, record, true)) return width;
    if (std::optional<int> found = FirstWidthThatReads(source, length, spec, true, 2, record)) return *found;
    return width;
}

// An entry file's width as the folder holds it now, kept for the rest of a read batch or lock
// hold. The settings file is read again only when it is another file than the last time, and
// the entry file checked again likewise.
[[gnu::noinline]] int EntryWidthNow(const DataFolder& folder, StoreFile file) {
    FolderState& state = folder.State();
    FolderState::FoundWidths& found = state.foundWidths;
    const auto index = static_cast<std::size_t>(file);
    const std::optional<FileIdentity> settings = DataFileIdentity(folder, FileName(kSettingsFile));
    const std::optional<FileIdentity> entries = DataFileIdentity(folder, FileName(file));
    // Content in memory in place of a file has no identity to keep anything by.
    if (!settings || found.settings != settings) {
        const base::SettingsState stored = StoredSettings(folder);
        found = {};
        for (StoreFile entryFile : kEntryFiles) found.lines.at(static_cast<std::size_t>(entryFile)) = WidthLine(stored, entryFile);
        found.settings = settings;
    }
    if (!entries || found.files.at(index) != entries) {
        found.widths.at(index) = CheckedTextWidth(folder, file, found.lines.at(index));
        found.files.at(index) = entries;
    }
    if (state.batchDepth > 0 || state.lockDepth > 0) state.entryWidths.at(index) = found.widths.at(index);
    return found.widths.at(index);
}

}  // namespace

int CheckedTextWidth(const DataFolder& folder, StoreFile file, int width) {
    const DataFile& spec = DataFileOf(file);
    if (!IsEntryFile(spec) || !DataFileExists(folder, file)) return width;
    return WidthTheRecordsShow(spec, OpenDataFile(folder, spec.name, FileAccess::Read), width);
}

int RecordWidthOf(const DataFolder& folder, StoreFile file) {
    const DataFile& spec = DataFileOf(file);
    if (!IsEntryFile(spec)) return spec.fixedWidth;
    const int kept = folder.State().entryWidths[static_cast<std::size_t>(file)];
    return kept >= 0 ? kept : EntryWidthNow(folder, file);
}

}  // namespace merido::store
