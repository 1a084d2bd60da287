// The key decoder against the byte sequences that real terminals send.
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace merido::ui {
namespace {

std::string KeyName(int key) {
    struct Named {
        int key;
        const char* name;
    };
    static const Named kNames[] = {
        {keys::kEsc, "Esc"},           {keys::kEnter, "Enter"},   {keys::kBackspace, "Backspace"}, {keys::kTab, "Tab"},
        {keys::kShiftTab, "ShiftTab"}, {keys::kUp, "Up"},         {keys::kDown, "Down"},           {keys::kLeft, "Left"},
        {keys::kRight, "Right"},       {keys::kPageUp, "PageUp"}, {keys::kPageDown, "PageDown"},   {keys::kHome, "Home"},
        {keys::kEnd, "End"},           {keys::kInsert, "Insert"}, {keys::kDelete, "Delete"},       {keys::kF1, "F1"},
        {keys::kCtrlL, "CtrlL"},
    };
    for (const Named& n : kNames)
        if (n.key == key) return n.name;
    if (AltKeyCharacter(key) != 0) return std::string("Alt+") + AltKeyCharacter(key);
    return "key " + std::to_string(key);
}

// One event as a short text, so that a table row can name what it expects.
std::string Describe(const InputEvent& e) {
    const std::string at = " " + std::to_string(e.row) + "," + std::to_string(e.column);
    switch (e.kind) {
        case InputEvent::kKey:
            if (e.wide != 0) {
                std::string text = "'";
                if (e.wide < 0x80) text += static_cast<char>(e.wide);
                else text += "U+" + std::to_string(static_cast<unsigned>(e.wide));
                // The character's code must be the one the rest of the program expects.
                if (e.key != CharKey(e.wide)) text += " with a wrong code";
                return text + "'";
            }
            return KeyName(e.key);
        case InputEvent::kMouseDown: return "press " + std::to_string(e.button) + at;
        case InputEvent::kMouseUp: return "release " + std::to_string(e.button) + at;
        case InputEvent::kMouseMove: return "move" + at;
        case InputEvent::kWheel: return std::string(e.wheel < 0 ? "wheel up" : "wheel down") + at;
        default: return "other";
    }
}

struct Chunk {
    int atMs;
    std::string bytes;
};

// Feeds the chunks at their times, reading what is complete before and after each, and at the
// end once the timeout has long passed.
std::vector<std::string> DecodeChunks(KeyDecoder& d, const std::vector<Chunk>& chunks) {
    std::vector<std::string> out;
    auto drain = [&](std::int64_t now) {
        InputEvent e;
        while (NextInput(d, now, e)) out.push_back(Describe(e));
    };
    int last = 0;
    for (const Chunk& c : chunks) {
        drain(c.atMs);
        FeedBytes(d, c.bytes, c.atMs);
        drain(c.atMs);
        last = c.atMs;
    }
    drain(last + 1000);
    return out;
}

struct Row {
    const char* terminal;
    std::vector<Chunk> chunks;
    std::vector<std::string> expected;
};

std::string X10(int code, int column, int row) {
    return std::string("\x1b[M") + static_cast<char>(32 + code) + static_cast<char>(32 + column) + static_cast<char>(32 + row);
}

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        // xterm, both cursor modes, and its modifier forms (;2 Shift ... ;8 Shift+Alt+Ctrl).
        {"xterm", {{0, "\x1b[A\x1b[B\x1b[C\x1b[D\x1b[H\x1b[F"}}, {"Up", "Down", "Right", "Left", "Home", "End"}},
        {"xterm application cursor", {{0, "\x1bOA\x1bOB\x1bOC\x1bOD\x1bOH\x1bOF"}}, {"Up", "Down", "Right", "Left", "Home", "End"}},
        {"xterm Shift/Ctrl arrows", {{0, "\x1b[1;2A\x1b[1;5B\x1b[1;6C\x1b[1;5H"}}, {"Up", "Down", "Right", "Home"}},
        {"xterm Alt arrows are Alt keys", {{0, "\x1b[1;3A\x1b[1;4B\x1b[1;7C\x1b[1;8F\x1b[6;3~x"}}, {"'x'"}},
        {"xterm modified page keys", {{0, "\x1b[5;5~\x1b[6;2~\x1b[3;5~"}}, {"PageUp", "PageDown", "Delete"}},
        {"old xterm SS3 modifier", {{0, "\x1bO5A\x1bO3B"}}, {"Up"}},
        {"xterm Shift+Tab", {{0, "\x1b[Z"}}, {"ShiftTab"}},
        // screen, tmux, PuTTY and the Linux console number their editing keys.
        {"screen/tmux/PuTTY/Linux",
         {{0, "\x1b[1~\x1b[4~\x1b[2~\x1b[3~\x1b[5~\x1b[6~"}},
         {"Home", "End", "Insert", "Delete", "PageUp", "PageDown"}},
        // rxvt: Home/End 7 and 8, modifiers as the last character, small letters for arrows.
        {"rxvt",
         {{0, "\x1b[7~\x1b[8~\x1b[7$\x1b[8^\x1b[5@\x1b[a\x1bOb\x1b[c\x1bOd"}},
         {"Home", "End", "Home", "End", "PageUp", "Up", "Down", "Right", "Left"}},
        {"rxvt Alt with a key", {{0, "\x1b\x1b[A\x1b\x1bOB\x1b\x1b[5~y"}}, {"'y'"}},
        {"Linux console F1 F5", {{0, "\x1b[[A\x1b[[Ez"}}, {"F1", "'z'"}},
        // F1: xterm, screen and tmux; rxvt and PuTTY; with Shift or Ctrl; with Alt (nothing).
        {"F1", {{0, "\x1bOP\x1b[11~\x1b[1;2P\x1b[1;5P\x1bO5P\x1b[1;3P"}}, {"F1", "F1", "F1", "F1", "F1"}},
        // The application keypad (xterm, PuTTY, rxvt, tmux).
        {"keypad digits",
         {{0, "\x1bOp\x1bOq\x1bOr\x1bOs\x1bOt\x1bOu\x1bOv\x1bOw\x1bOx\x1bOy"}},
         {"'0'", "'1'", "'2'", "'3'", "'4'", "'5'", "'6'", "'7'", "'8'", "'9'"}},
        {"keypad operators", {{0, "\x1bOk\x1bOm\x1bOj\x1bOo\x1bOn\x1bOM"}}, {"'+'", "'-'", "'*'", "'/'", "'.'", "Enter"}},
        {"PuTTY keypad plus", {{0, "\x1bOl"}}, {"'+'"}},
        // Unknown complete sequences go whole, whatever follows is read on.
        {"function keys", {{0, "\x1bOQ\x1b[15~\x1b[1;5S\x1b[24;2~a"}}, {"'a'"}},
        {"unknown CSI", {{0, "\x1b[99~\x1b[2J\x1b[200~\x1b[?1;2c\x1b[>0;95;0cb"}}, {"'b'"}},
        {"broken-off sequence", {{0, "\x1b[1\x1b[A"}}, {"Up"}},
        {"endless parameters", {{0, "\x1b[" + std::string(40, '1') + "cd"}}, {"'d'"}},
        // Esc, Alt with a letter or a digit (the menus), Alt with anything else (nothing).
        {"Esc alone", {{0, "\x1b"}}, {"Esc"}},
        {"Esc twice", {{0, "\x1b\x1b"}}, {"Esc", "Esc"}},
        {"Alt+letter", {{0, "\x1bp"}, {100, "\x1bS"}}, {"Alt+p", "Alt+s"}},
        {"Alt+O timed out", {{0, "\x1bO"}, {100, "w"}}, {"Alt+o", "'w'"}},
        {"Alt+digit, space, dot",
         {{0,
           "\x1b"
           "1"},
          {50,
           "\x1b"
           "0"},
          {100, "\x1b "},
          {200, "\x1b."},
          {300, "\x1b\r"},
          {400, "\x1b\x7f"},
          {500, "2"}},
         {"Alt+1", "Alt+0", "'2'"}},
        {"Alt+umlaut", {{0, "\x1b\xc3\xa4"}, {100, "q"}}, {"'q'"}},
        // Characters and control keys.
        {"characters", {{0, "aZ5 \xc3\xa4\xc3\x9f\xe2\x82\xac"}}, {"'a'", "'Z'", "'5'", "' '", "'U+228'", "'U+223'", "'U+8364'"}},
        {"control keys", {{0, "\r\n\t\x7f\x08\x01\x1a\x0c"}}, {"Enter", "Enter", "Tab", "Backspace", "Backspace", "CtrlL"}},
        {"broken UTF-8", {{0, "\xff\xc3(\x80\xed\xa0\x80"}}, {"'('"}},
        // The mouse: the SGR form and the old form, the wheel.
        {"SGR mouse",
         {{0, "\x1b[<0;10;5M\x1b[<0;10;5m\x1b[<2;3;4M\x1b[<2;3;4m"}},
         {"press 1 5,10", "release 1 5,10", "press 2 4,3", "release 2 4,3"}},
        {"SGR wheel",
         {{0, "\x1b[<64;20;7M\x1b[<65;20;7M\x1b[<69;1;1M\x1b[<66;1;1M"}},
         {"wheel up 7,20", "wheel down 7,20", "wheel down 1,1"}},
        {"SGR middle button and motion", {{0, "\x1b[<1;1;1M\x1b[<32;4;2M"}}, {"move 2,4"}},
        {"old mouse form",
         {{0, X10(2, 10, 5) + X10(3, 10, 5) + X10(64, 1, 2) + X10(65, 1, 2)}},
         {"press 2 5,10", "release 2 5,10", "wheel up 2,1", "wheel down 2,1"}},
        // Reads split across the Esc timeout.
        {"split within the timeout", {{0, "\x1b"}, {10, "[A"}, {100, "\x1b["}, {120, "1;5B"}}, {"Up", "Down"}},
        {"split past the timeout", {{0, "\x1b"}, {100, "[A"}}, {"Esc", "'['", "'A'"}},
        {"parameters past the timeout", {{0, "\x1b[1;"}, {100, "5A"}}, {"'5'", "'A'"}},
        {"Alt split", {{0, "\x1b"}, {20, "p"}, {100, "\x1b"}, {200, "p"}}, {"Alt+p", "Esc", "'p'"}},
        {"UTF-8 split", {{0, "\xc3"}, {10, "\xa4"}, {100, "\xc3"}, {200, "x"}}, {"'U+228'", "'x'"}},
        {"mouse split", {{0, "\x1b[<0;1"}, {5, "0;5M"}}, {"press 1 5,10"}},
    };
    return rows;
}

