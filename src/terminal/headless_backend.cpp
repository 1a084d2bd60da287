#include "terminal/headless_backend.h"

#include <algorithm>
#include <stdexcept>

#include "base/text.h"

namespace merido::ui {

void HeadlessBackend::Present(const Screen& screen) { shown_ = screen; }

InputEvent HeadlessBackend::WaitEvent(int timeoutMs) {
    if (script_.empty()) {
        // A loop still waiting after the script: end it as a user would, with Esc.
        if (++idleEscapes > 1000) throw std::runtime_error("headless script ended but the program keeps waiting");
        nowMs_ += 1;
        InputEvent esc;
        esc.kind = InputEvent::kKey;
        esc.key = keys::kEsc;
        return esc;
    }
    while (!script_.empty() && script_.front().snapshot) {
        snapshots_.push_back(shown_);
        script_.pop_front();
    }
    if (script_.empty()) return WaitEvent(timeoutMs);
    Step& step = script_.front();
    if (step.waitMs > 0) {
        int passed = std::max(1, std::min(step.waitMs, timeoutMs));
        nowMs_ += passed;
        step.waitMs -= passed;
        if (step.waitMs <= 0) script_.pop_front();
        return {};
    }
    InputEvent event = step.event;
    script_.pop_front();
    if (event.kind == InputEvent::kResize) terminalRows = event.row;
    nowMs_ += 1;
    return event;
}

HeadlessBackend& HeadlessBackend::Key(int code) {
    InputEvent e;
    e.kind = InputEvent::kKey;
    e.key = code;
    script_.push_back({e, 0});
    return *this;
}

HeadlessBackend& HeadlessBackend::Type(std::string_view text) {
    for (char32_t ch : base::DecodeUtf8(text)) {
        InputEvent e;
        e.kind = InputEvent::kKey;
        e.key = CharKey(ch);
        e.wide = ch;
        script_.push_back({e, 0});
    }
    return *this;
}

HeadlessBackend& HeadlessBackend::Alt(char letter) { return Key(AltKey(letter)); }

namespace {

InputEvent MouseEvent(InputEvent::Kind kind, int row, int column, int button) {
    InputEvent e;
    e.kind = kind;
    e.button = button;
    e.row = row;
    e.column = column;
    return e;
}

}  // namespace

HeadlessBackend& HeadlessBackend::Press(int row, int column, int button) {
    script_.push_back({MouseEvent(InputEvent::kMouseDown, row, column, button), 0});
    return *this;
}

HeadlessBackend& HeadlessBackend::Release(int row, int column, int button) {
    script_.push_back({MouseEvent(InputEvent::kMouseUp, row, column, button), 0});
    return *this;
}

HeadlessBackend& HeadlessBackend::Wheel(int row, int column, int notch) {
    InputEvent e = MouseEvent(InputEvent::kWheel, row, column, 0);
    e.wheel = notch;
    script_.push_back({e, 0});
    return *this;
}

HeadlessBackend& HeadlessBackend::Resize(int rows) {
    InputEvent e;
    e.kind = InputEvent::kResize;
    e.row = rows;
    script_.push_back({e, 0});
    return *this;
}

HeadlessBackend& HeadlessBackend::Click(int row, int column, int button) {
    return Press(row, column, button).Release(row, column, button);
}

HeadlessBackend& HeadlessBackend::Snap() {
    Step step;
    step.snapshot = true;
    script_.push_back(step);
    return *this;
}

std::string HeadlessBackend::SnapRow(std::size_t index, int row) const {
    return base::TrimRight(snapshots_.at(index).RowText(row));
}

HeadlessBackend& HeadlessBackend::Wait(int ms) {
    script_.push_back({InputEvent{}, ms});
    return *this;
}

void HeadlessBackend::DriveSystemClock(const base::SystemDateTime& start) {
    base::SetSystemClock([this, start] {
        std::int64_t seconds = start.hour * 3600 + start.minute * 60 + start.second + nowMs_ / 1000;
        base::SystemDateTime t = start;
        std::int64_t days = seconds / 86400;
        seconds %= 86400;
        t.hour = static_cast<int>(seconds / 3600);
        t.minute = static_cast<int>(seconds / 60 % 60);
        t.second = static_cast<int>(seconds % 60);
        t.day += static_cast<int>(days);  // tests run for minutes, not across month ends
        return t;
    });
}

std::string HeadlessBackend::Row(int row) const { return base::TrimRight(shown_.RowText(row)); }

}  // namespace merido::ui
