#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "UIKit/Controls/RefreshControl.h"
#include "UIKit/Controls/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace ui;

namespace {

class Recorder : public ns::Object, public ScrollViewDelegate {
public:
    std::vector<std::string> log;
    Point proposed;
    std::optional<Point> override;
    void scrollViewWillBeginDragging(ScrollView&) override { log.push_back("willBeginDragging"); }
    void scrollViewWillEndDragging(ScrollView&, Point, Point& target) override {
        log.push_back("willEndDragging");
        proposed = target;
        if (override) {
            target = *override;
        }
    }
    void scrollViewDidEndDragging(ScrollView&, bool decelerate) override {
        log.push_back(decelerate ? "didEndDragging decelerate" : "didEndDragging");
    }
    void scrollViewWillBeginDecelerating(ScrollView&) override { log.push_back("willBeginDecelerating"); }
    void scrollViewDidEndDecelerating(ScrollView&) override { log.push_back("didEndDecelerating"); }
};

struct ScrollFixture : ::testing::Test {
    std::shared_ptr<ns::ManualClock> clock = std::make_shared<ns::ManualClock>();
    std::shared_ptr<ScrollView> scroll = std::make_shared<ScrollView>(Rect{0, 0, 320, 480});
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    void SetUp() override {
        ns::Clock::setCurrentForTesting(clock);
        scroll->setDelegate(recorder);
    }
    void TearDown() override {
        ns::RunLoop::main().removeAllForTesting();
        ns::Clock::setCurrentForTesting(nullptr);
    }
    void drag(double dx, Point velocity) {
        scroll->beginDragging();
        scroll->dragBy({dx, 0});
        scroll->endDragging(velocity);
    }
};

} // namespace

TEST_F(ScrollFixture, PagingTargetsTheNearestPageOrTheNextOnAFlick) {
    scroll->setContentSize({320 * 4, 480});
    scroll->setPagingEnabled(true);
    struct Case {
        double start, finger, velocity, page;
    } cases[] = {
        {0, -100, 0, 0},    // less than half a page, no flick: back
        {0, -200, 0, 1},    // past half a page
        {0, -40, 0.5, 1},   // a flick turns the page
        {320, 40, -0.5, 0}, // and back
        {320, -500, 3, 2},  // never more than one page from where the drag began
        {960, -200, 2, 3},  // not past the last page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start + c.finger);
        scroll->setContentOffset({c.start, 0});
        drag(c.finger, {c.velocity, 0});
        EXPECT_DOUBLE_EQ(scroll->contentOffset().x, c.page * 320);
        clock->advance(1);
    }
    recorder->log.clear();
    recorder->override = Point{640, 0};
    scroll->setContentOffset({0, 0});
    drag(-10, {0, 0});
    EXPECT_DOUBLE_EQ(recorder->proposed.x, 0);
    EXPECT_DOUBLE_EQ(scroll->contentOffset().x, 640); // the delegate has the last word
}

TEST_F(ScrollFixture, DecelerationRestsWhereTheModelSaysAndReportsWhenDone) {
    scroll->setContentSize({320, 10000});
    scroll->beginDragging();
    scroll->dragBy({0, -100});
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y, 100);
    scroll->endDragging({0, 2});
    // 2 points per millisecond decaying by 0.998 a millisecond travels 2 * 0.998 / 0.002 = 998 points.
    EXPECT_NEAR(recorder->proposed.y, 1098, 1e-9);
    EXPECT_NEAR(scroll->contentOffset().y, 1098, 1e-9);
    EXPECT_TRUE(scroll->isDecelerating());
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"willBeginDragging", "willEndDragging",
                                                       "didEndDragging decelerate", "willBeginDecelerating"}));
    const double seconds = std::log(ScrollDeceleration::kRestingSpeed / 2) / std::log(0.998) / 1000;
    EXPECT_NEAR(ScrollDeceleration::duration({0, 2}, ScrollViewDecelerationRateNormal), seconds, 1e-9);
    clock->advance(seconds - 0.01);
    EXPECT_TRUE(scroll->isDecelerating());
    clock->advance(0.02);
    EXPECT_FALSE(scroll->isDecelerating());
    EXPECT_EQ(recorder->log.back(), "didEndDecelerating");

    // Past the end the target is clamped; a release at rest does not decelerate.
    drag(0, {0, 50});
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y, 10000 - 480);
    recorder->log.clear();
    clock->advance(10);
    drag(0, {0, 0});
    EXPECT_EQ(recorder->log.back(), "didEndDragging");
}

TEST_F(ScrollFixture, PullingPastTheTopStartsARefresh) {
    scroll->setContentSize({320, 2000});
    auto refresh = std::make_shared<RefreshControl>();
    int refreshes = 0;
    refresh->addTarget(
        {}, [&] { ++refreshes; }, ControlEventValueChanged);
    scroll->setRefreshControl(refresh);
    scroll->beginDragging();
    scroll->dragBy({0, 100}); // bounces at half speed: 50 points
    scroll->endDragging({0, 0});
    EXPECT_EQ(refreshes, 0);
    clock->advance(1);
    scroll->beginDragging();
    scroll->dragBy({0, 130});
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y, -65);
    scroll->endDragging({0, 0});
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(refresh->isRefreshing());
    refresh->endRefreshing();
    EXPECT_FALSE(refresh->isRefreshing());
}

TEST_F(ScrollFixture, ZoomsTheDelegatesViewWithinTheScaleLimits) {
    struct Zoomer : Recorder {
        std::shared_ptr<View> content = std::make_shared<View>(Rect{0, 0, 320, 480});
        int zooms = 0;
        std::shared_ptr<View> viewForZoomingInScrollView(ScrollView&) override { return content; }
        void scrollViewDidZoom(ScrollView&) override { ++zooms; }
    };
    auto zoomer = std::make_shared<Zoomer>();
    scroll->setDelegate(zoomer);
    scroll->addSubview(zoomer->content);
    scroll->setMaximumZoomScale(2);
    scroll->setZoomScale(3);
    EXPECT_DOUBLE_EQ(scroll->zoomScale(), 2);
    EXPECT_EQ(scroll->contentSize(), (Size{640, 960}));
    EXPECT_EQ(zoomer->content->frame(), (Rect{0, 0, 640, 960}));
    scroll->zoomToRect({160, 240, 160, 240}, false);
    EXPECT_DOUBLE_EQ(scroll->zoomScale(), 2);
    EXPECT_EQ(scroll->contentOffset(), (Point{320, 480}));
    EXPECT_EQ(zoomer->zooms, 1);
}
