#include <benchmark/benchmark.h>

#include <string>

#include "terminal/key_decoder.h"

namespace merido::ui {
namespace {

// A burst as a terminal sends it while keys repeat and the wheel turns: arrows in both modes,
// modified and numbered keys, the keypad, characters, mouse reports and unknown sequences.
std::string Burst(std::int64_t repeats) {
    const std::string one =
        "\x1b[A\x1bOB\x1b[1;5C\x1b[5~\x1b[4~\x1bOw\x1bOk"
        "a\xc3\xa4\x1b[<65;20;10M\x1b[15~\x1bp";
    std::string all;
    for (std::int64_t i = 0; i < repeats; ++i) all += one;
    return all;
}

// What decoding costs per byte: the state machine runs for every key the page waits for. The
// large burst (a paste of 450 kB) shows that the cost grows with the bytes, not their square.
void BM_DecodeBurst(benchmark::State& state) {
    const std::string burst = Burst(state.range(0));
    std::int64_t events = 0;
    for (auto _ : state) {
        KeyDecoder d;
        d.terminalKeys = {{"\x1bOA", keys::kUp}, {"\x1bOH", keys::kHome}, {"\x1b[3~", keys::kDelete}};
        FeedBytes(d, burst, 0);
        InputEvent e;
        while (NextInput(d, 0, e)) ++events;
    }
    benchmark::DoNotOptimize(events);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(burst.size()));
}
BENCHMARK(BM_DecodeBurst)->Arg(100)->Arg(10000);

}  // namespace
}  // namespace merido::ui
