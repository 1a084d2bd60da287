#include "base/settings_state.h"

namespace merido::base {

std::uint64_t OptionWordFromString(std::string_view text) {
    std::uint64_t word = 0;
    for (std::size_t p = 0; p < text.size() && p < 64; ++p)
        if (text[p] == '1') word |= std::uint64_t{1} << p;
    return word;
}

std::string OptionStringFromWord(std::uint64_t word) {
    std::string text(64, '0');
    for (int p = 0; p < 64; ++p)
        if ((word >> p) & 1u) text[static_cast<std::size_t>(p)] = '1';
    return text;
}

bool IsLineChoice(std::int64_t screenRows) {
    if (screenRows == kWindowLines) return true;
    for (std::int16_t rows : kFixedLineCounts)
        if (screenRows == rows) return true;
    return false;
}

bool AnyPanelOptionOn(std::uint64_t optionWord) {
    for (int bit : kPanelOptions)
        if (OptionOn(optionWord, bit)) return true;
    return false;
}

void KeepFirstPanelOption(std::uint64_t& optionWord) {
    bool kept = false;
    for (int bit : kPanelOptions) {
        if (kept) SetOption(optionWord, bit, false);
        kept = kept || OptionOn(optionWord, bit);
    }
}

}  // namespace merido::base
