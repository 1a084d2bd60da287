// The small interface between the program and whatever shows the screen and delivers input:
// the terminal (ncursesw) or a headless script for tests and the non-interactive faces.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/text.h"
#include "terminal/screen.h"

namespace merido::ui {

// Keys as scan code x 256 + character, the codes the whole program speaks.
namespace keys {
inline constexpr int kEsc = 0x011B;    // 283
inline constexpr int kEnter = 0x1C0D;  // 7181, also Enter on the keypad
inline constexpr int kBackspace = 0x0E08;
inline constexpr int kTab = 0x0F09;
inline constexpr int kShiftTab = 0x0F00;
inline constexpr int kUp = 0x4800;
inline constexpr int kDown = 0x5000;
inline constexpr int kLeft = 0x4B00;
inline constexpr int kRight = 0x4D00;
inline constexpr int kPageUp = 0x4900;
inline constexpr int kPageDown = 0x5100;
inline constexpr int kHome = 0x4700;
inline constexpr int kEnd = 0x4F00;
inline constexpr int kInsert = 0x5200;
inline constexpr int kDelete = 0x5300;
inline constexpr int kSpace = 0x3920;
inline constexpr int kF1 = 0x3B00;
inline constexpr int kCtrlL = 0x260C;  // the terminal backend draws the screen anew for it
}  // namespace keys

// The scan code of a letter key on a US layout.
constexpr int ScanCodeOfLetter(char letter) {
    constexpr const char* kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    constexpr int kFirstScan[] = {0x10, 0x1E, 0x2C};
    const char32_t lower = base::AsciiLower(static_cast<unsigned char>(letter));
    for (int r = 0; r < 3; ++r)
        for (int i = 0; kRows[r][i] != 0; ++i)
            if (static_cast<unsigned char>(kRows[r][i]) == lower) return kFirstScan[r] + i;
    return 0;
}
// The code of Alt with a letter or a digit (the menu titles' hot keys), 0 for any other
// character. Alt with a digit has scan codes of its own, as on a PC: 0x78 for 1 ... 0x81 for 0.
constexpr int AltKey(char character) {
    if (character >= '1' && character <= '9') return (0x78 + character - '1') * 256;
    if (character == '0') return 0x81 * 256;
    return ScanCodeOfLetter(character) * 256;
}
// The letter (lower case) or digit of an Alt key; 0 for any other key.
constexpr char AltKeyCharacter(int code) {
    if (code == 0 || (code & 0xFF) != 0) return 0;
    for (char c = '0'; c <= 'z'; ++c)
        if ((c <= '9' || c >= 'a') && AltKey(c) == code) return c;
    return 0;
}
// The code of a typed character: scan code of its key (0 where there is none) and the character
// (code page 437 byte, or 0 for a character beyond it, which then travels as `wide`).
int CharKey(char32_t ch);

struct InputEvent {
    enum Kind { kNone, kKey, kMouseDown, kMouseUp, kMouseMove, kWheel, kResize };
    Kind kind = kNone;
    int key = 0;        // the key code (kKey)
    char32_t wide = 0;  // the typed character for a character key, else 0
    int button = 0;     // 1 left, 2 right (mouse events)
    int row = 0;        // cell under the pointer (mouse events)
    int column = 0;
    int wheel = 0;  // one notch of the wheel (kWheel): -1 away from the user (up), +1 towards
};

class Backend {
public:
    virtual ~Backend() = default;
    // Shows the screen (only what changed, or everything after a resize).
    virtual void Present(const Screen& screen) = 0;
    // The next input, waiting at most timeoutMs milliseconds (kNone when none came).
    virtual InputEvent WaitEvent(int timeoutMs) = 0;
    // Milliseconds on a monotonic clock.
    virtual std::int64_t NowMs() = 0;
    // Discards keys typed ahead.
    virtual void DiscardPendingKeys() = 0;
    // How many rows the terminal's window has; nullopt for a backend without a window (a page
    // drawn for a script), which any line count fits.
    virtual std::optional<int> TerminalRows() { return std::nullopt; }
    // Gives the terminal back (idempotent).
    virtual void Shutdown() {}
};

}  // namespace merido::ui
