// The event page of an event with 5,000 listings at 390×844 points, scale 3, headless, with the event service
// answering from memory (so the figures are the page's own, beyond the network).
// FirstFrame: the factory builds the page, the window shows it, the event detail and the first page of 100
// listings arrive and the first frame is drawn whole; FirstFrame_DrawOnly draws that same first frame again,
// whole, to split the drawing from the rest. Scroll: with all 5,000 listings held, the list scrolls from top
// to bottom 37 points a frame (a row is 84): scroll, layout (cells reused) and the retained renderer's frame;
// Scroll_LayoutOnly does the same frames without drawing. p50/p99/max are frame times within a repetition,
// rss_growth_mb the resident memory's growth over the scroll, drawn_px and moved_px the
// retained renderer's pixels drawn and moved per frame.

#include "../Support/FrameClock.h"

#include "EventPageSupport/EventPageSamples.h"

#include "Source/Controllers/EventPage2/VLEventPageConfiguration.h"
#include "Source/Controllers/EventPage2/VLEventPageCoordinator.h"
#include "Source/Controllers/EventPage2/VLEventPageFactory.h"
#include "Source/Controllers/EventPage2/VLEventPageHooks.h"
#include "Source/Controllers/EventPage2/VLEventPageOverlayController.h"
#include "Source/Controllers/EventPage2/VLEventPageSeatCell.h"
#include "Source/Controllers/EventPage2/VLEventPageiPhoneViewController.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "Render/Draw/RetainedRenderer.h"
#include "Render/Draw/ViewRenderer.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/Window.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/UserDefaults.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace {

using bench::timeWholeTable;

constexpr double kScale = 3;
constexpr std::size_t kListings = 5000;
// Points a frame, as the other scrolling benchmarks.
constexpr double kStep = 37;

struct Page {
    std::shared_ptr<eventpage::SampleAPIManager> api;
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
    std::shared_ptr<VLEventPageiPhoneViewController> page;

    explicit Page(std::shared_ptr<eventpage::SampleAPIManager> service) : api(std::move(service)) {
        VLEventPageAPIManager::setSharedInstanceForTesting(api);
        auto configuration = std::make_shared<VLEventPageConfiguration>();
        configuration->setHideQuantityPreselectPage(true);
        auto navigation = VLEventPageFactory::eventPageViewControllerEmbeddedInNavControllerForEvent(
            eventpage::sampleEvent(api->options()), configuration);
        page = std::dynamic_pointer_cast<VLEventPageiPhoneViewController>(navigation->topViewController());
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        settle();
    }
    ~Page() {
        window->setRootViewController(nullptr);
        VLEventPageAPIManager::resetSharedInstanceForTesting();
    }
    void settle() const {
        for (int i = 0; i < 3; ++i) {
            window->layoutWindowIfNeeded();
            ns::RunLoop::main().runPending();
        }
    }
    [[nodiscard]] std::shared_ptr<ui::TableView> table() const {
        return page->coordinator()->listingController()->listingViewController()->tableView();
    }
    [[nodiscard]] double scrollRange() const {
        const auto t = table();
        return std::max(0.0, t->contentSize().height - t->bounds().size.height);
    }
    // Scrolls to the end until the last page has come back empty.
    void loadAll() const {
        auto data = page->coordinator()->dataController();
        while (!data->hasLoadedAllListing()) {
            table()->setContentOffset({0, scrollRange()});
            settle();
        }
        table()->setContentOffset({0, 0});
        settle();
    }
    void scrollTo(long frame) const {
        table()->setContentOffset({0, std::min(scrollRange(), double(frame) * kStep)});
        window->layoutWindowIfNeeded();
        ns::RunLoop::main().runPending();
    }
    [[nodiscard]] long frames() const { return long(std::ceil(scrollRange() / kStep)) + 1; }
};

std::shared_ptr<eventpage::SampleAPIManager> service() {
    static bool ready = [] {
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ui::View::setAnimationsEnabled(false);
        VLUIKit::registerLibraryHooks();
        VLEventPage::registerLibraryHooks();
        // A returning buyer: the first-time tip has been shown before.
        ns::UserDefaults::standardUserDefaults()->setBool(true, VLEventPageTooltipFirstTime);
        return true;
    }();
    (void)ready;
    // The listings are made once; each page gets them answered at once.
    static auto api = [] {
        auto made = std::make_shared<eventpage::SampleAPIManager>(eventpage::SampleOptions{.listings = kListings});
        made->synchronous = true;
        return made;
    }();
    api->inventoryRequests.clear();
    return api;
}

void BM_EventPage_FirstFrame(benchmark::State& state) {
    auto api = service();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Page p(api);
        render::RetainedRenderer renderer(p.window, kScale);
        benchmark::DoNotOptimize(renderer.render().pixels.data());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["rows"] = double(p.table()->numberOfRowsInSection(0));
    }
}

void BM_EventPage_FirstFrame_DrawOnly(benchmark::State& state) {
    Page p(service());
    for (auto _ : state) {
        render::RetainedRenderer renderer(p.window, kScale);
        benchmark::DoNotOptimize(renderer.render().pixels.data());
    }
}

void BM_EventPage_Scroll(benchmark::State& state) {
    Page p(service());
    p.loadAll();
    render::RetainedRenderer renderer(p.window, kScale);
    renderer.render();
    state.counters["rows"] = double(p.table()->numberOfRowsInSection(0));
    long long damaged = 0;
    long long moved = 0;
    long drawn = 0;
    timeWholeTable(state, p.frames(), [&](long n) {
        p.scrollTo(n);
        benchmark::DoNotOptimize(renderer.render().pixels.data());
        for (const auto& rect : renderer.lastDamage()) {
            damaged += rect.area();
        }
        moved += renderer.lastMovedPixels();
        ++drawn;
    });
    // Pixels drawn and moved per frame: what the retained renderer saved.
    state.counters["drawn_px"] = double(damaged) / double(std::max(1L, drawn));
    state.counters["moved_px"] = double(moved) / double(std::max(1L, drawn));
}

void BM_EventPage_Scroll_LayoutOnly(benchmark::State& state) {
    Page p(service());
    p.loadAll();
    timeWholeTable(state, p.frames(), [&](long n) { p.scrollTo(n); });
}

BENCHMARK(BM_EventPage_FirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_EventPage_FirstFrame_DrawOnly)->Unit(benchmark::kMillisecond)->Iterations(5);
// One iteration scrolls the whole list; the counters give the time of one frame.
BENCHMARK(BM_EventPage_Scroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EventPage_Scroll_LayoutOnly)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
