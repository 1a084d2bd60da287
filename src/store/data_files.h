// What the store knows about each data file: its width (an entry file's is the folder's, see
// RecordWidthOf), the keys an entry file can hold and the built-in rows of a table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/keyed_text.h"
#include "store/data_folder.h"

namespace merido::store {

struct DataFile {
    std::string_view name;
    int fixedWidth;          // 0 for an entry file
    std::int32_t lowestKey;  // the keys an entry file can hold
    std::int32_t highestKey;
    std::span<const data::KeyedText> defaultRows;  // tables only
    bool keyedByDay = false;                       // the keys are day numbers
    std::string_view defaultImage = {};            // the file of the built-in rows, tables only
    bool byTurns = false;                          // the texts are "1" and "0" by turns (markings)
};

// What the store knows of a keyed file; std::invalid_argument for the settings file.
const DataFile& DataFileOf(StoreFile file);

// True when the folder holds one of the data files or the settings file (any case of the letters).
bool FolderHoldsDataFiles(const std::string& folder);

// An entry file's width is not fixed: it follows the longest text the file holds.
inline bool IsEntryFile(const DataFile& file) { return file.fixedWidth == 0; }

}  // namespace merido::store
