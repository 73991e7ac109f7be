// Frames of the test app's table screen at 390×844 points, scale 3, scrolling 37 points a frame from the top
// of its 10,000 rows to the bottom: scroll, layout (cells reused) and drawing into the window's bitmap.
// Each repetition scrolls the whole table; p50_ms and p99_ms are the frame times' median and 99th percentile.
// The bare Cairo and Pango baselines draw the same rectangles and texts (taken from the screen once) with
// nothing else: every frame whole, or moving the list's pixels and drawing the uncovered strip and the bars
// over the list as the retained renderer does.

#include "../Support/FrameClock.h"
#include "BareCairoPicture.h"
#include "TestApp.h"

#include "Render/Draw/RetainedRenderer.h"
#include "Render/Draw/ViewRenderer.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewCell.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <unistd.h>

namespace {

using bench::timeWholeTable;

constexpr double kStep = 37;

struct Screen {
    testapp::TestApp app = testapp::TestApp::launch();
    std::shared_ptr<ui::TableView> table = app.list->tableView();
    double scale = ui::Screen::mainScreen()->scale();

    Screen() { ui::View::setAnimationsEnabled(false); }
    // How far the content scrolls, from the first row under the top bar to the last row above the bottom one.
    [[nodiscard]] double scrollRange() const {
        const ui::EdgeInsets inset = table->adjustedContentInset();
        return table->contentSize().height + inset.top + inset.bottom - table->bounds().size.height;
    }
    [[nodiscard]] long frames() const { return long(std::ceil(scrollRange() / kStep)) + 1; }
    [[nodiscard]] double offsetAt(long frame) const { return std::min(scrollRange(), double(frame) * kStep); }
    void scrollTo(long frame) {
        table->setContentOffset({0, offsetAt(frame) - table->adjustedContentInset().top});
        app.window->layoutWindowIfNeeded();
    }
};

// The screen taken apart once: everything but the list, the list's background and clip, and one row.
struct BarePicture {
    bench::Picture screen;
    std::size_t listAt = 0; // where the list is drawn among the rest
    bench::Fill listBackground;
    ui::Rect listRect;          // window points
    bench::Picture row;         // row 0's cell at offset 0
    bench::Text rowTitle;       // its label, retitled per row
    std::size_t rowTitleAt = 0; // the label's place in `row`
    double topInset = 0;

    explicit BarePicture(Screen& s) {
        s.scrollTo(0);
        screen = bench::pictureOf(*s.app.window, s.table.get(), &listAt);
        listRect = s.table->convertRectToView(s.table->bounds(), static_cast<const ui::View*>(nullptr));
        listBackground = {listRect, *s.table->backgroundColor(), 0};
        topInset = s.table->adjustedContentInset().top;
        const auto cell = s.table->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0));
        row = bench::pictureOf(*cell);
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (const auto* text = std::get_if<bench::Text>(&row[i])) {
                rowTitle = *text;
                rowTitleAt = i;
            }
        }
    }

    // The list's rows at `offset` (content offset plus the top inset) that meet `area`.
    void drawRows(bench::BareDrawer& drawer, cairo_t* cr, double offset, const ui::Rect& area) const {
        cairo_save(cr);
        cairo_rectangle(cr, listRect.origin.x, listRect.origin.y, listRect.size.width, listRect.size.height);
        cairo_clip(cr);
        drawer.fill(listBackground);
        const double rowHeight = testapp::kRowHeight;
        const long first = std::max(0L, long(std::floor((area.minY() - listRect.minY() + offset) / rowHeight)));
        const long last =
            std::min(testapp::kRowCount - 1, long(std::floor((area.maxY() - listRect.minY() + offset) / rowHeight)));
        char title[32];
        for (long i = first; i <= last; ++i) {
            const double dy = double(i) * rowHeight - offset;
            drawer.draw(row, 0, rowTitleAt, 0, dy);
            bench::Text text = rowTitle;
            std::snprintf(title, sizeof title, "Row %ld", i);
            text.text = title;
            drawer.text(text, 0, dy);
            drawer.draw(row, rowTitleAt + 1, row.size(), 0, dy);
        }
        cairo_restore(cr);
    }
    void drawAll(bench::BareDrawer& drawer, cairo_t* cr, double offset) const {
        drawer.draw(screen, 0, listAt);
        drawRows(drawer, cr, offset, listRect);
        drawer.draw(screen, listAt, screen.size());
    }
};

void BM_TableScroll_Retained(benchmark::State& state) {
    Screen s;
    render::RetainedRenderer renderer(s.app.window, s.scale);
    renderer.render();
    timeWholeTable(state, s.frames(), [&](long n) {
        s.scrollTo(n);
        benchmark::DoNotOptimize(renderer.render().pixels.data());
    });
}

void BM_TableScroll_FullRedraw(benchmark::State& state) {
    Screen s;
    timeWholeTable(state, s.frames(), [&](long n) {
        s.scrollTo(n);
        auto bitmap = render::ViewRenderer::renderBitmap(s.app.window, s.scale);
        benchmark::DoNotOptimize(bitmap->pixels.data());
    });
}

void BM_TableScroll_LayoutOnly(benchmark::State& state) {
    Screen s;
    timeWholeTable(state, s.frames(), [&](long n) { s.scrollTo(n); });
}

