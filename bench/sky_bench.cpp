#include <benchmark/benchmark.h>

#include <string>

#include "astro/moon_phases.h"
#include "astro/seasons.h"
#include "astro/sun.h"
#include "base/settings_state.h"
#include "sky_calendar/chinese.h"
#include "sky_calendar/french.h"
#include "sky_calendar/khayam.h"
#include "ui/sky_text.h"

namespace merido {
namespace {

base::SettingsState settings;  // the settings the benchmarks hand in

constexpr calendar::DayNumber kPageStart = 2460300;  // December 2023
constexpr int kPageDays = 50;

void AllSkyOptions() {
    for (int bit : {base::kOptMoonPhases, base::kOptEclipses, base::kOptSeasons, base::kOptSunApsides})
        base::SetOption(settings.OptionWord, bit, true);
}

// One page of 50 days: every astronomy text of this kind, the sun's panel line, and the three
// calendars of the sky for the second-calendar column. Budget: 2 ms.
void BM_SkyPage(benchmark::State& state) {
    AllSkyOptions();
    calendar::DayNumber first = kPageStart;
    for (auto _ : state) {
        std::size_t size = 0;
        for (calendar::DayNumber n = first; n < first + kPageDays; ++n) {
            size += ui::MoonPhasePageText(n, settings).size() + ui::SeasonPageText(n, settings).size() +
                    ui::SunApsidesPageText(n, settings).size() + ui::SunPositionLine(n, 43200, settings).size();
            size += static_cast<std::size_t>(calendar::ChineseDateFromDayNumber(n, calendar::ChineseSkyOf(settings)).day);
        }
        benchmark::DoNotOptimize(size);
        first += 7;  // the next page starts elsewhere, so the month cache has to follow
        if (first > kPageStart + 36500) first = kPageStart;
    }
}
BENCHMARK(BM_SkyPage)->Unit(benchmark::kMicrosecond);

// The Persian and French column for the same page.
void BM_EquinoxCalendarsPage(benchmark::State& state) {
    calendar::DayNumber first = kPageStart;
    for (auto _ : state) {
        int sum = 0;
        for (calendar::DayNumber n = first; n < first + kPageDays; ++n)
            sum += calendar::DayNumberToKhayamDate(n).day + calendar::DayNumberToFrenchDate(n).day;
        benchmark::DoNotOptimize(sum);
        first += 7;
        if (first > kPageStart + 36500) first = kPageStart;
    }
}
BENCHMARK(BM_EquinoxCalendarsPage)->Unit(benchmark::kMicrosecond);

// A typed Chinese date found by the search: budget 1 ms. The twelfth month of a year is the
// farthest from the estimate.
void BM_ChineseTypedDate(benchmark::State& state) {
    int cycleYear = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calendar::DayNumberFromChineseDate(15, 12, cycleYear, 78, calendar::ChineseSkyOf(settings)));
        cycleYear = cycleYear % 60 + 1;
    }
}
BENCHMARK(BM_ChineseTypedDate)->Unit(benchmark::kMicrosecond);

// The apsis refinement near a perihelion (six Earth distances with the moon's place), of another
// year each time: the refinement of the same perihelion is kept for the days around it.
void BM_SunApsidesNearPerihelion(benchmark::State& state) {
    AllSkyOptions();
    int k = 0;
    for (auto _ : state) {
        const auto n = static_cast<calendar::DayNumber>(2451547.507 + 365.2596358 * (k++ % 1000));
        benchmark::DoNotOptimize(ui::SunApsidesPageText(n, settings));
    }
}
BENCHMARK(BM_SunApsidesNearPerihelion)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace merido
