/*
 * Each wait first shows the screen, then takes one event from the backend and records its effect
 * in toolkit::State: the buttons held, a resize, the end of a note. As that state outlives the
 * call, TakeResize can be asked later, and WaitForButtonsReleased loops on the flags that
 * WaitInput updates.
 */
#include "toolkit/input.h"

#include <utility>

#include "toolkit/toolkit.h"
#include "toolkit/toolkit_state.h"

namespace merido::ui {

InputEvent WaitInput(Toolkit& tk, int timeoutMs) {
    Flush(tk);
    toolkit::State& s = tk.Shared();
    InputEvent e = s.backend->WaitEvent(timeoutMs);
    // A release, a resize or a timeout leaves the note up.
    if (e.kind == InputEvent::kKey || e.kind == InputEvent::kMouseDown) s.note.clear();
    switch (e.kind) {
        case InputEvent::kMouseDown: (e.button == 2 ? s.right : s.left) = true; break;
        case InputEvent::kMouseUp: (e.button == 2 ? s.right : s.left) = false; break;
        case InputEvent::kResize: s.resized = true; break;
        default: break;
    }
    return e;
}

bool TakeResize(Toolkit& tk) { return std::exchange(tk.Shared().resized, false); }

void DiscardPendingKeys(Toolkit& tk) { tk.Shared().RequiredBackend().DiscardPendingKeys(); }

std::int64_t NowMs(Toolkit& tk) { return tk.Shared().RequiredBackend().NowMs(); }
std::optional<int> TerminalRows(Toolkit& tk) { return tk.Shared().RequiredBackend().TerminalRows(); }

void WaitForButtonsReleased(Toolkit& tk) {
    toolkit::State& s = tk.Shared();
    // Some terminals report no release; a quiet moment counts as one.
    while (s.left || s.right) {
        InputEvent e = WaitInput(tk, 250);
        // A key ends the wait as well, and it is consumed here: the caller does not see it.
        if (e.kind == InputEvent::kNone || e.kind == InputEvent::kKey) s.left = s.right = false;
    }
}

void AddMouseZone(Toolkit& tk, int row1, int column1, int row2, int column2, int key) {
    tk.Shared().zones.push_back({row1, column1, row2, column2, key});
}

int MouseZoneKey(Toolkit& tk, int row, int column, int otherwise) {
    // Zones are tried in the order they were added, so where two overlap the earlier one wins.
    for (const toolkit::MouseZone& z : tk.Shared().zones)
        if (row >= z.row1 && row <= z.row2 && column >= z.column1 && column <= z.column2) return z.key;
    return otherwise;
}

void ClearMouseZones(Toolkit& tk) { tk.Shared().zones.clear(); }

}  // namespace merido::ui
