// Time per frame (reported in milliseconds) of the table screen at 390×844 points, scale 3: a scroll step, the layout
// pass (cells reused) and drawing the window into a bitmap.

#include "TestApp.h"

#include "Render/Draw/ViewRenderer.h"
#include "UIKit/Controllers/Screen.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TableScreenLayoutAndDraw(benchmark::State& state) {
    ui::View::setAnimationsEnabled(false);
    auto app = testapp::TestApp::launch();
    auto table = app.list->tableView();
    const double scale = ui::Screen::mainScreen()->scale();
    double offset = 0;
    for (auto _ : state) {
        offset += 37; // a new set of rows comes into view every few frames
        if (offset > 4000) {
            offset = 0;
        }
        table->setContentOffset({0, offset});
        app.window->layoutWindowIfNeeded();
        auto bitmap = render::ViewRenderer::renderBitmap(app.window, scale);
        benchmark::DoNotOptimize(bitmap->pixels.data());
    }
}
BENCHMARK(BM_TableScreenLayoutAndDraw)->Unit(benchmark::kMillisecond);

void BM_TableScreenLayoutOnly(benchmark::State& state) {
    ui::View::setAnimationsEnabled(false);
    auto app = testapp::TestApp::launch();
    auto table = app.list->tableView();
    double offset = 0;
    for (auto _ : state) {
        offset = offset > 4000 ? 0 : offset + 37;
        table->setContentOffset({0, offset});
        app.window->layoutWindowIfNeeded();
    }
}
BENCHMARK(BM_TableScreenLayoutOnly)->Unit(benchmark::kMillisecond);

} // namespace
