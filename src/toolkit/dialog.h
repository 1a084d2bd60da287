// Dialog boxes, the toolkit's part for forms: labels, text and number fields, check-box and option
// lists, buttons; the focus moves by Tab, the arrows and the mouse.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "terminal/backend.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

// The widest a text field is shown (a longer text scrolls in it); each dialog sets its own.
inline constexpr int kDefaultFieldWidthLimit = 25;
void SetFieldWidthLimit(Toolkit& tk, int columns);
int FieldWidthLimit(Toolkit& tk);

struct Dialog;
// Row or column 0 centres the box.
Dialog* OpenDialog(Toolkit& tk, int row, int column, int height, int width, std::string_view title);
void AddLabel(Dialog* d, int row, int column, std::string_view text);
int AddTextField(Toolkit& tk, Dialog* d, int labelRow, int labelColumn, std::string_view label, int fieldRow, int fieldColumn,
                 int length, std::string_view text);
// kind "N": a number with `decimals` places; "C": any printable characters.
int AddFormattedField(Toolkit& tk, Dialog* d, int labelRow, int labelColumn, std::string_view label, int fieldRow, int fieldColumn,
                      char kind, int length, int decimals, std::string_view text);
// A box per item (items joined by ":"); the value holds the ticked items as bits.
int AddCheckBox(Dialog* d, int titleRow, int titleColumn, std::string_view title, int boxRow, int boxColumn, std::string_view items,
                std::uint32_t value);
// A choice of one item; the value is the chosen item, from 1.
int AddOptionList(Dialog* d, int titleRow, int titleColumn, std::string_view title, int listRow, int listColumn,
                  std::string_view items, int value);
int AddButton(Dialog* d, int row, int column, std::string_view label);
// The next RunDialog starts at control n (from 1, labels not counted).
void FocusControl(Dialog* d, int n);
// The control that has the focus now (from 1).
int FocusedControl(const Dialog* d);
// How RunDialog ended: the control left (from 1; 0 for a dialog without controls) and the key
// that left it: Enter (a button pressed, or Enter in a field), Esc, Tab and so on.
struct DialogExit {
    int control = 0;
    int key = 0;
    // Whether the control is `button`, pressed (Enter, Space or a click) and not only left by
    // Tab, Shift+Tab or an arrow on the way to another control.
    bool Pressed(int button) const { return control == button && button != 0 && key == keys::kEnter; }
    friend bool operator==(const DialogExit&, const DialogExit&) = default;
};
// Runs until the user leaves a control or presses a button.
DialogExit RunDialog(Toolkit& tk, Dialog* d);
// Runs the dialog until it is cancelled (Esc, or the cancel button: false) or the accept
// button is pressed and `accept` agrees (true); `left` sees every other control the user
// leaves.
bool RunUntilAccepted(Toolkit& tk, Dialog* d, int acceptButton, int cancelButton, const std::function<bool()>& accept,
                      const std::function<void(int control)>& left = {});
std::string DialogText(const Dialog* d, int control);
void SetDialogText(Dialog* d, int control, std::string_view text);
std::uint32_t DialogValue(const Dialog* d, int control);
void SetDialogValue(Dialog* d, int control, std::uint32_t value);
// Removes the box and restores what was under it.
void CloseDialog(Toolkit& tk, Dialog* d);

}  // namespace merido::ui
