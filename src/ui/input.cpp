#include "ui/input.h"

#include "ui/toolkit.h"
#include "ui/toolkit_state.h"

namespace merido::ui {

InputEvent WaitInput(int timeoutMs) {
    Flush();
    toolkit::State& s = toolkit::Current();
    InputEvent e = s.backend->WaitEvent(timeoutMs);
    switch (e.kind) {
        case InputEvent::kKey: s.lastKey = e.key; break;
        case InputEvent::kMouseDown: (e.button == 2 ? s.right : s.left) = true; break;
        case InputEvent::kMouseUp: (e.button == 2 ? s.right : s.left) = false; break;
        default: break;
    }
    return e;
}

int LastKey() { return toolkit::Current().lastKey; }

void DiscardPendingKeys() { toolkit::RequiredBackend().DiscardPendingKeys(); }

std::int64_t NowMs() { return toolkit::RequiredBackend().NowMs(); }
int TerminalRows() { return toolkit::RequiredBackend().TerminalRows(); }

void WaitForButtonsReleased() {
    toolkit::State& s = toolkit::Current();
    // Some terminals report no release; a quiet moment counts as one.
    while (s.left || s.right) {
        InputEvent e = WaitInput(250);
        if (e.kind == InputEvent::kNone || e.kind == InputEvent::kKey) s.left = s.right = false;
    }
}

void AddMouseZone(int row1, int column1, int row2, int column2, int key) {
    toolkit::Current().zones.push_back({row1, column1, row2, column2, key});
}

int MouseZoneKey(int row, int column, int otherwise) {
    for (const toolkit::MouseZone& z : toolkit::Current().zones)
        if (row >= z.row1 && row <= z.row2 && column >= z.column1 && column <= z.column2) return z.key;
    return otherwise;
}

void ClearMouseZones() { toolkit::Current().zones.clear(); }

}  // namespace merido::ui
