// `merido --agenda` of a year: a folder of 500 entries (absolute, yearly and weekday ones) and a
// few markings, with the default options and a Land's holidays, as the face makes its text.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_folder.h"
#include "calendar/day_number.h"
#include "faces/agenda.h"
#include "store/entries.h"
#include "store/file_io.h"
#include "store/keyed_text_file.h"
#include "store/markings.h"

namespace merido::bench {
namespace {

using calendar::DayNumber;

DayNumber GregorianDay(int day, int month, std::int32_t year) {
    return static_cast<DayNumber>(calendar::GregorianDateToDayNumber(day, month, year));
}

void BM_AgendaOfAYear(benchmark::State& state) {
    const BenchFolder folder;
    base::SettingsState settings;
    settings.LegalHolidayLand = base::Land::kBY;
    for (store::StoreFile table :
         {store::kNameDayFile, store::kFixedHolidayFile, store::kEasterDayFile, store::kAdventDayFile, store::kWeekdayHolidayFile})
        store::PrepareTable(folder.data, table, store::MissingTable::kInMemory);
    const DayNumber first = GregorianDay(1, 1, 2027);
    for (int i = 0; i < 350; ++i)
        store::StoreRecord(folder.data, store::kAbsoluteEntryFile, first + i, "Termin " + std::to_string(i));
    for (int i = 0; i < 100; ++i)
        store::StoreRecord(folder.data, store::kYearlyEntryFile, store::YearlyEntryKey(1 + i % 28, 1 + i % 12),
                           "Geburtstag " + std::to_string(i));
    for (int i = 0; i < 50; ++i)
        store::StoreRecord(folder.data, store::kWeekdayEntryFile, store::WeekdayEntryKey(1 + i % 4, 1 + i % 7, 1 + i % 13),
                           "Treffen " + std::to_string(i));
    for (int m = 0; m < 12; ++m) store::AddMarkingPeriod(folder.data, first + 30 * m, first + 30 * m + 6);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = faces::AgendaText(folder.data, settings, first, first + 364);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AgendaOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace merido::bench
