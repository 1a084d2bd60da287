#include "ui/panel.h"

#include <algorithm>

#include "astro/rise_set.h"
#include "base/settings_state.h"
#include "store/entries.h"
#include "ui/colours.h"
#include "ui/entry_columns.h"
#include "ui/layout.h"
#include "ui/sky_text.h"
#include "data/farmers_rules.h"
#include "toolkit/toolkit.h"

namespace merido::ui {


namespace {

// The mark of a day whose entries a panel covers: code page 437's bullet, which no column of
// the left half uses.
constexpr const char* kEntryMark = "\u2022";

// The farmers' rule of a day ("" when the day has none).
std::string FarmersRule(int day, int month) {
    const int key = 100 * month + day;
    auto it = std::lower_bound(std::begin(data::kFarmersRules), std::end(data::kFarmersRules), key,
                               [](const data::KeyedText& row, int k) { return row.key < k; });
    return (it != std::end(data::kFarmersRules) && it->key == key) ? it->text : "";
}

}  // namespace


void DrawPanel(const DayLine& line, EntryLines& entries) {
    Toolkit& tk = *line.toolkit;
    using layout::kHeaderRow;
    using layout::kPanelColumn;
    const calendar::CalendarDate& d = line.date;
    const bool headings = line.row == layout::kCursorHomeRow;
    if (line.OptionOn(base::kOptFarmersRules))
        WriteText(tk, line.row, kPanelColumn, FarmersRule(d.day, d.month), kFarmersRuleColour);
    if (line.OptionOn(base::kOptRiseSet)) {
        if (headings) {
            WriteText(tk, kHeaderRow, kPanelColumn, "    Mond", kMoonColour);
            WriteText(tk, kHeaderRow, 49, "         Sonne", kSunColour);
            WriteText(tk, kHeaderRow, 63, "      Dämmerung  ", kTwilightColour);
        }
        struct Column {
            astro::RiseSetKind kind;
            int column;
            std::uint8_t colour;
        };
        for (Column c : {Column{astro::RiseSetKind::kMoon, 42, kMoonColour}, Column{astro::RiseSetKind::kSun, 55, kSunColour},
                         Column{astro::RiseSetKind::kTwilight, 68, kTwilightColour}}) {
            RiseSetText t = RiseSetTexts(c.kind, line.n, d.day, d.month, d.year, *line.settings);
            WriteText(tk, line.row, c.column, t.rise + t.set, c.colour);
        }
    }
    if (line.OptionOn(base::kOptSunPosition)) {
        if (headings) WriteText(tk, kHeaderRow, kPanelColumn, "    Länge        Breite   Abstand (km)", kSunColour);
        WriteText(tk, line.row, kPanelColumn + 1, SunPositionLine(line.n, line.clockSeconds, *line.settings), kSunColour);
    }
    store::DayTexts texts = store::CollectDayTexts(*line.folder, *line.settings, line.n);
    if (!base::AnyPanelOptionOn(line.settings->OptionWord)) {
        // The entries: drawn, and scrolled where they do not fit, while the page waits.
        SetLineEntryTexts(entries, line.row - layout::kFirstPageRow, std::move(texts.absolute), std::move(texts.recurring));
    } else if (!texts.absolute.empty() || !texts.recurring.empty()) {
        // A panel covers them: the day line says that there are some.
        WriteText(tk, line.row, layout::kEntryMarkColumn, kEntryMark, kEntryMarkColour);
    }
    if (line.OptionOn(base::kOptMoonPosition)) {
        if (headings) WriteText(tk, kHeaderRow, kPanelColumn, "Tierkr.   Länge    Breite  Abstand (km)", kMoonColour);
        MoonPositionText p = MoonPositionLine(line.n, line.clockSeconds, *line.settings);
        WriteText(tk, line.row, 43, p.zodiacCode, kMoonColour);
        WriteText(tk, line.row, 50, p.numbers, kMoonColour);
    }
}

}  // namespace merido::ui
