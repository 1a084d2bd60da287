#include "ui/toolkit.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "base/text.h"

namespace merido::ui {

namespace {

struct MouseZone {
    int row1, column1, row2, column2, key;
};

// A menu title or item with its hot key: the text without "^" and the position of the hot
// character in it (-1: none).
struct HotText {
    std::string text;
    int hot = -1;
};

HotText ParseHotText(std::string_view marked) {
    HotText result;
    std::u32string chars = base::DecodeUtf8(marked);
    std::u32string plain;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'^' && i + 1 < chars.size()) {
            result.hot = static_cast<int>(plain.size());
            continue;
        }
        plain += chars[i];
    }
    if (result.hot >= static_cast<int>(plain.size())) result.hot = -1;
    result.text = base::EncodeUtf8(plain);
    return result;
}

char32_t HotChar(const HotText& t) {
    if (t.hot < 0) return 0;
    return base::DecodeUtf8(t.text)[static_cast<std::size_t>(t.hot)];
}

char32_t LowerAscii(char32_t c) { return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c; }

struct MenuItem {
    HotText label;
    bool separator = false;
};

struct Menu {
    HotText title;
    std::vector<MenuItem> items;
    int column = 0;  // where the title's blank before it stands
};

struct ToolkitState {
    Backend* backend = nullptr;
    Screen screen;
    int lastKey = 0;
    bool left = false;
    bool right = false;
    std::vector<MouseZone> zones;
    std::string barText;
    std::vector<Menu> menus;
    int fieldWidthLimit = kDefaultFieldWidthLimit;
};

ToolkitState& State() {
    static ToolkitState state;
    return state;
}

void Require() {
    if (State().backend == nullptr) throw std::logic_error("toolkit not initialised");
}

void Shadow(int row, int column, int height, int width) {
    Screen& s = State().screen;
    auto darken = [&s](int r, int c) {
        if (s.Inside(r, c)) s.At(r, c).attr = colours::kShadow;
    };
    for (int r = row + 1; r <= row + height; ++r) {
        darken(r, column + width);
        darken(r, column + width + 1);
    }
    for (int c = column + 2; c < column + width + 2; ++c) darken(row + height, c);
}

// Writes a text whose character at position `hot` is shown in the hot colour.
void WriteHot(int row, int column, const HotText& t, std::uint8_t colour, std::uint8_t hotColour) {
    WriteText(row, column, t.text, colour);
    if (t.hot >= 0) WriteText(row, column + t.hot, base::MidChars(t.text, static_cast<std::size_t>(t.hot), 1), hotColour);
}

}  // namespace

// --- set-up and the screen ------------------------------------------------------------------

void InitToolkit(Backend& backend) {
    ToolkitState& s = State();
    s.backend = &backend;
    s.screen.Clear();
    s.lastKey = 0;
    s.left = s.right = false;
    s.zones.clear();
    s.menus.clear();
    s.fieldWidthLimit = kDefaultFieldWidthLimit;
}

void ShutdownToolkit() {
    if (State().backend) State().backend->Shutdown();
    State().backend = nullptr;
}

Screen& CurrentScreen() { return State().screen; }
int ScreenRowCount() { return State().screen.rows; }

void SetScreenRowCount(int rows) {
    State().screen.rows = std::clamp(rows, 1, kMaxScreenRows);
    State().screen.Clear();
}

void WriteText(int row, int column, std::string_view text, std::uint8_t colour) {
    State().screen.Write(row, column, text, colour);
}

void WriteChars(int row, int column, std::string_view text) { WriteText(row, column, text, 0); }

void ClearScreen() { State().screen.Clear(); }

void Flush() {
    Require();
    State().backend->Present(State().screen);
}

// --- input ----------------------------------------------------------------------------------

