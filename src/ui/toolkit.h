// The text-mode toolkit, written on the Screen: text output, mouse state and zones, the menu bar
// with pull-down menus, and dialog boxes. Every input the program waits for passes through here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/backend.h"
#include "ui/screen.h"

namespace merido::ui {

// --- set-up and the screen ------------------------------------------------------------------

void InitToolkit(Backend& backend);
void ShutdownToolkit();
Screen& CurrentScreen();
int ScreenRowCount();
void SetScreenRowCount(int rows);  // clears the screen

// Written at once; colour 0 keeps the colours on screen.
void WriteText(int row, int column, std::string_view text, std::uint8_t colour);
void WriteChars(int row, int column, std::string_view text);
void ClearScreen();
// Shows the screen now (waiting for input does so too).
void Flush();

// --- input ----------------------------------------------------------------------------------

// The next input within timeoutMs (negative: wait for ever); keeps LastKey and the mouse state.
InputEvent WaitInput(int timeoutMs);
int LastKey();
void DiscardPendingKeys();
// Milliseconds on the backend's clock.
std::int64_t NowMs();

// Waits until no mouse button is held (a release event, or a short time without one).
void WaitForButtonsReleased();

// A click in the rectangle while a menu is open acts as the key.
void AddMouseZone(int row1, int column1, int row2, int column2, int key);

// --- menu bar -------------------------------------------------------------------------------

// "^" stands before the hot-key character of a title or item; an item list is "{dh[]", every
// item followed by ":", then "}"; "-" alone is a separator line.
void BeginMenuBar(std::string_view text);
void AddMenu(std::string_view title, std::string_view items);
void DrawMenuBar();
struct MenuChoice {
    int menu = 0;  // from 1
    int item = 0;  // from 1, separators counted
};
// Runs the bar with `openMenu` pulled down (0: the first menu). A choice was made when LastKey
// is Enter afterwards.
MenuChoice RunMenuBar(int openMenu = 0);
// The menu whose title's hot key is that letter (0 when none).
int MenuOfHotKey(char letter);
// The menu whose title is under column c of row 1 (0 when none).
int MenuAtColumn(int column);

// --- dialogs --------------------------------------------------------------------------------

// The widest a text field is shown (a longer text scrolls in it); each dialog sets its own.
inline constexpr int kDefaultFieldWidthLimit = 25;
void SetFieldWidthLimit(int columns);
int FieldWidthLimit();

struct Dialog;
// Row or column 0 centres the box.
Dialog* OpenDialog(int row, int column, int height, int width, std::string_view title);
void AddLabel(Dialog* d, int row, int column, std::string_view text);
int AddTextField(Dialog* d, int labelRow, int labelColumn, std::string_view label, int fieldRow, int fieldColumn,
                 int length, std::string_view text);
// kind "N": a number with `decimals` places; "C": any printable characters.
int AddFormattedField(Dialog* d, int labelRow, int labelColumn, std::string_view label, int fieldRow,
                      int fieldColumn, char kind, int length, int decimals, std::string_view text);
// A box per item (items joined by ":"); the value holds the ticked items as bits.
int AddCheckBox(Dialog* d, int titleRow, int titleColumn, std::string_view title, int boxRow, int boxColumn,
                std::string_view items, std::uint32_t value);
// A choice of one item; the value is the chosen item, from 1.
int AddOptionList(Dialog* d, int titleRow, int titleColumn, std::string_view title, int listRow, int listColumn,
                  std::string_view items, int value);
int AddButton(Dialog* d, int row, int column, std::string_view label);
// The next RunDialog starts at control n (from 1, labels not counted).
void FocusControl(Dialog* d, int n);
// The control that has the focus now (from 1).
int FocusedControl(const Dialog* d);
// Runs until the user leaves a control or presses a button; gives the control's number.
// LastKey tells how: Enter (a button pressed, or Enter in a field), Esc, Tab and so on.
int RunDialog(Dialog* d);
// Runs the dialog until it is cancelled (Esc, or the cancel button: false) or the accept
// button is pressed and `accept` agrees (true); `left` sees every other control the user
// leaves, with LastKey telling how.
bool RunUntilAccepted(Dialog* d, int acceptButton, int cancelButton, const std::function<bool()>& accept,
                      const std::function<void(int control)>& left = {});
std::string DialogText(const Dialog* d, int control);
void SetDialogText(Dialog* d, int control, std::string_view text);
std::uint32_t DialogValue(const Dialog* d, int control);
void SetDialogValue(Dialog* d, int control, std::uint32_t value);
// Removes the box and restores what was under it.
void CloseDialog(Dialog* d);

// --- colours of the toolkit -----------------------------------------------------------------

namespace colours {
inline constexpr std::uint8_t kMenuBar = 0x70;          // black on light grey
inline constexpr std::uint8_t kMenuHotKey = 0x74;       // red on light grey
inline constexpr std::uint8_t kMenuSelected = 0x20;     // black on green
inline constexpr std::uint8_t kMenuSelectedHot = 0x2E;  // yellow on green
inline constexpr std::uint8_t kMenuDisabled = 0x78;
inline constexpr std::uint8_t kShadow = 0x08;           // dark grey on black
inline constexpr std::uint8_t kDialog = 0x1F;           // white on blue
inline constexpr std::uint8_t kDialogTitle = 0x1E;      // yellow on blue
inline constexpr std::uint8_t kField = 0x30;            // black on cyan
inline constexpr std::uint8_t kFieldFocus = 0xF0;       // black on white
inline constexpr std::uint8_t kButton = 0x20;           // black on green
inline constexpr std::uint8_t kButtonFocus = 0xAF;      // white on light green
inline constexpr std::uint8_t kListFocus = 0x3F;        // white on cyan
}  // namespace colours

}  // namespace merido::ui
