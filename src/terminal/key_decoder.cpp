#include "terminal/key_decoder.h"

#include <algorithm>
#include <charconv>

namespace merido::ui {

namespace {

constexpr char kEscByte = '\x1b';
// Parameters longer than this belong to no key: garbage, swallowed without waiting for its end.
constexpr std::size_t kLongestParameters = 32;

// What the front of the pending bytes gives.
struct Match {
    bool complete = false;
    std::size_t length = 0;  // bytes taken
    InputEvent event;        // kNone: swallowed
};

Match Incomplete() { return {}; }

Match Swallow(std::size_t length) { return {true, length, {}}; }

Match KeyMatch(std::size_t length, int key, char32_t wide = 0) {
    Match m{true, length, {}};
    m.event.kind = InputEvent::kKey;
    m.event.key = key;
    m.event.wide = wide;
    return m;
}

Match CharacterMatch(std::size_t length, char32_t ch) { return KeyMatch(length, CharKey(ch), ch); }

// Waiting for more bytes, unless the wait is over: then what came is swallowed.
Match WaitOrSwallow(std::size_t have, bool timedOut) { return timedOut ? Swallow(have) : Incomplete(); }

// --- the built-in tables -------------------------------------------------------------------

// A sequence ending in a letter: CSI (Esc "[") or SS3 (Esc "O"), with or without a modifier.
struct FinalKey {
    char final;
    int key;
    char32_t character;  // a typed character instead of a key code
};

// Cursor keys and Home/End in both cursor modes (xterm, screen, tmux, PuTTY, the Linux console);
// rxvt sends Shift with an arrow as CSI and Ctrl with an arrow as SS3 with a small letter.
constexpr FinalKey kCursorFinals[] = {
    {'A', keys::kUp, 0},  {'B', keys::kDown, 0}, {'C', keys::kRight, 0}, {'D', keys::kLeft, 0},  {'H', keys::kHome, 0},
    {'F', keys::kEnd, 0}, {'a', keys::kUp, 0},   {'b', keys::kDown, 0},  {'c', keys::kRight, 0}, {'d', keys::kLeft, 0},
};

// F1 comes as CSI "P" only with a modifier (xterm's CSI 1;5P for Ctrl+F1).
constexpr FinalKey kCsiOnlyFinals[] = {
    {'Z', keys::kShiftTab, 0},
    {'P', keys::kF1, 0},
};

// F1 as SS3 "P" (xterm, screen, tmux, the VT100's PF1).
constexpr FinalKey kSs3OnlyFinals[] = {
    {'P', keys::kF1, 0},
};

// The numeric keypad in application mode. PuTTY (like the VT220 keypad it copies) sends "+"
// from the place of the comma key.
constexpr FinalKey kKeypadFinals[] = {
    {'M', keys::kEnter, 0}, {'j', 0, U'*'}, {'k', 0, U'+'}, {'l', 0, U'+'}, {'m', 0, U'-'}, {'n', 0, U'.'},
    {'o', 0, U'/'},         {'X', 0, U'='}, {'p', 0, U'0'}, {'q', 0, U'1'}, {'r', 0, U'2'}, {'s', 0, U'3'},
    {'t', 0, U'4'},         {'u', 0, U'5'}, {'v', 0, U'6'}, {'w', 0, U'7'}, {'x', 0, U'8'}, {'y', 0, U'9'},
};

// CSI number "~" (xterm, screen, tmux, PuTTY, the Linux console; rxvt's Home and End are 7 and 8,
// its F1 and PuTTY's 11).
struct NumberKey {
    int number;
    int key;
};
constexpr NumberKey kNumberKeys[] = {
    {1, keys::kHome},     {2, keys::kInsert}, {3, keys::kDelete}, {4, keys::kEnd}, {5, keys::kPageUp},
    {6, keys::kPageDown}, {7, keys::kHome},   {8, keys::kEnd},    {11, keys::kF1},
};

// rxvt ends a modified CSI number key with a character of its own instead of "~" and a modifier.
struct EndingModifier {
    char final;
    int modifier;
};
constexpr EndingModifier kRxvtEndings[] = {{'~', 1}, {'$', 2}, {'^', 5}, {'@', 6}};

template <typename Row, std::size_t N>
const Row* FindFinal(const Row (&table)[N], char final) {
    for (const Row& row : table)
        if (row.final == final) return &row;
    return nullptr;
}

// --- helpers -------------------------------------------------------------------------------

// The modifier parameter is 1 + Shift 1 + Alt 2 + Ctrl 4 + Meta 8. Alt and Meta make the key one
// of the Alt keys that mean nothing here; Shift and Ctrl leave the key as it is.
bool WithAlt(int modifier) { return modifier > 1 && ((modifier - 1) & (2 | 8)) != 0; }

// The numbers of a parameter string "1;5" (an empty number counts as `missing`).
std::vector<int> Numbers(std::string_view parameters, int missing) {
    std::vector<int> numbers;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = parameters.find(';', start);
        std::string_view part = parameters.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        int value = missing;
        if (!part.empty()) {
            auto result = std::from_chars(part.data(), part.data() + part.size(), value);
            if (result.ec != std::errc{}) value = -1;
        }
        numbers.push_back(value);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return numbers;
}

int NumberAt(const std::vector<int>& numbers, std::size_t i, int missing) { return i < numbers.size() ? numbers[i] : missing; }

Match FinalKeyMatch(std::size_t length, const FinalKey& row, int modifier) {
    if (WithAlt(modifier)) return Swallow(length);
    if (row.character != 0) return CharacterMatch(length, row.character);
    return KeyMatch(length, row.key);
}

// Alt with the byte c: the Alt code of a letter or a digit, nothing for any other key.
Match AltWith(std::size_t length, unsigned char c) {
    if (c < 0x80 && AltKey(static_cast<char>(c)) != 0) return KeyMatch(length, AltKey(static_cast<char>(c)));
    return Swallow(length);
}

// A mouse report: button code (xterm's: low bits the button, 32 motion, 64 the wheel), cell.
Match MouseMatch(KeyDecoder& d, std::size_t length, int code, int column, int row, bool released) {
    if (row < 1 || column < 1) return Swallow(length);
    Match m{true, length, {}};
    m.event.row = row;
    m.event.column = column;
    const int button = code & 3;
    if ((code & 64) != 0) {
        // 64 and 65 turn the wheel away from and towards the user; 66 and 67 tilt it.
        if (button > 1 || released) return Swallow(length);
        m.event.kind = InputEvent::kWheel;
        m.event.wheel = button == 0 ? -1 : 1;
        return m;
    }
    if ((code & 32) != 0) {
        m.event.kind = InputEvent::kMouseMove;
        return m;
    }
    if (button == 3) {
        // The old report form names no button on release.
        m.event.kind = InputEvent::kMouseUp;
        m.event.button = d.pressedButton;
        return m;
    }
    if (button == 1) return Swallow(length);  // the middle button has no use
    m.event.button = button == 2 ? 2 : 1;
    m.event.kind = released ? InputEvent::kMouseUp : InputEvent::kMouseDown;
    if (!released) d.pressedButton = m.event.button;
    return m;
}

// --- the sequences -------------------------------------------------------------------------

Match Decode(KeyDecoder& d, std::string_view p, bool timedOut);

// A complete CSI sequence: parameters, the final byte, its length.
Match CsiKey(KeyDecoder& d, std::string_view parameters, char final, std::size_t length) {
    if (!parameters.empty() && parameters[0] == '<' && (final == 'M' || final == 'm')) {
        std::vector<int> n = Numbers(parameters.substr(1), -1);
        if (n.size() != 3 || n[0] < 0) return Swallow(length);
        return MouseMatch(d, length, n[0], n[1], n[2], final == 'm');
    }
    // Private parameters (answers to queries, reports) stand for no key.
    if (!parameters.empty() && parameters[0] >= '<' && parameters[0] <= '?') return Swallow(length);
    const std::vector<int> n = Numbers(parameters, 1);
    for (const EndingModifier& ending : kRxvtEndings) {
        if (ending.final != final) continue;
        const int modifier = final == '~' ? NumberAt(n, 1, 1) : ending.modifier;
        for (const NumberKey& key : kNumberKeys)
            if (key.number == NumberAt(n, 0, 1)) return WithAlt(modifier) ? Swallow(length) : KeyMatch(length, key.key);
        return Swallow(length);
    }
    const FinalKey* row = FindFinal(kCursorFinals, final);
    if (row == nullptr) row = FindFinal(kCsiOnlyFinals, final);
    if (row == nullptr) return Swallow(length);
    return FinalKeyMatch(length, *row, NumberAt(n, 1, 1));
}

bool IsParameterByte(unsigned char c) { return c >= 0x30 && c <= 0x3F; }
bool IsIntermediateByte(unsigned char c) { return c >= 0x20 && c <= 0x2F; }
bool IsFinalByte(unsigned char c) { return c >= 0x40 && c <= 0x7E; }

// Esc "[" ...
Match ParseCsi(KeyDecoder& d, std::string_view p, bool timedOut) {
    if (p.size() < 3) return WaitOrSwallow(p.size(), timedOut);  // alone: Alt+"[", nothing
    if (p[2] == 'M') {
        // The old mouse report: three bytes follow, each 32 + a value.
        if (p.size() < 6) return WaitOrSwallow(p.size(), timedOut);
        auto value = [&p](std::size_t i) { return static_cast<unsigned char>(p[i]) - 32; };
        return MouseMatch(d, 6, value(3), value(4), value(5), false);
    }
    if (p[2] == '[') {
        // The Linux console's function keys: one letter follows, "A" for F1.
        if (p.size() < 4) return WaitOrSwallow(p.size(), timedOut);
        return p[3] == 'A' ? KeyMatch(4, keys::kF1) : Swallow(4);
    }
    std::size_t j = 2;
    while (j < p.size() && IsParameterByte(static_cast<unsigned char>(p[j]))) ++j;
    if (j < p.size() && p[j] != '$')
        while (j < p.size() && IsIntermediateByte(static_cast<unsigned char>(p[j]))) ++j;
    if (j >= p.size()) return j - 2 > kLongestParameters ? Swallow(p.size()) : WaitOrSwallow(p.size(), timedOut);
    const auto final = static_cast<unsigned char>(p[j]);
    // A byte that cannot be in the sequence breaks it off and starts anew.
    if (final != '$' && !IsFinalByte(final)) return Swallow(j);
    if (j - 2 > kLongestParameters) return Swallow(j + 1);
    return CsiKey(d, p.substr(2, j - 2), static_cast<char>(final), j + 1);
}

// Esc "O" ...: the cursor keys in application mode, the keypad, old xterm forms with a modifier.
Match ParseSs3(std::string_view p, bool timedOut) {
    if (p.size() < 3) return timedOut ? AltWith(2, 'O') : Incomplete();
    std::size_t j = 2;
    while (j < p.size() && ((p[j] >= '0' && p[j] <= '9') || p[j] == ';')) ++j;
    if (j >= p.size()) return j - 2 > kLongestParameters ? Swallow(p.size()) : WaitOrSwallow(p.size(), timedOut);
    const auto final = static_cast<unsigned char>(p[j]);
    if (!IsFinalByte(final)) return Swallow(j);
    const std::vector<int> n = Numbers(p.substr(2, j - 2), 1);
    const int modifier = n.back();
    const std::size_t length = j + 1;
    const FinalKey* row = FindFinal(kCursorFinals, static_cast<char>(final));
    if (row == nullptr) row = FindFinal(kKeypadFinals, static_cast<char>(final));
    if (row == nullptr) row = FindFinal(kSs3OnlyFinals, static_cast<char>(final));
    return row == nullptr ? Swallow(length) : FinalKeyMatch(length, *row, modifier);
}

Match ParseEscape(KeyDecoder& d, std::string_view p, bool timedOut) {
    if (p.size() == 1) return timedOut ? KeyMatch(1, keys::kEsc) : Incomplete();
    const auto next = static_cast<unsigned char>(p[1]);
    if (next == '[') return ParseCsi(d, p, timedOut);
    if (next == 'O') return ParseSs3(p, timedOut);
    if (next == kEscByte) {
        // rxvt sends Alt with a key as Esc before the key's own sequence; two Esc alone are two.
        Match inner = Decode(d, p.substr(1), timedOut);
        if (!inner.complete) return inner;
        if (inner.length > 1 && (p[2] == '[' || p[2] == 'O')) return Swallow(1 + inner.length);
        return KeyMatch(1, keys::kEsc);
    }
    if (next >= 0x80) {
        // Alt with a character beyond ASCII (Alt+ä): the whole character goes.
        Match inner = Decode(d, p.substr(1), timedOut);
        return inner.complete ? Swallow(1 + inner.length) : inner;
    }
    if (next >= 0x20 && next < 0x7F) return AltWith(2, next);
    return Swallow(2);  // Alt with Enter, Tab, Backspace or a control key
}

// The length of the UTF-8 sequence a lead byte starts (0: no lead byte).
std::size_t Utf8Length(unsigned char c) {
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

Match ParseUtf8(std::string_view p, bool timedOut) {
    const auto lead = static_cast<unsigned char>(p[0]);
    const std::size_t length = Utf8Length(lead);
    if (length == 0) return Swallow(1);
    char32_t ch = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= p.size()) return WaitOrSwallow(p.size(), timedOut);
        const auto c = static_cast<unsigned char>(p[i]);
        if ((c & 0xC0) != 0x80) return Swallow(i);  // broken off: the byte starts anew
        ch = (ch << 6) | (c & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ch < smallest[length] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return Swallow(length);
    return CharacterMatch(length, ch);
}

// The terminal's own key strings: the longest one the bytes begin with; waiting while the bytes
// so far could still grow into a longer one.
Match TerminalKey(const KeyDecoder& d, std::string_view p, bool timedOut, bool& found) {
    found = false;
    std::size_t best = 0;
    int key = 0;
    bool couldGrow = false;
    for (const KeySequence& s : d.terminalKeys) {
        if (s.bytes.empty()) continue;
        if (p.size() >= s.bytes.size() && p.substr(0, s.bytes.size()) == s.bytes) {
            if (s.bytes.size() > best) {
                best = s.bytes.size();
                key = s.key;
            }
        } else if (p.size() < s.bytes.size() && std::string_view(s.bytes).substr(0, p.size()) == p) {
            couldGrow = true;
        }
    }
    if (couldGrow && !timedOut) {
        found = true;
        return Incomplete();
    }
    if (best == 0) return {};
    found = true;
    return KeyMatch(best, key);
}

Match Decode(KeyDecoder& d, std::string_view p, bool timedOut) {
    bool found = false;
    Match known = TerminalKey(d, p, timedOut, found);
    if (found) return known;
    const auto c = static_cast<unsigned char>(p[0]);
    if (c == kEscByte) return ParseEscape(d, p, timedOut);
    if (c == '\r' || c == '\n') return KeyMatch(1, keys::kEnter);
    if (c == '\t') return KeyMatch(1, keys::kTab);
    if (c == 8 || c == 127) return KeyMatch(1, keys::kBackspace);
    if (c == 0x0C) return KeyMatch(1, keys::kCtrlL);
    if (c < 0x20) return Swallow(1);
    if (c < 0x80) return CharacterMatch(1, c);
    return ParseUtf8(p, timedOut);
}

bool TimedOut(const KeyDecoder& d, std::int64_t nowMs) { return nowMs - d.lastByteMs >= kEscapeTimeoutMs; }

// The bytes not decoded yet. A long burst (a paste) is taken from the front without moving the
// rest each time; the decoded front goes once all is taken or it has grown large.
std::string_view Unread(const KeyDecoder& d) { return std::string_view(d.pending).substr(d.taken); }

void DropTaken(KeyDecoder& d) {
    constexpr std::size_t kLargeFront = 4096;
    if (d.taken == d.pending.size()) d.pending.clear();
    else if (d.taken < kLargeFront) return;
    else d.pending.erase(0, d.taken);
    d.taken = 0;
}

}  // namespace

void FeedBytes(KeyDecoder& decoder, std::string_view bytes, std::int64_t nowMs) {
    if (bytes.empty()) return;
    DropTaken(decoder);
    decoder.pending.append(bytes);
    decoder.lastByteMs = nowMs;
}

bool NextInput(KeyDecoder& decoder, std::int64_t nowMs, InputEvent& event) {
    bool found = false;
    while (!found && !Unread(decoder).empty()) {
        Match m = Decode(decoder, Unread(decoder), TimedOut(decoder, nowMs));
        if (!m.complete) break;
        decoder.taken += std::min(Unread(decoder).size(), std::max<std::size_t>(1, m.length));
        const bool drop = decoder.dropBegunSequence;
        decoder.dropBegunSequence = false;
        if (drop || m.event.kind == InputEvent::kNone) continue;
        event = m.event;
        found = true;
    }
    DropTaken(decoder);
    return found;
}

int MsUntilTimeout(const KeyDecoder& decoder, std::int64_t nowMs) {
    if (Unread(decoder).empty()) return -1;
    return static_cast<int>(std::max<std::int64_t>(0, decoder.lastByteMs + kEscapeTimeoutMs - nowMs));
}

void DiscardTypedAhead(KeyDecoder& decoder, std::int64_t nowMs) {
    InputEvent ignored;
    while (NextInput(decoder, nowMs, ignored)) {
    }
    decoder.dropBegunSequence = !Unread(decoder).empty();
}

}  // namespace merido::ui
