// Helpers for the tests of the data files: raw file contents, records built byte by byte, and
// the records of a file as the program reads them.
#pragma once

#include "base/settings_state.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/keyed_text_file.h"

namespace merido::store {
// For the messages of failed checks.
inline std::ostream& operator<<(std::ostream& out, StoreFile file) { return out << FileName(file); }
}  // namespace merido::store

namespace merido::testing {

inline std::string FileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fixture that cannot be written would make every later check meaningless: stop at once.
inline void PutFile(const std::string& name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::perror(name.c_str());
        std::abort();
    }
}

inline bool FileExists(const std::string& name) { return std::filesystem::exists(name); }

// The names in a folder (the current directory), sorted.
inline std::vector<std::string> DirectoryNames(const std::string& folder = ".") {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The buffers in a folder: whatever a rewrite may leave, by its name.
inline std::vector<std::string> BuffersIn(const std::filesystem::path& dir = ".") {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A record as the files hold it: the key least significant byte first, then the code page 437
// text padded with blanks.
inline std::string RecordBytes(std::int32_t key, std::string_view text, int width) {
    auto value = static_cast<std::uint32_t>(key);
    std::string out;
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    out += text;
    out.resize(4 + static_cast<std::size_t>(width), ' ');
    return out;
}

using KeyedTexts = std::vector<std::pair<std::int32_t, std::string>>;

inline std::string RecordsBytes(const KeyedTexts& records, int width) {
    std::string out;
    for (const auto& [key, text] : records) out += RecordBytes(key, text, width);
    return out;
}

// Every record of a file, walked from the first with the store's own steps (a file out of
// order may walk in circles: the walk ends after 10000 steps).
inline KeyedTexts RecordsOf(const store::DataFolder& folder, store::StoreFile file) {
    KeyedTexts records;
    std::int32_t key = 0;
    std::string text;
    store::ReadFirstRecord(folder, file, key, text);
    if (text.empty() && store::FindRecord(folder, file, key).exactIndex == 0) return records;
    while (records.size() < 10000) {
        records.emplace_back(key, text);
        std::int32_t next = key;
        store::StepRecord(folder, file, next, text, 1);
        if (next == key) return records;
        key = next;
    }
    return records;
}

}  // namespace merido::testing
