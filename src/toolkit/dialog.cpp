#include "toolkit/dialog.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/text.h"
#include "toolkit/dialog_box.h"
#include "toolkit/input.h"
#include "toolkit/text_edit.h"
#include "toolkit/toolkit.h"
#include "toolkit/toolkit_state.h"

namespace merido::ui {

void SetFieldWidthLimit(Toolkit& tk, int columns) { tk.Shared().fieldWidthLimit = std::max(1, columns); }
int FieldWidthLimit(Toolkit& tk) { return tk.Shared().fieldWidthLimit.value_or(kDefaultFieldWidthLimit); }

namespace {

auto& OpenDialogs(Toolkit& tk) { return tk.Shared().dialogs; }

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

void DrawFrame(Toolkit& tk, const Dialog* d) {
    std::string line;
    for (int i = 0; i < d->width - 2; ++i) line += "═";
    WriteText(tk, d->top, d->left, "╔" + line + "╗", colours::kDialog);
    for (int r = 1; r < d->height - 1; ++r) {
        WriteText(tk, d->top + r, d->left, "║" + base::Blanks(static_cast<std::size_t>(d->width - 2)) + "║", colours::kDialog);
    }
    WriteText(tk, d->top + d->height - 1, d->left, "╚" + line + "╝", colours::kDialog);
    if (!d->title.empty()) {
        int length = static_cast<int>(base::CodePointLength(d->title));
        WriteText(tk, d->top, d->left + std::max(1, (d->width - length) / 2), d->title, colours::kDialogTitle);
    }
    DrawShadow(tk, d->top, d->left, d->height, d->width);
}

void DrawControl(Toolkit& tk, const Dialog* d, const Control& c, bool focused) {
    if (c.kind != Control::kButton && !c.label.empty())
        WriteText(tk, ScreenRow(d, c.labelRow), ScreenColumn(d, c.labelColumn), c.label, colours::kDialog);
    int row = ScreenRow(d, c.row);
    int column = ScreenColumn(d, c.column);
    switch (c.kind) {
        case Control::kText:
        case Control::kFormatted: {
            const std::u32string text = c.field.text.substr(std::min(c.scroll, c.field.text.size()));
            std::u32string shown = text;
            shown.resize(static_cast<std::size_t>(c.visible), U' ');
            WriteText(tk, row, column, base::EncodeUtf8(shown), focused ? colours::kFieldFocus : colours::kField);
            if (focused) {
                // The text a key would replace stands out; the terminal's cursor stands in the field.
                if (c.field.selected)
                    WriteText(tk, row, column, base::EncodeUtf8(shown.substr(0, std::min(text.size(), shown.size()))),
                              colours::kFieldSelected);
                int cursorColumn = column + static_cast<int>(c.field.cursor - c.scroll);
                Screen& s = CurrentScreen(tk);
                if (s.Inside(row, cursorColumn)) {
                    s.At(row, cursorColumn).attr = colours::kButtonFocus;
                    s.cursorRow = row;
                    s.cursorColumn = cursorColumn;
                }
            }
            break;
        }
        case Control::kCheck:
        case Control::kOption:
            for (std::size_t i = 0; i < c.items.size(); ++i) {
                bool on = c.kind == Control::kCheck ? ((c.value >> i) & 1u) != 0 : c.value == i + 1;
                std::string mark = c.kind == Control::kCheck ? (on ? "[X] " : "[ ] ") : (on ? "(•) " : "( ) ");
                bool cursorHere = focused && static_cast<int>(i) == c.itemCursor;
                WriteText(tk, row + static_cast<int>(i), column, mark + c.items[i],
                          cursorHere ? colours::kListFocus : colours::kDialog);
            }
            break;
        case Control::kButton:
            WriteText(tk, row, column, (focused ? "►" : " ") + c.label + (focused ? "◄" : " "),
                      focused ? colours::kButtonFocus : colours::kButton);
            break;
    }
}

void DrawDialog(Toolkit& tk, const Dialog* d) {
    CurrentScreen(tk).cursorRow = 0;  // shown again only in a focused text field
    DrawFrame(tk, d);
    for (const DialogLabel& l : d->labels) WriteText(tk, ScreenRow(d, l.row), ScreenColumn(d, l.column), l.text, colours::kDialog);
    for (std::size_t i = 0; i < d->controls.size(); ++i) DrawControl(tk, d, d->controls[i], static_cast<int>(i) == d->focus);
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

void KeepCursorVisible(Control& c) {
    if (c.field.cursor < c.scroll) c.scroll = c.field.cursor;
    std::size_t visible = static_cast<std::size_t>(std::max(1, c.visible - 1));
    if (c.field.cursor > c.scroll + visible) c.scroll = c.field.cursor - visible;
}

int Focusable(const Dialog* d, int from, int step) {
    int n = static_cast<int>(d->controls.size());
    return n == 0 ? 0 : ((from + step) % n + n) % n;
}

// The focus put on a control: a text field entered so shows its whole text selected, so that the
// first key typed replaces it (a click instead places the cursor where it hits).
void Enter(Dialog* d, int index) {
    d->focus = index;
    d->entered = true;
    Control& c = d->controls[static_cast<std::size_t>(index)];
    c.field.selected = (c.kind == Control::kText || c.kind == Control::kFormatted) && !c.field.text.empty();
}

}  // namespace

Dialog* OpenDialog(Toolkit& tk, int row, int column, int height, int width, std::string_view title) {
    auto d = std::make_unique<Dialog>();
    // Box and shadow stay between the menu bar and the status line: from row 2 down to the row
    // above the bottom frame line, whose row the shadow may take.
    const int rows = ScreenRowCount(tk);
    const int lowest = rows - 2;
    d->height = std::max(1, std::min(height, lowest - 1));
    d->width = std::min(width, kScreenColumns - 2);
    d->top = row > 0 ? row : std::max(2, (rows - d->height) / 2 + 1);
    d->top = std::max(2, std::min(d->top, lowest - d->height + 1));
    d->left = column > 0 ? column : std::max(1, (kScreenColumns - d->width) / 2 + 1);
    d->title = std::string(title);
    d->saved = CurrentScreen(tk);
    DrawFrame(tk, d.get());
    OpenDialogs(tk).push_back(std::move(d));
    return OpenDialogs(tk).back().get();
}

void AddLabel(Dialog* d, int row, int column, std::string_view text) { d->labels.push_back({row, column, std::string(text)}); }

int AddTextField(Toolkit& tk, Dialog* d, int labelRow, int labelColumn, std::string_view label, int fieldRow, int fieldColumn,
                 int length, std::string_view text) {
    return AddFormattedField(tk, d, labelRow, labelColumn, label, fieldRow, fieldColumn, 'C', length, 0, text);
}

int AddFormattedField(Toolkit& tk, Dialog* d, int labelRow, int labelColumn, std::string_view label, int fieldRow, int fieldColumn,
                      char kind, int length, int /*decimals*/, std::string_view text) {
    Control c;
    c.kind = kind == 'N' ? Control::kFormatted : Control::kText;
    c.labelRow = labelRow;
    c.labelColumn = labelColumn;
    c.label = std::string(label);
    c.row = fieldRow;
    c.column = fieldColumn;
    c.length = std::max(1, length);
    c.rules = {c.length, kind == 'N', true};
    // A field is one column wider than its text, for the cursor at its end, within the limit
    // and within the box.
    int room = d->width - 2 - fieldColumn + 1;
    c.visible = std::max(1, std::min({c.length + 1, FieldWidthLimit(tk), room}));
    c.field.text = base::DecodeUtf8(text);
    if (static_cast<int>(c.field.text.size()) > c.length) c.field.text.resize(static_cast<std::size_t>(c.length));
    c.field.cursor = c.field.text.size();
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
        c.value =
            static_cast<std::uint32_t>(std::clamp<int>(static_cast<int>(value), 1, std::max(1, static_cast<int>(c.items.size()))));
        c.itemCursor = static_cast<int>(c.value) - 1;
    }
    return AddControl(d, std::move(c));
}

}  // namespace

