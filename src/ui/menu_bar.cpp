/*
 * Lays out menu titles on row 1, paints the pull-down box and runs it until the user chooses or
 * leaves. Callers start with BeginMenuBar, which drops the old menus, then use AddMenu from left
 * to right; both write to the toolkit's shared state, where RunMenuBar finds the menus. RunMenuBar
 * splits the item texts, then repeats one cycle: restore the screen, paint bar and box, wait for
 * an input and pass it to a handler that changes the MenuRun. Menus and items are numbered from 1,
 * and 0 means none.
 */
#include "ui/menu_bar.h"

#include <algorithm>

#include "base/text.h"
#include "ui/input.h"
#include "ui/toolkit.h"
#include "ui/toolkit_state.h"

namespace merido::ui {

namespace {

using toolkit::HotText;
using toolkit::Menu;
using toolkit::MenuItem;

toolkit::State& State(Toolkit& tk) { return tk.Shared(); }

// "^" is ASCII, so it is found byte by byte; the hot position counts characters.
HotText ParseHotText(std::string_view marked) {
    HotText result;
    result.text.reserve(marked.size());
    int characters = 0;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        const char c = marked[i];
        // A mark is left out of the text, and a later mark replaces an earlier one. A "^" that is
        // the last byte stays in the text as a character. "Te^rm2" gives "Term2" with hot 2.
        if (c == '^' && i + 1 < marked.size()) {
            result.hot = characters;
            continue;
        }
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so "ö"
        // advances the position by one although it has two bytes.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
        result.text += c;
    }
    if (result.hot >= characters) result.hot = -1;
    return result;
}

// Decodes the text first, because `hot` counts characters and would hit the wrong byte after an
// umlaut. The result 0 stands for "no hot key".
char32_t HotChar(const HotText& t) {
    if (t.hot < 0) return 0;
    return base::DecodeUtf8(t.text)[static_cast<std::size_t>(t.hot)];
}


// Writes a text whose character at position `hot` is shown in the hot colour.
void WriteHot(Toolkit& tk, int row, int column, const HotText& t, std::uint8_t colour, std::uint8_t hotColour) {
    // The whole text goes first; the one hot character is then written over it in its own colour.
    WriteText(tk, row, column, t.text, colour);
    if (t.hot >= 0)
        WriteText(tk, row, column + t.hot, base::MidChars(t.text, static_cast<std::size_t>(t.hot), 1), hotColour);
}

}  // namespace

void BeginMenuBar(Toolkit& tk, std::string_view text) {
    tk.Shared().barText = std::string(text);
    tk.Shared().menus.clear();
}

void AddMenu(Toolkit& tk, std::string_view title, std::string_view items) {
    if (title.empty()) return;
    Menu menu;
    menu.title = ParseHotText(title);
    menu.itemText = items;
    toolkit::State& s = State(tk);
    // A title is drawn with a blank on both sides, so the next one starts at its column plus its
    // length plus 2. "Programm" (8 characters) at column 2 fills columns 2 to 11, and the next
    // menu begins at 12.
    int column = s.menus.empty() ? 2 : s.menus.back().column + static_cast<int>(base::CodePointLength(s.menus.back().title.text)) + 2;
    menu.column = column;
    s.menus.push_back(std::move(menu));
}

namespace {

// Turns the raw item text into items; text after the last ":" is dropped. `list` and `current` are
// views into itemText, so it may be cleared only at the end. The clearing also tells RunMenuBar
// that this menu is already split; otherwise a second run would append the items again.
void SplitItems(Menu& menu) {
    std::string_view list = menu.itemText;
    if (list.substr(0, 5) == "{dh[]") list.remove_prefix(5);
    if (!list.empty() && list.back() == '}') list.remove_suffix(1);
    // Items end with ":"; a "^" right before the ":" marks no character.
    for (std::size_t end = list.find(':'); end != std::string_view::npos; end = list.find(':')) {
        std::string_view current = list.substr(0, end);
        if (!current.empty() && current.back() == '^') current.remove_suffix(1);
        MenuItem& item = menu.items.emplace_back();
        item.separator = current == "-";
        item.label = ParseHotText(current);
        list.remove_prefix(end + 1);
    }
    menu.itemText.clear();
}

}  // namespace

