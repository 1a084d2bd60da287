// The 16 text-mode colours of a cell's attribute (screen.h): background x 16 + foreground.
#pragma once

#include <cstdint>

namespace merido::ui {

namespace colour {
// The low three bits are blue 1, green 2 and red 4, so cyan is 1 + 2 = 3.
inline constexpr std::uint8_t kBlack = 0;
inline constexpr std::uint8_t kBlue = 1;
inline constexpr std::uint8_t kGreen = 2;
inline constexpr std::uint8_t kCyan = 3;
inline constexpr std::uint8_t kRed = 4;
inline constexpr std::uint8_t kMagenta = 5;
inline constexpr std::uint8_t kBrown = 6;
inline constexpr std::uint8_t kLightGrey = 7;
// From here on bit 8 marks the bright form of the colour eight below: yellow 14 is brown 6 + 8.
inline constexpr std::uint8_t kDarkGrey = 8;
inline constexpr std::uint8_t kLightBlue = 9;
inline constexpr std::uint8_t kLightGreen = 10;
inline constexpr std::uint8_t kLightCyan = 11;
inline constexpr std::uint8_t kLightRed = 12;
inline constexpr std::uint8_t kLightMagenta = 13;
inline constexpr std::uint8_t kYellow = 14;
inline constexpr std::uint8_t kWhite = 15;
// Both arguments must stay within 0 to 15, since a foreground of 16 would spill into the
// background; On(kBlue, kYellow) gives 1 x 16 + 14 = 30.
constexpr std::uint8_t On(std::uint8_t background, std::uint8_t foreground) {
    return static_cast<std::uint8_t>(background * 16 + foreground);
}
}  // namespace colour

}  // namespace merido::ui