int AddCheckBox(Dialog* d, int titleRow, int titleColumn, std::string_view title, int boxRow, int boxColumn, std::string_view items,
                std::uint32_t value) {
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
    if (n >= 1 && n <= static_cast<int>(d->controls.size())) Enter(d, n - 1);
}

int FocusedControl(const Dialog* d) { return d->focus + 1; }

namespace {

// What an input does to a running dialog: nothing more (it waits on, with a note when a key
// was refused), or the control is left, with the key that left it (0: the key read) and, when
// the focus moved, a redraw.
struct Outcome {
    bool leaves = false;
    int key = 0;
    bool redraw = false;
    std::string_view note;
};

constexpr Outcome kWaitOn{};
constexpr Outcome Leave(int key = 0) { return {true, key, false, {}}; }
// Waits on, with the note of a refused key ("": none).
constexpr Outcome WaitOn(std::string_view note) { return {false, 0, false, note}; }

constexpr std::string_view kNoTextHere = "Hier ist keine Texteingabe (Tab: nächstes Feld)";
constexpr std::string_view kNoSuchItem = "Kein Eintrag mit diesem Anfangsbuchstaben";

Outcome MoveFocus(Dialog* d, int step, int key) {
    Enter(d, Focusable(d, d->focus, step));
    return {true, key, true, {}};
}

// The next item after the cursor (going round) whose text begins with the letter; -1: none.
int ItemOfLetter(const Control& c, char32_t letter) {
    const int n = static_cast<int>(c.items.size());
    for (int step = 1; step <= n; ++step) {
        const int i = (c.itemCursor + step) % n;
        const std::u32string item = base::DecodeUtf8(c.items[static_cast<std::size_t>(i)]);
        if (!item.empty() && base::AsciiLower(item.front()) == base::AsciiLower(letter)) return i;
    }
    return -1;
}

// Up and Down move the cursor of a list, and past its ends to the neighbouring control; Space
// ticks a box or chooses an item; a letter moves the cursor to the next item it begins (and
// chooses that item in a list of one choice, as Up and Down do).
Outcome KeyOnList(Dialog* d, Control& c, const InputEvent& e) {
    const int key = e.key;
    if (key != keys::kSpace && e.wide >= 0x20) {
        const int item = ItemOfLetter(c, e.wide);
        if (item < 0) return WaitOn(kNoSuchItem);
        c.itemCursor = item;
        if (c.kind == Control::kOption) c.value = static_cast<std::uint32_t>(item + 1);
    } else if (key == keys::kUp || key == keys::kDown) {
        const int step = key == keys::kUp ? -1 : 1;
        const int next = c.itemCursor + step;
        if (next < 0 || next >= static_cast<int>(c.items.size()))
            return MoveFocus(d, step, step < 0 ? keys::kShiftTab : keys::kTab);
        c.itemCursor = next;
        if (c.kind == Control::kOption) c.value = static_cast<std::uint32_t>(next + 1);
    } else if (key == keys::kSpace && c.kind == Control::kCheck) {
        c.value ^= 1u << c.itemCursor;
    } else if (key == keys::kSpace) {
        c.value = static_cast<std::uint32_t>(c.itemCursor + 1);
    }
    return kWaitOn;
}

// Space presses a button; the arrows go on to the neighbouring control. A typed character is
// refused with a note, so that text typed on past a field is not lost unseen.
Outcome KeyOnButton(Dialog* d, const InputEvent& e) {
    const int key = e.key;
    if (key == keys::kSpace) return Leave(keys::kEnter);
    if (key == keys::kUp || key == keys::kLeft) return MoveFocus(d, -1, keys::kTab);
    if (key == keys::kDown || key == keys::kRight) return MoveFocus(d, 1, keys::kTab);
    if (e.wide >= 0x20) return WaitOn(kNoTextHere);
    return kWaitOn;
}

// The field's editor takes the key; Up and Down, which it does not take, leave the field.
Outcome KeyOnField(Dialog* d, Control& c, const InputEvent& e) {
    const EditStep step = ApplyEditKey(c.field, e, c.rules);
    if (step.taken) {
        KeepCursorVisible(c);
        return WaitOn(step.refusal);
    }
    if (e.key != keys::kUp && e.key != keys::kDown) return kWaitOn;
    return e.key == keys::kUp ? MoveFocus(d, -1, keys::kShiftTab) : MoveFocus(d, 1, keys::kTab);
}

Outcome OnKey(Dialog* d, const InputEvent& e) {
    Control& c = d->controls[static_cast<std::size_t>(d->focus)];
    const int key = e.key;
    if (key == keys::kEsc) return Leave();
    if (key == keys::kEnter && c.kind == Control::kButton) return Leave();
    if (key == keys::kTab || key == keys::kEnter) return MoveFocus(d, 1, key);
    if (key == keys::kShiftTab) return MoveFocus(d, -1, key);
    switch (c.kind) {
        case Control::kCheck:
        case Control::kOption: return KeyOnList(d, c, e);
        case Control::kButton: return KeyOnButton(d, e);
        case Control::kText:
        case Control::kFormatted: return KeyOnField(d, c, e);
    }
    return kWaitOn;
}

// The wheel moves the cursor of the list that has the focus, as Up and Down do but without
// going on past the list's ends.
Outcome OnWheel(Dialog* d, const InputEvent& e) {
    Control& c = d->controls[static_cast<std::size_t>(d->focus)];
    if (c.kind != Control::kCheck && c.kind != Control::kOption) return kWaitOn;
    const int next = std::clamp(c.itemCursor + e.wheel, 0, std::max(0, static_cast<int>(c.items.size()) - 1));
    if (next != c.itemCursor) return KeyOnList(d, c, {InputEvent::kKey, e.wheel < 0 ? keys::kUp : keys::kDown});
    return kWaitOn;
}

// A click ticks, chooses or places the cursor where it hits. On the control with the focus it
// presses a button and takes a chosen item over at once; on another control it moves the focus
// there (the control left is reported first; a clicked button is pressed on the next call).
Outcome OnClick(Toolkit& tk, Dialog* d, const InputEvent& e) {
    const Hit hit = HitTest(d, e.row, e.column);
    WaitForButtonsReleased(tk);
    if (hit.control < 0) return kWaitOn;
    Control& target = d->controls[static_cast<std::size_t>(hit.control)];
    if (target.kind == Control::kCheck && hit.item >= 0) {
        target.value ^= 1u << hit.item;
        target.itemCursor = hit.item;
    } else if (target.kind == Control::kOption && hit.item >= 0) {
        target.value = static_cast<std::uint32_t>(hit.item + 1);
        target.itemCursor = hit.item;
    } else if (target.kind == Control::kText || target.kind == Control::kFormatted) {
        target.field.cursor = std::min(target.field.text.size(), target.scroll + hit.offset);
        target.field.selected = false;
    }
    if (hit.control == d->focus)
        return target.kind == Control::kButton || target.kind == Control::kOption ? Leave(keys::kEnter) : kWaitOn;
    if (target.kind == Control::kButton) d->pendingPress = hit.control;
    d->focus = hit.control;
    return {true, keys::kTab, true, {}};
}

}  // namespace

