// A backend without a terminal: input comes from a script, time passes on a virtual clock, and
// the screen can be read back as text and attributes. Used by the tests and by the
// non-interactive faces of the program.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/system_clock.h"
#include "terminal/backend.h"

namespace merido::ui {

class HeadlessBackend : public Backend {
public:
    void Present(const Screen& screen) override;
    InputEvent WaitEvent(int timeoutMs) override;
    std::int64_t NowMs() override { return nowMs_; }
    void DiscardPendingKeys() override {}
    std::optional<int> TerminalRows() override { return terminalRows; }

    // Script steps, taken in order.
    HeadlessBackend& Key(int code);
    HeadlessBackend& Type(std::string_view text);  // character keys, UTF-8
    HeadlessBackend& Alt(char letter);
    HeadlessBackend& Click(int row, int column, int button = 1);  // press and release
    HeadlessBackend& Press(int row, int column, int button = 1);
    HeadlessBackend& Release(int row, int column, int button = 1);
    HeadlessBackend& Wheel(int row, int column, int notch);  // -1 up, +1 down
    HeadlessBackend& Resize(int rows);                       // the terminal gets that many rows
    HeadlessBackend& Wait(int ms);                           // virtual time passes with no input
    HeadlessBackend& Snap();                                 // keeps the screen as it is when the program next waits

    const std::vector<Screen>& Snapshots() const { return snapshots_; }
    // Row `row` of snapshot `index`, trailing blanks removed.
    std::string SnapRow(std::size_t index, int row) const;

    // The system clock follows the virtual time from this start on.
    void DriveSystemClock(const base::SystemDateTime& start);

    const Screen& Shown() const { return shown_; }
    std::string Row(int row) const;  // trailing blanks removed
    std::uint8_t Attr(int row, int column) const { return shown_.At(row, column).attr; }
    bool ScriptDone() const { return script_.empty(); }

    // What WaitEvent gives once the script is used up: Esc, so that every loop ends.
    int idleEscapes = 0;
    // The rows of the terminal's window the screen is shown on (a Resize step sets them); none
    // at first, which any line count fits and where the window's height is 25 lines.
    std::optional<int> terminalRows;

private:
    struct Step {
        InputEvent event;
        int waitMs = 0;
        bool snapshot = false;
    };
    std::vector<Screen> snapshots_;
    std::deque<Step> script_;
    Screen shown_;
    std::int64_t nowMs_ = 0;
};

}  // namespace merido::ui
