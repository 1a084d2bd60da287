#include "ui/info_page.h"

#include <algorithm>
#include <string>
#include "base/numeric.h"
#include "base/text.h"
#include "data/info_pages.h"
#include "toolkit/input.h"
#include "ui/key_bindings.h"
#include "ui/menus.h"
#include "ui/status_line.h"
#include "toolkit/toolkit.h"


namespace merido::ui {

namespace {

constexpr int kMaxLines = 110;
// Lines a notch of the mouse wheel scrolls.
constexpr int kWheelNotchLines = 3;


// Waits for a key or a pressed button while the clock runs on the status line.
InputEvent WaitWithClock(Toolkit& tk, StatusClock& clock, const base::SettingsState& settings) {
    std::int64_t nextTick = NowMs(tk) + kClockStepMs;
    for (;;) {
        InputEvent e = WaitInput(tk, static_cast<int>(std::max<std::int64_t>(0, nextTick - NowMs(tk))));
        if (e.kind == InputEvent::kKey || e.kind == InputEvent::kMouseDown || e.kind == InputEvent::kWheel) return e;
        if (NowMs(tk) >= nextTick) {
            ClockTick(tk, clock, settings);
            nextTick = NowMs(tk) + kClockStepMs;
        }
    }
}

struct InfoPageRow {
    Command command = Command::kNone;
    const char* page = nullptr;
};
constexpr InfoPageRow kPageRows[] = {
    {Command::kInfoAuthor, "AutorText"},    {Command::kInfoMouse, "MausText"},         {Command::kInfoKeyboard, "TastaturText"},
    {Command::kInfoDateEntry, "DatumText"}, {Command::kInfoCalendars, "KalenderText"}, {Command::kInfoAstronomy, "AstroText"},
    {Command::kInfoFiles, "DateiText"},     {Command::kInfoHtml, "HtmlText"},
};
constexpr CommandTable<InfoPageRow> kPageOf = TableByCommand(kPageRows);
constexpr bool EveryInfoCommandHasAPage() {
    for (std::size_t i = IndexOf(kInfoPageCommands.first); i <= IndexOf(kInfoPageCommands.last); ++i)
        if (kPageOf[i].page == nullptr) return false;
    return true;
}
static_assert(EveryInfoCommandHasAPage());

}  // namespace

const char* InfoPageOf(Command command) { return kPageOf[IndexOf(command)].page; }

void ShowInfoPage(Toolkit& tk, std::string_view pageName, StatusClock& clock, const base::SettingsState& settings) {
    const data::InfoPageText* page = data::FindInfoPage(pageName);
    const int r = ScreenRowCount(tk);
    WriteText(tk, 2, 1, "╔" + base::Repeat("═", 78) + "╗", 7);
    WriteText(tk, r - 1, 1, "╚" + base::Repeat("═", 78) + "╝", 7);
    for (int row = 3; row <= r - 2; ++row) WriteText(tk, row, 1, "║" + base::Blanks(78) + "║", 7);
    const int n = page == nullptr ? 0 : std::min(page->count, kMaxLines);
    const int shown = r - 4;  // the text's lines on screen
    const int lastTop = std::max(0, n - shown);
    int top = 0;
    int marker = 3;
    for (;;) {
        for (int row = 3; row <= r - 2; ++row) {
            int i = top + row - 2;  // line number, from 1
            if (i <= n) WriteText(tk, row, 2, base::PadRight(" " + std::string(page->lines[i - 1]), 78), 15);
        }
        WriteText(tk, marker, 1, "║", 7);
        WriteText(tk, marker, 80, "║", 7);
        const int last = top + shown;  // the line position of the last row
        marker = n == 0 ? 3 : std::clamp(base::RoundToInt32(static_cast<double>(r - 2) * last / n), 3, r - 2);
        WriteText(tk, marker, 1, "║", 9);
        WriteText(tk, marker, 80, "║", 9);
        WaitForButtonsReleased(tk);
        InputEvent e = WaitWithClock(tk, clock, settings);
        const bool left = e.kind == InputEvent::kMouseDown && e.button == 1;
        if (left && (e.row == 1 || e.row == r)) break;
        Command command = e.kind == InputEvent::kKey ? InfoPageCommandOfKey(e.key) : Command::kNone;
        if (left && e.row > r / 2.0) command = Command::kLineDown;
        if (left && e.row < r / 2.0) command = Command::kLineUp;
        if (command == Command::kLeaveText) break;
        switch (command) {
            case Command::kLineDown: top = std::min(top + 1, lastTop); break;
            case Command::kLineUp: top = std::max(top - 1, 0); break;
            case Command::kPageDown: top = std::min(top + shown, lastTop); break;
            case Command::kPageUp: top = std::max(top - shown, 0); break;
            case Command::kTextStart: top = 0; break;
            case Command::kTextEnd: top = lastTop; break;
            default: break;
        }
        if (e.kind == InputEvent::kWheel) top = std::clamp(top + kWheelNotchLines * e.wheel, 0, lastTop);
    }
    WaitForButtonsReleased(tk);
    DrawMainMenuBar(tk);
}

}  // namespace merido::ui
