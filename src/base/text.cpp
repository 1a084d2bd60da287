#include "base/text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace merido::base {

bool IsCp437Representable(char32_t ch) { return UnicodeToCp437(ch) >= 0; }

void AppendMultibyteUtf8(std::string& out, char32_t ch) {
    char bytes[4];
    std::size_t n = 0;
    if (ch < 0x800) {
        bytes[n++] = static_cast<char>(0xC0 | (ch >> 6));
    } else if (ch < 0x10000) {
        bytes[n++] = static_cast<char>(0xE0 | (ch >> 12));
        bytes[n++] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    } else {
        bytes[n++] = static_cast<char>(0xF0 | (ch >> 18));
        bytes[n++] = static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    }
    bytes[n++] = static_cast<char>(0x80 | (ch & 0x3F));
    out.append(bytes, n);
}

namespace {

// The UTF-8 bytes of every code page 437 byte: at most three, the count in the last place.
using Utf8Bytes = std::array<char, 4>;

constexpr Utf8Bytes Utf8Of(char32_t ch) {
    if (ch < 0x80) return {static_cast<char>(ch), 0, 0, 1};
    if (ch < 0x800) return {static_cast<char>(0xC0 | (ch >> 6)), static_cast<char>(0x80 | (ch & 0x3F)), 0, 2};
    return {static_cast<char>(0xE0 | (ch >> 12)), static_cast<char>(0x80 | ((ch >> 6) & 0x3F)),
            static_cast<char>(0x80 | (ch & 0x3F)), 3};
}

constexpr std::array<Utf8Bytes, 256> MakeCp437Utf8() {
    std::array<Utf8Bytes, 256> table{};
    for (std::size_t b = 0; b < 256; ++b) table[b] = Utf8Of(cp437::kCp437[b]);
    return table;
}

constexpr std::array<Utf8Bytes, 256> kCp437Utf8 = MakeCp437Utf8();

}  // namespace

std::string Cp437ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());  // a short text stays within the string itself
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Printable ASCII is the same byte in both.
        std::size_t plain = i;
        while (plain < bytes.size() && bytes[plain] >= 0x20 && bytes[plain] < 0x7F) ++plain;
        out.append(bytes.substr(i, plain - i));
        if (plain == bytes.size()) break;
        const Utf8Bytes& utf8 = kCp437Utf8[static_cast<unsigned char>(bytes[plain])];
        out.append(utf8.data(), static_cast<std::size_t>(utf8[3]));
        i = plain + 1;
    }
    return out;
}

std::optional<std::string> Utf8ToCp437(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        int b = UnicodeToCp437(NextCodePoint(text, i));
        if (b < 0) return std::nullopt;
        out += static_cast<char>(b);
    }
    return out;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out += NextCodePoint(text, i);
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t ch : text) AppendUtf8(out, ch);
    return out;
}

std::size_t CodePointLength(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

namespace {

// Byte offset of character position pos (the end of the text when it is shorter).
std::size_t ByteOffset(std::string_view text, std::size_t pos) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (chars == pos) return i;
            ++chars;
        }
    }
    return text.size();
}

}  // namespace

std::string FirstChars(std::string_view text, std::size_t n) { return std::string(text.substr(0, ByteOffset(text, n))); }

std::string LastChars(std::string_view text, std::size_t n) {
    std::size_t len = CodePointLength(text);
    if (n >= len) return std::string(text);
    return std::string(text.substr(ByteOffset(text, len - n)));
}

std::string MidChars(std::string_view text, std::size_t start, std::size_t n) {
    std::size_t from = ByteOffset(text, start);
    std::string_view rest = text.substr(from);
    return std::string(rest.substr(0, ByteOffset(rest, n)));
}

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

std::string PadRight(std::string_view text, std::size_t n) {
    std::size_t len = CodePointLength(text);
    std::string out(text);
    if (len < n) out.append(n - len, ' ');
    return out;
}

std::string PadLeft(std::string_view text, std::size_t n) {
    std::size_t len = CodePointLength(text);
    if (len >= n) return std::string(text);
    return Blanks(n - len) + std::string(text);
}

std::string FitTo(std::string_view text, std::size_t n) { return PadRight(FirstChars(text, n), n); }

std::string TrimRight(std::string_view text) {
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string TrimLeft(std::string_view text) {
    std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

std::string Repeat(std::string_view text, std::size_t n) {
    std::string out;
    out.reserve(text.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += text;
    return out;
}

std::string AsciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AsciiUpper(c);
    return out;
}

std::string ControlsEscaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        const char32_t ch = NextCodePoint(text, i);
        const std::string_view bytes = text.substr(start, i - start);
        // C1 controls (U+0080 to U+009F) start sequences in some terminals as ESC does; a byte
        // that is no UTF-8 may be one of them in a terminal of another encoding.
        const bool control = ch < 0x20 || (ch >= 0x7F && ch <= 0x9F);
        const bool malformed = ch == U'\uFFFD' && bytes != "\xEF\xBF\xBD";
        if (!control && !malformed) {
            out.append(bytes);
            continue;
        }
        for (char b : bytes) {
            const auto byte = static_cast<unsigned char>(b);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

}  // namespace merido::base