TEST(KeyDecoderTest, TerminalSequences) {
    for (const Row& row : Rows()) {
        KeyDecoder d;
        EXPECT_EQ(DecodeChunks(d, row.chunks), row.expected) << row.terminal;
        EXPECT_TRUE(d.pending.empty()) << row.terminal;
    }
}

TEST(KeyDecoderTest, TheTerminalsOwnStringsComeFirst) {
    // A terminal whose Up is Esc "A" (taken alone it would be Alt+A) and whose Home is a longer
    // string that begins like another of its keys.
    KeyDecoder d;
    d.terminalKeys = {{"\x1b"
                       "A",
                       keys::kUp},
                      {"\x1b[1", keys::kEnd},
                      {"\x1b[1H", keys::kHome}};
    EXPECT_EQ(DecodeChunks(d, {{0,
                                "\x1b"
                                "A\x1b"
                                "a"}}),
              (std::vector<std::string>{"Up", "Alt+a"}));
    EXPECT_EQ(DecodeChunks(d, {{0, "\x1b"}, {20, "A"}}), std::vector<std::string>{"Up"});
    EXPECT_EQ(DecodeChunks(d, {{0, "\x1b[1H"}}), std::vector<std::string>{"Home"});
    EXPECT_EQ(DecodeChunks(d, {{0, "\x1b[1"}}), std::vector<std::string>{"End"});
}

