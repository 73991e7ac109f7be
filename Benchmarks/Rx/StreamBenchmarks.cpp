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
BENCHMARK(BM_MapFilterScanStream)->Unit(benchmark::kMillisecond);

void BM_MapFilterScanLoop(benchmark::State& state) {
    for (auto _ : state) {
        std::int64_t sum = 0;
        std::int64_t last = 0;
        for (int i = 0; i < kValues; ++i) {
            std::int64_t v = static_cast<std::int64_t>(i) * 3;
            benchmark::DoNotOptimize(v);
            if (v % 2 == 0) {
                sum += v;
                last = sum;
                benchmark::DoNotOptimize(last);
            }
        }
        benchmark::DoNotOptimize(last);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_MapFilterScanLoop)->Unit(benchmark::kMillisecond);

} // namespace
