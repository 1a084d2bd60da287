#include "store/entry_file_form.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/numeric.h"
#include "store/basic_input.h"
#include "store/data_files.h"
#include "store/entry_width.h"
#include "store/file_io.h"
#include "store/folder_lock.h"
#include "store/record_io.h"
#include "store/settings_file.h"

namespace merido::store {

namespace {

// The old program's text files were small; anything far larger is not one of them.
constexpr std::int64_t kLargestOldEntryFile = 16 * 1024 * 1024;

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

}  // namespace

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
    std::stable_sort(entries.begin(), entries.end(), [](const OldEntry& a, const OldEntry& b) { return a.key < b.key; });
    {
        Replacement buffer(folder, spec.name);
        for (const OldEntry& entry : entries) buffer.Append(EncodeRecord(entry.key, entry.text, width));
        buffer.Commit();
    }
    // Only now: a stop before this leaves the line at 0 and a file that reads as records.
    WriteEntryWidth(folder, file, width);
}

}  // namespace merido::store