TEST(KeyDecoderTest, WaitsOnlyWhileASequenceIsOpen) {
    KeyDecoder d;
    EXPECT_EQ(MsUntilTimeout(d, 0), -1);
    FeedBytes(d, "\x1b", 1000);
    InputEvent e;
    EXPECT_FALSE(NextInput(d, 1000, e));
    EXPECT_EQ(MsUntilTimeout(d, 1000), kEscapeTimeoutMs);
    EXPECT_EQ(MsUntilTimeout(d, 1025), kEscapeTimeoutMs - 25);
    EXPECT_TRUE(NextInput(d, 1000 + kEscapeTimeoutMs, e));
    EXPECT_EQ(e.key, keys::kEsc);
    EXPECT_EQ(MsUntilTimeout(d, 1100), -1);
}

TEST(KeyDecoderTest, DiscardingDropsTypedAheadKeysAndTheRestOfABegunSequence) {
    KeyDecoder d;
    FeedBytes(d, "ab\x1b[A\x1b[", 0);
    DiscardTypedAhead(d, 0);
    // The rest of the begun Down arrives: it must not show as the letter "B".
    EXPECT_EQ(DecodeChunks(d, {{5, "B"}, {10, "c"}}), std::vector<std::string>{"'c'"});
    // Nothing begun: the next key counts.
    FeedBytes(d, "x", 2000);
    DiscardTypedAhead(d, 2000);
    EXPECT_EQ(DecodeChunks(d, {{2010, "y"}}), std::vector<std::string>{"'y'"});
}

}  // namespace
}  // namespace merido::ui
