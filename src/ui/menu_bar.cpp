/*
 * Draws a bar of titles on row 1 and lets the user pick an item from the pull-down under one of
 * them. A menu tree is first parsed into titles with fixed columns and, when the bar runs, into
 * pull-downs whose option marks are asked for once. RunMenuBar then loops: it restores the saved
 * screen, draws the bar and the open pull-down, waits for an event and lets the key or click
 * handler change the shared MenuRun until one of them ends it. Drawing and hit tests take their
 * positions from the same data, so a click lands on what is seen. Menus and items count from 1,
 * and 0 means none.
 */
#include "ui/menu_bar.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "toolkit/input.h"
#include "toolkit/toolkit.h"
#include "toolkit/toolkit_state.h"

namespace merido::ui {

namespace {

// A title or an item as the bar shows it: the text without "^" and the position of the hot
// character in it (-1: none).
struct HotText {
    std::string text;
    int hot = -1;
};

// "^" is ASCII, so it is found byte by byte; the hot position counts characters.
HotText ParseHotText(std::string_view marked) {
    HotText result;
    result.text.reserve(marked.size());
    int characters = 0;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        const char c = marked[i];
        // A "^" at the very end has nothing to mark and stays in the text. With several marks the
        // last one wins. "K^alender2" gives the text "Kalender2" and hot 1.
        if (c == '^' && i + 1 < marked.size()) {
            result.hot = characters;
            continue;
        }
        // UTF-8 continuation bytes (10xxxxxx) are not counted. In "Die jährliche Terminzeile
        // ^löschen" the mark stands after 27 bytes, but hot becomes 26.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
        result.text += c;
    }
    // Keeps hot either -1 or a valid character index, which HotChar and WriteHot rely on when they
    // index with it.
    if (result.hot >= characters) result.hot = -1;
    return result;
}

// Gives 0 for a text without a hot character, so a caller has to rule out 0 as the letter it
// compares with, or an unmarked text would match.
char32_t HotChar(const HotText& t) {
    if (t.hot < 0) return 0;
    return base::DecodeUtf8(t.text)[static_cast<std::size_t>(t.hot)];
}

// Writes a text whose character at position `hot` is shown in the hot colour.
void WriteHot(Toolkit& tk, int row, int column, const HotText& t, std::uint8_t colour, std::uint8_t hotColour) {
    // The whole text goes first, because the hot character is then written over it. Adding hot to
    // the column counts on one screen column per character.
    WriteText(tk, row, column, t.text, colour);
    if (t.hot >= 0) WriteText(tk, row, column + t.hot, base::MidChars(t.text, static_cast<std::size_t>(t.hot), 1), hotColour);
}

// A title on the bar: where the blank before it stands.
struct Title {
    HotText text;
    int column = 0;
};

std::vector<Title> TitlesOf(const MenuTree& tree) {
    std::vector<Title> titles;
    titles.reserve(tree.menus.size());
    for (const Menu& menu : tree.menus) {
        // The 2 added is the blank on each side of a title. "Programm" starts at 2 and has 8
        // characters, so the next title starts at 12. Column 1 is left for the bar text; a longer
        // one would be overdrawn by the first title.
        const int column =
            titles.empty() ? 2 : titles.back().column + static_cast<int>(base::CodePointLength(titles.back().text.text)) + 2;
        titles.push_back({ParseHotText(menu.title), column});
    }
    return titles;
}

int MenuOfHotKey(const std::vector<Title>& titles, char letter) {
    // A title without a hot character also yields 0 from HotChar, so letter 0 must not reach the
    // comparison. If titles share a letter, the first one is found.
    if (letter == 0) return 0;
    for (std::size_t i = 0; i < titles.size(); ++i)
        if (base::AsciiLower(HotChar(titles[i].text)) == base::AsciiLower(static_cast<unsigned char>(letter)))
            return static_cast<int>(i) + 1;
    return 0;
}

int MenuAtColumn(const std::vector<Title>& titles, int column) {
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const int start = titles[i].column;
        // Both blanks belong to the title: "Programm" covers columns 2 to 11 and the next title
        // begins at 12, so there is no gap between titles.
        const int end = start + static_cast<int>(base::CodePointLength(titles[i].text.text)) + 1;
        if (column >= start && column <= end) return static_cast<int>(i) + 1;
    }
    return 0;
}

