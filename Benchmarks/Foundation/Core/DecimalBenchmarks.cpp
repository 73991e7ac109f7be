// ns::Decimal against the same money work in double: the price of exactness.

#include "Foundation/Core/Decimal.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>

namespace {

void BM_DecimalAdd(benchmark::State& state) {
    const ns::Decimal step = ns::Decimal::fromString("0.01");
    ns::Decimal total = ns::Decimal::fromString("19.99");
    for (auto _ : state) {
        total = total.adding(step);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_DecimalAdd)->Name("BM_DecimalAdd/ours");

void BM_DoubleAdd(benchmark::State& state) {
    double total = 19.99;
    double step = 0.01;
    for (auto _ : state) {
        benchmark::DoNotOptimize(step);
        total += step;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_DoubleAdd)->Name("BM_DecimalAdd/baseline");

void BM_DecimalMultiply(benchmark::State& state) {
    const ns::Decimal price = ns::Decimal::fromString("19.99");
    const ns::Decimal quantity(3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(price.multiplying(quantity));
    }
}
BENCHMARK(BM_DecimalMultiply)->Name("BM_DecimalMultiply/ours");

void BM_DoubleMultiply(benchmark::State& state) {
    double price = 19.99;
    double quantity = 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(price);
        benchmark::DoNotOptimize(price * quantity);
    }
}
BENCHMARK(BM_DoubleMultiply)->Name("BM_DecimalMultiply/baseline");

void BM_DecimalRound(benchmark::State& state) {
    const ns::Decimal value = ns::Decimal::fromString("2.34567");
    const auto behavior = ns::RoundingBehavior::withScale(2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(value.rounding(behavior));
    }
}
BENCHMARK(BM_DecimalRound)->Name("BM_DecimalRound/ours");

void BM_DoubleRound(benchmark::State& state) {
    double value = 2.34567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(std::round(value * 100) / 100);
    }
}
BENCHMARK(BM_DoubleRound)->Name("BM_DecimalRound/baseline");

void BM_DecimalStringValue(benchmark::State& state) {
    const ns::Decimal value = ns::Decimal::fromString("1234.56");
    for (auto _ : state) {
        benchmark::DoNotOptimize(value.stringValue());
    }
}
BENCHMARK(BM_DecimalStringValue)->Name("BM_DecimalStringValue/ours");

void BM_DoubleToString(benchmark::State& state) {
    double value = 1234.56;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        char buffer[32];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
        benchmark::DoNotOptimize(std::string(buffer, r.ptr));
    }
}
BENCHMARK(BM_DoubleToString)->Name("BM_DecimalStringValue/baseline");

void BM_DecimalDivide(benchmark::State& state) {
    const ns::Decimal total = ns::Decimal::fromString("59.97");
    const ns::Decimal parts(7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(total.dividing(parts));
    }
}
BENCHMARK(BM_DecimalDivide)->Name("BM_DecimalDivide/ours");

void BM_DoubleDivide(benchmark::State& state) {
    double total = 59.97;
    double parts = 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(total / parts);
    }
}
BENCHMARK(BM_DoubleDivide)->Name("BM_DecimalDivide/baseline");

} // namespace