InputEvent WaitInput(int timeoutMs) {
    Flush();
    ToolkitState& s = State();
    InputEvent e = s.backend->WaitEvent(timeoutMs);
    switch (e.kind) {
        case InputEvent::kKey: s.lastKey = e.key; break;
        case InputEvent::kMouseDown: (e.button == 2 ? s.right : s.left) = true; break;
        case InputEvent::kMouseUp: (e.button == 2 ? s.right : s.left) = false; break;
        default: break;
    }
    return e;
}

int LastKey() { return State().lastKey; }

void DiscardPendingKeys() {
    Require();
    State().backend->DiscardPendingKeys();
}

std::int64_t NowMs() {
    Require();
    return State().backend->NowMs();
}

void WaitForButtonsReleased() {
    // Some terminals report no release; a quiet moment counts as one.
    while (State().left || State().right) {
        InputEvent e = WaitInput(250);
        if (e.kind == InputEvent::kNone || e.kind == InputEvent::kKey) {
            State().left = State().right = false;
        }
    }
}

void AddMouseZone(int row1, int column1, int row2, int column2, int key) {
    State().zones.push_back({row1, column1, row2, column2, key});
}

// --- menu bar -------------------------------------------------------------------------------

void BeginMenuBar(std::string_view text) {
    State().barText = std::string(text);
    State().menus.clear();
}

void AddMenu(std::string_view title, std::string_view items) {
    if (title.empty()) return;
    Menu menu;
    menu.title = ParseHotText(title);
    std::string_view list = items;
    if (list.substr(0, 5) == "{dh[]") list.remove_prefix(5);
    if (!list.empty() && list.back() == '}') list.remove_suffix(1);
    // Items end with ":"; a "^" right before the ":" marks no character.
    std::string current;
    for (std::size_t i = 0; i < list.size(); ++i) {
        char c = list[i];
        if (c == '^' && i + 1 < list.size() && list[i + 1] == ':') continue;
        if (c == ':') {
            MenuItem item;
            item.separator = current == "-";
            item.label = ParseHotText(current);
            menu.items.push_back(item);
            current.clear();
            continue;
        }
        current += c;
    }
    ToolkitState& s = State();
    int column = s.menus.empty() ? 2 : s.menus.back().column + static_cast<int>(base::CodePointLength(s.menus.back().title.text)) + 2;
    menu.column = column;
    s.menus.push_back(std::move(menu));
}

namespace {

void DrawBar(int selected) {
    ToolkitState& s = State();
    WriteText(1, 1, base::Blanks(kScreenColumns), colours::kMenuBar);
    WriteText(1, 1, s.barText, colours::kMenuHotKey);
    for (std::size_t i = 0; i < s.menus.size(); ++i) {
        const Menu& m = s.menus[i];
        bool on = static_cast<int>(i) + 1 == selected;
        std::uint8_t colour = on ? colours::kMenuSelected : colours::kMenuBar;
        WriteText(1, m.column, " " + m.title.text + " ", colour);
        WriteHot(1, m.column + 1, m.title, colour, on ? colours::kMenuSelectedHot : colours::kMenuHotKey);
    }
}

int MenuWidth(const Menu& m) {
    std::size_t width = 0;
    for (const MenuItem& item : m.items) width = std::max(width, base::CodePointLength(item.label.text));
    return static_cast<int>(width) + 4;
}

struct PullDownBox {
    int row, column, height, width;
};

PullDownBox BoxOf(const Menu& m) {
    int width = MenuWidth(m);
    int column = std::min(m.column, kScreenColumns - width - 1);
    return {2, std::max(1, column), static_cast<int>(m.items.size()) + 2, width};
}

void DrawPullDown(const Menu& m, int selectedItem) {
    PullDownBox b = BoxOf(m);
    std::string inner = base::Blanks(static_cast<std::size_t>(b.width - 2));
    std::string line;
    for (int i = 0; i < b.width - 2; ++i) line += "─";
    WriteText(b.row, b.column, "┌" + line + "┐", colours::kMenuBar);
    for (std::size_t i = 0; i < m.items.size(); ++i) {
        int r = b.row + 1 + static_cast<int>(i);
        const MenuItem& item = m.items[i];
        if (item.separator) {
            WriteText(r, b.column, "├" + line + "┤", colours::kMenuBar);
            continue;
        }
        bool on = static_cast<int>(i) + 1 == selectedItem;
        std::uint8_t colour = on ? colours::kMenuSelected : colours::kMenuBar;
        WriteText(r, b.column, "│", colours::kMenuBar);
        WriteText(r, b.column + 1, inner, colour);
        WriteHot(r, b.column + 2, item.label, colour, on ? colours::kMenuSelectedHot : colours::kMenuHotKey);
        WriteText(r, b.column + b.width - 1, "│", colours::kMenuBar);
    }
    WriteText(b.row + b.height - 1, b.column, "└" + line + "┘", colours::kMenuBar);
    Shadow(b.row, b.column, b.height, b.width);
}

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
    if (column <= b.column || column >= b.column + b.width - 1) return 0;
    int item = row - b.row;
    if (item < 1 || item > static_cast<int>(m.items.size())) return 0;
    return m.items[static_cast<std::size_t>(item - 1)].separator ? 0 : item;
}

}  // namespace

