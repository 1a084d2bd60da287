#include "ical/sync_state.h"

#include "base/number_text.h"
#include "store/file_io.h"

namespace merido::ical {

namespace {

// No state file grows beyond this; a larger one is no file of ours and is not read.
constexpr std::int64_t kLargestStateFile = 256 * 1024 * 1024;

std::string Escaped(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (char c : field) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Unescaped(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        const char next = field[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
    }
    return out;
}

std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = line.find(separator);
        parts.push_back(line.substr(0, at));
        if (at == std::string_view::npos) return parts;
        line.remove_prefix(at + 1);
    }
}

bool ParseKey(std::string_view digits, std::int32_t& key) {
    if (digits.empty() || digits.size() > 11) return false;
    std::int64_t value = 0;
    const bool negative = digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    if (digits.empty()) return false;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return false;
    key = static_cast<std::int32_t>(value);
    return true;
}

bool ParsePlace(std::string_view field, Place& place) {
    const std::size_t first = field.find(':');
    const std::size_t second = first == std::string_view::npos ? first : field.find(':', first + 1);
    if (first != 1 || second == std::string_view::npos) return false;
    const char kind = field[0];
    if (kind != 'a' && kind != 'j' && kind != 'w' && kind != 'm') return false;
    place.kind = static_cast<PlaceKind>(kind);
    if (!ParseKey(field.substr(2, second - 2), place.key)) return false;
    place.text = Unescaped(field.substr(second + 1));
    std::int32_t boundary = 0;
    return place.kind != PlaceKind::kMarking || (ParseKey(place.text, boundary) && boundary > place.key);
}

}  // namespace

SyncState ParseSyncState(std::string_view text) {
    SyncState state;
    for (std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> fields = Split(line, '\t');
        if (fields.size() < 4 || fields[2].empty()) continue;
        SyncedEvent e{Unescaped(fields[0]), Unescaped(fields[1]), Unescaped(fields[2]), Unescaped(fields[3]), {}};
        bool readable = true;
        for (std::size_t i = 4; i < fields.size() && readable; ++i) {
            Place p;
            readable = ParsePlace(fields[i], p);
            e.places.push_back(std::move(p));
        }
        if (readable) state[{e.scope, e.uid}] = std::move(e);
    }
    return state;
}

std::string SyncStateText(const SyncState& state) {
    std::string text;
    for (const auto& [key, e] : state) {
        text += Escaped(e.scope) + '\t' + Escaped(e.file) + '\t' + Escaped(e.uid) + '\t' + Escaped(e.fingerprint);
        for (const Place& p : e.places)
            text += '\t' + std::string(1, static_cast<char>(p.kind)) + ':' + base::DigitsText(p.key) + ':' + Escaped(p.text);
        text += '\n';
    }
    return text;
}

SyncState ReadSyncState(const store::DataFolder& folder) {
    if (!store::DataFileExists(folder, kSyncStateFile)) return {};
    store::OpenFile file = store::OpenDataFile(folder, kSyncStateFile, store::FileAccess::Read);
    const std::int64_t length = store::FileLength(file);
    if (length > kLargestStateFile) return {};
    std::string bytes(static_cast<std::size_t>(length), '\0');
    bytes.resize(store::ReadAt(file, 0, bytes.data(), bytes.size()));
    return ParseSyncState(bytes);
}

std::string Fingerprint(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(8, '0');
    for (int i = 7; i >= 0; --i, hash >>= 4) hex[static_cast<std::size_t>(i)] = kDigits[hash & 0xF];
    return hex;
}

}  // namespace merido::ical
