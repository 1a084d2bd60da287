// The record form of the keyed data files: a signed 32-bit key, least significant byte first,
// followed by a text of W code page 437 bytes, left-aligned and padded with blanks. No header,
// no separators.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/cp437.h"
#include "store/file_io.h"

namespace merido::store {

inline constexpr int kKeyBytes = 4;
// Widths are kept in 16-bit settings.
inline constexpr int kLargestTextWidth = 32767;

// Whole records in a file of this length. A torn record at the end (a write that did not
// finish) is not counted: it is never read, and the next rewrite drops it.
std::int64_t RecordCount(std::int64_t length, int width);

// The key's bytes, least significant first, written to `bytes`.
constexpr void WriteKey(char* bytes, std::int32_t key) {
    const auto value = static_cast<std::uint32_t>(key);
    for (int i = 0; i < kKeyBytes; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
// The code page 437 byte a character is written as: "?" for one that code page 437 cannot hold.
constexpr char FileByte(char32_t ch) {
    const int byte = base::UnicodeToCp437(ch);
    return byte < 0 ? '?' : static_cast<char>(byte);
}

inline std::int32_t DecodeKey(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = kKeyBytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(value);
}
// The record's bytes; a longer text is cut to the width.
std::string EncodeRecord(std::int32_t key, std::string_view text, int width);
void AppendRecord(std::string& out, std::int32_t key, std::string_view text, int width);  // the same, appended

struct RawRecord {
    std::int32_t key = 0;
    std::string text;  // code page 437, trailing blanks removed
};
// Record number (from 1); what lies beyond the end of the file reads as key 0 and blanks.
RawRecord ReadRecord(const OpenFile& file, std::int64_t number, int width);
// The same without a copy: the text lies in the file's content in memory (a read batch) or in
// `scratch`, and lasts as long as both.
struct RecordView {
    std::int32_t key = 0;
    std::string_view text;
};
RecordView PeekRecord(const OpenFile& file, std::int64_t number, int width, std::string& scratch);
// Only the key of that record, as PeekRecord reads it.
inline std::int32_t PeekKey(const OpenFile& file, std::int64_t number, int width, std::string& scratch) {
    const auto length = static_cast<std::size_t>(kKeyBytes + width);
    const std::string_view bytes = ContentAt(file, (number - 1) * static_cast<std::int64_t>(length), length);
    return bytes.empty() ? PeekRecord(file, number, width, scratch).key : DecodeKey(bytes.data());
}
// Every whole record in order, read in large pieces; the text is given with its padding.
void ForEachRecord(const OpenFile& file, int width, const std::function<void(std::int32_t key, std::string_view text)>& visit);

// A text as the files hold it, in code page 437. Texts reach the store from fields that refuse
// other characters; one that slips through anyway is written as "?" rather than lost.
std::string FileText(std::string_view utf8);
void AppendFileText(std::string& out, std::string_view utf8);  // the same, appended
// A text of a file as the program uses it: trailing blanks removed, in UTF-8.
std::string ProgramText(std::string_view fileText);

}  // namespace merido::store