namespace {

void DrawBar(Toolkit& tk, int selected) {
    toolkit::State& s = State(tk);
    WriteText(tk, 1, 1, base::Blanks(kScreenColumns), colours::kMenuBar);
    WriteText(tk, 1, 1, s.barText, colours::kMenuHotKey);
    for (std::size_t i = 0; i < s.menus.size(); ++i) {
        const Menu& m = s.menus[i];
        bool on = static_cast<int>(i) + 1 == selected;
        std::uint8_t colour = on ? colours::kMenuSelected : colours::kMenuBar;
        WriteText(tk, 1, m.column, " " + m.title.text + " ", colour);
        WriteHot(tk, 1, m.column + 1, m.title, colour, on ? colours::kMenuSelectedHot : colours::kMenuHotKey);
    }
}

int MenuWidth(const Menu& m) {
    std::size_t width = 0;
    for (const MenuItem& item : m.items) width = std::max(width, base::CodePointLength(item.label.text));
    // The 4 extra columns are the two frame bars and one blank on either side of the label. A
    // longest label of 33 characters gives a box 37 wide.
    return static_cast<int>(width) + 4;
}

struct PullDownBox {
    int row, column, height, width;
};

// The box hangs under its title but is pushed left until its right edge is at most kScreenColumns
// - 2. A box too wide for that starts at column 1. ItemAt uses the same box, so hits agree with
// the drawing.
PullDownBox BoxOf(const Menu& m) {
    int width = MenuWidth(m);
    int column = std::min(m.column, kScreenColumns - width - 1);
    return {2, std::max(1, column), static_cast<int>(m.items.size()) + 2, width};
}

void DrawPullDown(Toolkit& tk, const Menu& m, int selectedItem) {
    PullDownBox b = BoxOf(m);
    std::string inner = base::Blanks(static_cast<std::size_t>(b.width - 2));
    std::string line;
    for (int i = 0; i < b.width - 2; ++i) line += "─";
    WriteText(tk, b.row, b.column, "┌" + line + "┐", colours::kMenuBar);
    for (std::size_t i = 0; i < m.items.size(); ++i) {
        int r = b.row + 1 + static_cast<int>(i);
        const MenuItem& item = m.items[i];
        if (item.separator) {
            WriteText(tk, r, b.column, "├" + line + "┤", colours::kMenuBar);
            continue;
        }
        bool on = static_cast<int>(i) + 1 == selectedItem;
        std::uint8_t colour = on ? colours::kMenuSelected : colours::kMenuBar;
        WriteText(tk, r, b.column, "│", colours::kMenuBar);
        // Paints the full inner width first, so that the selection colour also covers the blanks
        // beside a shorter label.
        WriteText(tk, r, b.column + 1, inner, colour);
        WriteHot(tk, r, b.column + 2, item.label, colour, on ? colours::kMenuSelectedHot : colours::kMenuHotKey);
        WriteText(tk, r, b.column + b.width - 1, "│", colours::kMenuBar);
    }
    WriteText(tk, b.row + b.height - 1, b.column, "└" + line + "┘", colours::kMenuBar);
    DrawShadow(tk, b.row, b.column, b.height, b.width);
}

// Moves from `item` by `step`, wraps at both ends and passes over separators. With 10 items, 10
// and step 1 give (9 + 1 + 10) % 10 + 1 = 1, and 1 with step -1 gives 10. Starting from 0 with
// step 1 finds the first item that can be chosen. The result is 0 when there is none.
int StepItem(const Menu& m, int item, int step) {
    int n = static_cast<int>(m.items.size());
    if (n == 0) return 0;
    for (int tries = 0; tries < n; ++tries) {
        item = (item - 1 + step + n) % n + 1;
        if (!m.items[static_cast<std::size_t>(item - 1)].separator) return item;
    }
    return 0;
}

int ItemAt(const Menu& m, int row, int column) {
    PullDownBox b = BoxOf(m);
    // The frame columns do not count as part of an item.
    if (column <= b.column || column >= b.column + b.width - 1) return 0;
    int item = row - b.row;
    if (item < 1 || item > static_cast<int>(m.items.size())) return 0;
    return m.items[static_cast<std::size_t>(item - 1)].separator ? 0 : item;
}

}  // namespace

void DrawMenuBar(Toolkit& tk) { DrawBar(tk, 0); }

int MenuOfHotKey(Toolkit& tk, char letter) {
    const std::vector<Menu>& menus = tk.Shared().menus;
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (base::AsciiLower(HotChar(menus[i].title)) == base::AsciiLower(static_cast<unsigned char>(letter))) return static_cast<int>(i) + 1;
    return 0;
}

int MenuAtColumn(Toolkit& tk, int column) {
    const std::vector<Menu>& menus = tk.Shared().menus;
    for (std::size_t i = 0; i < menus.size(); ++i) {
        int start = menus[i].column;
        // Includes the blanks drawn around the title, so neighbouring titles leave no gap: with
        // "Programm" at 2 the range is 2 to 11.
        int end = start + static_cast<int>(base::CodePointLength(menus[i].title.text)) + 1;
        if (column >= start && column <= end) return static_cast<int>(i) + 1;
    }
    return 0;
}

namespace {

// The bar while it runs: the menu pulled down, the item under the cursor, and, once the run
// is over, the key LastKey tells (Enter: the item was chosen).
struct MenuRun {
    const std::vector<Menu>& menus;
    int menu = 1;
    int item = 0;
    bool done = false;
    int result = keys::kEsc;