// A pulled-down menu: its items as shown, with the marks of their options.
struct PullDownItem {
    HotText label;
    Command command = Command::kNone;
    bool separator = false;
};
struct PullDown {
    int column = 0;
    std::vector<PullDownItem> items;
};

// A check mark (code page 437 has it) stands before an item whose option is on; the other
// items of a menu with options keep its column free, so that the labels stay in line.
constexpr std::string_view kCheckMark = "√ ";
// Must have as many characters as kCheckMark, since the hot position is shifted by this length for
// both. The byte lengths differ, 4 against 2.
constexpr std::string_view kNoCheckMark = "  ";

PullDown PullDownOf(const Menu& menu, const Title& title, const MenuStatus& status) {
    PullDown m;
    m.column = title.column;
    m.items.reserve(menu.items.size());
    bool options = false;
    std::vector<std::optional<bool>> on;
    for (const MenuItem& item : menu.items) {
        PullDownItem& shown = m.items.emplace_back();
        shown.command = item.command;
        shown.separator = item.command == Command::kNone;
        shown.label = ParseHotText(item.label);
        // Separators get an entry too, so that on[i] keeps belonging to m.items[i] in the second
        // pass.
        on.push_back(shown.separator ? std::nullopt : status(item.command));
        options = options || on.back().has_value();
    }
    // Whether labels need the mark column is known only after all items were asked, hence the
    // second pass.
    if (!options) return m;
    for (std::size_t i = 0; i < m.items.size(); ++i) {
        if (m.items[i].separator) continue;
        HotText& label = m.items[i].label;
        label.text.insert(0, on[i].value_or(false) ? kCheckMark : kNoCheckMark);
        // The label grew by two characters at the front, so a hot position of 0 becomes 2.
        if (label.hot >= 0) label.hot += static_cast<int>(base::CodePointLength(kNoCheckMark));
    }
    return m;
}

void DrawBar(Toolkit& tk, std::string_view barText, const std::vector<Title>& titles, int selected) {
    WriteText(tk, 1, 1, base::Blanks(kScreenColumns), colours::kMenuBar);
    WriteText(tk, 1, 1, barText, colours::kMenuHotKey);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const Title& t = titles[i];
        bool on = static_cast<int>(i) + 1 == selected;
        std::uint8_t colour = on ? colours::kMenuSelected : colours::kMenuBar;
        WriteText(tk, 1, t.column, " " + t.text.text + " ", colour);
        WriteHot(tk, 1, t.column + 1, t.text, colour, on ? colours::kMenuSelectedHot : colours::kMenuHotKey);
    }
}

int MenuWidth(const PullDown& m) {
    std::size_t width = 0;
    for (const PullDownItem& item : m.items) width = std::max(width, base::CodePointLength(item.label.text));
    // The 4 is a frame column and a blank on each side: a longest label of 10 characters gives a
    // box 14 wide.
    return static_cast<int>(width) + 4;
}

struct PullDownBox {
    int row, column, height, width;
};

PullDownBox BoxOf(const PullDown& m) {
    int width = MenuWidth(m);
    // Moves a box near the right edge to the left and leaves two columns free beside it. With 80
    // columns, a title at 70 and a width of 30 give column 49 and a right edge at 78.
    int column = std::min(m.column, kScreenColumns - width - 1);
    return {2, std::max(1, column), static_cast<int>(m.items.size()) + 2, width};
}

