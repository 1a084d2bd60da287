// The keyed files at 10,000 records: a lookup reads about log2 N records by direct
// positioning; an append writes one record in place; a replacement and an insertion rewrite
// the file through the buffer. Every change takes the folder's lock and reads the entry widths
// from the settings file. The counters are the file layer's own counts per operation.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "bench_folder.h"
#include "store/file_io.h"
#include "store/keyed_text_file.h"
#include "store/record_io.h"
#include "store/settings_file.h"

namespace merido::store {
namespace {

constexpr int kRecords = 10000;
constexpr int kWidth = 20;
constexpr std::int32_t kFirstKey = 2451545;

// An entry file of kRecords records (keys kFirstKey, kFirstKey + 2, ...: the odd keys between
// them are missing) in a folder of its own.
const DataFolder& PrepareEntryFile() {
    static const bench::BenchFolder dir(false);
    std::filesystem::remove(dir.path / "Dateboka.dat");
    WriteEntryWidth(dir.data, kAbsoluteEntryFile, kWidth);  // every operation reads the width from the folder
    std::string bytes;
    for (int i = 0; i < kRecords; ++i) bytes += EncodeRecord(kFirstKey + 2 * i, "Termin " + std::to_string(i), kWidth);
    Replacement file(dir.data, kAbsoluteEntryFile);
    file.Append(bytes);
    file.Commit();
    Traffic = {};
    return dir.data;
}

void ReportTraffic(benchmark::State& state) {
    using benchmark::Counter;
    const double recordLength = kKeyBytes + kWidth;
    state.counters["reads"] = Counter(static_cast<double>(Traffic.reads), Counter::kAvgIterations);
    state.counters["records_read"] = Counter(static_cast<double>(Traffic.bytesRead) / recordLength, Counter::kAvgIterations);
    state.counters["writes"] = Counter(static_cast<double>(Traffic.writes), Counter::kAvgIterations);
    state.counters["records_written"] = Counter(static_cast<double>(Traffic.bytesWritten) / recordLength, Counter::kAvgIterations);
}

void BM_FindRecord(benchmark::State& state) {
    const DataFolder& folder = PrepareEntryFile();
    std::mt19937 random(1);
    for (auto _ : state) {
        std::int32_t key = kFirstKey + static_cast<std::int32_t>(random() % (2 * kRecords));  // half of them missing
        benchmark::DoNotOptimize(FindRecord(folder, kAbsoluteEntryFile, key));
    }
    ReportTraffic(state);
}
BENCHMARK(BM_FindRecord);

void BM_StoreRecordReplace(benchmark::State& state) {
    const DataFolder& folder = PrepareEntryFile();
    std::mt19937 random(2);
    for (auto _ : state) {
        std::int32_t key = kFirstKey + 2 * static_cast<std::int32_t>(random() % kRecords);
        StoreRecord(folder, kAbsoluteEntryFile, key, "Neuer Termin");
    }
    ReportTraffic(state);
}
BENCHMARK(BM_StoreRecordReplace);

// The file grows by one record per iteration, from 10,000 on.
void BM_StoreRecordAppend(benchmark::State& state) {
    const DataFolder& folder = PrepareEntryFile();
    std::int32_t key = kFirstKey + 2 * kRecords;
    for (auto _ : state) StoreRecord(folder, kAbsoluteEntryFile, key++, "Angehängt");
    ReportTraffic(state);
}
BENCHMARK(BM_StoreRecordAppend);

// An insertion between two keys rewrites all records and synchronises the disk.
void BM_StoreRecordInsert(benchmark::State& state) {
    const DataFolder& folder = PrepareEntryFile();
    std::int32_t key = kFirstKey + 1;
    for (auto _ : state) {
        StoreRecord(folder, kAbsoluteEntryFile, key, "Eingefügt");
        key += 2;
    }
    ReportTraffic(state);
}
BENCHMARK(BM_StoreRecordInsert)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace merido::store
