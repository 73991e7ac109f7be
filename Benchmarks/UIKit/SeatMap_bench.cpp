// A seat map of 20,000 seats drawn as views (round dots on a 100 × 200 grid filling 390×844 points) at scale 3:
// the whole map drawn, and a frame after one seat changes colour (a tap selecting it). The bare Cairo side draws
// the same dots (taken from the tree once): all of them, or, knowing which seat changed, only that seat's square.

#include "BareCairoPicture.h"

#include "Render/Draw/RetainedRenderer.h"
#include "Render/Draw/ViewRenderer.h"
#include "UIKit/Core/Layer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>

namespace {

constexpr double kScale = 3;
constexpr int kColumns = 100, kRows = 200;
constexpr double kPitchX = 3.85, kPitchY = 4.15, kSeat = 3;

const ui::Color kSelected = ui::Color::colorWithRGB(0x1E64C8);

struct SeatMap {
    std::shared_ptr<ui::View> root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    std::vector<std::shared_ptr<ui::View>> seats;

    SeatMap() {
        root->setBackgroundColor(ui::Color::whiteColor());
        const ui::Color sections[] = {ui::Color::colorWithRGB(0x34C759), ui::Color::colorWithRGB(0xFF9500),
                                      ui::Color::colorWithRGB(0xAF52DE), ui::Color::colorWithRGB(0xC7C7CC)};
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                auto seat = std::make_shared<ui::View>(ui::Rect{3 + column * kPitchX, 7 + row * kPitchY, kSeat, kSeat});
                seat->setBackgroundColor(sections[(row / 50 + column / 50) % 4]);
                seat->layer()->setCornerRadius(kSeat / 2);
                root->addSubview(seat);
                seats.push_back(seat);
            }
        }
    }
    // Selects the next seat (spread over the map) and unselects the last; returns the seats touched.
    std::pair<std::size_t, std::size_t> changeOne(std::size_t& step) {
        const std::size_t previous = (step * 7919) % seats.size();
        const std::size_t next = (++step * 7919) % seats.size();
        seats[previous]->setBackgroundColor(original(previous));
        seats[next]->setBackgroundColor(kSelected);
        return {previous, next};
    }
    [[nodiscard]] ui::Color original(std::size_t i) const {
        const ui::Color sections[] = {ui::Color::colorWithRGB(0x34C759), ui::Color::colorWithRGB(0xFF9500),
                                      ui::Color::colorWithRGB(0xAF52DE), ui::Color::colorWithRGB(0xC7C7CC)};
        const int row = int(i) / kColumns, column = int(i) % kColumns;
        return sections[(row / 50 + column / 50) % 4];
    }
};

void BM_SeatMap_WholeMap_FullRedraw(benchmark::State& state) {
    SeatMap map;
    for (auto _ : state) {
        auto bitmap = render::ViewRenderer::renderBitmap(map.root, kScale);
        benchmark::DoNotOptimize(bitmap->pixels.data());
    }
}

void BM_SeatMap_WholeMap_Bare(benchmark::State& state) {
    SeatMap map;
    const auto picture = bench::pictureOf(*map.root);
    bench::Surface out(1170, 2532, kScale);
    bench::BareDrawer drawer(out.cr);
    for (auto _ : state) {
        drawer.draw(picture);
        cairo_surface_flush(out.surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(out.surface));
    }
}

void BM_SeatMap_OneSeatChanged_FullRedraw(benchmark::State& state) {
    SeatMap map;
    std::size_t step = 0;
    for (auto _ : state) {
        map.changeOne(step);
        auto bitmap = render::ViewRenderer::renderBitmap(map.root, kScale);
        benchmark::DoNotOptimize(bitmap->pixels.data());
    }
}

void BM_SeatMap_OneSeatChanged_Retained(benchmark::State& state) {
    SeatMap map;
    render::RetainedRenderer renderer(map.root, kScale);
    renderer.render();
    std::size_t step = 0;
    for (auto _ : state) {
        map.changeOne(step);
        benchmark::DoNotOptimize(renderer.render().pixels.data());
    }
}

// The layout pass alone (every frame lays the tree out before drawing it): what of the frame is not drawing.
void BM_SeatMap_OneSeatChanged_LayoutOnly(benchmark::State& state) {
    SeatMap map;
    std::size_t step = 0;
    for (auto _ : state) {
        map.changeOne(step);
        map.root->layoutIfNeeded();
    }
}

// A hand-written program that knows which two seats changed: clears their squares and draws the background
// and the seat there.
void BM_SeatMap_OneSeatChanged_Bare(benchmark::State& state) {
    SeatMap map;
    auto picture = bench::pictureOf(*map.root);
    bench::Surface out(1170, 2532, kScale);
    bench::BareDrawer drawer(out.cr);
    drawer.draw(picture);
    const auto background = std::get<bench::Fill>(picture.front());
    std::size_t step = 0;
    for (auto _ : state) {
        const auto [previous, next] = map.changeOne(step);
        for (const std::size_t i : {previous, next}) {
            auto& seat = std::get<bench::Fill>(picture[i + 1]);
            seat.color = *map.seats[i]->backgroundColor();
            cairo_save(out.cr);
            cairo_rectangle(out.cr, seat.rect.origin.x, seat.rect.origin.y, seat.rect.size.width,
                            seat.rect.size.height);
            cairo_clip(out.cr);
            drawer.fill(background);
            drawer.fill(seat);
            cairo_restore(out.cr);
        }
        cairo_surface_flush(out.surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(out.surface));
    }
}

BENCHMARK(BM_SeatMap_WholeMap_FullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeatMap_WholeMap_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeatMap_OneSeatChanged_FullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeatMap_OneSeatChanged_Retained)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeatMap_OneSeatChanged_LayoutOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeatMap_OneSeatChanged_Bare)->Unit(benchmark::kMillisecond);

} // namespace
