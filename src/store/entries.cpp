#include "store/entries.h"

#include <algorithm>

#include "base/settings_state.h"
#include "base/text.h"
#include "calendar/church_year.h"
#include "store/data_files.h"
#include "store/file_io.h"
#include "store/folder_lock.h"
#include "store/keyed_text_file.h"
#include "store/record_io.h"
#include "store/settings_file.h"

namespace merido::store {

std::int32_t YearlyEntryKey(int day, int month) { return 100 * month + day; }

std::int32_t WeekdayEntryKey(int occurrence, int weekday, int month) { return 1000 * occurrence + 100 * weekday + month; }

WeekdayEntryKeyParts SplitWeekdayEntryKey(std::int32_t key) {
    WeekdayEntryKeyParts p;
    p.occurrence = key / 1000;
    p.weekday = (key - 1000 * p.occurrence) / 100;
    p.month = key % 100;
    return p;
}

std::vector<KeyedEntry> WeekdayEntriesOfDate(const DataFolder& folder, const base::SettingsState& settings, DayNumber n) {
    const calendar::Reform reform = calendar::ReformOf(settings);
    const calendar::CalendarDate d = calendar::DateFromDayNumber(n, reform);
    const int weekday = calendar::WeekdayOf(n);
    const int fromStart = calendar::WeekdayOccurrence(n, d.day, d.month, d.year, reform);
    // From the end: 6 is the last such weekday; a month with this weekday on the 29th or later
    // holds it five times.
    int fromEnd = 10 - fromStart;
    const int length = calendar::MainMonthLength(d, reform);
    for (int k = length; k >= 29; --k) {
        if (calendar::WeekdayOf(n - d.day + k) == weekday) {
            ++fromEnd;
            break;
        }
    }
    std::vector<KeyedEntry> found;
    for (int occurrence : {fromStart, fromEnd}) {
        for (int month : {static_cast<int>(d.month), 13}) {
            const std::int32_t key = WeekdayEntryKey(occurrence, weekday, month);
            std::string text = FindText(folder, kWeekdayEntryFile, key);
            if (!text.empty()) found.push_back({std::move(text), key});
        }
    }
    return found;
}

DayTexts CollectDayTexts(const DataFolder& folder, const base::SettingsState& settings, DayNumber n) {
    const calendar::CalendarDate d = calendar::DateFromDayNumber(n, calendar::ReformOf(settings));
    DayTexts texts;
    texts.absolute = FindText(folder, kAbsoluteEntryFile, n);
    texts.recurring = FindText(folder, kYearlyEntryFile, YearlyEntryKey(d.day, d.month));
    for (const KeyedEntry& e : WeekdayEntriesOfDate(folder, settings, n)) {
        if (!texts.recurring.empty()) texts.recurring += " | ";
        texts.recurring += e.text;
    }
    return texts;
}

DayNumber StepAbsoluteEntry(const DataFolder& folder, EntryStep step, DayNumber n) {
    std::int32_t key = n;
    std::string text;
    if (step == EntryStep::kFirst) {
        ReadFirstRecord(folder, kAbsoluteEntryFile, key, text);
        return key;
    }
    if (step == EntryStep::kLast) {
        ReadLastRecord(folder, kAbsoluteEntryFile, key, text);
        return key;
    }
    const bool next = step == EntryStep::kNext;
    FoundRecord found = FindRecord(folder, kAbsoluteEntryFile, n);
    if (found.exactIndex == 0 && found.probeIndex != 0 && (next ? found.probeKey > n : found.probeKey < n))
        return found.probeKey;  // the search stopped at the neighbour asked for
    StepRecord(folder, kAbsoluteEntryFile, key, text, next ? 1 : -1);
    // A step from the neighbour on the other side may not pass the day.
    if (next ? key > n : key < n) return key;
    return n;
}

StoreFile FileOfEntryKind(EntryKind kind) {
    switch (kind) {
        case EntryKind::kAbsolute: return kAbsoluteEntryFile;
        case EntryKind::kYearly: return kYearlyEntryFile;
        case EntryKind::kWeekdayInMonth: return kWeekdayEntryFile;
        case EntryKind::kMarking: return kMarkingFile;
    }
    return kMarkingFile;  // no other kind
}

std::int64_t EntryCount(const DataFolder& folder, EntryKind kind) {
    const StoreFile file = FileOfEntryKind(kind);
    const int width = RecordWidthOf(folder, file);
    const std::int64_t records = RecordCount(FileLength(OpenRecords(folder, DataFileOf(file), width)), width);
    return file == kMarkingFile ? records / 2 : records;
}

void DeleteAllEntries(const DataFolder& folder, EntryKind kind) {
    const StoreFile file = FileOfEntryKind(kind);
    const FolderLock lock(folder);
    const DataFile& spec = DataFileOf(file);
    RequireSound(folder, spec, RecordWidthOf(folder, file));
    // The file first: a stop before the width is written leaves no file, which any width reads.
    RemoveDataFile(folder, file);
    if (IsEntryFile(spec)) WriteEntryWidth(folder, file, 0);
}

std::int64_t EntriesBeforeDay(const DataFolder& folder, DayNumber today) {
    FoundRecord found = FindRecord(folder, kAbsoluteEntryFile, today);
    return found.probeIndex - (found.probeKey >= today ? 1 : 0);
}

void DeleteEntriesBefore(const DataFolder& folder, DayNumber today) {
    const FolderLock lock(folder);
    const std::int64_t count = EntriesBeforeDay(folder, today);
    if (count == 0) return;
    const int width = RecordWidthOf(folder, kAbsoluteEntryFile);
    RequireSound(folder, DataFileOf(kAbsoluteEntryFile), width);
    std::int64_t records = 0;
    {
        OpenFile f = OpenDataFile(folder, kAbsoluteEntryFile, FileAccess::Read);
        records = RecordCount(FileLength(f), width);
    }
    if (records == 1) {
        RemoveDataFile(folder, kAbsoluteEntryFile);  // the width setting keeps its value
        return;
    }
    // Two replacements, each complete: a stop between them leaves the file without the old
    // entries at the width its line still holds.
    int longest = 0;
    {
        OpenFile source = OpenDataFile(folder, kAbsoluteEntryFile, FileAccess::Read);
        Replacement buffer(folder, kAbsoluteEntryFile);
        std::int64_t number = 0;
        ForEachRecord(source, width, [&](std::int32_t key, std::string_view text) {
            if (++number <= count) return;
            longest = std::max(longest, static_cast<int>(base::TrimRight(text).size()));
            buffer.Append(EncodeRecord(key, text, width));
        });
        buffer.Commit();
    }
    if (longest != width) ChangeRecordWidth(folder, kAbsoluteEntryFile, width, longest);
}

}  // namespace merido::store