DialogExit RunDialog(Toolkit& tk, Dialog* d) {
    if (d->controls.empty()) return {0, keys::kEsc};
    if (d->pendingPress >= 0) {
        d->focus = d->pendingPress;
        d->pendingPress = -1;
        DrawDialog(tk, d);
        return {d->focus + 1, keys::kEnter};
    }
    if (!d->entered) Enter(d, d->focus);
    for (;;) {
        DrawDialog(tk, d);
        const InputEvent e = WaitInput(tk, -1);
        const int here = d->focus + 1;
        const Outcome outcome = e.kind == InputEvent::kKey         ? OnKey(d, e)
                                : e.kind == InputEvent::kMouseDown ? OnClick(tk, d, e)
                                : e.kind == InputEvent::kWheel     ? OnWheel(d, e)
                                                                   : kWaitOn;
        if (!outcome.note.empty()) ShowRefusal(tk, ScreenRow(d, d->controls[static_cast<std::size_t>(d->focus)].row), outcome.note);
        if (!outcome.leaves) continue;
        if (outcome.redraw) DrawDialog(tk, d);
        return {here, outcome.key != 0 ? outcome.key : e.key};
    }
}

bool RunUntilAccepted(Toolkit& tk, Dialog* d, int acceptButton, int cancelButton, const std::function<bool()>& accept,
                      const std::function<void(int control)>& left) {
    for (;;) {
        const DialogExit ended = RunDialog(tk, d);
        if (ended.key == keys::kEsc || ended.Pressed(cancelButton)) return false;
        if (ended.Pressed(acceptButton)) {
            if (accept()) return true;
            continue;
        }
        if (left) left(ended.control);
    }
}

