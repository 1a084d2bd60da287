#include "terminal/backend.h"

#include "base/text.h"

namespace merido::ui {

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
