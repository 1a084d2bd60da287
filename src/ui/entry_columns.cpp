#include "ui/entry_columns.h"

#include <algorithm>
#include "base/numeric.h"
#include "base/settings_state.h"
#include "base/text.h"
#include "terminal/backend.h"
#include "ui/colours.h"
#include "toolkit/input.h"
#include "ui/status_line.h"
#include "toolkit/toolkit.h"


namespace merido::ui {

namespace {

constexpr int kScrollStepMs = 180;
constexpr int kClockStepMs = 1000;

// A text in its window: scrolling texts run into their own beginning through " | ".
struct Scroller {
    std::u32string text;
    int window = 0;
    int start = 1;
    bool scrolls = false;
    int row = 0;
    int column = 0;
    std::uint8_t colour = 0;

    void Draw(Toolkit& tk) const {
        if (window <= 0) return;
        std::u32string piece = text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(window));
        WriteText(tk, row, column, base::EncodeUtf8(piece), colour);
    }
    void Step() {
        if (!scrolls) return;
        ++start;
        if (start + window - 1 > static_cast<int>(text.size())) start = 1;
    }
};

Scroller MakeScroller(const std::string& text, int window, bool scrolls, int row, int column, std::uint8_t colour) {
    Scroller s;
    s.text = base::DecodeUtf8(text);
    s.window = window;
    s.scrolls = scrolls;
    if (scrolls) s.text += U" | " + s.text.substr(0, static_cast<std::size_t>(window));
    s.row = row;
    s.column = column;
    s.colour = colour;
    return s;
}

}  // namespace

void ResetPanelTexts(Toolkit& tk, EntryLines& lines) {
    lines.assign(static_cast<std::size_t>(std::max(0, ScreenRowCount(tk) - 5)) + 1, {});
}

void SetLineEntryTexts(EntryLines& lines, int linePosition, std::string absolute, std::string recurring) {
    if (linePosition < 1) return;
    if (static_cast<std::size_t>(linePosition) >= lines.size()) lines.resize(static_cast<std::size_t>(linePosition) + 1);
    lines[static_cast<std::size_t>(linePosition)] = {std::move(absolute), std::move(recurring)};
}

EntryLayout LayOutEntryTexts(int a, int b, int width) {
    EntryLayout l;
    l.absoluteWindow = width - b;
    l.recurringWindow = width - a;
    const int half = base::RoundToInt32(width / 2.0);
    if (a > width / 2.0 && b > width / 2.0) {
        l.absoluteWindow = base::RoundToInt32(width / 2.0 - 1);
        l.recurringWindow = half;
        l.absoluteScrolls = l.recurringScrolls = true;
    } else if (a + b > width) {
        if (a <= width / 2.0) {
            l.absoluteWindow = a;
            l.recurringWindow = width - a;
            l.recurringScrolls = true;
        } else {
            l.recurringWindow = b;
            l.absoluteWindow = width - b;
            l.absoluteScrolls = true;
        }
    }
    l.recurringColumnOffset = l.absoluteWindow + 1;
    return l;
}

namespace {

std::vector<Scroller> MakeScrollers(const EntryLines& lines, int firstRow, int firstColumn, int width, bool& scrolling) {
    std::vector<Scroller> scrollers;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const LineTexts& t = lines[i];
        if (t.absolute.empty() && t.recurring.empty()) continue;
        const int row = firstRow - 1 + static_cast<int>(i);
        EntryLayout l = LayOutEntryTexts(static_cast<int>(base::CodePointLength(t.absolute)),
                                         static_cast<int>(base::CodePointLength(t.recurring)), width);
        scrollers.push_back(MakeScroller(t.absolute, l.absoluteWindow, l.absoluteScrolls, row, firstColumn, kAbsoluteEntryColour));
        scrollers.push_back(
            MakeScroller(t.recurring, l.recurringWindow, l.recurringScrolls, row, firstColumn + l.recurringColumnOffset, kRecurringEntryColour));
        scrolling = scrolling || l.absoluteScrolls || l.recurringScrolls;
    }
    return scrollers;
}

}  // namespace

void DrawEntryColumns(Toolkit& tk, const EntryLines& lines, int firstRow, int firstColumn, int width) {
    bool scrolling = false;
    for (const Scroller& s : MakeScrollers(lines, firstRow, firstColumn, width, scrolling)) s.Draw(tk);
}

PageInput ScrollEntryColumns(Toolkit& tk, const EntryLines& lines, StatusClock& clock,
                             const base::SettingsState& settings, int firstRow, int firstColumn, int width) {
    PageInput input;
    std::vector<Scroller> scrollers = MakeScrollers(lines, firstRow, firstColumn, width, input.scrolling);
    for (const Scroller& s : scrollers) s.Draw(tk);
    ClockTick(tk, clock, settings);
    const std::int64_t started = NowMs(tk);
    std::int64_t nextScroll = started + kScrollStepMs;
    std::int64_t nextTick = started + kClockStepMs;
    const std::int32_t autoEnd = settings.AutoEndSeconds;
    for (;;) {
        const std::int64_t now = NowMs(tk);
        if (autoEnd > 0 && now - started > std::int64_t{autoEnd} * 1000) {
            input.autoEnd = true;
            return input;
        }
        std::int64_t next = std::min(nextTick, input.scrolling ? nextScroll : nextTick);
        if (autoEnd > 0) next = std::min(next, started + std::int64_t{autoEnd} * 1000 + 1);
        InputEvent e = WaitInput(tk, static_cast<int>(std::max<std::int64_t>(0, next - now)));
        if (e.kind == InputEvent::kKey) {
            input.key = e.key;
            return input;
        }
        if (e.kind == InputEvent::kMouseDown) {
            input.button = e.button;
            input.row = e.row;
            input.column = e.column;
            return input;
        }
        if (e.kind == InputEvent::kWheel) {
            input.wheel = e.wheel;
            return input;
        }
        if (e.kind == InputEvent::kResize) {
            input.resized = true;
            return input;
        }
        const std::int64_t after = NowMs(tk);
        if (input.scrolling && after >= nextScroll) {
            for (Scroller& s : scrollers) {
                s.Step();
                s.Draw(tk);
            }
            nextScroll += kScrollStepMs;
            if (nextScroll <= after) nextScroll = after + kScrollStepMs;
        }
        if (after >= nextTick) {
            ClockTick(tk, clock, settings);
            nextTick += kClockStepMs;
            if (nextTick <= after) nextTick = after + kClockStepMs;
        }
    }
}

}  // namespace merido::ui
