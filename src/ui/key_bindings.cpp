#include "ui/key_bindings.h"

#include <array>
#include <cstddef>

#include "base/text.h"
#include "terminal/backend.h"
#include "ui/menu_bar.h"
#include "ui/menus.h"

namespace merido::ui {

namespace {

// Characters take the indices 0 ... 255, keys without one 256 + their scan code.
constexpr std::size_t kChordCount = 512;

constexpr std::size_t ChordOf(int code) {
    const char character = static_cast<char>(code & 0xFF);
    if (character != 0) return static_cast<unsigned char>(base::AsciiUpper(character));
    return 256 + static_cast<std::size_t>((code >> 8) & 0xFF);
}

struct Binding {
    int key;  // a key code; a letter in lower case stands for both cases
    Command command;
};

constexpr Binding kBindings[] = {
    {keys::kEsc, Command::kEnd},
    {keys::kEnter, Command::kNewEntry},
    {keys::kUp, Command::kLineUp},
    {keys::kDown, Command::kLineDown},
    {keys::kPageUp, Command::kPageUp},
    {keys::kPageDown, Command::kPageDown},
    {'0', Command::kTypeDate}, {'1', Command::kTypeDate}, {'2', Command::kTypeDate}, {'3', Command::kTypeDate},
    {'4', Command::kTypeDate}, {'5', Command::kTypeDate}, {'6', Command::kTypeDate}, {'7', Command::kTypeDate},
    {'8', Command::kTypeDate}, {'9', Command::kTypeDate},
    {'+', Command::kDayJump}, {'-', Command::kDayJump},
    {'*', Command::kYearJump}, {'/', Command::kYearJump},
    {'a', Command::kNewAbsoluteEntry},
    {'j', Command::kNewYearlyEntry},
    {'w', Command::kNewWeekdayEntry},
    {'n', Command::kNextEntry},
    {'r', Command::kPreviousEntry},
    {'l', Command::kDeleteEntriesOfDay},
    {'h', Command::kDeleteEntriesBeforeToday},
    {'d', Command::kRedrawPage},
    {'t', Command::kRedrawPage},
    {'z', Command::kResetPage},
};

constexpr std::array<Command, kChordCount> ChordTable() {
    std::array<Command, kChordCount> table{};
    for (const Binding& binding : kBindings) {
        Command& place = table[ChordOf(binding.key)];
        if (place != Command::kNone) throw "one command per key";
        place = binding.command;
    }
    return table;
}

constexpr std::array<Command, kChordCount> kCommandOfChord = ChordTable();

}  // namespace

Command CommandOfKey(int code) {
    // Alt with the hot key of a menu title, as the bar shows it, opens the bar at that menu.
    if (MenuOfAltKey(MainMenuTree(), code) != 0) return Command::kMenuBar;
    return kCommandOfChord[ChordOf(code)];
}

}  // namespace merido::ui
