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

// The keys of the calendar page.
constexpr Binding kPageBindings[] = {
    {keys::kEsc, Command::kEnd},
    {keys::kEnter, Command::kNewEntry},
    {keys::kUp, Command::kLineUp},
    {keys::kDown, Command::kLineDown},
    {keys::kPageUp, Command::kPageUp},
    {keys::kPageDown, Command::kPageDown},
    {keys::kHome, Command::kToday},
    {keys::kF1, Command::kInfoKeyboard},
    {'?', Command::kInfoKeyboard},
    {'0', Command::kTypeDate},
    {'1', Command::kTypeDate},
    {'2', Command::kTypeDate},
    {'3', Command::kTypeDate},
    {'4', Command::kTypeDate},
    {'5', Command::kTypeDate},
    {'6', Command::kTypeDate},
    {'7', Command::kTypeDate},
    {'8', Command::kTypeDate},
    {'9', Command::kTypeDate},
    {'+', Command::kDayJump},
    {'-', Command::kDayJump},
    {'*', Command::kYearJump},
    {'/', Command::kYearJump},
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

// The keys of an info page, which pages through its text.
constexpr Binding kInfoPageBindings[] = {
    {keys::kEsc, Command::kLeaveText},  {keys::kUp, Command::kLineUp},         {keys::kDown, Command::kLineDown},
    {keys::kPageUp, Command::kPageUp},  {keys::kPageDown, Command::kPageDown}, {keys::kSpace, Command::kPageDown},
    {keys::kHome, Command::kTextStart}, {keys::kEnd, Command::kTextEnd},
};

template <std::size_t N>
constexpr std::array<Command, kChordCount> ChordTable(const Binding (&bindings)[N]) {
    std::array<Command, kChordCount> table{};
    for (const Binding& binding : bindings) {
        Command& place = table[ChordOf(binding.key)];
        if (place != Command::kNone) throw "one command per key";
        place = binding.command;
    }
    return table;
}

constexpr std::array<Command, kChordCount> kPageCommandOfChord = ChordTable(kPageBindings);
constexpr std::array<Command, kChordCount> kInfoPageCommandOfChord = ChordTable(kInfoPageBindings);

}  // namespace

int MenuOfPageAltKey(int code) {
    // Alt with the hot key of a menu title, as the bar shows it, opens the bar at that menu.
    if (const int menu = MenuOfAltKey(MainMenuTree(), code); menu != 0) return menu;
    // Alt+S, Alt+V and Alt+Z opened the bar before the titles' letters did; users keep them.
    for (char letter : {'s', 'v', 'z'})
        if (code == AltKey(letter)) return 1;
    return 0;
}

Command CommandOfKey(int code) {
    if (MenuOfPageAltKey(code) != 0) return Command::kMenuBar;
    return kPageCommandOfChord[ChordOf(code)];
}

Command InfoPageCommandOfKey(int code) { return kInfoPageCommandOfChord[ChordOf(code)]; }

}  // namespace merido::ui
