#include "ui/panel.h"

#include <algorithm>

#include "astro/rise_set.h"
#include "base/settings_state.h"
#include "store/entries.h"
#include "ui/entry_columns.h"
#include "ui/sky_text.h"
#include "data/farmers_rules.h"
#include "ui/status_line.h"
#include "ui/toolkit.h"

namespace merido::ui {

using base::OptionOn;

namespace {

// The farmers' rule of a day ("" when the day has none).
std::string FarmersRule(int day, int month) {
    const int key = 100 * month + day;
    auto it = std::lower_bound(std::begin(data::kFarmersRules), std::end(data::kFarmersRules), key,
                               [](const data::KeyedText& row, int k) { return row.key < k; });
    return (it != std::end(data::kFarmersRules) && it->key == key) ? it->text : "";
}

}  // namespace


void DrawPanel(const DayLine& line) {
    const calendar::CalendarDate& d = line.date;
    const bool headings = line.row == 4;
    if (OptionOn(base::kOptFarmersRules)) WriteText(line.row, 41, FarmersRule(d.day, d.month), 3);
    if (OptionOn(base::kOptRiseSet)) {
        if (headings) {
            WriteText(3, 41, "    Mond", 14);
            WriteText(3, 49, "         Sonne", 15);
            WriteText(3, 63, "      Dämmerung  ", 7);
        }
        struct Column {
            int mode, column;
            std::uint8_t colour;
        };
        for (Column c : {Column{astro::kRiseSetMoon, 42, 14}, Column{astro::kRiseSetSun, 55, 15},
                         Column{astro::kRiseSetTwilight, 68, 7}}) {
            RiseSetText t = RiseSetTexts(c.mode, line.n, d.day, d.month, d.year, base::Settings);
            WriteText(line.row, c.column, t.rise + t.set, c.colour);
        }
    }
    if (OptionOn(base::kOptSunPosition)) {
        if (headings) WriteText(3, 41, "    Länge        Breite   Abstand (km)", 15);
        WriteText(line.row, 42, SunPositionLine(line.n, CurrentClockSeconds(), base::Settings), 15);
    }
    if (!base::AnyPanelOptionOn()) {
        // The entries: drawn, and scrolled where they do not fit, while the page waits.
        store::DayTexts texts = store::CollectDayTexts(line.n);
        SetLineEntryTexts(line.row - 3, std::move(texts.absolute), std::move(texts.recurring));
    }
    if (OptionOn(base::kOptMoonPosition)) {
        if (headings) WriteText(3, 41, "Tierkr.   Länge    Breite  Abstand (km)", 14);
        MoonPositionText p = MoonPositionLine(line.n, CurrentClockSeconds(), base::Settings);
        WriteText(line.row, 43, p.zodiacCode, 14);
        WriteText(line.row, 50, p.numbers, 14);
    }
}

}  // namespace merido::ui
