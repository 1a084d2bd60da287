#include "ui/backend.h"

#include "base/text.h"

namespace merido::ui {

int ScanCodeOfLetter(char letter) {
    static const char* const kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static const int kFirstScan[] = {0x10, 0x1E, 0x2C};
    const char lower = static_cast<char>(base::AsciiLower(static_cast<unsigned char>(letter)));
    for (int r = 0; r < 3; ++r)
        for (int i = 0; kRows[r][i] != 0; ++i)
            if (kRows[r][i] == lower) return kFirstScan[r] + i;
    return 0;
}

int AltKey(char letter) { return ScanCodeOfLetter(letter) * 256; }

int CharKey(char32_t ch) {
    if (ch == U' ') return keys::kSpace;
    int byte = base::UnicodeToCp437(ch);
    if (byte <= 0) return 0;
    int scan = 0;
    if (ch < 0x80) {
        char c = static_cast<char>(ch);
        scan = ScanCodeOfLetter(c);
        if (c >= '1' && c <= '9') scan = 1 + (c - '0');
        if (c == '0') scan = 11;
    }
    return scan * 256 + byte;
}

}  // namespace merido::ui
