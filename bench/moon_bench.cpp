#include <benchmark/benchmark.h>

#include "astro/moon.h"
#include "astro/rise_set.h"
#include "base/settings_state.h"
#include "calendar/day_number.h"
#include "ui/sky_text.h"

namespace merido::astro {
namespace {

constexpr int kPageDays = 50;
constexpr DayNumber kFirstDay = 2460677;  // 1.1.2025
const base::SettingsState settings;       // the default place and options

// A page of 50 days with the three rise/set columns: budget 2 ms.
void BM_RiseSetPage(benchmark::State& state) {
    for (auto _ : state) {
        for (DayNumber n = kFirstDay; n < kFirstDay + kPageDays; ++n) {
            calendar::CalendarDate d = calendar::DateFromDayNumber(n, calendar::Reform{});
            for (RiseSetKind kind : {RiseSetKind::kMoon, RiseSetKind::kSun, RiseSetKind::kTwilight}) {
                benchmark::DoNotOptimize(ui::RiseSetTexts(kind, n, d.day, d.month, d.year, settings));
            }
        }
    }
}
BENCHMARK(BM_RiseSetPage)->Unit(benchmark::kMicrosecond);

// A page of 50 days with the moon's position line: budget 2 ms.
void BM_MoonPositionPage(benchmark::State& state) {
    for (auto _ : state) {
        for (DayNumber n = kFirstDay; n < kFirstDay + kPageDays; ++n) {
            benchmark::DoNotOptimize(ui::MoonPositionLine(n, 12 * 3600, settings));
        }
    }
}
BENCHMARK(BM_MoonPositionPage)->Unit(benchmark::kMicrosecond);

// The moon's day texts (declination extremes, apsides) of a page of 50 days, early in the
// range where the declination text looks at the neighbouring cycles too.
void BM_MoonEventTextsPage(benchmark::State& state) {
    const auto first = static_cast<DayNumber>(state.range(0));
    for (auto _ : state) {
        for (DayNumber n = first; n < first + kPageDays; ++n) {
            benchmark::DoNotOptimize(ui::MoonDeclinationPageText(n, settings));
            benchmark::DoNotOptimize(ui::MoonApsidesPageText(n, settings));
        }
    }
}
BENCHMARK(BM_MoonEventTextsPage)->Arg(kFirstDay)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace merido::astro
