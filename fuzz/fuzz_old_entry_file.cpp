// The conversion of an entry file of the old text form, on any content, with no width line: the
// file is either left as it is or holds records of the width that the folder now gives, in
// ascending order of their keys; no entry of the old file is lost.
//
// Input: byte 0 chooses the entry file (absolute, yearly, weekday); the rest is its content.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings_state.h"
#include "base/text.h"
#include "fuzz_support.h"
#include "store/entry_file_form.h"
#include "store/keyed_text_file.h"
#include "store/settings_file.h"

namespace merido::fuzz {
namespace {

struct EntryFile {
    store::StoreFile name;
    std::int32_t lowestKey;
    std::int32_t highestKey;
};

constexpr std::array<EntryFile, 3> kEntryFiles = {{
    {store::kAbsoluteEntryFile, 0, 2914694},
    {store::kYearlyEntryFile, 101, 1231},
    {store::kWeekdayEntryFile, 1101, 9713},
}};

struct Entry {
    std::int32_t key;
    std::string text;  // file bytes, trailing blanks removed
    friend bool operator==(const Entry&, const Entry&) = default;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The entries of a file written in the plain form of the old program: one entry a line, a
// decimal key, a comma and the text in double quotes, with blanks around the items where a
// hand has edited the file. Only the entries with a key that the file can hold count; no day
// has the others. Nothing for any other content, which is then checked less closely.
std::optional<std::vector<Entry>> PlainOldEntries(std::string_view content, const EntryFile& file) {
    std::vector<Entry> entries;
    std::size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < content.size() && (content[pos] == ' ' || content[pos] == '\t')) ++pos;
    };
    auto take = [&](char c) {
        if (pos >= content.size() || content[pos] != c) return false;
        ++pos;
        return true;
    };
    while (pos < content.size()) {
        skipBlanks();
        const std::size_t keyStart = pos;
        take('-');
        const std::size_t digits = pos;
        while (pos < content.size() && IsDigit(content[pos]) && pos - digits < 9) ++pos;
        if (pos == digits) return std::nullopt;
        const std::int32_t key = std::stoi(std::string(content.substr(keyStart, pos - keyStart)));
        skipBlanks();
        if (!take(',')) return std::nullopt;
        skipBlanks();
        if (!take('"')) return std::nullopt;
        const std::size_t textStart = pos;
        while (pos < content.size() && content[pos] != '"') {
            const char c = content[pos];
            if (c == '\r' || c == '\n' || c == '\x1A' || c == '\0') return std::nullopt;
            ++pos;
        }
        const std::string_view text = content.substr(textStart, pos - textStart);
        if (!take('"')) return std::nullopt;
        if (key >= file.lowestKey && key <= file.highestKey) entries.push_back({key, std::string(base::TrimRight(text))});
        skipBlanks();
        take('\r');
        if (!take('\n') && pos < content.size()) return std::nullopt;
    }
    return entries;
}

// The records of a file that must read as records of this width: whole records only, save a
// torn one at the end where the file kept its content.
std::vector<Entry> RecordsOf(std::string_view bytes, int width) {
    const std::size_t length = 4 + static_cast<std::size_t>(width);
    std::vector<Entry> records;
    for (std::size_t offset = 0; offset + length <= bytes.size(); offset += length)
        records.push_back({KeyAt(bytes, offset),
                           std::string(base::TrimRight(bytes.substr(offset + 4, static_cast<std::size_t>(width))))});
    return records;
}

bool KeysAscend(const std::vector<Entry>& records) {
    return std::is_sorted(records.begin(), records.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

// The width line as the settings file now holds it.
int StoredWidth(const EntryFile& file) { return store::WidthLine(store::StoredSettings(fuzz::PrivateFolder()), file.name); }

}  // namespace
}  // namespace merido::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    merido::fuzz::EnterPrivateDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace merido;
    using fuzz::Entry;
    if (size < 1) return -1;
    const fuzz::EntryFile& file = fuzz::kEntryFiles[data[0] % fuzz::kEntryFiles.size()];
    const std::string name(store::FileName(file.name));
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);

    fuzz::ClearDirectory();
    fuzz::PutFile(name, content);
    store::ConvertOldEntryFile(fuzz::PrivateFolder(), file.name);

    const std::string after = fuzz::FileBytes(name);
    const int width = store::RecordWidthOf(fuzz::PrivateFolder(), file.name);
    MERIDO_REQUIRE(width >= 0);
    const std::optional<std::vector<Entry>> plain = fuzz::PlainOldEntries(content, file);

    if (width == 0) {
        // Neither form: kept as it is, and nothing else written.
        MERIDO_REQUIRE(after == content);
        MERIDO_REQUIRE(fuzz::DirectoryNames() == std::vector<std::string>{name});
        if (plain) MERIDO_REQUIRE(std::all_of(plain->begin(), plain->end(), [](const Entry& e) { return e.text.empty(); }));
        return 0;
    }

    const std::vector<Entry> records = fuzz::RecordsOf(after, width);
    MERIDO_REQUIRE(fuzz::KeysAscend(records));
    if (after == content) {
        // Records already, read at the width they show and left as they are; a torn record at
        // the end may stay.
        MERIDO_REQUIRE(fuzz::DirectoryNames() == std::vector<std::string>{name});
        MERIDO_REQUIRE(!plain);
        MERIDO_REQUIRE(!records.empty());
        for (const Entry& r : records) MERIDO_REQUIRE(r.key >= file.lowestKey && r.key <= file.highestKey);
        return 0;
    }
    std::vector<std::string> names = {name, std::string(store::FileName(store::kSettingsFile))};
    std::sort(names.begin(), names.end());
    MERIDO_REQUIRE(fuzz::DirectoryNames() == names);
    MERIDO_REQUIRE(fuzz::StoredWidth(file) == width);

    // Converted: whole records, every entry of the old file among them.
    MERIDO_REQUIRE(after.size() % (4 + static_cast<std::size_t>(width)) == 0);
    for (const Entry& r : records) MERIDO_REQUIRE(r.text.empty() || content.find(r.text) != std::string::npos);
    if (plain) {
        std::vector<Entry> expected = *plain;
        std::stable_sort(expected.begin(), expected.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
        MERIDO_REQUIRE(records == expected);
        std::size_t longest = 0;
        for (const Entry& e : expected) longest = std::max(longest, e.text.size());
        MERIDO_REQUIRE(static_cast<std::size_t>(width) >= longest);
    }
    return 0;
}