void DrawMenuBar() { DrawBar(0); }

int MenuOfHotKey(char letter) {
    const std::vector<Menu>& menus = State().menus;
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (LowerAscii(HotChar(menus[i].title)) == LowerAscii(static_cast<unsigned char>(letter))) return static_cast<int>(i) + 1;
    return 0;
}

int MenuAtColumn(int column) {
    const std::vector<Menu>& menus = State().menus;
    for (std::size_t i = 0; i < menus.size(); ++i) {
        int start = menus[i].column;
        int end = start + static_cast<int>(base::CodePointLength(menus[i].title.text)) + 1;
        if (column >= start && column <= end) return static_cast<int>(i) + 1;
    }
    return 0;
}

MenuChoice RunMenuBar(int openMenu) {
    Require();
    ToolkitState& s = State();
    MenuChoice choice;
    if (s.menus.empty()) {
        s.lastKey = keys::kEsc;
        return choice;
    }
    const Screen saved = s.screen;
    int menu = std::clamp(openMenu, 1, static_cast<int>(s.menus.size()));
    int item = StepItem(s.menus[static_cast<std::size_t>(menu - 1)], 0, 1);
    auto redraw = [&] {
        s.screen = saved;
        DrawBar(menu);
        DrawPullDown(s.menus[static_cast<std::size_t>(menu - 1)], item);
    };
    auto switchTo = [&](int m) {
        menu = m;
        item = StepItem(s.menus[static_cast<std::size_t>(menu - 1)], 0, 1);
    };
    int result = keys::kEsc;
    bool done = false;
    while (!done) {
        redraw();
        InputEvent e = WaitInput(-1);
        const Menu& m = s.menus[static_cast<std::size_t>(menu - 1)];
        const int count = static_cast<int>(s.menus.size());
        if (e.kind == InputEvent::kKey) {
            int key = e.key;
            if (key == keys::kEsc) {
                done = true;
            } else if (key == keys::kLeft) {
                switchTo((menu - 2 + count) % count + 1);
            } else if (key == keys::kRight) {
                switchTo(menu % count + 1);
            } else if (key == keys::kUp) {
                item = StepItem(m, item, -1);
            } else if (key == keys::kDown) {
                item = StepItem(m, item, 1);
            } else if (key == keys::kEnter) {
                if (item > 0) {
                    result = keys::kEnter;
                    done = true;
                }
            } else if ((key & 0xFF) == 0 && key != 0) {
                // Alt with a letter pulls down the menu of that hot key.
                for (char letter = 'a'; letter <= 'z'; ++letter) {
                    if (AltKey(letter) == key && MenuOfHotKey(letter) != 0) switchTo(MenuOfHotKey(letter));
                }
            } else if (e.wide != 0) {
                for (std::size_t i = 0; i < m.items.size(); ++i) {
                    const MenuItem& it = m.items[i];
                    if (!it.separator && it.label.hot >= 0 && LowerAscii(HotChar(it.label)) == LowerAscii(e.wide)) {
                        item = static_cast<int>(i) + 1;
                        result = keys::kEnter;
                        done = true;
                        break;
                    }
                }
            }
        } else if (e.kind == InputEvent::kMouseDown || e.kind == InputEvent::kMouseUp) {
            int hit = ItemAt(m, e.row, e.column);
            if (e.row == 1 && MenuAtColumn(e.column) != 0) {
                if (e.kind == InputEvent::kMouseDown && MenuAtColumn(e.column) != menu) switchTo(MenuAtColumn(e.column));
            } else if (hit != 0) {
                item = hit;
                if (e.kind == InputEvent::kMouseUp) {
                    result = keys::kEnter;
                    done = true;
                }
            } else if (e.kind == InputEvent::kMouseDown) {
                // Outside the menu: a mouse zone acts as its key; elsewhere the menu closes.
                result = keys::kEsc;
                for (const MouseZone& z : s.zones) {
                    if (e.row >= z.row1 && e.row <= z.row2 && e.column >= z.column1 && e.column <= z.column2) {
                        result = z.key;
                        break;
                    }
                }
                done = true;
                WaitForButtonsReleased();
            }
        }
    }
    s.screen = saved;
    DrawBar(0);
    s.zones.clear();
    s.lastKey = result;
    choice.menu = menu;
    choice.item = result == keys::kEnter ? item : 0;
    return choice;
}

