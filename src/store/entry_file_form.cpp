#include "store/entry_file_form.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/numeric.h"
#include "store/basic_input.h"
#include "store/data_files.h"
#include "store/file_io.h"
#include "store/folder_lock.h"
#include "store/keyed_text_file.h"
#include "store/record_io.h"
#include "store/settings_file.h"

namespace merido::store {

namespace {

// The old program's text files were small; anything far larger is not one of them.
constexpr std::int64_t kLargestOldEntryFile = 16 * 1024 * 1024;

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
std::optional<int> FirstWidthThatReads(const OpenFile& source, std::int64_t length, const DataFile& spec,
                                       bool tornTail, std::int64_t minRecords, std::string& record) {
    // The first key is the same whatever the width.
    char first[kKeyBytes];
    if (ReadAt(source, 0, first, kKeyBytes) != kKeyBytes) return std::nullopt;
    if (DecodeKey(first) < spec.lowestKey || DecodeKey(first) > spec.highestKey) return std::nullopt;
    const int widest = static_cast<int>(std::min<std::int64_t>(kLargestTextWidth, length - kKeyBytes));
    for (int width = 1; width <= widest; ++width)
        if (ReadsAsRecords(source, length, spec, width, tornTail, minRecords, record)) return width;
    return std::nullopt;
}

struct OldEntry {
    std::int32_t key;
    std::string text;
};

// The entries of the old text form: a number item (the key) and a text item each.
std::vector<OldEntry> ReadOldEntries(std::string_view content) {
    std::vector<OldEntry> entries;
    InputItems in{content};
    while (std::optional<double> key = ReadNumberItem(in)) {
        std::optional<TextItem> text = ReadTextItem(in);
        entries.push_back({base::RoundToInt32(*key), text ? text->text : std::string()});
    }
    return entries;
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

}  // namespace

int CheckedTextWidth(const DataFolder& folder, StoreFile file, int width) {
    const DataFile& spec = DataFileOf(file);
    if (!IsEntryFile(spec) || !DataFileExists(folder, file)) return width;
    return WidthTheRecordsShow(spec, OpenDataFile(folder, spec.name, FileAccess::Read), width);
}

void ConvertOldEntryFile(const DataFolder& folder, StoreFile file) {
    const DataFile& spec = DataFileOf(file);
    if (!IsEntryFile(spec)) return;
    const FolderLock lock(folder);
    if (RecordWidthOf(folder, file) != 0) return;
    OpenFile source = OpenDataFile(folder, spec.name, FileAccess::Read);
    const std::int64_t length = FileLength(source);
    if (length == 0 || length > kLargestOldEntryFile) return;
    std::string content(static_cast<std::size_t>(length), '\0');
    content.resize(ReadAt(source, 0, content.data(), content.size()));
    source.Close();
    // NUL bytes are binary content that reads as records of no width: neither form, kept.
    if (content.find('\0') != std::string::npos) return;

    std::vector<OldEntry> entries = ReadOldEntries(content);
    // A key that no day of this file can have is never shown; as a record it would keep the file
    // from reading as records of its width at the next start.
    std::erase_if(entries, [&spec](const OldEntry& e) { return e.key < spec.lowestKey || e.key > spec.highestKey; });
    std::size_t longest = 0;
    for (const OldEntry& entry : entries) longest = std::max(longest, entry.text.size());
    if (longest == 0) return;
    const int width = static_cast<int>(std::min<std::size_t>(longest, kLargestTextWidth));
    // The search needs ascending keys; a file out of order keeps all its entries.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const OldEntry& a, const OldEntry& b) { return a.key < b.key; });
    {
        Replacement buffer(folder, spec.name);
        for (const OldEntry& entry : entries) buffer.Append(EncodeRecord(entry.key, entry.text, width));
        buffer.Commit();
    }
    // Only now: a stop before this leaves the line at 0 and a file that reads as records.
    WriteEntryWidth(folder, file, width);
}

}  // namespace merido::store
