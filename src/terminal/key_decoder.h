// Turns the bytes a terminal sends into the key codes and mouse events of the program. Pure:
// bytes and the time they came in, events out; it knows no terminal and no clock of its own.
//
// The terminal's own key strings (from its terminfo entry) are tried first, then the sequences
// that the common terminals send (xterm with its modifier forms, rxvt, the Linux console,
// screen and tmux, PuTTY, the application keypad). A lone Esc is told from Alt+key and from the
// start of a sequence by the time that passes without a further byte. A complete sequence that
// stands for no key is swallowed whole; Alt with a letter or a digit gives the Alt code of that
// key, Alt with anything else is dropped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/backend.h"

namespace merido::ui {

// How long an Esc (or the start of a sequence) waits for the next byte before it counts alone.
inline constexpr int kEscapeTimeoutMs = 40;

// A key string of the terminal and the key code it stands for.
struct KeySequence {
    std::string bytes;
    int key = 0;
};

struct KeyDecoder {
    std::vector<KeySequence> terminalKeys;  // tried before the built-in forms
    std::string pending;                    // bytes read; the first `taken` of them are decoded
    std::size_t taken = 0;
    std::int64_t lastByteMs = 0;     // when the last byte came in
    bool dropBegunSequence = false;  // typed ahead: the sequence begun is dropped when it completes
    int pressedButton = 1;           // the button a release without a number belongs to
};

// Bytes as they come from the terminal, at time nowMs.
void FeedBytes(KeyDecoder& decoder, std::string_view bytes, std::int64_t nowMs);

// Takes the next complete input out of the pending bytes. False when none is complete yet
// (more bytes may follow within the timeout) or nothing is pending.
bool NextInput(KeyDecoder& decoder, std::int64_t nowMs, InputEvent& event);

// Milliseconds until the pending bytes count as complete (-1 when nothing waits).
int MsUntilTimeout(const KeyDecoder& decoder, std::int64_t nowMs);

// Forgets what was typed ahead; a sequence whose start has come is dropped when it completes.
void DiscardTypedAhead(KeyDecoder& decoder, std::int64_t nowMs);

}  // namespace merido::ui