// --- dialogs --------------------------------------------------------------------------------

void SetFieldWidthLimit(int columns) { State().fieldWidthLimit = std::max(1, columns); }
int FieldWidthLimit() { return State().fieldWidthLimit; }

struct Control {
    enum Kind { kText, kFormatted, kCheck, kOption, kButton } kind = kText;
    int labelRow = 0, labelColumn = 0;
    std::string label;
    int row = 0, column = 0;
    int length = 0;
    int visible = 0;
    char format = 'C';
    std::u32string text;
    std::size_t cursor = 0;
    std::size_t scroll = 0;
    std::vector<std::string> items;
    std::uint32_t value = 0;
    int itemCursor = 0;  // 0-based item under the cursor of a list
};

struct DialogLabel {
    int row, column;
    std::string text;
};

struct Dialog {
    int top = 0, left = 0, height = 0, width = 0;
    std::string title;
    std::vector<Control> controls;
    std::vector<DialogLabel> labels;
    int focus = 0;          // index into controls
    int pendingPress = -1;  // a button clicked while another control had the focus
    Screen saved;
};

namespace {

std::vector<std::unique_ptr<Dialog>>& OpenDialogs() {
    static std::vector<std::unique_ptr<Dialog>> dialogs;
    return dialogs;
}

std::vector<std::string> SplitItems(std::string_view items) {
    std::vector<std::string> result;
    std::string current;
    for (char c : items) {
        if (c == ':') {
            result.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) result.push_back(current);
    return result;
}

int ScreenRow(const Dialog* d, int row) { return d->top + row; }
int ScreenColumn(const Dialog* d, int column) { return d->left + column; }

void DrawFrame(const Dialog* d) {
    std::string line;
    for (int i = 0; i < d->width - 2; ++i) line += "═";
    WriteText(d->top, d->left, "╔" + line + "╗", colours::kDialog);
    for (int r = 1; r < d->height - 1; ++r) {
        WriteText(d->top + r, d->left, "║" + base::Blanks(static_cast<std::size_t>(d->width - 2)) + "║", colours::kDialog);
    }
    WriteText(d->top + d->height - 1, d->left, "╚" + line + "╝", colours::kDialog);
    if (!d->title.empty()) {
        int length = static_cast<int>(base::CodePointLength(d->title));
        WriteText(d->top, d->left + std::max(1, (d->width - length) / 2), d->title, colours::kDialogTitle);
    }
    Shadow(d->top, d->left, d->height, d->width);
}

void DrawControl(const Dialog* d, const Control& c, bool focused) {
    if (c.kind != Control::kButton && !c.label.empty())
        WriteText(ScreenRow(d, c.labelRow), ScreenColumn(d, c.labelColumn), c.label, colours::kDialog);
    int row = ScreenRow(d, c.row);
    int column = ScreenColumn(d, c.column);
    switch (c.kind) {
        case Control::kText:
        case Control::kFormatted: {
            std::u32string shown = c.text.substr(std::min(c.scroll, c.text.size()));
            shown.resize(static_cast<std::size_t>(c.visible), U' ');
            WriteText(row, column, base::EncodeUtf8(shown), focused ? colours::kFieldFocus : colours::kField);
            if (focused) {
                int cursorColumn = column + static_cast<int>(c.cursor - c.scroll);
                Screen& s = CurrentScreen();
                if (s.Inside(row, cursorColumn)) s.At(row, cursorColumn).attr = colours::kButtonFocus;
            }
            break;
        }
        case Control::kCheck:
        case Control::kOption:
            for (std::size_t i = 0; i < c.items.size(); ++i) {
                bool on = c.kind == Control::kCheck ? ((c.value >> i) & 1u) != 0 : c.value == i + 1;
                std::string mark = c.kind == Control::kCheck ? (on ? "[X] " : "[ ] ") : (on ? "(•) " : "( ) ");
                bool cursorHere = focused && static_cast<int>(i) == c.itemCursor;
                WriteText(row + static_cast<int>(i), column, mark + c.items[i],
                          cursorHere ? colours::kListFocus : colours::kDialog);
            }
            break;
        case Control::kButton:
            WriteText(row, column, (focused ? "►" : " ") + c.label + (focused ? "◄" : " "),
                      focused ? colours::kButtonFocus : colours::kButton);
            break;
    }
}

void DrawDialog(const Dialog* d) {
    DrawFrame(d);
    for (const DialogLabel& l : d->labels) WriteText(ScreenRow(d, l.row), ScreenColumn(d, l.column), l.text, colours::kDialog);
    for (std::size_t i = 0; i < d->controls.size(); ++i) DrawControl(d, d->controls[i], static_cast<int>(i) == d->focus);
}

int AddControl(Dialog* d, Control c) {
    d->controls.push_back(std::move(c));
    return static_cast<int>(d->controls.size());
}

// The control under a screen cell (-1: none) and, for lists, the item.
struct Hit {
    int control = -1;
    int item = -1;
    std::size_t offset = 0;
};

Hit HitTest(const Dialog* d, int row, int column) {
    for (std::size_t i = 0; i < d->controls.size(); ++i) {
        const Control& c = d->controls[i];
        int r = ScreenRow(d, c.row);
        int col = ScreenColumn(d, c.column);
        switch (c.kind) {
            case Control::kText:
            case Control::kFormatted:
                if (row == r && column >= col && column < col + c.visible)
                    return {static_cast<int>(i), -1, static_cast<std::size_t>(column - col)};
                break;
            case Control::kCheck:
            case Control::kOption:
                for (std::size_t k = 0; k < c.items.size(); ++k) {
                    int width = 4 + static_cast<int>(base::CodePointLength(c.items[k]));
                    if (row == r + static_cast<int>(k) && column >= col && column < col + width)
                        return {static_cast<int>(i), static_cast<int>(k), 0};
                }
                break;
            case Control::kButton:
                if (row == r && column >= col && column < col + 2 + static_cast<int>(base::CodePointLength(c.label)))
                    return {static_cast<int>(i), -1, 0};
                break;
        }
    }
    return {};
}

bool AcceptsCharacter(const Control& c, char32_t ch) {
    if (ch < 0x20 || !base::IsCp437Representable(ch)) return false;
    if (c.kind == Control::kFormatted && c.format == 'N')
        return (ch >= U'0' && ch <= U'9') || ch == U'-' || ch == U'+' || ch == U'.';
    return true;
}

void KeepCursorVisible(Control& c) {
    if (c.cursor < c.scroll) c.scroll = c.cursor;
    std::size_t visible = static_cast<std::size_t>(std::max(1, c.visible - 1));
    if (c.cursor > c.scroll + visible) c.scroll = c.cursor - visible;
}

// Edits a field with one key; true when the key was taken.
bool EditField(Control& c, const InputEvent& e) {
    switch (e.key) {
        case keys::kLeft:
            if (c.cursor > 0) --c.cursor;
            break;
        case keys::kRight:
            if (c.cursor < c.text.size()) ++c.cursor;
            break;
        case keys::kHome: c.cursor = 0; break;
        case keys::kEnd: c.cursor = c.text.size(); break;
        case keys::kBackspace:
            if (c.cursor > 0) c.text.erase(--c.cursor, 1);
            break;
        case keys::kDelete:
            if (c.cursor < c.text.size()) c.text.erase(c.cursor, 1);
            break;
        default:
            if (e.wide == 0 || !AcceptsCharacter(c, e.wide)) return false;
            if (static_cast<int>(c.text.size()) >= c.length) return true;
            c.text.insert(c.cursor++, 1, e.wide);
            break;
    }
    KeepCursorVisible(c);
    return true;
}

int Focusable(const Dialog* d, int from, int step) {
    int n = static_cast<int>(d->controls.size());
    return n == 0 ? 0 : ((from + step) % n + n) % n;
}

}  // namespace

Dialog* OpenDialog(int row, int column, int height, int width, std::string_view title) {
    auto d = std::make_unique<Dialog>();
    int rows = ScreenRowCount();
    d->height = std::min(height, rows);
    d->width = std::min(width, kScreenColumns - 2);
    d->top = row > 0 ? row : std::max(2, (rows - d->height) / 2 + 1);
    d->left = column > 0 ? column : std::max(1, (kScreenColumns - d->width) / 2 + 1);
    d->title = std::string(title);
    d->saved = CurrentScreen();
    DrawFrame(d.get());
    OpenDialogs().push_back(std::move(d));
    return OpenDialogs().back().get();
}

void AddLabel(Dialog* d, int row, int column, std::string_view text) {
    d->labels.push_back({row, column, std::string(text)});
}

int AddTextField(Dialog* d, int labelRow, int labelColumn, std::string_view label, int fieldRow, int fieldColumn,
                 int length, std::string_view text) {
    return AddFormattedField(d, labelRow, labelColumn, label, fieldRow, fieldColumn, 'C', length, 0, text);
}

int AddFormattedField(Dialog* d, int labelRow, int labelColumn, std::string_view label, int fieldRow,
                      int fieldColumn, char kind, int length, int /*decimals*/, std::string_view text) {
    Control c;
    c.kind = kind == 'N' ? Control::kFormatted : Control::kText;
    c.format = kind;
    c.labelRow = labelRow;
    c.labelColumn = labelColumn;
    c.label = std::string(label);
    c.row = fieldRow;
    c.column = fieldColumn;
    c.length = std::max(1, length);
    // A field is one column wider than its text, for the cursor at its end, within the limit
    // and within the box.
    int room = d->width - 2 - fieldColumn + 1;
    c.visible = std::max(1, std::min({c.length + 1, FieldWidthLimit(), room}));
    c.text = base::DecodeUtf8(text);
    if (static_cast<int>(c.text.size()) > c.length) c.text.resize(static_cast<std::size_t>(c.length));
    c.cursor = c.text.size();
    KeepCursorVisible(c);
    return AddControl(d, std::move(c));
}

namespace {

int AddList(Dialog* d, Control::Kind kind, int titleRow, int titleColumn, std::string_view title, int row, int column,
            std::string_view items, std::uint32_t value) {
    Control c;
    c.kind = kind;
    c.labelRow = titleRow;
    c.labelColumn = titleColumn;
    c.label = std::string(title);
    c.row = row;
    c.column = column;
    c.items = SplitItems(items);
    c.value = value;
    if (kind == Control::kOption) {
        c.value = static_cast<std::uint32_t>(std::clamp<int>(static_cast<int>(value), 1, std::max(1, static_cast<int>(c.items.size()))));
        c.itemCursor = static_cast<int>(c.value) - 1;
    }
    return AddControl(d, std::move(c));
}

}  // namespace

int AddCheckBox(Dialog* d, int titleRow, int titleColumn, std::string_view title, int boxRow, int boxColumn,
                std::string_view items, std::uint32_t value) {
    return AddList(d, Control::kCheck, titleRow, titleColumn, title, boxRow, boxColumn, items, value);
}

int AddOptionList(Dialog* d, int titleRow, int titleColumn, std::string_view title, int listRow, int listColumn,
                  std::string_view items, int value) {
    return AddList(d, Control::kOption, titleRow, titleColumn, title, listRow, listColumn, items,
                   static_cast<std::uint32_t>(std::max(value, 0)));
}

int AddButton(Dialog* d, int row, int column, std::string_view label) {
    Control c;
    c.kind = Control::kButton;
    c.row = row;
    c.column = column;
    c.label = std::string(label);
    return AddControl(d, std::move(c));
}

void FocusControl(Dialog* d, int n) {
    if (n >= 1 && n <= static_cast<int>(d->controls.size())) d->focus = n - 1;
}

int FocusedControl(const Dialog* d) { return d->focus + 1; }

int RunDialog(Dialog* d) {
    ToolkitState& s = State();
    if (d->controls.empty()) {
        s.lastKey = keys::kEsc;
        return 0;
    }
    if (d->pendingPress >= 0) {
        d->focus = d->pendingPress;
        d->pendingPress = -1;
        DrawDialog(d);
        s.lastKey = keys::kEnter;
        return d->focus + 1;
    }
    for (;;) {
        DrawDialog(d);
        InputEvent e = WaitInput(-1);
        Control& c = d->controls[static_cast<std::size_t>(d->focus)];
        const int here = d->focus + 1;
        if (e.kind == InputEvent::kKey) {
            const int key = e.key;
            if (key == keys::kEsc) return here;
            if (key == keys::kTab || key == keys::kEnter || key == keys::kShiftTab) {
                if (key == keys::kEnter && c.kind == Control::kButton) return here;
                d->focus = Focusable(d, d->focus, key == keys::kShiftTab ? -1 : 1);
                s.lastKey = key;
                DrawDialog(d);
                return here;
            }
            if (c.kind == Control::kButton && key == keys::kSpace) {
                s.lastKey = keys::kEnter;
                return here;
            }
            if (c.kind == Control::kCheck || c.kind == Control::kOption) {
                int n = static_cast<int>(c.items.size());
                if (key == keys::kUp || key == keys::kDown) {
                    int step = key == keys::kUp ? -1 : 1;
                    int next = c.itemCursor + step;
                    if (next < 0 || next >= n) {
                        // Past the ends of a list the arrows go on to the neighbouring control.
                        d->focus = Focusable(d, d->focus, step);
                        s.lastKey = step < 0 ? keys::kShiftTab : keys::kTab;
                        DrawDialog(d);
                        return here;
                    }
                    c.itemCursor = next;
                    if (c.kind == Control::kOption) c.value = static_cast<std::uint32_t>(next + 1);
                } else if (key == keys::kSpace && c.kind == Control::kCheck) {
                    c.value ^= 1u << c.itemCursor;
                } else if (key == keys::kSpace) {
                    c.value = static_cast<std::uint32_t>(c.itemCursor + 1);
                }
                continue;
            }
            if (c.kind == Control::kButton && (key == keys::kUp || key == keys::kDown || key == keys::kLeft || key == keys::kRight)) {
                d->focus = Focusable(d, d->focus, (key == keys::kUp || key == keys::kLeft) ? -1 : 1);
                s.lastKey = keys::kTab;
                DrawDialog(d);
                return here;
            }
            if (c.kind == Control::kText || c.kind == Control::kFormatted) {
                if (!EditField(c, e) && (key == keys::kUp || key == keys::kDown)) {
                    d->focus = Focusable(d, d->focus, key == keys::kUp ? -1 : 1);
                    s.lastKey = key == keys::kUp ? keys::kShiftTab : keys::kTab;
                    DrawDialog(d);
                    return here;
                }
            }
            continue;
        }
        if (e.kind != InputEvent::kMouseDown) continue;
        Hit hit = HitTest(d, e.row, e.column);
        WaitForButtonsReleased();
        if (hit.control < 0) continue;
        Control& target = d->controls[static_cast<std::size_t>(hit.control)];
        if (target.kind == Control::kCheck && hit.item >= 0) {
            target.value ^= 1u << hit.item;
            target.itemCursor = hit.item;
        } else if (target.kind == Control::kOption && hit.item >= 0) {
            target.value = static_cast<std::uint32_t>(hit.item + 1);
            target.itemCursor = hit.item;
        } else if (target.kind == Control::kText || target.kind == Control::kFormatted) {
            target.cursor = std::min(target.text.size(), target.scroll + hit.offset);
        }
        if (hit.control == d->focus) {
            if (target.kind == Control::kButton) {
                s.lastKey = keys::kEnter;
                return here;
            }
            if (target.kind == Control::kOption) {
                s.lastKey = keys::kEnter;  // a chosen item is taken over at once
                return here;
            }
            continue;
        }
        // The control left is reported first; a clicked button is pressed on the next call.
        if (target.kind == Control::kButton) d->pendingPress = hit.control;
        d->focus = hit.control;
        s.lastKey = keys::kTab;
        DrawDialog(d);
        return here;
    }
}

bool RunUntilAccepted(Dialog* d, int acceptButton, int cancelButton, const std::function<bool()>& accept,
                      const std::function<void(int control)>& left) {
    for (;;) {
        const int control = RunDialog(d);
        if (LastKey() == keys::kEsc || control == cancelButton) return false;
        if (control == acceptButton && LastKey() == keys::kEnter) {
            if (accept()) return true;
            continue;
        }
        if (left) left(control);
    }
}

std::string DialogText(const Dialog* d, int control) {
    return base::EncodeUtf8(d->controls.at(static_cast<std::size_t>(control - 1)).text);
}

void SetDialogText(Dialog* d, int control, std::string_view text) {
    Control& c = d->controls.at(static_cast<std::size_t>(control - 1));
    c.text = base::DecodeUtf8(text);
    if (static_cast<int>(c.text.size()) > c.length) c.text.resize(static_cast<std::size_t>(c.length));
    c.cursor = c.text.size();
    c.scroll = 0;
    KeepCursorVisible(c);
}

std::uint32_t DialogValue(const Dialog* d, int control) { return d->controls.at(static_cast<std::size_t>(control - 1)).value; }

void SetDialogValue(Dialog* d, int control, std::uint32_t value) {
    Control& c = d->controls.at(static_cast<std::size_t>(control - 1));
    c.value = value;
    if (c.kind == Control::kOption) c.itemCursor = static_cast<int>(value) - 1;
}

void CloseDialog(Dialog* d) {
    auto& dialogs = OpenDialogs();
    auto it = std::find_if(dialogs.begin(), dialogs.end(), [d](const auto& p) { return p.get() == d; });
    if (it == dialogs.end()) return;
    CurrentScreen() = (*it)->saved;
    dialogs.erase(it);
}

}  // namespace merido::ui
