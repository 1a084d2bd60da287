#include "base/number_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/text.h"

namespace merido::base {

std::string StandardNumberText(std::int64_t n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

std::string DigitsText(std::int64_t n) {
    std::string text;
    AppendDigits(text, n);
    return text;
}

void AppendDigits(std::string& out, std::int64_t n) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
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

std::string FormatPicture(std::string_view picture, double value) {
    std::string out;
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
            char buffer[512];
            if (!std::isfinite(value)) value = 0.0;
            // The text of printf's "%.*f", which to_chars gives without the formatting machinery.
            const std::to_chars_result digits =
                std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
            if (digits.ec != std::errc{}) std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
            std::string text = digits.ec == std::errc{} ? std::string(buffer, digits.ptr) : std::string(buffer);
            if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
                text.erase(0, 1);  // a value that rounds to zero has no sign
            std::size_t pointPos = point ? text.find('.') : text.size();
            std::string intPart = text.substr(0, pointPos);
            std::string fraction = point ? text.substr(pointPos) : std::string();
            if (static_cast<int>(intPart.size()) > intPlaces && (intPart == "0" || intPart == "-0")) {
                intPart.pop_back();  // no room for the leading zero
            }
            if (static_cast<int>(intPart.size()) > intPlaces) {
                out += "%" + intPart + fraction;
            } else {
                out += std::string(static_cast<std::size_t>(intPlaces) - intPart.size(), ' ') + intPart + fraction;
            }
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

std::string ShortestFloatText(float value) {
    // Plain decimal digits, never an exponent: 10 is written "10", not "1e+01".
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace merido::base
