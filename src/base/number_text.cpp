#include "base/number_text.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "base/text.h"

namespace merido::base {

std::string StandardNumberText(std::int64_t n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

std::string DigitsText(std::int64_t n) {
    std::string text;
    AppendDigits(text, n);
    return text;
}

char* DigitsBefore(char* end, std::int64_t n) {
    // Written from the last digit on: a date's few digits cost less than a general conversion.
    char* first = end;
    std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (n < 0) *--first = '-';
    return first;
}

void AppendDigits(std::string& out, std::int64_t n) {
    char digits[kLongestDigits];
    char* const end = digits + sizeof digits;
    const char* first = DigitsBefore(end, n);
    out.append(first, static_cast<std::size_t>(end - first));
}

std::string ZeroPaddedText(std::int64_t n, int width) {
    return LastChars(std::string(static_cast<std::size_t>(width), '0') + DigitsText(n), static_cast<std::size_t>(width));
}

double Val(std::string_view text) {
    std::string number;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false;
    auto readDigits = [&] {
        for (skipBlanks(); i < text.size() && isDigit(text[i]); skipBlanks()) {
            number += text[i++];
            digits = true;
        }
    };
    readDigits();
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        readDigits();
    }
    if (!digits) return 0.0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        bool expDigits = false;
        while (j < text.size() && isDigit(text[j])) {
            exponent += text[j++];
            expDigits = true;
        }
        if (expDigits) number += exponent;
    }
    errno = 0;
    double v = std::strtod(number.c_str(), nullptr);
    return v;
}

namespace {

constexpr std::uint64_t kPowersOfTen[] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000,
                                          10000000000000000,
                                          100000000000000000,
                                          1000000000000000000};
constexpr int kMostExactDecimals = 18;

// GCC's and clang's 128-bit integer, which ISO C++ lacks: this product is its one use.
__extension__ using Product = unsigned __int128;

// The value times 10^decimals taken to the nearest integer, halves to even, computed from the
// exact binary value (what printf's "%.*f" rounds); nothing when the result needs more than 63
// bits. A double is m x 2^e with a 53-bit m, so m x 10^decimals fits in 128 bits.
std::optional<std::uint64_t> ScaledMagnitude(double magnitude, int decimals) {
    if (decimals < 0 || decimals > kMostExactDecimals) return std::nullopt;
    const std::uint64_t scale = kPowersOfTen[decimals];
    if (!(magnitude < 9.0e18 / static_cast<double>(scale))) return std::nullopt;
    if (magnitude == 0.0) return 0;
    // magnitude = mantissa / 2^shift, from the bits of the double (its sign bit is clear).
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biasedExponent = static_cast<int>(bits >> 52);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int shift = 1074;  // a subnormal value
    if (biasedExponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
        shift = 1075 - biasedExponent;
    }
    if (shift <= 0) return (mantissa << -shift) * scale;
    const Product product = Product{mantissa} * scale;  // below 2^113
    if (shift > 113) return 0;                          // below half of one unit
    auto scaled = static_cast<std::uint64_t>(product >> shift);
    const Product rest = product & ((Product{1} << shift) - 1);
    const Product half = Product{1} << (shift - 1);
    if (rest > half || (rest == half && (scaled & 1) != 0)) ++scaled;
    return scaled;
}

// The text of printf's "%.*f" for the value, except that a value that rounds to zero has no sign.
std::size_t FixedText(double value, int decimals, char (&buffer)[512]) {
    if (const std::optional<std::uint64_t> scaled = ScaledMagnitude(std::fabs(value), decimals)) {
        // At least one digit before the point: 0.05, not .05.
        const std::size_t places = static_cast<std::size_t>(decimals);
        char digits[48];
        std::fill_n(digits, places + 1, '0');
        char* const digitsEnd = std::to_chars(digits + places + 1, digits + sizeof digits, *scaled).ptr;
        const std::string_view all(digits, static_cast<std::size_t>(digitsEnd - digits));
        const std::size_t count = std::max(places + 1, all.size() - (places + 1));
        const std::string_view shown = all.substr(all.size() - count);
        std::size_t n = 0;
        if (std::signbit(value) && *scaled != 0) buffer[n++] = '-';
        n += shown.copy(buffer + n, count - places);
        if (places > 0) {
            buffer[n++] = '.';
            n += shown.substr(count - places).copy(buffer + n, places);
        }
        return n;
    }
    const std::to_chars_result digits = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::size_t n = digits.ec == std::errc{}
                        ? static_cast<std::size_t>(digits.ptr - buffer)
                        : static_cast<std::size_t>(std::max(0, std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value)));
    n = std::min(n, sizeof buffer - 1);
    if (n > 1 && buffer[0] == '-' && std::string_view(buffer, n).find_first_not_of("-0.") == std::string_view::npos) {
        std::copy(buffer + 1, buffer + n, buffer);  // a value that rounds to zero has no sign
        --n;
    }
    return n;
}

// The number's text in a field of intPlaces digit places: blanks in front, or a "%" and the whole
// text when the integer part does not fit. A lone zero before the point needs no place.
void AppendField(std::string& out, std::string_view text, std::size_t intPlaces) {
    std::size_t pointPos = std::min(text.find('.'), text.size());
    std::string_view intPart = text.substr(0, pointPos);
    std::string_view fraction = text.substr(pointPos);
    if (intPart.size() > intPlaces && (intPart == "0" || intPart == "-0")) intPart.remove_suffix(1);
    if (intPart.size() > intPlaces) {
        out += '%';
    } else {
        out.append(intPlaces - intPart.size(), ' ');
    }
    out += intPart;
    out += fraction;
}

}  // namespace

std::string FormatPicture(std::string_view picture, double value) {
    std::string out;
    out.reserve(picture.size() + 8);
    bool fieldDone = false;
    std::size_t i = 0;
    while (i < picture.size()) {
        char c = picture[i];
        if (c == '_' && i + 1 < picture.size()) {
            // The next character is literal; it may be a multi-byte UTF-8 character.
            std::size_t j = i + 1;
            std::size_t len = 1;
            auto lead = static_cast<unsigned char>(picture[j]);
            if (lead >= 0xF0) len = 4;
            else if (lead >= 0xE0) len = 3;
            else if (lead >= 0xC0) len = 2;
            out.append(picture.substr(j, len));
            i = j + len;
            continue;
        }
        if ((c == '#' || c == '.') && !fieldDone) {
            int intPlaces = 0, decimals = 0;
            bool point = false;
            while (i < picture.size() && (picture[i] == '#' || picture[i] == '.')) {
                if (picture[i] == '.') {
                    if (point) break;
                    point = true;
                } else if (point) {
                    ++decimals;
                } else {
                    ++intPlaces;
                }
                ++i;
            }
            fieldDone = true;
            if (!std::isfinite(value)) value = 0.0;
            char buffer[512];
            const std::size_t length = FixedText(value, decimals, buffer);
            std::string_view text(buffer, length);
            if (!point) text = text.substr(0, std::min(text.find('.'), text.size()));
            AppendField(out, text, static_cast<std::size_t>(intPlaces));
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

void AppendPlaces(std::string& out, std::int64_t value, int places) {
    char digits[24];
    AppendField(out, std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value).ptr),
                static_cast<std::size_t>(std::max(0, places)));
}

std::string ShortestFloatText(float value) {
    // Plain decimal digits, never an exponent: 10 is written "10", not "1e+01".
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace merido::base
