// The readers of the keyed record files on any content: every search, step and end read keeps
// to what the file holds, the width check at start takes another width only where the file
// reads as records of it, and reading changes nothing in the directory.
//
// Input: byte 0 gives the width line of the absolute entries, byte 1 the spelling of the file
// names; the rest is the content of the absolute entries, the fixed holidays and the markings.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings_state.h"
#include "base/text.h"
#include "fuzz_support.h"
#include "store/entry_width.h"
#include "store/keyed_text_file.h"
#include "store/record_io.h"
#include "store/settings_file.h"

namespace merido::fuzz {
namespace {

constexpr std::size_t kHeaderBytes = 2;

struct TestedFile {
    store::StoreFile name;
    std::string_view otherSpelling;
    bool entryFile;
};

constexpr std::array<TestedFile, 3> kFiles = {{
    {store::kAbsoluteEntryFile, "DATEBOKA.DAT", true},
    {store::kFixedHolidayFile, "FEIERTAG.dat", false},
    {store::kMarkingFile, "datebokm.DAT", false},
}};

// The widths a width line can hold, small ones most often.
int WidthOf(std::uint8_t byte) { return byte < 128 ? byte : (byte - 128) * 258; }

// The file as the program must read it: its whole records in the order they stand, up to the
// first that cannot stand there (a key the file cannot hold or not above the one before, a NUL
// byte in the text, in the markings "1" and "0" not by turns from "1").
struct Record {
    std::int32_t key;
    std::string text;    // as the program shows it
    std::size_t length;  // of the stored text without its padding
};

std::vector<Record> SoundRecordsOf(store::StoreFile file, std::string_view content, int width) {
    const store::DataFile& spec = store::DataFileOf(file);
    const std::size_t length = 4 + static_cast<std::size_t>(width);
    std::vector<Record> records;
    for (std::size_t offset = 0; offset + length <= content.size(); offset += length) {
        const std::int32_t key = KeyAt(content, offset);
        const std::string_view text = content.substr(offset + 4, static_cast<std::size_t>(width));
        if (key < spec.lowestKey || key > spec.highestKey || (!records.empty() && key <= records.back().key) ||
            !store::TextFits(spec, static_cast<std::int64_t>(records.size()) + 1, text))
            break;
        records.push_back({key, store::ProgramText(text), base::TrimRight(text).size()});
    }
    return records;
}

bool StrictlyAscending(const std::vector<Record>& records) {
    for (std::size_t i = 1; i < records.size(); ++i)
        if (records[i - 1].key >= records[i].key) return false;
    return true;
}

store::FoundRecord CheckFind(store::StoreFile file, const std::vector<Record>& records, std::int32_t key) {
    const auto count = static_cast<std::int64_t>(records.size());
    const store::FoundRecord found = store::FindRecord(fuzz::PrivateFolder(), file, key);
    if (count == 0) {
        MERIDO_REQUIRE(found.appendIndex == 1 && found.exactIndex == 0 && found.probeIndex == 0 && found.text.empty());
        return found;
    }
    MERIDO_REQUIRE(found.probeIndex >= 1 && found.probeIndex <= count);
    const Record& probe = records[static_cast<std::size_t>(found.probeIndex - 1)];
    MERIDO_REQUIRE(found.probeKey == probe.key && found.probeText == probe.text);
    if (found.exactIndex != 0) {
        MERIDO_REQUIRE(found.exactIndex == found.probeIndex && probe.key == key && found.text == probe.text);
    } else {
        MERIDO_REQUIRE(probe.key != key && found.text.empty());
    }
    MERIDO_REQUIRE(found.appendIndex == 0 || found.appendIndex == count + 1);
    if (!StrictlyAscending(records)) return found;
    // In a sorted file the search finds what is there and appends only above the last key.
    const bool present = std::any_of(records.begin(), records.end(), [key](const Record& r) { return r.key == key; });
    MERIDO_REQUIRE((found.exactIndex != 0) == present);
    MERIDO_REQUIRE((found.appendIndex != 0) == (key > records.back().key));
    if (!present) {
        // The stop is beside the place of the key.
        const auto place =
            std::lower_bound(records.begin(), records.end(), key, [](const Record& r, std::int32_t k) { return r.key < k; }) -
            records.begin();
        MERIDO_REQUIRE(found.probeIndex == place || found.probeIndex == place + 1);
    }
    return found;
}

// A step from the key, whose search gave `found`.
void CheckStep(store::StoreFile file, const std::vector<Record>& records, std::int32_t key, const store::FoundRecord& found,
               std::int64_t delta) {
    std::int32_t stepped = key;
    std::string text = "unchanged";
    store::StepRecord(fuzz::PrivateFolder(), file, stepped, text, delta);
    const std::int64_t target = found.probeIndex + delta;
    if (!records.empty() && target >= 1 && target <= static_cast<std::int64_t>(records.size())) {
        const Record& r = records[static_cast<std::size_t>(target - 1)];
        MERIDO_REQUIRE(stepped == r.key && text == r.text);
    } else {
        MERIDO_REQUIRE(stepped == key && text == found.text);
    }
}

void CheckEnds(store::StoreFile file, const std::vector<Record>& records) {
    constexpr std::int32_t kUntouched = 0x5EED;
    std::int32_t key = kUntouched;
    std::string text = "unchanged";
    store::ReadFirstRecord(fuzz::PrivateFolder(), file, key, text);
    if (records.empty()) MERIDO_REQUIRE(key == kUntouched && text.empty());
    else MERIDO_REQUIRE(key == records.front().key && text == records.front().text);
    key = kUntouched;
    text = "unchanged";
    store::ReadLastRecord(fuzz::PrivateFolder(), file, key, text);
    if (records.empty()) MERIDO_REQUIRE(key == kUntouched && text.empty());
    else MERIDO_REQUIRE(key == records.back().key && text == records.back().text);
}

void CheckLongest(const TestedFile& tested, const std::vector<Record>& records, int width) {
    const int longest = store::LongestTextWidth(fuzz::PrivateFolder(), tested.name);
    if (!tested.entryFile) {
        MERIDO_REQUIRE(longest == width);
        return;
    }
    std::size_t expected = 0;
    for (const Record& r : records) expected = std::max(expected, r.length);
    MERIDO_REQUIRE(longest == static_cast<int>(expected));
}

// The width with which the absolute entries are read: the width line, or another width only
// where the file reads as records of it (keys of days, ascending, texts without NUL bytes).
void CheckRecognisedWidth(std::string_view content, int line) {
    const int width = store::RecordWidthOf(fuzz::PrivateFolder(), store::kAbsoluteEntryFile);
    MERIDO_REQUIRE(width == store::CheckedTextWidth(fuzz::PrivateFolder(), store::kAbsoluteEntryFile, line));
    if (width == line) return;
    MERIDO_REQUIRE(width >= 1 && width <= store::kLargestTextWidth);
    const std::size_t length = 4 + static_cast<std::size_t>(width);
    MERIDO_REQUIRE(content.size() >= length);
    std::int32_t previous = 0;
    for (std::size_t offset = 0; offset + length <= content.size(); offset += length) {
        const std::int32_t key = KeyAt(content, offset);
        MERIDO_REQUIRE(key >= previous && key <= 2914694);
        MERIDO_REQUIRE(content.substr(offset + 4, length - 4).find('\0') == std::string_view::npos);
        previous = key;
    }
}

}  // namespace
}  // namespace merido::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    merido::fuzz::EnterPrivateDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace merido;
    using fuzz::Record;
    if (size < fuzz::kHeaderBytes) return -1;
    const int entryWidth = fuzz::WidthOf(data[0]);
    const bool otherSpelling = (data[1] & 1) != 0;
    const std::string content(reinterpret_cast<const char*>(data + fuzz::kHeaderBytes), size - fuzz::kHeaderBytes);

    fuzz::ClearDirectory();
    std::vector<std::string> written;
    for (const fuzz::TestedFile& f : fuzz::kFiles) {
        written.emplace_back(otherSpelling ? f.otherSpelling : store::FileName(f.name));
        fuzz::PutFile(written.back(), content);
    }
    base::SettingsState lines;
    store::SetWidthLine(lines, store::kAbsoluteEntryFile, entryWidth);
    written.emplace_back(store::FileName(store::kSettingsFile));
    fuzz::PutFile(written.back(), store::SettingsFileText(lines));
    std::sort(written.begin(), written.end());

    for (const fuzz::TestedFile& f : fuzz::kFiles) {
        const int width = store::RecordWidthOf(fuzz::PrivateFolder(), f.name);
        // Checked through first, as the program's start does: a search alone sees only the damage
        // of the records it probes.
        store::CheckThrough(fuzz::PrivateFolder(), store::DataFileOf(f.name), width);
        const std::vector<Record> records = fuzz::SoundRecordsOf(f.name, content, width);
        std::vector<std::int32_t> keys = {std::numeric_limits<std::int32_t>::min(), -1, 0, 1, std::numeric_limits<std::int32_t>::max()};
        if (!records.empty()) {
            for (std::size_t i : {std::size_t{0}, records.size() / 2, records.size() - 1}) {
                const std::int32_t k = records[i].key;
                keys.push_back(k);
                if (k != std::numeric_limits<std::int32_t>::min()) keys.push_back(k - 1);
                if (k != std::numeric_limits<std::int32_t>::max()) keys.push_back(k + 1);
            }
        }
        const auto count = static_cast<std::int64_t>(records.size());
        for (std::int32_t key : keys) {
            const store::FoundRecord found = fuzz::CheckFind(f.name, records, key);
            for (std::int64_t delta : {std::int64_t{-1}, std::int64_t{1}}) fuzz::CheckStep(f.name, records, key, found, delta);
            if (key == keys.back())
                for (std::int64_t delta : {std::int64_t{0}, -count, count}) fuzz::CheckStep(f.name, records, key, found, delta);
        }
        fuzz::CheckEnds(f.name, records);
        fuzz::CheckLongest(f, records, width);
    }

    fuzz::CheckRecognisedWidth(content, entryWidth);

    // Reading writes nothing and creates nothing.
    for (const std::string& name : written)
        MERIDO_REQUIRE(name == store::FileName(store::kSettingsFile) || fuzz::FileBytes(name) == content);
    MERIDO_REQUIRE(fuzz::DirectoryNames() == written);
    return 0;
}
