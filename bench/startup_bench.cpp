// The whole program as a script starts it: from the spawn to the first byte on its output, and
// to its end (the counter "to_exit"). `--version` is the start-up alone; `--print` adds the page
// with every option on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench_folder.h"
#include "store/settings_file.h"

extern char** environ;

namespace merido::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double toFirstOutput = 0;
    double toExit = 0;
};

Run RunOnce(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    char buffer[1 << 16];
    Run run;
    bool first = true;
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        if (first) run.toFirstOutput = std::chrono::duration<double>(Clock::now() - start).count();
        first = false;
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.toExit = std::chrono::duration<double>(Clock::now() - start).count();
    if (first || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    return run;
}

void BM_StartupToFirstOutput(benchmark::State& state, std::vector<std::string> args) {
    const BenchFolder folder;
    store::WriteSettings(folder.data, EveryOptionSettings());
    args.insert(args.begin(), MERIDO_BINARY);
    RunOnce(args);  // the first run in a folder may create its tables
    double toExit = 0;
    for (auto _ : state) {
        const Run run = RunOnce(args);
        state.SetIterationTime(run.toFirstOutput);
        toExit += run.toExit;
    }
    state.counters["to_exit"] = benchmark::Counter(toExit, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_StartupToFirstOutput, version, {"--version"})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupToFirstOutput, page_every_option, {"--print", "1.1.2027"})->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace merido::bench
