// The personal entries: absolute (one date), yearly (day and month) and weekday-in-month (the
// n-th or n-th-last weekday of one month or of every month), matched to a day. The settings
// handed in give the reform of the days.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "store/data_folder.h"

namespace merido::store {

using calendar::DayNumber;

// The longest text of an entry that the dialogs take and an import stores; about 45 seconds of
// the page's scrolling, and a bound on the width that one text can give a whole entry file.
inline constexpr int kLongestEntryText = 250;

// Keys: absolute = day number; yearly = 100 x month + day; weekday-in-month = 1000 x n +
// 100 x weekday + month, n = 1 ... 4 from the start of the month or 6 ... 9 from its end
// (6 = last), month 13 = every month.
std::int32_t YearlyEntryKey(int day, int month);
std::int32_t WeekdayEntryKey(int occurrence, int weekday, int month);
struct WeekdayEntryKeyParts {
    int occurrence = 0;
    int weekday = 0;
    int month = 0;
};
WeekdayEntryKeyParts SplitWeekdayEntryKey(std::int32_t key);

struct KeyedEntry {
    std::string text;
    std::int32_t key = 0;
};
// The weekday-in-month entries of a day: counted from the start for its month and for every
// month, then from the end likewise (at most 4).
std::vector<KeyedEntry> WeekdayEntriesOfDate(const DataFolder& folder, const base::SettingsState& settings, DayNumber n);

// The two texts of a page line: the absolute one, and the yearly one followed by the matching
// weekday-in-month ones, joined by " | ".
struct DayTexts {
    std::string absolute;
    std::string recurring;
};
DayTexts CollectDayTexts(const DataFolder& folder, const base::SettingsState& settings, DayNumber n);

// The first or the last absolute entry, or the next or the previous one from a day; the day
// stays where there is none.
enum class EntryStep { kFirst, kLast, kNext, kPrevious };
DayNumber StepAbsoluteEntry(const DataFolder& folder, EntryStep step, DayNumber n);

// What a file of entries holds: one of the three kinds of entry, or the markings, which are
// counted and deleted as a whole as the entries are.
enum class EntryKind { kAbsolute, kYearly, kWeekdayInMonth, kMarking };

// The file of a kind and the number of its entries (a marking is two records).
StoreFile FileOfEntryKind(EntryKind kind);
std::int64_t EntryCount(const DataFolder& folder, EntryKind kind);
// Deletes the file; an entry file's width line becomes 0.
void DeleteAllEntries(const DataFolder& folder, EntryKind kind);

// The number of absolute entries before a day, and their deletion as the file holds them when
// it is made (the file shrinks to its longest remaining text; a file of one record is deleted).
std::int64_t EntriesBeforeDay(const DataFolder& folder, DayNumber today);
void DeleteEntriesBefore(const DataFolder& folder, DayNumber today);

}  // namespace merido::store
