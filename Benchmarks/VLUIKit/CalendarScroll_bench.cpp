// The date picker's calendar (390×844 points at scale 3) scrolled from its first month to the end of its
// eighteenth, 37 points a frame, with a range marked across three months: the scroll, the layout pass (month
// cells reused and their day grids laid out again) and the drawing of each frame. `p50` and `p99` are the
// frame times' median and 99th percentile within a repetition. The bare Cairo and Pango baseline draws every
// frame's picture (its fills and texts, and the day marks as rounded fills), taken from the tree before the
// timing, whole each frame.

#include "../Support/FrameClock.h"
#include "BareCairoPicture.h"

#include "VLUIKit/VLUIKitLibrary.h"
#include "VLUIKit/Views/VLContinuousOverlayButton.h"
#include "VLUIKit/Views/VLDatePickerView.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/Date.h"
#include "Render/Draw/RetainedRenderer.h"
#include "Render/Draw/ViewRenderer.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

using bench::timeWholeTable;

constexpr double kScale = 3;
constexpr double kStep = 37;
// Friday 20 November 2026, noon UTC: the months run from November 2026 to April 2028.
constexpr double kNow = 1795176000;

struct Calendar {
    std::shared_ptr<ui::View> root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    std::shared_ptr<VLDatePickerView> picker;

    Calendar() {
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ns::setCurrentTimeZoneNameForTesting("UTC");
        ns::setNowProviderForTesting([] { return kNow; });
        ui::View::setAnimationsEnabled(false);
        VLUIKit::registerLibraryHooks();
        // 3 December 2026 to 20 February 2027.
        auto range = std::make_shared<VLDateRange>(ns::Date(kNow + 13 * 86400.0), ns::Date(kNow + 92 * 86400.0));
        picker = VLDatePickerView::instanceWithDateRange(range, std::nullopt, std::nullopt, false, {});
        picker->setFrame(root->bounds());
        root->addSubview(picker);
        root->layoutIfNeeded();
    }
    [[nodiscard]] double scrollRange() const {
        const auto& list = picker->collectionView();
        return list->maximumContentOffset().y - list->minimumContentOffset().y;
    }
    [[nodiscard]] long frames() const { return long(std::ceil(scrollRange() / kStep)) + 1; }
    void scrollTo(long frame) {
        const auto& list = picker->collectionView();
        list->setContentOffset({0, list->minimumContentOffset().y + std::min(scrollRange(), double(frame) * kStep)});
        root->layoutIfNeeded();
    }
};

// The frame's fills and texts, with a rounded fill under each marked day's text.
bench::Picture pictureOfFrame(const Calendar& c) {
    bench::Picture picture = bench::pictureOf(*c.root);
    std::vector<bench::Fill> marks;
    for (const auto& view : c.picker->collectionView()->subviews()) {
        for (const auto& sub : view->subviews()) {
            for (const auto& day : sub->subviews()) {
                const auto button = std::dynamic_pointer_cast<VLContinuousOverlayButton>(day);
                if (!button || button->overlayType() == VLContinuousOverlayTypeNone) {
                    continue;
                }
                const ui::Rect frame =
                    button->convertRectToView(button->bounds(), static_cast<const ui::View*>(nullptr));
                const double inset = button->inset();
                marks.push_back(
                    {{frame.origin.x, frame.origin.y + inset, frame.size.width, frame.size.height - 2 * inset},
                     button->overlayColor(),
                     button->overlayType() == VLContinuousOverlayTypeMiddle ? 0 : frame.size.height / 2 - inset});
            }
        }
    }
    // Each mark goes right before the first text drawn inside it.
    for (const auto& mark : marks) {
        const auto at = std::find_if(picture.begin(), picture.end(), [&](const auto& item) {
            const auto* text = std::get_if<bench::Text>(&item);
            return text && mark.rect.unionWith({text->origin, {1, 1}}) == mark.rect;
        });
        picture.insert(at, mark);
    }
    return picture;
}

void BM_CalendarScroll_Retained(benchmark::State& state) {
    Calendar c;
    render::RetainedRenderer renderer(c.root, kScale);
    renderer.render();
    timeWholeTable(state, c.frames(), [&](long n) {
        c.scrollTo(n);
        benchmark::DoNotOptimize(renderer.render().pixels.data());
    });
}

void BM_CalendarScroll_FullRedraw(benchmark::State& state) {
    Calendar c;
    timeWholeTable(state, c.frames(), [&](long n) {
        c.scrollTo(n);
        auto bitmap = render::ViewRenderer::renderBitmap(c.root, kScale);
        benchmark::DoNotOptimize(bitmap->pixels.data());
    });
}

void BM_CalendarScroll_LayoutOnly(benchmark::State& state) {
    Calendar c;
    timeWholeTable(state, c.frames(), [&](long n) { c.scrollTo(n); });
}

void BM_CalendarScroll_BareFullRedraw(benchmark::State& state) {
    Calendar c;
    std::vector<bench::Picture> pictures;
    for (long n = 0; n < c.frames(); ++n) {
        c.scrollTo(n);
        pictures.push_back(pictureOfFrame(c));
    }
    bench::Surface out(1170, 2532, kScale);
    bench::BareDrawer drawer(out.cr);
    // VL_BENCH_PICTURES=dir writes one frame of both sides, to see that they draw the same picture.
    const char* folder = std::getenv("VL_BENCH_PICTURES");
    timeWholeTable(state, c.frames(), [&](long n) {
        cairo_save(out.cr);
        cairo_set_operator(out.cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(out.cr);
        cairo_restore(out.cr);
        drawer.draw(pictures[std::size_t(n)]);
        cairo_surface_flush(out.surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(out.surface));
        if (folder && n == 12) {
            cairo_surface_write_to_png(out.surface, (std::string(folder) + "/calendar-bare.png").c_str());
            c.scrollTo(n);
            render::ViewRenderer::writePNG(c.root, std::string(folder) + "/calendar-toolkit.png", kScale);
        }
    });
}

// One iteration scrolls the whole calendar; the counters give the time of one frame.
void wholeCalendar(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(BM_CalendarScroll_Retained)->Apply(wholeCalendar);
BENCHMARK(BM_CalendarScroll_FullRedraw)->Apply(wholeCalendar);
BENCHMARK(BM_CalendarScroll_BareFullRedraw)->Apply(wholeCalendar);
BENCHMARK(BM_CalendarScroll_LayoutOnly)->Apply(wholeCalendar);

} // namespace
