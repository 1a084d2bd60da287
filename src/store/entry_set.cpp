#include "store/entry_set.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "store/damage.h"
#include "store/data_files.h"
#include "store/file_io.h"
#include "store/file_set.h"
#include "store/keyed_text_file.h"
#include "store/record_io.h"
#include "store/settings_file.h"

namespace merido::store {

namespace {

// Every readable record of a file at its width (none when the file is missing).
template <typename Take>
void ForEachStoredRecord(const DataFolder& folder, StoreFile file, Take take) {
    ForEachSoundRecord(folder, DataFileOf(file), RecordWidthOf(folder, file), take);
}

EntryRecords ReadEntryRecords(const DataFolder& folder, StoreFile file) {
    EntryRecords records;
    ForEachStoredRecord(folder, file, [&](std::int32_t key, std::string_view text) { records.emplace(key, ProgramText(text)); });
    return records;
}

// The boundaries alternate: the first day of a marking ("1"), the day after its last ("0").
Markings ReadMarkings(const DataFolder& folder) {
    Markings markings;
    bool open = false;
    DayNumber start = 0;
    ForEachStoredRecord(folder, kMarkingFile, [&](std::int32_t key, std::string_view text) {
        if (text == "1") {
            open = true;
            start = key;
        } else if (open) {
            if (key > start) markings.emplace(start, key);
            open = false;
        }
    });
    return markings;
}

std::string RecordsBytes(const EntryRecords& records, int width) {
    std::string bytes;
    bytes.reserve(records.size() * static_cast<std::size_t>(kKeyBytes + width));
    for (const auto& [key, text] : records) bytes += EncodeRecord(key, FileText(text), width);
    return bytes;
}

std::string MarkingBytes(const Markings& markings) {
    std::string bytes;
    for (const auto& [start, boundary] : markings) {
        bytes += EncodeRecord(start, "1", 1);
        bytes += EncodeRecord(boundary, "0", 1);
    }
    return bytes;
}

std::string StoredBytes(const DataFolder& folder, StoreFile file) {
    if (!DataFileExists(folder, file)) return {};
    const OpenFile f = OpenDataFile(folder, file, FileAccess::Read);
    std::string bytes(static_cast<std::size_t>(FileLength(f)), '\0');
    bytes.resize(ReadAt(f, 0, bytes.data(), bytes.size()));
    return bytes;
}

}  // namespace

EntrySet ReadEntrySet(const DataFolder& folder) {
    const ReadBatch batch(folder);
    return {ReadEntryRecords(folder, kAbsoluteEntryFile), ReadEntryRecords(folder, kYearlyEntryFile),
            ReadEntryRecords(folder, kWeekdayEntryFile), ReadMarkings(folder)};
}

void ReplaceEntries(const DataFolder& folder, const EntrySet& entries, std::vector<NewFileContent> alongside) {
    std::vector<NewFileContent> changes = std::move(alongside);
    base::SettingsState lines = StoredSettings(folder);
    bool widthsChange = false;
    struct EntryFile {
        StoreFile file;
        const EntryRecords& records;
    };
    for (const EntryFile& f : {EntryFile{kAbsoluteEntryFile, entries.absolute}, EntryFile{kYearlyEntryFile, entries.yearly},
                               EntryFile{kWeekdayEntryFile, entries.weekday}}) {
        const int now = RecordWidthOf(folder, f.file);
        int width = now;
        for (const auto& [key, text] : f.records) width = std::max(width, static_cast<int>(FileText(text).size()));
        std::string bytes = RecordsBytes(f.records, width);
        widthsChange = widthsChange || width != now;
        SetWidthLine(lines, f.file, width);
        if (bytes != StoredBytes(folder, f.file)) changes.push_back({f.file, std::move(bytes)});
    }
    if (std::string bytes = MarkingBytes(entries.markings); bytes != StoredBytes(folder, kMarkingFile))
        changes.push_back({kMarkingFile, std::move(bytes)});
    if (changes.empty()) return;
    if (widthsChange || !DataFileExists(folder, kSettingsFile)) changes.push_back({kSettingsFile, SettingsFileText(lines)});
    ReplaceDataFiles(folder, changes);
}

}  // namespace merido::store