    const Menu& Current() const { return menus[static_cast<std::size_t>(menu - 1)]; }
    void SwitchTo(int m) {
        menu = m;
        item = StepItem(Current(), 0, 1);
    }
    void End(int key) {
        result = key;
        done = true;
    }
};

void OnMenuKey(Toolkit& tk, MenuRun& run, const InputEvent& e) {
    const int count = static_cast<int>(tk.Shared().menus.size());
    const Menu& m = run.Current();
    const int key = e.key;
    if (key == keys::kEsc) {
        run.End(keys::kEsc);
    } else if (key == keys::kLeft) {
        // Wraps around: from menu 1 of 10, (1 - 2 + 10) % 10 + 1 = 10.
        run.SwitchTo((run.menu - 2 + count) % count + 1);
    } else if (key == keys::kRight) {
        run.SwitchTo(run.menu % count + 1);
    } else if (key == keys::kUp || key == keys::kDown) {
        run.item = StepItem(m, run.item, key == keys::kUp ? -1 : 1);
    } else if (key == keys::kEnter) {
        // Enter does nothing in a menu without an item to choose, where `item` is 0.
        if (run.item > 0) run.End(keys::kEnter);
    } else if ((key & 0xFF) == 0 && key != 0) {
        // Alt with a letter pulls down the menu of that hot key.
        for (char letter = 'a'; letter <= 'z'; ++letter)
            if (AltKey(letter) == key && MenuOfHotKey(tk, letter) != 0) run.SwitchTo(MenuOfHotKey(tk, letter));
    } else if (e.wide != 0) {
        // The hot key of an item chooses it.
        for (std::size_t i = 0; i < m.items.size(); ++i) {
            const MenuItem& it = m.items[i];
            // Items without a hot character are passed over; where two items share one, the upper
            // item wins.
            if (!it.separator && it.label.hot >= 0 && base::AsciiLower(HotChar(it.label)) == base::AsciiLower(e.wide)) {
                run.item = static_cast<int>(i) + 1;
                run.End(keys::kEnter);
                return;
            }
        }
    }
}

// A press on a title pulls its menu down; on an item it moves the cursor there, and the release
// chooses it. A press anywhere else closes the menu, or acts as the key of a mouse zone there.
void OnMenuClick(Toolkit& tk, MenuRun& run, const InputEvent& e) {
    const int hit = ItemAt(run.Current(), e.row, e.column);
    const bool pressed = e.kind == InputEvent::kMouseDown;
    if (e.row == 1 && MenuAtColumn(tk, e.column) != 0) {
        if (pressed && MenuAtColumn(tk, e.column) != run.menu) run.SwitchTo(MenuAtColumn(tk, e.column));
    } else if (hit != 0) {
        run.item = hit;
        if (!pressed) run.End(keys::kEnter);
    } else if (pressed) {
        run.End(MouseZoneKey(tk, e.row, e.column, keys::kEsc));
        // Uses up the release that belongs to this press, so that it does not reach whatever reads
        // input next.
        WaitForButtonsReleased(tk);
    }
}

}  // namespace

MenuChoice RunMenuBar(Toolkit& tk, int openMenu) {
    toolkit::RequiredBackend(tk);
    toolkit::State& s = State(tk);
    MenuChoice choice;
    if (s.menus.empty()) {
        s.lastKey = keys::kEsc;
        return choice;
    }
    // Menus whose itemText is empty were split in an earlier run and keep their items.
    for (Menu& menu : s.menus)
        if (!menu.itemText.empty()) SplitItems(menu);
    const Screen saved = s.screen;
    MenuRun run{s.menus};
    // An openMenu of 0 becomes the first menu, and a number that is too high the last one.
    run.SwitchTo(std::clamp(openMenu, 1, static_cast<int>(s.menus.size())));
    while (!run.done) {
        // Starting each pass from the saved screen removes the previous box and its shadow, so
        // switching menus needs no erasing.
        s.screen = saved;
        DrawBar(tk, run.menu);
        DrawPullDown(tk, run.Current(), run.item);
        const InputEvent e = WaitInput(tk, -1);
        if (e.kind == InputEvent::kKey) OnMenuKey(tk, run, e);
        else if (e.kind == InputEvent::kMouseDown || e.kind == InputEvent::kMouseUp) OnMenuClick(tk, run, e);
        else if (e.kind == InputEvent::kWheel) run.item = StepItem(run.Current(), run.item, e.wheel);  // as Up and Down
    }
    s.screen = saved;
    DrawBar(tk, 0);
    // Mouse zones do not outlive a run; a caller has to add its own again before the next one.
    ClearMouseZones(tk);
    s.lastKey = run.result;
    choice.menu = run.menu;
    // After a run that did not end with Enter the item is 0, though the menu number is still
    // reported.
    choice.item = run.result == keys::kEnter ? run.item : 0;
    return choice;
}

}  // namespace merido::ui
