// Input, the toolkit's part that waits: keys, mouse buttons, and the zones where a click acts as
// a key while a menu is open.
#pragma once

#include <cstdint>
#include <optional>

#include "terminal/backend.h"
#include "toolkit/toolkit.h"

namespace merido::ui {

// The next input within timeoutMs (negative: wait for ever), after the screen is shown; keeps
// which buttons are held.
InputEvent WaitInput(Toolkit& tk, int timeoutMs);
// Whether the terminal changed its size since the last call, whoever waited when it did (the
// backend shows the screen anew as a whole in any case).
bool TakeResize(Toolkit& tk);
void DiscardPendingKeys(Toolkit& tk);
// Milliseconds on the backend's clock.
std::int64_t NowMs(Toolkit& tk);
// How many rows the terminal's window has (nullopt: no window, any line count fits).
std::optional<int> TerminalRows(Toolkit& tk);

// Waits until no mouse button is held (a release event, or a short time without one).
void WaitForButtonsReleased(Toolkit& tk);

// A click in the rectangle while a menu is open acts as the key.
void AddMouseZone(Toolkit& tk, int row1, int column1, int row2, int column2, int key);
// The key of the first zone that holds the cell, `otherwise` when none does.
int MouseZoneKey(Toolkit& tk, int row, int column, int otherwise);
void ClearMouseZones(Toolkit& tk);

}  // namespace merido::ui
