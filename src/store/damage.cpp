#include "store/damage.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "base/text.h"
#include "store/folder_state.h"
#include "store/record_io.h"

namespace merido::store {

namespace {

constexpr std::int64_t kChunkBytes = 64 * 1024;

bool KeyFits(const DataFile& spec, std::int32_t key) { return ProbeFits(spec, key, nullptr, nullptr); }

struct Known {
    FileIdentity identity;
    int width = -1;
    Soundness found;
};

}  // namespace

// What the run found of the files it checked through, and which damage it has said.
struct FolderSoundness {
    std::map<const DataFile*, Known> checked;
    std::set<const DataFile*> said;
};

void DestroyMemo(FolderSoundness* memo) { delete memo; }

namespace {

FolderSoundness& SoundnessOf(const DataFolder& folder) {
    auto& soundness = folder.State().soundness;
    if (!soundness) soundness.reset(new FolderSoundness);
    return *soundness;
}

std::int64_t RecordBytes(int width) { return kKeyBytes + width; }

// The records of the open file from its start, each checked, up to the first unsound one.
Soundness Scan(const DataFile& spec, int width, const OpenFile& file, const std::function<void(std::int32_t, std::string_view)>& visit) {
    const std::int64_t recordBytes = RecordBytes(width);
    const std::int64_t length = FileLength(file);
    Soundness found;
    found.records = length / recordBytes;
    const std::int64_t perChunk = std::clamp<std::int64_t>(found.records, 1, std::max<std::int64_t>(1, kChunkBytes / recordBytes));
    std::vector<char> chunk(static_cast<std::size_t>(perChunk * recordBytes));
    std::int64_t previous = std::int64_t{spec.lowestKey} - 1;
    for (std::int64_t first = 0; first < found.records; first += perChunk) {
        const std::int64_t wanted = std::min(perChunk, found.records - first);
        const std::size_t bytes = ReadAt(file, first * recordBytes, chunk.data(), static_cast<std::size_t>(wanted * recordBytes));
        const std::int64_t got = static_cast<std::int64_t>(bytes) / recordBytes;
        for (std::int64_t i = 0; i < got; ++i) {
            const std::int64_t number = first + i + 1;
            const char* record = chunk.data() + i * recordBytes;
            const std::int32_t key = DecodeKey(record);
            const std::string_view text(record + kKeyBytes, static_cast<std::size_t>(width));
            if (!KeyFits(spec, key) || key <= previous || !TextFits(spec, number, text)) {
                found.damaged = true;
                found.readable = number - 1;
                return found;
            }
            previous = key;
            visit(key, text);
        }
        if (got < wanted) {  // the file shrank while it was read
            found.records = first + got;
            break;
        }
    }
    found.readable = found.records;
    // A torn record carries the key of an append, as far as its bytes go.
    const std::int64_t tail = length - found.records * recordBytes;
    if (tail >= kKeyBytes && tail < recordBytes) {
        std::string bytes(static_cast<std::size_t>(tail), '\0');
        bytes.resize(ReadAt(file, found.records * recordBytes, bytes.data(), bytes.size()));
        if (bytes.size() >= static_cast<std::size_t>(kKeyBytes)) {
            const std::int32_t key = DecodeKey(bytes.data());
            const bool fits = KeyFits(spec, key) && key > previous && bytes.find('\0', kKeyBytes) == std::string::npos;
            if (!fits) found.damaged = true;
        }
    }
    return found;
}

const Known* KnownOf(const DataFolder& folder, const DataFile& spec, int width, const FileIdentity& identity) {
    const FolderSoundness& soundness = SoundnessOf(folder);
    auto found = soundness.checked.find(&spec);
    if (found == soundness.checked.end()) return nullptr;
    return found->second.width == width && found->second.identity == identity ? &found->second : nullptr;
}

void Limit(OpenFile& file, const Soundness& found, int width) { file.limit = found.readable * RecordBytes(width); }

// Checks the open file through, keeps the result for as long as the file stays the same and
// limits the open file to its readable records.
Soundness CheckOpen(const DataFolder& folder, const DataFile& spec, int width, OpenFile& file,
                    const std::function<void(std::int32_t, std::string_view)>& visit) {
    file.limit = std::numeric_limits<std::int64_t>::max();
    Soundness found = Scan(spec, width, file, visit);
    SoundnessOf(folder).checked.insert_or_assign(&spec, Known{file.identity, width, found});
    Limit(file, found, width);
    return found;
}

}  // namespace

DamagedFile::DamagedFile(const std::string& text) : base::FatalError(base::kErrPathAccess, text) {}

std::string DamageText(std::string_view file, const Soundness& soundness) {
    return std::string(file) + " ist beschädigt und bleibt unverändert: " + std::to_string(soundness.readable) + " von " +
           std::to_string(soundness.records) + " lesbar";
}

Soundness ForEachSoundRecord(const DataFolder& folder, const DataFile& spec, int width,
                             const std::function<void(std::int32_t key, std::string_view text)>& visit) {
    if (!DataFileExists(folder, spec.name)) return {};  // nothing to read, and nothing made
    OpenFile file = OpenDataFile(folder, spec.name, FileAccess::Read);
    return CheckOpen(folder, spec, width, file, visit);
}

Soundness CheckThrough(const DataFolder& folder, const DataFile& spec, int width) {
    if (!DataFileExists(folder, spec.name)) return {};
    OpenFile file = OpenDataFile(folder, spec.name, FileAccess::Read);
    if (const Known* known = KnownOf(folder, spec, width, file.identity)) return known->found;
    return CheckOpen(folder, spec, width, file, [](std::int32_t, std::string_view) {});
}

void RequireSound(const DataFolder& folder, const DataFile& spec, int width) {
    const Soundness found = CheckThrough(folder, spec, width);
    if (!found.damaged) return;
    SoundnessOf(folder).said.insert(&spec);
    throw DamagedFile(DamageText(spec.name, found));
}

OpenFile OpenRecords(const DataFolder& folder, const DataFile& spec, int width) {
    OpenFile file = OpenDataFile(folder, spec.name, FileAccess::Read);
    if (const Known* known = KnownOf(folder, spec, width, file.identity)) Limit(file, known->found, width);
    return file;
}

bool TextTakesItsTurn(std::int64_t number, std::string_view text) { return base::TrimRight(text) == (number % 2 == 1 ? "1" : "0"); }

void LimitToSound(const DataFolder& folder, const DataFile& spec, int width, OpenFile& file) {
    if (const Known* known = KnownOf(folder, spec, width, file.identity)) {
        Limit(file, known->found, width);
        return;
    }
    CheckOpen(folder, spec, width, file, [](std::int32_t, std::string_view) {});
}

std::vector<std::string> TakeDamageNotes(const DataFolder& folder) {
    FolderSoundness& soundness = SoundnessOf(folder);
    std::vector<std::string> notes;
    for (const auto& [spec, known] : soundness.checked) {
        if (!known.found.damaged || !soundness.said.insert(spec).second) continue;
        notes.push_back(DamageText(spec->name, known.found));
    }
    return notes;
}

void ForgetSoundness(const DataFolder& folder) {
    FolderState& state = folder.State();
    state.soundness.reset();
    state.foundWidths = {};
    ForgetEntryWidths(state);
}

}  // namespace merido::store
