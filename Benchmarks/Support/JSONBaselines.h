#pragma once
// The two parse benchmarks every model-over-JSON benchmark compares against: a simdjson DOM parse of the
// answer (parser reused across iterations, as ns::Value's per-thread parser is) and ns::Value::parseJSON
// alone, each checked after the timed loop to hold all `count` entries of the list under `listKey`, and
// each reporting the peak allocation of one more parse as a multiple of the answer's size.

#include "AllocationCounter.h"

#include "Foundation/Core/Value.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <memory>
#include <string>
#include <vector>

namespace vlbench {

inline std::string money(long long cents) {
    return std::to_string(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
}

inline void reportJSON(benchmark::State& state, const std::string& text, std::size_t peak) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["json_MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["peak_x_json"] = static_cast<double>(peak) / static_cast<double>(text.size());
}

inline void simdjsonDOMParse(benchmark::State& state, const std::string& text, const char* listKey, std::size_t count) {
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(padded).get(root)) {
            state.SkipWithError("simdjson refused the answer");
            break;
        }
        benchmark::DoNotOptimize(root);
    }
    const std::size_t peak = peakAllocationOf([&] {
        simdjson::dom::element root;
        [[maybe_unused]] const auto error = parser.parse(padded).get(root);
        benchmark::DoNotOptimize(root);
    });
    simdjson::dom::element root;
    simdjson::dom::array list;
    if (parser.parse(padded).get(root) || root[listKey].get(list) || list.size() != count) {
        state.SkipWithError("the DOM does not hold every entry");
    }
    reportJSON(state, text, peak);
}

inline void valueParse(benchmark::State& state, const std::string& text, const char* listKey, std::size_t count) {
    for (auto _ : state) {
        auto value = ns::Value::parseJSON(text);
        benchmark::DoNotOptimize(value);
    }
    const std::size_t peak = peakAllocationOf([&] {
        auto value = ns::Value::parseJSON(text);
        benchmark::DoNotOptimize(value);
    });
    const auto value = ns::Value::parseJSON(text);
    if (!value || (*value)[listKey].size() != count) {
        state.SkipWithError("the value does not hold every entry");
    }
    reportJSON(state, text, peak);
}

// The answer parsed and each object of its list under `listKey` read by `make` (a model's initialiser).
template <class Make> auto modelsFromList(const std::string& text, const char* listKey, Make make) {
    std::vector<decltype(make(ns::Value()))> models;
    const auto answer = ns::Value::parseJSON(text);
    if (!answer) {
        return models;
    }
    const auto list = (*answer)[listKey];
    models.reserve(list.size());
    for (const auto& element : list.elements()) {
        if (element.isObject()) {
            models.push_back(make(element));
        }
    }
    return models;
}

// Models built from the answer by `build` in the timed loop; afterwards one more build is measured for its
// peak allocation and one is handed to `sound`, which checks a few of its results, so that a broken build
// cannot look fast.
template <class Build, class Sound>
void buildModels(benchmark::State& state, const std::string& text, Build build, Sound sound) {
    for (auto _ : state) {
        auto built = build(text);
        benchmark::DoNotOptimize(built);
    }
    const std::size_t peak = peakAllocationOf([&] {
        auto built = build(text);
        benchmark::DoNotOptimize(built);
    });
    if (!sound(build(text))) {
        state.SkipWithError("what was built does not match the answer");
    }
    reportJSON(state, text, peak);
}

} // namespace vlbench
