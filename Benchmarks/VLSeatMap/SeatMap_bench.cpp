// The seat map as a screen first shows it: the largest generated sample (venue 498, 1,000 sections with
// rows, gunzipped outside the timing) parsed into the model, turned into its SVG text and layers, laid out
// and drawn once into a 1024 by 1024 bitmap; the parts on their own; the section hit test at a point in
// the last section of the document and at a point in no section; a tap selecting a section and the next
// deselecting it; and the first switch to row-level mode. Peak allocation is a counter.

#include "../Support/AllocationCounter.h"

#include "VLSeatMap/Layers/VLSeatMapLayer.h"
#include "VLSeatMap/Models/VLSeatMapModel.h"

#include "VLUtilities/Core/VLData.h"

#include "Render/Draw/LayerDrawing.h"

#include "Foundation/Core/Value.h"
#include "Foundation/IO/Data.h"

#include "Sandbox/SandboxServer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const std::string& largestMapText() {
    static const std::string text = [] {
        const std::string path = sandbox::SandboxServer::defaultStorageDir() + "/shared/seatmap/498-1498.json.gz";
        const auto packed = ns::Data::contentsOfFile(path);
        const auto plain = packed ? VLData::gunzippedData(*packed) : std::nullopt;
        if (!plain) {
            std::fprintf(stderr, "missing %s (build the vl_sandbox_storage target)\n", path.c_str());
            std::abort();
        }
        return plain->toString();
    }();
    return text;
}

VLSeatMapRenderConfigurationPtr renderConfiguration() {
    auto paint = [](std::optional<ui::Color> fill) {
        auto state = std::make_shared<VLSeatMapSectionStateRenderConfiguration>();
        state->setFillColor(fill);
        state->setStrokeColor(ui::Color::whiteColor());
        state->setStrokeWidth(4);
        return state;
    };
    auto sections = std::make_shared<VLSeatMapSectionRenderConfiguration>();
    sections->setConfig(paint(ui::Color::colorWithRGB(0xD6D9DE)), 0);
    sections->setConfig(paint(std::nullopt), 1);
    sections->setConfig(paint(ui::Color::colorWithRGB(0xE8336D)), 2);
    auto config = std::make_shared<VLSeatMapRenderConfiguration>();
    config->setDefaultSectionConfig(sections);
    return config;
}

VLSeatMapModelPtr parse() {
    return VLSeatMapModel::initWithDictionary(ns::Value::parseJSON(largestMapText()));
}

VLSeatMapLayerPtr build(const VLSeatMapModel& model) {
    auto layer = VLSeatMapLayer::layer();
    layer->setRenderConfig(renderConfiguration());
    layer->setSvgString(model.svgRepresentationWithFillColor("#3FA9FF"), model.sectionDictionary());
    layer->layoutIfNeeded();
    layer->setRowLevelMode(false);
    std::vector<std::string> available;
    for (std::size_t i = 0; i < model.sections().size(); i += 2) {
        available.push_back(*model.sections()[i]->sectionId());
    }
    layer->setInitialSectionStateWithSectionIds(available);
    return layer;
}

// The whole 4096 by 4096 map scaled into 1024 by 1024 pixels.
void draw(ui::Layer& layer, cairo_surface_t* surface) {
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, 0.25, 0.25);
    render::drawLayerTree(cr, layer);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

