// The keyed text files: flat files of fixed-length records, each a signed 32-bit key and a text
// of width W, sorted by key, keys unique. Every operation opens the file, does its work and
// closes it; a missing file is created empty by the first operation that opens it. Texts cross
// this interface in UTF-8; the files hold code page 437, and W counts its bytes (= characters).
// Failures of the system raise base::FatalError; the file keeps its complete old or its
// complete new content.
//
// An entry file's width is the folder's: its line in the settings file, read when an operation
// uses it (once a read batch or lock hold, store/folder_state.h), so that a file another process
// widened is read and written at its width of now. An operation that widens or shrinks an entry
// file writes the width line together with the file, as one change.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "store/damage.h"
#include "store/data_folder.h"
#include "store/entry_width.h"

namespace merido::store {

// The result of the binary search. Record numbers count from 1.
struct FoundRecord {
    std::string text;              // the text of the record with the key, "" if none
    std::int64_t exactIndex = 0;   // its record number, 0 if none
    std::int64_t appendIndex = 0;  // N + 1 when the key is above every key (1 for an empty file)
    std::int64_t probeIndex = 0;   // the record at which the search stopped
    std::int32_t probeKey = 0;
    std::string probeText;
};
// Without the key, the search stops beside the place where the key would lie: at the last
// record with a smaller key or the first with a greater one, as the halving goes. Markings and
// entries rely on exactly this stop.
FoundRecord FindRecord(const DataFolder& folder, StoreFile file, std::int32_t key);
// Only the text of the record with the key, "" if none.
std::string FindText(const DataFolder& folder, StoreFile file, std::int32_t key);
// The same text in place, for a caller that only reads it: within a read batch it stays valid
// until the batch ends or one of its files changes (a file keyed by day numbers excepted);
// otherwise until the next search.
std::string_view FindTextView(const DataFolder& folder, StoreFile file, std::int32_t key);

// Adds the record, or replaces the text of the record with this key. An append after the last
// record and a replacement write one record in place; an insertion rewrites the file. An entry
// file is first widened to a longer text; the fixed-width files cut it to their width.
void StoreRecord(const DataFolder& folder, StoreFile file, std::int32_t key, std::string_view text);

// Removes the record with this key, if the file still holds it. The text is the removed
// record's text as the caller showed it; the record as the file holds it decides: when it is as
// long as the width, an entry file shrinks to its longest remaining text.
void DeleteRecord(const DataFolder& folder, StoreFile file, std::int32_t key, std::string_view text);

// Takes out the records of the keys `removed` and puts in those of `added` (in ascending order of
// their keys, each before a record of a greater key) in one rewrite of a fixed-width file, so
// that a change of several records is never half made.
struct KeyedRecord {
    std::int32_t key;
    std::string_view text;
};
void ReplaceRecords(const DataFolder& folder, StoreFile file, std::initializer_list<std::int32_t> removed,
                    std::initializer_list<KeyedRecord> added);

// Rewrites every record with the new width (texts cut or padded); for an entry file its width
// line in the settings file follows.
void ChangeRecordWidth(const DataFolder& folder, StoreFile file, int oldWidth, int newWidth);

// The fixed width of a fixed-width file; for an entry file the length of its longest text.
int LongestTextWidth(const DataFolder& folder, StoreFile file);

// Record 1 or record N. An empty file gives the text "" and leaves the key as it was.
void ReadFirstRecord(const DataFolder& folder, StoreFile file, std::int32_t& key, std::string& text);
void ReadLastRecord(const DataFolder& folder, StoreFile file, std::int32_t& key, std::string& text);

// Searches the key, then takes the record delta places from where the search stopped, if there
// is one; otherwise the key stays and the text is the key's own text ("" if it has none).
void StepRecord(const DataFolder& folder, StoreFile file, std::int32_t& key, std::string& text, std::int64_t delta);

// Fills a holiday or name-day table that is missing or empty with its built-in rows; a table
// holding anything is never touched.
void CreateDefaultTable(const DataFolder& folder, StoreFile file);

// Readies a table at start: a missing or empty one gets its built-in rows, written into the file
// or (in a folder open read only, and for a face that changes only the entries) in memory only;
// any other is checked through (store/damage.h: a damaged one is read from then on as far as it
// is sound and is never written). Returns what the check found.
enum class MissingTable { kWritten, kInMemory };
Soundness PrepareTable(const DataFolder& folder, StoreFile file, MissingTable missing = MissingTable::kWritten);

}  // namespace merido::store
