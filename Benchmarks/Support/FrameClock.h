#pragma once
// Frame timing of the scrolling benchmarks: each frame's wall time, reported per repetition as the median,
// 99th percentile and maximum, and the resident memory's growth over a whole scroll.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <unistd.h>

namespace bench {

// Frame times of one repetition, reported as counters.
class FrameClock {
public:
    template <typename Frame> void time(Frame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        times_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    void report(benchmark::State& state) {
        if (times_.empty()) {
            return;
        }
        std::sort(times_.begin(), times_.end());
        auto at = [&](double q) { return times_[std::min(times_.size() - 1, std::size_t(q * double(times_.size())))]; };
        state.counters["p50_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = times_.back();
    }

private:
    std::vector<double> times_;
};

// Resident memory of the process in MB (what scrolling must keep flat).
inline double residentMegabytes() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Times frames 1 … frames - 1 (the whole scroll) in each iteration, `frame(n)` drawing frame n; reports the
// resident memory's growth over the scroll too (after a first frame, which allocates what the rest reuse).
template <typename Frame> void timeWholeTable(benchmark::State& state, long frames, Frame&& frame) {
    FrameClock clock;
    frame(1);
    const double before = residentMegabytes();
    for (auto _ : state) {
        for (long n = 1; n < frames; ++n) {
            clock.time([&] { frame(n); });
        }
    }
    clock.report(state);
    state.counters["rss_growth_mb"] = residentMegabytes() - before;
}

} // namespace bench
