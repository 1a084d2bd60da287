// The iCalendar export of 10,000 entries (absolute, yearly and weekday-in-month ones, written
// as one calendar) and the import of a calendar of 10,000 events into an empty folder (all of
// them new: every entry file built in memory and replaced as one change).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>
#include <string>

#include "base/settings_state.h"
#include "bench_folder.h"
#include "ical/entry_export.h"
#include "ical/import.h"
#include "store/entries.h"
#include "store/file_io.h"
#include "store/keyed_text_file.h"
#include "store/record_io.h"
#include "store/settings_file.h"

namespace merido::ical {
namespace {

base::SettingsState settings;  // the settings the benchmarks hand in

constexpr int kEntries = 10000;
constexpr std::int32_t kFirstDay = 2451545;  // 1.1.2000

std::string Text(int i) { return "Termin Nummer " + std::to_string(i) + ", Raum 4; bitte pünktlich"; }

void WriteRecords(const store::DataFolder& folder, store::StoreFile file,
                  const std::vector<std::pair<std::int32_t, std::string>>& records) {
    int longest = 0;
    for (const auto& [key, text] : records) longest = std::max(longest, static_cast<int>(store::FileText(text).size()));
    store::WriteEntryWidth(folder, file, longest);
    store::Replacement out(folder, file);
    for (const auto& [key, text] : records) out.Append(store::EncodeRecord(key, store::FileText(text), longest));
    out.Commit();
}

void BM_ExportEntries(benchmark::State& state) {
    const bench::BenchFolder dir;
    // Every weekday-in-month key (8 x 7 x 13 = 728), every day of the year but 29 February (365),
    // and absolute entries for the rest.
    std::vector<std::pair<std::int32_t, std::string>> absolute, yearly, weekday;
    int i = 0;
    for (int n : {1, 2, 3, 4, 6, 7, 8, 9})
        for (int w = 1; w <= 7; ++w)
            for (int month = 1; month <= 13; ++month) weekday.emplace_back(store::WeekdayEntryKey(n, w, month), Text(i++));
    for (calendar::DayNumber n = kFirstDay + 366; static_cast<int>(yearly.size()) < 365; ++n) {
        const calendar::CalendarDate d = calendar::DayNumberToGregorianDate(n);
        yearly.emplace_back(store::YearlyEntryKey(d.day, d.month), Text(i++));
    }
    std::sort(yearly.begin(), yearly.end());
    for (int k = 0; i < kEntries; ++k) absolute.emplace_back(kFirstDay + k, Text(i++));
    WriteRecords(dir.data, store::kAbsoluteEntryFile, absolute);
    WriteRecords(dir.data, store::kYearlyEntryFile, yearly);
    WriteRecords(dir.data, store::kWeekdayEntryFile, weekday);
    EntryExportReport report;
    for (auto _ : state) report = ExportEntries(dir.data, "Merido.ics");
    state.counters["events"] = report.events;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size("Merido.ics"));
}
BENCHMARK(BM_ExportEntries)->Unit(benchmark::kMillisecond);

// Imports the calendar into an empty folder, once per iteration; the last outcome.
ImportOutcome TimedImports(benchmark::State& state, const bench::BenchFolder& dir, const std::string& calendar) {
    ImportOutcome outcome;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& entry : std::filesystem::directory_iterator(dir.path)) std::filesystem::remove(entry.path());
        settings = base::SettingsState{};
        state.ResumeTiming();
        outcome = ImportCalendarFiles(dir.data, settings, {{"bench.ics", calendar}});
    }
    return outcome;
}

void BM_ImportEvents(benchmark::State& state) {
    const bench::BenchFolder dir;
    std::string calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//Bench//EN\r\n";
    for (int i = 0; i < kEntries; ++i) {
        const calendar::CalendarDate d = calendar::DayNumberToGregorianDate(kFirstDay + i);
        char date[16];
        std::snprintf(date, sizeof date, "%04d%02d%02d", static_cast<int>(d.year) % 10000, d.month % 100, d.day % 100);
        calendar += "BEGIN:VEVENT\r\nUID:bench-" + std::to_string(i) + "\r\nDTSTART;VALUE=DATE:" + date + "\r\nSUMMARY:" + Text(i) +
                    "\r\nEND:VEVENT\r\n";
    }
    calendar += "END:VCALENDAR\r\n";
    const ImportOutcome outcome = TimedImports(state, dir, calendar);
    state.counters["taken"] = outcome.report.taken;
    state.counters["bytes"] = static_cast<double>(calendar.size());
}
BENCHMARK(BM_ImportEvents)->Unit(benchmark::kMillisecond);

// Events of one or of two days (arguments: count, days), each on days of its own from 1.1.1000
// on: the two-day ones become markings besides their entries, and should cost about as much.
void BM_ImportEventsOfDays(benchmark::State& state) {
    const bench::BenchFolder dir;
    const auto count = static_cast<int>(state.range(0));
    const auto days = static_cast<int>(state.range(1));
    const auto first = static_cast<calendar::DayNumber>(calendar::GregorianDateToDayNumber(1, 1, 1000));
    auto date = [](calendar::DayNumber n) {
        const calendar::CalendarDate d = calendar::DayNumberToGregorianDate(n);
        char text[16];
        std::snprintf(text, sizeof text, "%04d%02d%02d", static_cast<int>(d.year) % 10000, d.month % 100, d.day % 100);
        return std::string(text);
    };
    std::string calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//Bench//EN\r\n";
    for (int i = 0; i < count; ++i) {
        const calendar::DayNumber start = first + i * (days + 1);
        calendar += "BEGIN:VEVENT\r\nUID:bench-" + std::to_string(i) + "\r\nDTSTART;VALUE=DATE:" + date(start) +
                    "\r\nDTEND;VALUE=DATE:" + date(start + days) + "\r\nSUMMARY:Reise " + std::to_string(i) + "\r\nEND:VEVENT\r\n";
    }
    calendar += "END:VCALENDAR\r\n";
    const ImportOutcome outcome = TimedImports(state, dir, calendar);
    state.counters["taken"] = outcome.report.taken;
}
BENCHMARK(BM_ImportEventsOfDays)->Args({128000, 1})->Args({128000, 2})->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace merido::ical
