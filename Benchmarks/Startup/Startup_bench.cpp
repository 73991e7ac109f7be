// Start-up cost of a program built on the toolkit: the test app is started as a child process, and the
// time from just before posix_spawn to its main and to its first frame is read from the monotonic clock
// instants it reports. The baseline is an empty C++ program started the same way: to its main, and to the
// end of its main (its empty first frame). Both sides' instants are reported by the child before it exits,
// so neither counts its teardown. Both programs sit beside this one and run warm (their files in the page
// cache after the first start), so like is compared with like.

#include "StartupProbe.h"

#include "ChildRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

struct Start {
    long long spawned = 0; // just before posix_spawn, CLOCK_MONOTONIC like the child's instants
    long long init = 0;    // the program's first static initialiser
    long long main = 0;
    long long frame = 0;
};

std::string besideThisProgram(const char* name) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / name).string();
}

long long valueOf(const std::string& output, const char* event) {
    const std::string key = std::string(event) + " ";
    const auto at = output.find(key);
    if (at == std::string::npos || (at > 0 && output[at - 1] != '\n')) {
        return 0;
    }
    return std::strtoll(output.c_str() + at + key.size(), nullptr, 10);
}

// Runs `path` once; nullopt (with `error` set) when it could not start or did not exit cleanly.
std::optional<Start> runOnce(const std::string& path, std::string& error) {
    const auto child = bench::runChild({path}, error);
    if (!child) {
        return std::nullopt;
    }
    if (!child->exitedCleanly()) {
        error = path + " did not exit cleanly";
        return std::nullopt;
    }
    Start start;
    start.spawned = std::chrono::duration_cast<std::chrono::nanoseconds>(child->spawned.time_since_epoch()).count();
    start.init = valueOf(child->output, "init");
    start.main = valueOf(child->output, "main");
    start.frame = valueOf(child->output, "frame");
    return start;
}

enum class Until { Main, Frame };

void measure(benchmark::State& state, const char* program, Until until) {
    const auto path = besideThisProgram(program);
    std::string error;
    if (!runOnce(path, error)) { // warm: files in the page cache, font caches built
        state.SkipWithError(error.c_str());
        return;
    }
    double loading = 0;
    double staticInit = 0;
    for (auto _ : state) {
        const auto start = runOnce(path, error);
        const long long end = !start ? 0 : until == Until::Main ? start->main : start->frame;
        if (!start || end <= start->spawned || start->init == 0 || start->main < start->init) {
            state.SkipWithError(start ? "the program did not report the instant" : error.c_str());
            break;
        }
        state.SetIterationTime(static_cast<double>(end - start->spawned) * 1e-9);
        // Where the time to main goes: loading and relocating the libraries and their initialisers, then
        // the program's own static initialisers.
        loading += static_cast<double>(start->init - start->spawned) * 1e-6;
        staticInit += static_cast<double>(start->main - start->init) * 1e-6;
    }
    state.counters["loader_ms"] = benchmark::Counter(loading, benchmark::Counter::kAvgIterations);
    state.counters["static_init_ms"] = benchmark::Counter(staticInit, benchmark::Counter::kAvgIterations);
}

void BM_StartToMain_empty(benchmark::State& state) {
    measure(state, "startup_empty", Until::Main);
}
void BM_StartToMain_testApp(benchmark::State& state) {
    measure(state, "startup_test_app", Until::Main);
}
void BM_StartToFirstFrame_empty(benchmark::State& state) {
    measure(state, "startup_empty", Until::Frame);
}
void BM_StartToFirstFrame_testApp(benchmark::State& state) {
    measure(state, "startup_test_app", Until::Frame);
}

BENCHMARK(BM_StartToMain_testApp)->Name("BM_StartToMain/ours")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToMain_empty)->Name("BM_StartToMain/baseline")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstFrame_testApp)
    ->Name("BM_StartToFirstFrame/ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstFrame_empty)
    ->Name("BM_StartToFirstFrame/baseline")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