void DrawPullDown(Toolkit& tk, const PullDown& m, int selectedItem) {
    PullDownBox b = BoxOf(m);
    std::string inner = base::Blanks(static_cast<std::size_t>(b.width - 2));
    std::string line;
    // The line character takes several bytes in UTF-8, so it is appended as a string and cannot be
    // a fill character.
    for (int i = 0; i < b.width - 2; ++i) line += "─";
    WriteText(tk, b.row, b.column, "┌" + line + "┐", colours::kMenuBar);
    for (std::size_t i = 0; i < m.items.size(); ++i) {
        int r = b.row + 1 + static_cast<int>(i);
        const PullDownItem& item = m.items[i];
        if (item.separator) {
            WriteText(tk, r, b.column, "├" + line + "┤", colours::kMenuBar);
            continue;
        }
        bool on = static_cast<int>(i) + 1 == selectedItem;
        std::uint8_t colour = on ? colours::kMenuSelected : colours::kMenuBar;
        WriteText(tk, r, b.column, "│", colours::kMenuBar);
        // Paints the full inner width in the item's colour before the label, so the selection bar
        // reaches from frame to frame.
        WriteText(tk, r, b.column + 1, inner, colour);
        WriteHot(tk, r, b.column + 2, item.label, colour, on ? colours::kMenuSelectedHot : colours::kMenuHotKey);
        WriteText(tk, r, b.column + b.width - 1, "│", colours::kMenuBar);
    }
    WriteText(tk, b.row + b.height - 1, b.column, "└" + line + "┘", colours::kMenuBar);
    DrawShadow(tk, b.row, b.column, b.height, b.width);
}

// Moves from item by step, wraps at both ends and skips separators. From item 0 a step of 1 gives
// the first item; from 1 of 5 a step of -1 gives (0 - 1 + 5) % 5 + 1 = 5. The bounded tries end
// with 0 when there are only separators.
int StepItem(const PullDown& m, int item, int step) {
    int n = static_cast<int>(m.items.size());
    if (n == 0) return 0;
    for (int tries = 0; tries < n; ++tries) {
        item = (item - 1 + step + n) % n + 1;
        if (!m.items[static_cast<std::size_t>(item - 1)].separator) return item;
    }
    return 0;
}

int ItemAt(const PullDown& m, int row, int column) {
    PullDownBox b = BoxOf(m);
    // The frame columns are no part of an item. Frame and separators give 0, so OnMenuClick treats
    // a press on them like one outside the box.
    if (column <= b.column || column >= b.column + b.width - 1) return 0;
    int item = row - b.row;
    if (item < 1 || item > static_cast<int>(m.items.size())) return 0;
    return m.items[static_cast<std::size_t>(item - 1)].separator ? 0 : item;
}

}  // namespace

void DrawMenuBar(Toolkit& tk, const MenuTree& tree) { DrawBar(tk, tree.barText, TitlesOf(tree), 0); }

int MenuOfHotKey(const MenuTree& tree, char letter) { return MenuOfHotKey(TitlesOf(tree), letter); }

int MenuOfAltKey(const MenuTree& tree, int code) { return MenuOfHotKey(TitlesOf(tree), AltKeyCharacter(code)); }

int MenuAtColumn(const MenuTree& tree, int column) { return MenuAtColumn(TitlesOf(tree), column); }

namespace {

// The bar while it runs: the menu pulled down, the item under the cursor, and, once the run
// is over, the key that ended it (Enter: the item was chosen).
struct MenuRun {
    // Both vectors belong to RunMenuBar and must outlive the run; the same index means the same
    // menu in each.
    const std::vector<Title>& titles;
    const std::vector<PullDown>& menus;
    int menu = 1;
    int item = 0;
    bool done = false;
    int result = keys::kEsc;