void BM_ParseAndFirstDraw(benchmark::State& state) {
    (void)largestMapText();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 1024);
    std::size_t sections = 0;
    auto showOnce = [&](VLSeatMapModelPtr& model, VLSeatMapLayerPtr& layer) {
        model = parse();
        layer = build(*model);
        draw(*layer, surface);
        sections = layer->sectionLayers().size();
        benchmark::DoNotOptimize(layer.get());
    };
    for (auto _ : state) {
        VLSeatMapModelPtr model;
        VLSeatMapLayerPtr layer;
        showOnce(model, layer);
        // A screen keeps its map: taking it down is not part of showing it.
        state.PauseTiming();
        layer.reset();
        model.reset();
        state.ResumeTiming();
    }
    // The peak once more, after the timed loop (counting allocations slows them).
    VLSeatMapModelPtr model;
    VLSeatMapLayerPtr layer;
    const std::size_t peak = vlbench::peakAllocationOf([&] { showOnce(model, layer); });
    layer.reset();
    model.reset();
    cairo_surface_destroy(surface);
    state.counters["sections"] = static_cast<double>(sections);
    state.counters["peak_bytes"] = static_cast<double>(peak);
}
BENCHMARK(BM_ParseAndFirstDraw)->Unit(benchmark::kMillisecond);

void BM_ParseOnly(benchmark::State& state) {
    (void)largestMapText();
    for (auto _ : state) {
        auto model = parse();
        benchmark::DoNotOptimize(model.get());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

void BM_BuildLayers(benchmark::State& state) {
    const auto model = parse();
    for (auto _ : state) {
        auto layer = build(*model);
        benchmark::DoNotOptimize(layer.get());
        state.PauseTiming();
        layer.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildLayers)->Unit(benchmark::kMillisecond);

void BM_DrawOnly(benchmark::State& state) {
    const auto model = parse();
    const auto layer = build(*model);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 1024);
    for (auto _ : state) {
        draw(*layer, surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_DrawOnly)->Unit(benchmark::kMillisecond);

// A point inside the last section of the document (the walk goes through all before it).
ui::Point pointInLastSection(const VLSeatMapLayer& layer) {
    const auto& last = layer.sectionPaths().back();
    const ui::Rect box = last.bounds();
    const ui::Point middle{box.midX(), box.midY()};
    return last.containsPoint(middle) ? middle : last.elements().front().points[0];
}

void BM_HitTest(benchmark::State& state) {
    const auto model = parse();
    const auto layer = build(*model);
    const ui::Point inside = pointInLastSection(*layer);
    const ui::Point point = state.range(0) == 0 ? inside : ui::Point{2048, 2048};
    for (auto _ : state) {
        auto hit = layer->layerContainingPoint(point);
        benchmark::DoNotOptimize(hit.get());
    }
    state.SetLabel(state.range(0) == 0 ? "last section" : "no section");
}
BENCHMARK(BM_HitTest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Listings in every other row: selecting a section asks about each of its rows.
class EveryOtherRow : public VLSeatMapLayerDelegate {
public:
    bool rowHasTicketAtSection(const std::string&, const std::string& rowId) override {
        return !rowId.empty() && rowId.back() % 2 == 0;
    }
};

// A tap on the last section of the document: found by the hit test and selected (its rows follow), then
// the next tap deselects it (available again). One iteration is both taps.
void BM_SelectSection(benchmark::State& state) {
    const auto model = parse();
    const auto layer = build(*model);
    const auto delegate = std::make_shared<EveryOtherRow>();
    layer->setMapDelegate(delegate);
    const ui::Point point = pointInLastSection(*layer);
    for (auto _ : state) {
        const auto section = layer->layerContainingPoint(point);
        section->setState(VLSeatMapSectionStateSelected);
        layer->layerContainingPoint(point)->setState(VLSeatMapSectionStateAvailable);
        benchmark::DoNotOptimize(section.get());
    }
}
BENCHMARK(BM_SelectSection)->Unit(benchmark::kMicrosecond);

// The first switch to row-level mode after the map is shown (zooming in past the threshold): the row
// layers take their states and visibility (and, where they are made on first need, are made).
void BM_FirstRowLevelSwitch(benchmark::State& state) {
    const auto model = parse();
    std::size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto layer = build(*model);
        state.ResumeTiming();
        layer->setRowLevelMode(true);
        benchmark::DoNotOptimize(layer.get());
        state.PauseTiming();
        rows = layer->rowsLayer()->sublayers().size();
        layer.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FirstRowLevelSwitch)->Unit(benchmark::kMillisecond);

} // namespace
