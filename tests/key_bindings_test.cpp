#include <gtest/gtest.h>

#include "terminal/backend.h"
#include "ui/key_bindings.h"

namespace merido::ui {
namespace {

// A key counts by its character, a letter in either case; a key without one by its scan code.
TEST(KeyBindings, KeysGiveTheirCommands) {
    struct Case {
        int key;
        Command command;
    };
    const Case cases[] = {
        {CharKey(U'a'), Command::kNewAbsoluteEntry},
        {CharKey(U'A'), Command::kNewAbsoluteEntry},
        {CharKey(U'7'), Command::kTypeDate},
        {CharKey(U'/'), Command::kYearJump},
        {keys::kEnter, Command::kNewEntry},
        {keys::kEsc, Command::kEnd},
        {keys::kPageDown, Command::kPageDown},
        {keys::kHome, Command::kToday},
        {keys::kF1, Command::kInfoKeyboard},
        {CharKey(U'?'), Command::kInfoKeyboard},
        {keys::kEnd, Command::kNone},
        {keys::kSpace, Command::kNone},
        // Alt with a title's hot key: "^Programm", "^Kalender1", "K^alender2", "Opt^1", "^Info".
        {AltKey('p'), Command::kMenuBar},
        {AltKey('k'), Command::kMenuBar},
        {AltKey('a'), Command::kMenuBar},
        {AltKey('1'), Command::kMenuBar},
        {AltKey('i'), Command::kMenuBar},
        {AltKey('s'), Command::kMenuBar},  // the bar's key of old, no title's
        {AltKey('b'), Command::kNone},     // no title's hot key
        {AltKey('3'), Command::kNone},
        {CharKey(U'e'), Command::kNone},
        {CharKey(U'ä'), Command::kNone},
        {CharKey(U'€'), Command::kNone},  // beyond code page 437: no character, no scan code
        {keys::kLeft, Command::kNone},
    };
    for (const Case& c : cases) EXPECT_EQ(CommandOfKey(c.key), c.command) << std::hex << c.key;
}

// An info page has keys of its own: the same Page Down and Space, Home and End to its ends.
TEST(KeyBindings, InfoPageKeys) {
    struct Case {
        int key;
        Command command;
    };
    const Case cases[] = {
        {keys::kDown, Command::kLineDown},  {keys::kUp, Command::kLineUp},     {keys::kPageDown, Command::kPageDown},
        {keys::kSpace, Command::kPageDown}, {keys::kPageUp, Command::kPageUp}, {keys::kHome, Command::kTextStart},
        {keys::kEnd, Command::kTextEnd},    {keys::kEsc, Command::kLeaveText}, {CharKey(U'a'), Command::kNone},
        {keys::kF1, Command::kNone},
    };
    for (const Case& c : cases) EXPECT_EQ(InfoPageCommandOfKey(c.key), c.command) << std::hex << c.key;
}

}  // namespace
}  // namespace merido::ui
