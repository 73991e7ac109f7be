// ns::format against snprintf for the same message.

#include "Foundation/Core/Format.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

void BM_NsFormat(benchmark::State& state) {
    const std::string name = "Ticket";
    for (auto _ : state) {
        benchmark::DoNotOptimize(ns::format("%@ costs %.2f (%d left) at %s", name, 59.97, 3, "Venue"));
    }
}
BENCHMARK(BM_NsFormat)->Name("BM_NsFormat/ours");

void BM_Snprintf(benchmark::State& state) {
    const std::string name = "Ticket";
    for (auto _ : state) {
        char buffer[128];
        const int n =
            std::snprintf(buffer, sizeof buffer, "%s costs %.2f (%d left) at %s", name.c_str(), 59.97, 3, "Venue");
        benchmark::DoNotOptimize(std::string(buffer, static_cast<std::size_t>(n)));
    }
}
BENCHMARK(BM_Snprintf)->Name("BM_NsFormat/baseline");

void BM_NsFormatIntegers(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ns::format("circ_mc%04lu", 42UL));
    }
}
BENCHMARK(BM_NsFormatIntegers)->Name("BM_NsFormatIntegers/ours");

void BM_SnprintfIntegers(benchmark::State& state) {
    for (auto _ : state) {
        char buffer[32];
        const int n = std::snprintf(buffer, sizeof buffer, "circ_mc%04lu", 42UL);
        benchmark::DoNotOptimize(std::string(buffer, static_cast<std::size_t>(n)));
    }
}
BENCHMARK(BM_SnprintfIntegers)->Name("BM_NsFormatIntegers/baseline");

} // namespace
