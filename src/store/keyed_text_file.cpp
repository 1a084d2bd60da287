#include "store/keyed_text_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <dirent.h>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "base/numeric.h"
#include "base/text.h"
#include "calendar/day_number.h"
#include "data/holiday_rows.h"
#include "data/name_days.h"
#include "store/damage.h"
#include "store/data_files.h"
#include "store/entry_width.h"
#include "store/file_io.h"
#include "store/file_set.h"
#include "store/folder_lock.h"
#include "store/folder_state.h"
#include "store/record_io.h"
#include "store/settings_file.h"

namespace merido::store {

namespace {

// The file a table's built-in rows make, record by record as EncodeRecord(key, FileText(text),
// width) writes them, made while the program is built.
template <int Width, std::size_t N>
constexpr std::array<char, N*(kKeyBytes + Width)> TableImage(const data::KeyedText (&rows)[N]) {
    std::array<char, N*(kKeyBytes + Width)> image{};
    char* record = image.data();
    for (const data::KeyedText& row : rows) {
        WriteKey(record, row.key);
        const std::string_view text = row.text;
        int used = 0;
        for (std::size_t i = 0; i < text.size() && used < Width; ++used)
            record[kKeyBytes + used] = FileByte(base::NextCodePoint(text, i));
        for (; used < Width; ++used) record[kKeyBytes + used] = ' ';
        record += kKeyBytes + Width;
    }
    return image;
}

constexpr auto kNameDayImage = TableImage<23>(data::kNameDays);
constexpr auto kFixedHolidayImage = TableImage<23>(data::kFixedHolidays);
constexpr auto kWeekdayHolidayImage = TableImage<23>(data::kWeekdayHolidays);
constexpr auto kEasterDayImage = TableImage<24>(data::kEasterDays);
constexpr auto kAdventDayImage = TableImage<24>(data::kAdventDays);

constexpr std::string_view ImageText(const auto& image) { return {image.data(), image.size()}; }

const DataFile kDataFiles[] = {
    // Entry keys: day numbers; 100 x month + day; 1000 x n + 100 x weekday + month, from the
    // first Monday of January (1101) to the fourth-to-last Sunday of every month (9713).
    {FileName(kAbsoluteEntryFile), 0, 0, calendar::kMaxDayNumber, {}, true},
    {FileName(kYearlyEntryFile), 0, 101, 1231, {}},
    {FileName(kWeekdayEntryFile), 0, 1101, 9713, {}},
    // Marking keys: the first day of a marking, and the day after its last.
    {FileName(kMarkingFile), 1, 0, calendar::kMaxDayNumber + 1, {}, true, {}, true},
    // Table keys: 100 x month + day; 100 x month + 10 x n + weekday; the days of a year
    // counted from its Easter Sunday or first Sunday of Advent lie within a year of it.
    {FileName(kNameDayFile), 23, 101, 1231, data::kNameDays, false, ImageText(kNameDayImage)},
    {FileName(kFixedHolidayFile), 23, 101, 1231, data::kFixedHolidays, false, ImageText(kFixedHolidayImage)},
    {FileName(kWeekdayHolidayFile), 23, 111, 1257, data::kWeekdayHolidays, false, ImageText(kWeekdayHolidayImage)},
    {FileName(kEasterDayFile), 24, -366, 366, data::kEasterDays, false, ImageText(kEasterDayImage)},
    {FileName(kAdventDayFile), 24, -366, 366, data::kAdventDays, false, ImageText(kAdventDayImage)},
};

// Searches a file of count records, halving between lo and hi with midpoints taken to the
// nearest record, halves to even: (0 + 3) / 2 gives 2, (4 + 5) / 2 gives 4. False when a
// probed record cannot stand where it is (the file is damaged). `found` starts as it is made.
bool SearchProbes(const DataFile& spec, const OpenFile& file, int width, std::int32_t key, FoundRecord& found) {
    const std::int64_t count = RecordCount(FileLength(file), width);
    if (count == 0) {
        found.appendIndex = 1;
        return true;
    }
    std::int64_t lo = 0;
    std::int64_t hi = count + 1;
    std::int32_t loKey = 0;
    std::int32_t hiKey = 0;
    std::string scratch;
    std::int32_t probeKey = 0;
    do {
        std::int64_t mid = base::RoundToInt64(static_cast<double>(lo + hi) / 2);
        found.probeIndex = mid;
        probeKey = PeekKey(file, mid, width, scratch);
        if (!ProbeFits(spec, probeKey, lo > 0 ? &loKey : nullptr, hi <= count ? &hiKey : nullptr)) return false;
        if (probeKey > key) {
            hi = mid;
            hiKey = probeKey;
        } else if (probeKey < key) {
            lo = mid;
            loKey = probeKey;
        } else {
            found.exactIndex = mid;
        }
    } while (probeKey != key && hi - lo > 1);
    const RecordView probe = PeekRecord(file, found.probeIndex, width, scratch);
    if (!TextFits(spec, found.probeIndex, probe.text)) return false;
    found.probeKey = probe.key;
    found.probeText = ProgramText(probe.text);
    if (probe.key == key) found.text = found.probeText;
    if (found.probeIndex == count && key > probe.key) found.appendIndex = found.probeIndex + 1;
    return true;
}

// The search, within the sound part of the file once a probe showed damage.
FoundRecord Search(const DataFolder& folder, const DataFile& spec, OpenFile& file, int width, std::int32_t key) {
    FoundRecord found;
    if (!SearchProbes(spec, file, width, key, found)) {
        LimitToSound(folder, spec, width, file);
        found = FoundRecord{};
        SearchProbes(spec, file, width, key, found);  // every record of the sound part fits
    }
    return found;
}

// Record number `number` of the open file, checked as a search checks its probes (`below` and
// `above` the keys it must lie between); the file is limited to its sound part when it does not
// fit, and false is given.
bool ReadFitting(const DataFolder& folder, const DataFile& spec, OpenFile& file, int width, std::int64_t number,
                 const std::int32_t* below, const std::int32_t* above, RawRecord& record) {
    record = ReadRecord(file, number, width);
    if (ProbeFits(spec, record.key, below, above) && TextFits(spec, number, record.text)) return true;
    LimitToSound(folder, spec, width, file);
    return false;
}

}  // namespace

// Within a read batch the files stay as they are, so the same search gives the same record
// again. The tables and the recurring entries are searched with the same few keys day after
// day; their results are kept for as long as the batch's copies stay the same, each in its
// place (a deque does not move them as it grows), so that a caller may read one in place.
struct SearchMemo {
    std::uint64_t generation = 0;
    // By file: for each key of its range, its result in `kept` (null: not yet searched), for
    // the width the results were found with.
    struct KeyPlaces {
        int width = -1;
        std::vector<const FoundRecord*> places;
    };
    std::array<KeyPlaces, std::size(kDataFiles)> byKey;
    std::deque<FoundRecord> kept;
    std::unordered_map<std::uint64_t, FoundRecord> found;  // keys beyond a file's range, by file, width and key
    std::array<OpenFile, std::size(kDataFiles)> opened;    // the batch's copies, by file
    FoundRecord last;                                      // the result of a search that is not kept
};

void DestroyMemo(SearchMemo* memo) { delete memo; }

namespace {

SearchMemo& Memo(const DataFolder& folder) {
    std::unique_ptr<SearchMemo, MemoDeleter>& memo = folder.State().searchMemo;
    if (!memo) memo.reset(new SearchMemo);
    return *memo;
}

// Writes one record over record number `number`, or as the next record after the last. An
// append that fails is cut off again, so that no torn record stays behind.
void WriteRecordInPlace(const DataFolder& folder, const DataFile& spec, std::int64_t number, const std::string& record) {
    RequireSound(folder, spec, static_cast<int>(record.size()) - kKeyBytes);
    OpenFile file = OpenDataFile(folder, spec.name, FileAccess::Write);
    const std::int64_t length = FileLength(file);
    const std::int64_t offset = (number - 1) * static_cast<std::int64_t>(record.size());
    try {
        WriteAt(file, offset, record);
    } catch (...) {
        if (offset + static_cast<std::int64_t>(record.size()) > length) TruncateQuietly(file, length);
        throw;
    }
    file.Close();
}

// Writes records of the new width into the buffer of a rewrite, or into memory for a rewrite
// that changes the width and so is one change with the settings file.
struct RecordWriter {
    Replacement* buffer;
    std::string* bytes;
    int width;
    void Write(std::int32_t key, std::string_view text) {
        if (buffer != nullptr) buffer->Append(EncodeRecord(key, text, width));
        else AppendRecord(*bytes, key, text, width);
    }
};

using EachRecord = std::function<void(RecordWriter&, std::int32_t, std::string_view)>;

// Rewrites a file: `each` sees every readable record of the old width in order and writes what
// the new content holds; a damaged file is refused before anything takes its place. The file
// is replaced through the buffer; an entry file whose width changes is replaced together with
// the settings file that holds its width line, as one change. `last` writes what comes after
// the last record.
void RewriteRecords(const DataFolder& folder, const DataFile& spec, int oldWidth, int newWidth, const EachRecord& each,
                    const std::function<void(RecordWriter&)>& last = nullptr) {
    auto rewrite = [&](RecordWriter& out) {
        const Soundness read =
            ForEachSoundRecord(folder, spec, oldWidth, [&](std::int32_t key, std::string_view text) { each(out, key, text); });
        if (read.damaged) RequireSound(folder, spec, oldWidth);
        if (last) last(out);
    };
    if (!IsEntryFile(spec) || newWidth == oldWidth) {
        Replacement buffer(folder, spec.name);
        RecordWriter out{&buffer, nullptr, newWidth};
        rewrite(out);
        buffer.Commit();
        return;
    }
    std::string bytes;
    RecordWriter out{nullptr, &bytes, newWidth};
    rewrite(out);
    const StoreFile file = static_cast<StoreFile>(&spec - kDataFiles);
    ReplaceDataFiles(folder, {{file, std::move(bytes)}, {kSettingsFile, SettingsTextWithWidth(folder, file, newWidth)}});
}

void CheckWidth(int width) {
    if (width < 0 || width > kLargestTextWidth) throw std::invalid_argument("text width out of range");
}

// The searches that miss the memo, apart from its common case (a kept result), so that the
// common case stays short.
[[gnu::noinline]] OpenFile& BatchCopy(const DataFolder& folder, SearchMemo& memo, const DataFile& spec, int width) {
    OpenFile& opened = memo.opened[static_cast<std::size_t>(&spec - kDataFiles)];
    if (!opened.content && !opened.blocks) opened = OpenRecords(folder, spec, width);
    return opened;
}

[[gnu::noinline]] void StartGeneration(SearchMemo& memo, std::uint64_t generation) {
    memo.found.clear();
    memo.kept.clear();
    for (SearchMemo::KeyPlaces& places : memo.byKey) places.width = -1;
    memo.opened = {};
    memo.generation = generation;
}

[[gnu::noinline]] const FoundRecord& SearchUnkept(const DataFolder& folder, SearchMemo& memo, const DataFile& spec, int width,
                                                  std::int32_t key) {
    if (memo.generation == 0) {
        OpenFile file = OpenRecords(folder, spec, width);
        return memo.last = Search(folder, spec, file, width, key);
    }
    return memo.last = Search(folder, spec, BatchCopy(folder, memo, spec, width), width, key);
}

[[gnu::noinline]] const FoundRecord& SearchBeyondRange(const DataFolder& folder, SearchMemo& memo, const DataFile& spec, int width,
                                                       std::int32_t key) {
    const std::uint64_t slot = std::uint64_t(&spec - kDataFiles) << 48 | static_cast<std::uint64_t>(width) << 32 |
                               static_cast<std::uint32_t>(key);
    auto kept = memo.found.find(slot);
    if (kept == memo.found.end())
        kept = memo.found.emplace(slot, Search(folder, spec, BatchCopy(folder, memo, spec, width), width, key)).first;
    return kept->second;
}

[[gnu::noinline]] const FoundRecord& Keep(const DataFolder& folder, SearchMemo& memo, const DataFile& spec, int width,
                                          std::int32_t key) {
    return memo.kept.emplace_back(Search(folder, spec, BatchCopy(folder, memo, spec, width), width, key));
}

// The result of the search for the key, through the memo of the batch where it may be kept:
// a kept result stays in place until the batch's files change; any other is overwritten by
// the next search that is not kept.
const FoundRecord& SearchResult(const DataFolder& folder, StoreFile file, std::int32_t key) {
    const DataFile& spec = DataFileOf(file);
    const int width = RecordWidthOf(folder, file);
    SearchMemo& memo = Memo(folder);
    const std::uint64_t generation = BatchGeneration(folder);
    if (memo.generation != generation) StartGeneration(memo, generation);
    // Outside a batch nothing is kept; nor are the results for day numbers as keys, which
    // hardly repeat.
    if (generation == 0 || spec.keyedByDay) return SearchUnkept(folder, memo, spec, width, key);
    if (key < spec.lowestKey || key > spec.highestKey) return SearchBeyondRange(folder, memo, spec, width, key);
    SearchMemo::KeyPlaces& places = memo.byKey[static_cast<std::size_t>(&spec - kDataFiles)];
    if (places.width != width) {
        places.places.assign(static_cast<std::size_t>(spec.highestKey - spec.lowestKey + 1), nullptr);
        places.width = width;
    }
    const FoundRecord*& place = places.places[static_cast<std::size_t>(key - spec.lowestKey)];
    if (place == nullptr) place = &Keep(folder, memo, spec, width, key);
    return *place;
}

void ReadRecordNumber(const DataFolder& folder, StoreFile file, bool last, std::int32_t& key, std::string& text) {
    const DataFile& spec = DataFileOf(file);
    const int width = RecordWidthOf(folder, file);
    OpenFile source = OpenRecords(folder, spec, width);
    RawRecord record;
    // A second read is within the sound part, where every record fits.
    for (int read = 0; read < 2; ++read) {
        const std::int64_t count = RecordCount(FileLength(source), width);
        if (count == 0) {
            text.clear();
            return;
        }
        if (ReadFitting(folder, spec, source, width, last ? count : 1, nullptr, nullptr, record)) break;
    }
    key = record.key;
    text = ProgramText(record.text);
}

}  // namespace

// Every change is made under the folder's lock, against the files and the widths as they are
// at that moment: another process may have widened an entry file since.

void ChangeRecordWidth(const DataFolder& folder, StoreFile file, int oldWidth, int newWidth) {
    const DataFile& spec = DataFileOf(file);
    CheckWidth(oldWidth);
    CheckWidth(newWidth);
    if (!IsEntryFile(spec) && newWidth != spec.fixedWidth) throw std::invalid_argument("a fixed-width file keeps its width");
    const FolderLock lock(folder);
    RewriteRecords(folder, spec, oldWidth, newWidth, [](RecordWriter& out, std::int32_t k, std::string_view t) { out.Write(k, t); });
    if (IsEntryFile(spec) && oldWidth == newWidth) WriteEntryWidth(folder, file, newWidth);
}

int LongestTextWidth(const DataFolder& folder, StoreFile file) {
    const DataFile& spec = DataFileOf(file);
    if (!IsEntryFile(spec)) return spec.fixedWidth;
    std::size_t longest = 0;
    ForEachSoundRecord(folder, spec, RecordWidthOf(folder, file),
                       [&](std::int32_t, std::string_view text) { longest = std::max(longest, base::TrimRight(text).size()); });
    return static_cast<int>(longest);
}

void StoreRecord(const DataFolder& folder, StoreFile file, std::int32_t key, std::string_view text) {
    const DataFile& spec = DataFileOf(file);
    const FolderLock lock(folder);
    const std::string bytes = FileText(text);
    const int width = RecordWidthOf(folder, file);
    // Only an entry file has a width that can grow; a longer text would make a fixed-width
    // table unreadable, so there it is cut to the width.
    const int newWidth = IsEntryFile(spec) && bytes.size() > static_cast<std::size_t>(width)
                             ? static_cast<int>(std::min<std::size_t>(bytes.size(), kLargestTextWidth))
                             : width;
    FoundRecord found = SearchResult(folder, file, key);
    if (found.appendIndex != 0 && newWidth == width) {
        WriteRecordInPlace(folder, spec, found.appendIndex, EncodeRecord(key, bytes, width));
        return;
    }
    // A record's new text replaces it in a rewrite, so that the file never holds half of it.
    // Without the key, the search stopped inside the file and a greater key follows: the new
    // record goes before the first one (a record of the same key in a file out of order is kept
    // all the same), or after the last one.
    std::int64_t number = 0;
    bool written = false;
    RewriteRecords(
        folder, spec, width, newWidth,
        [&](RecordWriter& out, std::int32_t k, std::string_view t) {
            ++number;
            if (!written && found.appendIndex == 0 && (number == found.exactIndex || (found.exactIndex == 0 && k > key))) {
                out.Write(key, bytes);
                written = true;
                if (number == found.exactIndex) return;
            }
            out.Write(k, t);
        },
        [&](RecordWriter& out) {
            if (!written) out.Write(key, bytes);
        });
}

// The file as it is under the lock decides: when the record removed was as long as the width,
// an entry file shrinks to its longest remaining text, in the same change.
void DeleteRecord(const DataFolder& folder, StoreFile file, std::int32_t key, std::string_view) {
    const DataFile& spec = DataFileOf(file);
    const FolderLock lock(folder);
    const int width = RecordWidthOf(folder, file);
    bool found = false;
    bool widest = false;
    int longest = 0;
    ForEachSoundRecord(folder, spec, width, [&](std::int32_t k, std::string_view t) {
        const int length = static_cast<int>(base::TrimRight(t).size());
        if (k == key) {
            found = true;
            widest = widest || length == width;
        } else {
            longest = std::max(longest, length);
        }
    });
    if (!found) return;
    const int newWidth = IsEntryFile(spec) && widest ? longest : width;
    RewriteRecords(folder, spec, width, newWidth, [&](RecordWriter& out, std::int32_t k, std::string_view t) {
        if (k != key) out.Write(k, t);
    });
}

void ReplaceRecords(const DataFolder& folder, StoreFile file, std::initializer_list<std::int32_t> removed,
                    std::initializer_list<KeyedRecord> added) {
    const DataFile& spec = DataFileOf(file);
    // The added texts are not measured against a width that could grow.
    if (IsEntryFile(spec)) throw std::invalid_argument("records of " + std::string(spec.name) + " are stored one by one");
    const int width = spec.fixedWidth;
    const FolderLock lock(folder);
    const KeyedRecord* next = added.begin();
    auto addBefore = [&](RecordWriter& out, std::int64_t key) {
        for (; next != added.end() && next->key < key; ++next) out.Write(next->key, FileText(next->text));
    };
    RewriteRecords(
        folder, spec, width, width,
        [&](RecordWriter& out, std::int32_t k, std::string_view t) {
            addBefore(out, k);
            if (std::find(removed.begin(), removed.end(), k) == removed.end()) out.Write(k, t);
        },
        [&](RecordWriter& out) { addBefore(out, std::numeric_limits<std::int64_t>::max()); });
}

void StepRecord(const DataFolder& folder, StoreFile file, std::int32_t& key, std::string& text, std::int64_t delta) {
    const DataFile& spec = DataFileOf(file);
    const int width = RecordWidthOf(folder, file);
    OpenFile source = OpenRecords(folder, spec, width);
    FoundRecord found;
    RawRecord record;
    // A second search is within the sound part, where every record fits.
    for (int read = 0; read < 2; ++read) {
        found = Search(folder, spec, source, width, key);
        const std::int64_t target = found.probeIndex + delta;
        if (target < 1 || target > RecordCount(FileLength(source), width)) {
            text = found.text;
            return;
        }
        const std::int32_t* below = delta > 0 ? &found.probeKey : nullptr;
        const std::int32_t* above = delta < 0 ? &found.probeKey : nullptr;
        if (ReadFitting(folder, spec, source, width, target, below, above, record)) break;
    }
    key = record.key;
    text = ProgramText(record.text);
}

const DataFile& DataFileOf(StoreFile file) {
    const auto index = static_cast<std::size_t>(file);
    if (index >= std::size(kDataFiles)) throw std::invalid_argument("not a keyed file: " + std::string(FileName(file)));
    return kDataFiles[index];
}

bool FolderHoldsDataFiles(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return false;
    bool found = false;
    while (const dirent* entry = found ? nullptr : ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        found = SameNameIgnoringCase(name, FileName(kSettingsFile)) ||
                std::any_of(std::begin(kDataFiles), std::end(kDataFiles),
                            [name](const DataFile& spec) { return SameNameIgnoringCase(name, spec.name); });
    }
    ::closedir(dir);
    return found;
}

FoundRecord FindRecord(const DataFolder& folder, StoreFile file, std::int32_t key) { return SearchResult(folder, file, key); }
std::string FindText(const DataFolder& folder, StoreFile file, std::int32_t key) { return SearchResult(folder, file, key).text; }
std::string_view FindTextView(const DataFolder& folder, StoreFile file, std::int32_t key) {
    return SearchResult(folder, file, key).text;
}

void ReadFirstRecord(const DataFolder& folder, StoreFile file, std::int32_t& key, std::string& text) {
    ReadRecordNumber(folder, file, false, key, text);
}
void ReadLastRecord(const DataFolder& folder, StoreFile file, std::int32_t& key, std::string& text) {
    ReadRecordNumber(folder, file, true, key, text);
}

void CreateDefaultTable(const DataFolder& folder, StoreFile file) {
    const DataFile& spec = DataFileOf(file);
    if (spec.defaultRows.empty()) return;
    OpenFile existing = OpenDataFile(folder, spec.name, FileAccess::Read);
    if (FileLength(existing) != 0) return;
    existing.Close();
    const FolderLock lock(folder);
    // Another process may have filled it meanwhile.
    if (OpenFile again = OpenDataFile(folder, spec.name, FileAccess::Read); FileLength(again) != 0) return;
    // Written through the buffer: a table cut short by a crash would never be filled again.
    Replacement buffer(folder, spec.name);
    buffer.Append(spec.defaultImage);
    buffer.Commit();
}

}  // namespace merido::store

namespace merido::store {

Soundness PrepareTable(const DataFolder& folder, StoreFile file, MissingTable missing) {
    const DataFile& spec = DataFileOf(file);
    if (spec.defaultRows.empty()) throw std::invalid_argument("not a table: " + std::string(spec.name));
    const bool written = !folder.ReadOnly() && missing == MissingTable::kWritten;
    // Opened for reading, a missing table of a folder that may be written would be made empty.
    const bool there = written || DataFileExists(folder, file);
    OpenFile source = there ? OpenDataFile(folder, spec.name, FileAccess::Read) : OpenFile();
    if (!there || FileLength(source) == 0) {
        source.Close();
        if (written) CreateDefaultTable(folder, file);
        else SetStandIn(folder, spec.name, std::string(spec.defaultImage));
        return {};
    }
    return CheckThrough(folder, spec, spec.fixedWidth);
}

}  // namespace merido::store