void BM_TableScroll_BareFullRedraw(benchmark::State& state) {
    Screen s;
    const BarePicture picture(s);
    const ui::Rect frame = s.app.window->frame();
    bench::Surface out(int(std::lround(frame.size.width * s.scale)), int(std::lround(frame.size.height * s.scale)), s.scale);
    bench::BareDrawer drawer(out.cr);
    // VL_BENCH_PICTURES=dir writes the first frame of both sides, to see that they draw the same picture
    // (looked up once: the baseline's frames do nothing the toolkit's don't).
    const char* pictures = std::getenv("VL_BENCH_PICTURES");
    timeWholeTable(state, s.frames(), [&](long n) {
        cairo_save(out.cr);
        cairo_set_operator(out.cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(out.cr);
        cairo_restore(out.cr);
        picture.drawAll(drawer, out.cr, s.offsetAt(n));
        cairo_surface_flush(out.surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(out.surface));
        if (pictures && n == 1) {
            cairo_surface_write_to_png(out.surface, (std::string(pictures) + "/table-bare.png").c_str());
            s.scrollTo(1);
            render::ViewRenderer::writePNG(s.app.window, std::string(pictures) + "/table-toolkit.png", s.scale);
        }
    });
}

// What the retained renderer does, by hand: move the pixels of the parts of the list between the opaque bars
// over it, and draw the strips the move uncovers (and anything translucent over the list, where it is and
// where its pixels were moved to).
void BM_TableScroll_BareMove(benchmark::State& state) {
    Screen s;
    const BarePicture picture(s);
    const ui::Rect frame = s.app.window->frame();
    const int width = int(std::lround(frame.size.width * s.scale));
    const int height = int(std::lround(frame.size.height * s.scale));
    bench::Surface out(width, height, s.scale);
    bench::BareDrawer drawer(out.cr);
    picture.drawAll(drawer, out.cr, 0);
    const ui::Rect list = picture.listRect;
    // Parts of the list between opaque fills across its width drawn over it; other things drawn over it.
    std::vector<std::pair<double, double>> covered;
    std::vector<ui::Rect> translucent;
    for (std::size_t i = picture.listAt; i < picture.screen.size(); ++i) {
        const auto* fill = std::get_if<bench::Fill>(&picture.screen[i]);
        const ui::Rect r = fill ? fill->rect : ui::Rect{std::get<bench::Text>(picture.screen[i]).origin, {1, 1}};
        if (!r.intersects(list)) {
            continue;
        }
        if (fill && fill->color.alpha() >= 1 && fill->radius == 0 && r.minX() <= list.minX() &&
            r.maxX() >= list.maxX()) {
            covered.emplace_back(r.minY(), r.maxY());
        } else if (fill) {
            translucent.push_back(r);
        }
    }
    std::sort(covered.begin(), covered.end());
    std::vector<ui::Rect> parts;
    double top = list.minY();
    for (const auto& [y0, y1] : covered) {
        if (y0 > top) {
            parts.push_back({list.minX(), top, list.size.width, std::min(y0, list.maxY()) - top});
        }
        top = std::max(top, y1);
    }
    if (top < list.maxY()) {
        parts.push_back({list.minX(), top, list.size.width, list.maxY() - top});
    }
    auto redraw = [&](const ui::Rect& area, double offset) {
        cairo_save(out.cr);
        cairo_rectangle(out.cr, area.origin.x, area.origin.y, area.size.width, area.size.height);
        cairo_clip(out.cr);
        cairo_set_operator(out.cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(out.cr);
        cairo_set_operator(out.cr, CAIRO_OPERATOR_OVER);
        drawer.draw(picture.screen, 0, picture.listAt);
        picture.drawRows(drawer, out.cr, offset, area);
        drawer.draw(picture.screen, picture.listAt, picture.screen.size());
        cairo_restore(out.cr);
    };
    double offset = 0;
    timeWholeTable(state, s.frames(), [&](long n) {
        const double next = s.offsetAt(n);
        const double delta = next - offset; // points the content moves up
        offset = next;
        const int dy = int(std::lround(delta * s.scale));
        cairo_surface_flush(out.surface);
        unsigned char* data = cairo_image_surface_get_data(out.surface);
        const int stride = cairo_image_surface_get_stride(out.surface);
        for (const ui::Rect& part : parts) {
            const int y0 = int(std::lround(part.minY() * s.scale)), y1 = int(std::lround(part.maxY() * s.scale));
            // Runs of dy rows, each copied over the one before (no copy overlaps what it reads).
            for (int y = y0; dy > 0 && y + dy < y1; y += dy) {
                const int rows = std::min(dy, y1 - y - dy);
                std::memcpy(data + std::size_t(y) * stride, data + std::size_t(y + dy) * stride,
                            std::size_t(rows) * stride);
            }
        }
        cairo_surface_mark_dirty(out.surface);
        for (const ui::Rect& part : parts) {
            const double rows = std::min(delta, part.size.height);
            redraw({part.minX(), part.maxY() - rows, part.size.width, rows}, offset);
        }
        for (const ui::Rect& r : translucent) {
            redraw(r.unionWith(r.offsetBy(0, -delta)).intersection(list), offset);
        }
        cairo_surface_flush(out.surface);
        benchmark::DoNotOptimize(data);
    });
}

// One iteration scrolls the whole table, top to bottom; the counters give the time of one frame.
void wholeTable(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(BM_TableScroll_Retained)->Apply(wholeTable);
BENCHMARK(BM_TableScroll_BareMove)->Apply(wholeTable);
BENCHMARK(BM_TableScroll_FullRedraw)->Apply(wholeTable);
BENCHMARK(BM_TableScroll_BareFullRedraw)->Apply(wholeTable);
BENCHMARK(BM_TableScroll_LayoutOnly)->Apply(wholeTable);

} // namespace