    const PullDown& Current() const { return menus[static_cast<std::size_t>(menu - 1)]; }
    void SwitchTo(int m) {
        menu = m;
        item = StepItem(Current(), 0, 1);
    }
    void End(int key) {
        result = key;
        done = true;
    }
};

void OnMenuKey(MenuRun& run, const InputEvent& e) {
    const int count = static_cast<int>(run.menus.size());
    const PullDown& m = run.Current();
    const int key = e.key;
    if (key == keys::kEsc) {
        run.End(keys::kEsc);
    } else if (key == keys::kLeft) {
        // Wraps without a negative remainder: with 10 menus, Left from 1 gives (1 - 2 + 10) % 10 +
        // 1 = 10.
        run.SwitchTo((run.menu - 2 + count) % count + 1);
    } else if (key == keys::kRight) {
        run.SwitchTo(run.menu % count + 1);
    } else if (key == keys::kUp || key == keys::kDown) {
        run.item = StepItem(m, run.item, key == keys::kUp ? -1 : 1);
    } else if (key == keys::kEnter) {
        // Without a selectable item Enter does nothing, because RunMenuBar reads the item at index
        // item - 1 after Enter.
        if (run.item > 0) run.End(keys::kEnter);
    } else if (const int menu = MenuOfHotKey(run.titles, AltKeyCharacter(key)); menu != 0) {
        run.SwitchTo(menu);  // Alt with a title's hot key pulls down its menu
    } else if (e.wide != 0) {
        // The hot key of an item chooses it.
        for (std::size_t i = 0; i < m.items.size(); ++i) {
            const PullDownItem& it = m.items[i];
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
    const int title = e.row == 1 ? MenuAtColumn(run.titles, e.column) : 0;
    if (title != 0) {
        // A release on a title is ignored, so the menu stays open after the click that pulled it
        // down.
        if (pressed && title != run.menu) run.SwitchTo(title);
    } else if (hit != 0) {
        run.item = hit;
        // No earlier press on the item is required: pressing on a title, dragging down and
        // releasing on an item chooses it.
        if (!pressed) run.End(keys::kEnter);
    } else if (pressed) {
        run.End(MouseZoneKey(tk, e.row, e.column, keys::kEsc));
        // Waits out the button, so that the release does not reach the next reader of input as an
        // event of its own.
        WaitForButtonsReleased(tk);
    }
}

}  // namespace

Command RunMenuBar(Toolkit& tk, const MenuTree& tree, const MenuStatus& status, int openMenu) {
    tk.Shared().RequiredBackend();
    toolkit::State& s = tk.Shared();
    // Must come before the clamp below, whose upper bound would be 0 and thus under its lower
    // bound.
    if (tree.menus.empty()) return Command::kNone;
    const std::vector<Title> titles = TitlesOf(tree);
    std::vector<PullDown> menus;
    menus.reserve(tree.menus.size());
    for (std::size_t i = 0; i < tree.menus.size(); ++i) menus.push_back(PullDownOf(tree.menus[i], titles[i], status));
    // A copy of the screen before any menu is drawn. Putting it back on every pass wipes the
    // previous pull-down and its shadow.
    const Screen saved = s.screen;
    MenuRun run{titles, menus};
    run.SwitchTo(std::clamp(openMenu, 1, static_cast<int>(menus.size())));
    while (!run.done) {
        s.screen = saved;
        DrawBar(tk, tree.barText, titles, run.menu);
        DrawPullDown(tk, run.Current(), run.item);
        const InputEvent e = WaitInput(tk, -1);
        if (e.kind == InputEvent::kKey) OnMenuKey(run, e);
        else if (e.kind == InputEvent::kMouseDown || e.kind == InputEvent::kMouseUp) OnMenuClick(tk, run, e);
        else if (e.kind == InputEvent::kWheel) run.item = StepItem(run.Current(), run.item, e.wheel);  // as Up and Down
    }
    s.screen = saved;
    DrawBar(tk, tree.barText, titles, 0);
    // Also drops the zones a caller set up before the run, as RunMainMenu does.
    ClearMouseZones(tk);
    if (run.result != keys::kEnter) return Command::kNone;
    return run.Current().items[static_cast<std::size_t>(run.item - 1)].command;
}

}  // namespace merido::ui