std::string DialogText(const Dialog* d, int control) {
    return base::EncodeUtf8(d->controls.at(static_cast<std::size_t>(control - 1)).field.text);
}

void SetDialogText(Dialog* d, int control, std::string_view text) {
    Control& c = d->controls.at(static_cast<std::size_t>(control - 1));
    c.field.text = base::DecodeUtf8(text);
    if (static_cast<int>(c.field.text.size()) > c.length) c.field.text.resize(static_cast<std::size_t>(c.length));
    c.field.cursor = c.field.text.size();
    c.scroll = 0;
    KeepCursorVisible(c);
}

std::uint32_t DialogValue(const Dialog* d, int control) { return d->controls.at(static_cast<std::size_t>(control - 1)).value; }

void SetDialogValue(Dialog* d, int control, std::uint32_t value) {
    Control& c = d->controls.at(static_cast<std::size_t>(control - 1));
    c.value = value;
    if (c.kind == Control::kOption) c.itemCursor = static_cast<int>(value) - 1;
}

void CloseDialog(Toolkit& tk, Dialog* d) {
    auto& dialogs = OpenDialogs(tk);
    auto it = std::find_if(dialogs.begin(), dialogs.end(), [d](const auto& p) { return p.get() == d; });
    if (it == dialogs.end()) return;
    CurrentScreen(tk) = (*it)->saved;
    dialogs.erase(it);
}

}  // namespace merido::ui
