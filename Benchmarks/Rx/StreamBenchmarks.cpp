// Cost of the stream machinery: one million values through map, filter and scan, against the same work
// written as a plain loop.

#include "Rx/Observable.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int kValues = 1'000'000;

// A synchronous source of 0 ..< count, as a relay or a loop over a list would give.
rx::Observable<int> counter(int count) {
    return rx::Observable<int>::create([count](const rx::AnyObserver<int>& observer) {
        for (int i = 0; i < count; ++i) {
            observer.onNext(i);
        }
        observer.onCompleted();
        return rx::Disposable();
    });
}

// Both sides keep only their final value from the optimiser, once per iteration: the loop is the plain code a
// person would write, so the ratio is what the stream machinery costs over it.
void BM_MapFilterScanStream(benchmark::State& state) {
    auto pipeline = counter(kValues)
                        .map([](int v) { return static_cast<std::int64_t>(v) * 3; })
                        .filter([](std::int64_t v) { return v % 2 == 0; })
                        .scan(std::int64_t{0}, [](std::int64_t sum, std::int64_t v) { return sum + v; });
    for (auto _ : state) {
        std::int64_t last = 0;
        pipeline.subscribe([&last](const std::int64_t& v) { last = v; });
        benchmark::DoNotOptimize(last);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_MapFilterScanStream)->Name("BM_MapFilterScan/ours")->Unit(benchmark::kMillisecond);

void BM_MapFilterScanLoop(benchmark::State& state) {
    for (auto _ : state) {
        // The count is hidden from the optimiser as the stream's source hides it, so the loop can't be folded
        // into a constant at compile time.
        int count = kValues;
        benchmark::DoNotOptimize(count);
        std::int64_t sum = 0;
        std::int64_t last = 0;
        for (int i = 0; i < count; ++i) {
            const std::int64_t v = static_cast<std::int64_t>(i) * 3;
            if (v % 2 == 0) {
                sum += v;
                last = sum;
            }
        }
        benchmark::DoNotOptimize(last);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_MapFilterScanLoop)->Name("BM_MapFilterScan/baseline")->Unit(benchmark::kMillisecond);

} // namespace
