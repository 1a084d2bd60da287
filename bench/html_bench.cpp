// The HTML calendar of 100 years (36,525 days) with the holidays of every tradition and
// personal entries on many days: an absolute entry every third day, a yearly entry every
// fourth day of the year, weekday-in-month entries and a marking every month. Each data file
// is read from disk once per export (a read batch); the counter is the size of the file written.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/settings_state.h"
#include "bench_folder.h"
#include "calendar/day_number.h"
#include "ical/html_calendar.h"
#include "store/file_io.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"
#include "store/record_io.h"
#include "store/settings_file.h"

namespace merido::store {
namespace {

using ical::kHtmlFile;
using ical::WriteHtmlCalendar;

base::SettingsState settings;  // the settings the benchmarks hand in

constexpr int kDays = 36525;
constexpr int kWidth = 30;

void PutRecords(const DataFolder& folder, StoreFile file, std::int32_t first, std::int32_t last, std::int32_t step) {
    Replacement out(folder, file);
    for (std::int32_t key = first; key <= last; key += step)
        out.Append(EncodeRecord(key, "Termin <" + std::to_string(key) + "> für Anna & Jörg", kWidth));
    out.Commit();
}

DayNumber FirstDay() { return static_cast<DayNumber>(calendar::DayNumberFromDate(1, 1, 1950, calendar::ReformOf(settings))); }

void PrepareFiles(const DataFolder& folder) {
    settings = base::SettingsState{};
    for (int option : {base::kOptHolidays, base::kOptJewishHolidays, base::kOptOrthodoxHolidays, base::kOptCopticHolidays,
                       base::kOptIslamicHolidays, base::kOptChineseHolidays})
        base::SetOption(settings.OptionWord, option, true);
    for (int panel : {base::kOptSunPosition, base::kOptFarmersRules, base::kOptRiseSet, base::kOptMoonPosition})
        base::SetOption(settings.OptionWord, panel, false);
    for (store::StoreFile table : {kNameDayFile, kFixedHolidayFile, kEasterDayFile, kAdventDayFile, kWeekdayHolidayFile})
        CreateDefaultTable(folder, table);
    for (store::StoreFile file : store::kEntryFiles) WriteEntryWidth(folder, file, kWidth);
    PutRecords(folder, kAbsoluteEntryFile, FirstDay(), FirstDay() + kDays, 3);
    PutRecords(folder, kYearlyEntryFile, 101, 1231, 4);
    PutRecords(folder, kWeekdayEntryFile, 1113, 9713, 100);
    for (DayNumber start = FirstDay(); start < FirstDay() + kDays; start += 30) AddMarkingPeriod(folder, start, start + 10);
}

void Export(benchmark::State& state, const DataFolder& folder) {
    for (auto _ : state) WriteHtmlCalendar(folder, settings, FirstDay(), FirstDay() + kDays - 1);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(kHtmlFile));
    state.counters["per_day"] = benchmark::Counter(kDays, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ExportHundredYears(benchmark::State& state) {
    const bench::BenchFolder dir;
    PrepareFiles(dir.data);
    Export(state, dir.data);
}
BENCHMARK(BM_ExportHundredYears)->Unit(benchmark::kMillisecond)->Iterations(3);

// The export as a fresh folder gives it: the default options, the built-in tables, no entries.
void BM_ExportHundredYearsDefaultOptions(benchmark::State& state) {
    const bench::BenchFolder dir;
    settings = base::SettingsState{};
    for (store::StoreFile table : {kNameDayFile, kFixedHolidayFile, kEasterDayFile, kAdventDayFile, kWeekdayHolidayFile})
        CreateDefaultTable(dir.data, table);
    Export(state, dir.data);
}
BENCHMARK(BM_ExportHundredYearsDefaultOptions)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace merido::store
