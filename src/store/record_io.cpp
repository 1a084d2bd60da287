#include "store/record_io.h"

#include <algorithm>
#include <vector>

#include "base/text.h"

namespace merido::store {

namespace {

constexpr std::int64_t kChunkBytes = 64 * 1024;

std::int64_t RecordLength(int width) { return kKeyBytes + width; }

}  // namespace

std::int64_t RecordCount(std::int64_t length, int width) { return length / RecordLength(width); }

void AppendRecord(std::string& out, std::int32_t key, std::string_view text, int width) {
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(RecordLength(width)), ' ');
    WriteKey(out.data() + start, key);
    text.substr(0, static_cast<std::size_t>(width)).copy(out.data() + start + kKeyBytes, static_cast<std::size_t>(width));
}

std::string EncodeRecord(std::int32_t key, std::string_view text, int width) {
    std::string record;
    record.reserve(static_cast<std::size_t>(RecordLength(width)));
    AppendRecord(record, key, text, width);
    return record;
}

RecordView PeekRecord(const OpenFile& file, std::int64_t number, int width, std::string& scratch) {
    const std::int64_t offset = (number - 1) * RecordLength(width);
    const std::size_t length = static_cast<std::size_t>(RecordLength(width));
    std::string_view bytes = ContentAt(file, offset, length);
    if (bytes.empty()) {
        scratch.assign(length, ' ');
        std::fill_n(scratch.begin(), kKeyBytes, '\0');
        ReadAt(file, offset, scratch.data(), scratch.size());
        bytes = scratch;
    }
    std::string_view text = bytes.substr(kKeyBytes);
    const std::size_t end = text.find_last_not_of(' ');
    return {DecodeKey(bytes.data()), end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1)};
}

RawRecord ReadRecord(const OpenFile& file, std::int64_t number, int width) {
    std::string scratch;
    const RecordView record = PeekRecord(file, number, width, scratch);
    return {record.key, std::string(record.text)};
}

void ForEachRecord(const OpenFile& file, int width, const std::function<void(std::int32_t key, std::string_view text)>& visit) {
    const std::int64_t length = RecordLength(width);
    const std::int64_t count = RecordCount(FileLength(file), width);
    // A small table is read in one piece of its own size.
    const std::int64_t perChunk = std::clamp<std::int64_t>(count, 1, std::max<std::int64_t>(1, kChunkBytes / length));
    std::vector<char> chunk(static_cast<std::size_t>(perChunk * length));
    for (std::int64_t first = 0; first < count; first += perChunk) {
        std::int64_t records = std::min(perChunk, count - first);
        std::size_t got = ReadAt(file, first * length, chunk.data(), static_cast<std::size_t>(records * length));
        records = static_cast<std::int64_t>(got) / length;  // the file may have shrunk meanwhile
        for (std::int64_t i = 0; i < records; ++i) {
            const char* record = chunk.data() + i * length;
            visit(DecodeKey(record), std::string_view(record + kKeyBytes, static_cast<std::size_t>(width)));
        }
        if (records < std::min(perChunk, count - first)) break;
    }
}

void AppendFileText(std::string& out, std::string_view utf8) {
    // Printable ASCII is the same byte in code page 437; the rest is looked up character by
    // character.
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t plain = i;
        while (plain < utf8.size() && utf8[plain] >= 0x20 && utf8[plain] < 0x7F) ++plain;
        out += utf8.substr(i, plain - i);
        if (plain == utf8.size()) break;
        i = plain;
        out += FileByte(base::NextCodePoint(utf8, i));
    }
}

std::string FileText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    AppendFileText(out, utf8);
    return out;
}

std::string ProgramText(std::string_view fileText) {
    const std::size_t end = fileText.find_last_not_of(' ');
    return base::Cp437ToUtf8(fileText.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace merido::store
