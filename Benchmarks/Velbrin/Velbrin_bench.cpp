// Start-up of the application as a person's start would run it, headless: the time from just before
// posix_spawn until the program says its Home tab drew its first frame, and the program's peak resident
// memory by then (it ends right after that frame). The baseline is the empty C++ program started the same
// way until it says its (empty) frame. Both run warm (files in the page cache after a first start) with
// private data, cache and runtime folders, so no start finds another's state.

#include "ChildRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Run {
    double secondsToFrame = 0;
    double residentMegabytes = 0;
};

// A folder of our own for the child's data, cache and runtime files.
const std::string& privateHome() {
    static const std::string home = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "velbrin-bench-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        return std::string(made ? made : "/tmp");
    }();
    return home;
}

std::vector<std::string> childEnvironment() {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!text.starts_with("VELBRIN_HOME=") && !text.starts_with("XDG_CACHE_HOME=") &&
            !text.starts_with("XDG_RUNTIME_DIR=") && !text.starts_with("DISPLAY=") &&
            !text.starts_with("WAYLAND_DISPLAY=")) {
            variables.push_back(text);
        }
    }
    variables.push_back("VELBRIN_HOME=" + privateHome() + "/data");
    variables.push_back("XDG_CACHE_HOME=" + privateHome() + "/cache");
    std::filesystem::create_directories(privateHome() + "/run");
    std::filesystem::permissions(privateHome() + "/run", std::filesystem::perms::owner_all);
    variables.push_back("XDG_RUNTIME_DIR=" + privateHome() + "/run");
    return variables;
}

// Starts the program, notes when it prints `marker`, and waits for its end.
std::optional<Run> runOnce(const std::vector<std::string>& arguments, const char* marker, std::string& error) {
    static std::vector<std::string> variables = childEnvironment();
    const auto child = bench::runChild(arguments, error, marker, &variables, true);
    if (!child) {
        return std::nullopt;
    }
    if (!child->toMarker || !child->exitedCleanly()) {
        error = arguments[0] + " did not report its frame and exit cleanly";
        return std::nullopt;
    }
    return Run{std::chrono::duration<double>(*child->toMarker).count(),
               static_cast<double>(child->usage.ru_maxrss) / 1024.0};
}

void measure(benchmark::State& state, const std::vector<std::string>& arguments, const char* marker) {
    std::string error;
    if (!runOnce(arguments, marker, error)) { // warm
        state.SkipWithError(error.c_str());
        return;
    }
    double resident = 0;
    for (auto _ : state) {
        const auto run = runOnce(arguments, marker, error);
        if (!run) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(run->secondsToFrame);
        resident += run->residentMegabytes;
    }
    state.counters["rss_mb"] = benchmark::Counter(resident, benchmark::Counter::kAvgIterations);
}

void BM_StartToHomeFrame_app(benchmark::State& state) {
    measure(state, {VELBRIN_APP_PROGRAM, "--headless", "--exit-after-first-frame"}, "first frame of the home tab");
}

void BM_StartToHomeFrame_empty(benchmark::State& state) {
    measure(state, {VELBRIN_EMPTY_PROGRAM}, "frame ");
}

BENCHMARK(BM_StartToHomeFrame_app)->Name("BM_StartToHomeFrame/ours")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToHomeFrame_empty)
    ->Name("BM_StartToHomeFrame/baseline")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
