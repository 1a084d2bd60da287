// Numbers as text, the way the system writes and reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace merido::base {

// The standard number-to-text form: a leading blank for a non-negative number, "-" otherwise.
std::string StandardNumberText(std::int64_t n);
// The number's digits without blanks ("-1" for -1).
std::string DigitsText(std::int64_t n);
void AppendDigits(std::string& out, std::int64_t n);  // the same text, appended
// The same text written just before `end`, which has room for kLongestDigits characters
// before it; returns where the text starts.
inline constexpr std::size_t kLongestDigits = 20;
char* DigitsBefore(char* end, std::int64_t n);
// The last `width` characters of `width` zeros followed by the digits (TwoDigitText(5) = "05";
// a negative number keeps its sign within the width: -1 gives "-1").
std::string ZeroPaddedText(std::int64_t n, int width);

// Reads the number at the start of a text as BASIC's VAL does: blanks are skipped, then an
// optional sign, digits, a decimal point and an exponent (E or D); reading stops at the first
// character that does not belong to a number. A text without a number gives 0.
double Val(std::string_view text);

// A number picture: "#" is a digit place (a leading zero shows as a blank), "." the decimal
// point, "_" makes the next character literal; any other character is written as it stands.
// The value is taken to the nearest value the picture can show. A value too wide for its places
// is written in full after a "%".
std::string FormatPicture(std::string_view picture, double value);
// What FormatPicture writes for a whole number and a picture of `places` digit places ("####"),
// appended.
void AppendPlaces(std::string& out, std::int64_t value, int places);

// A single-precision value as the shortest decimal text that reads back to the same value.
std::string ShortestFloatText(float value);

}  // namespace merido::base
