#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "UIKit/Controllers/Event.h"
#include "UIKit/Controllers/LongPressGestureRecognizer.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/PanGestureRecognizer.h"
#include "UIKit/Controllers/PinchGestureRecognizer.h"
#include "UIKit/Controllers/SwipeGestureRecognizer.h"
#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "UIKit/Controllers/Touch.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ScrollView.h"
#include "UIKit/Testing/UITesting.h"

#include <gtest/gtest.h>

using namespace ui;
namespace uit = ui::testing;

namespace {

// A view that records the touch phases it is sent.
class TouchLog : public View {
public:
    using View::View;
    std::vector<std::string> phases;
    void touchesBegan(const TouchSet&, const std::shared_ptr<Event>&) override { phases.push_back("began"); }
    void touchesMoved(const TouchSet&, const std::shared_ptr<Event>&) override { phases.push_back("moved"); }
    void touchesEnded(const TouchSet&, const std::shared_ptr<Event>&) override { phases.push_back("ended"); }
    void touchesCancelled(const TouchSet&, const std::shared_ptr<Event>&) override { phases.push_back("cancelled"); }
};

class GestureTests : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<ns::ManualClock>();
        ns::Clock::setCurrentForTesting(clock);
        window = std::make_shared<Window>();
        window->makeKeyAndVisible();
        target = std::make_shared<TouchLog>(Rect{50, 100, 200, 200});
        window->addSubview(target);
    }
    void TearDown() override {
        ns::RunLoop::main().removeAllForTesting();
        ns::Clock::setCurrentForTesting(nullptr);
        Window::resetWindowsForTesting();
    }
    template <class R> std::shared_ptr<R> attach(std::vector<GestureRecognizerState>& states) {
        auto r = std::make_shared<R>([&states](GestureRecognizer& g) { states.push_back(g.state()); });
        target->addGestureRecognizer(r);
        return r;
    }
    std::shared_ptr<ns::ManualClock> clock;
    std::shared_ptr<Window> window;
    std::shared_ptr<TouchLog> target;
};

struct Delegate : GestureRecognizerDelegate {
    std::optional<bool> begin, simultaneous, receive;
    std::optional<bool> gestureRecognizerShouldBegin(GestureRecognizer&) override { return begin; }
    std::optional<bool> gestureRecognizerShouldRecognizeSimultaneously(GestureRecognizer&,
                                                                       GestureRecognizer&) override {
        return simultaneous;
    }
    std::optional<bool> gestureRecognizerShouldReceiveTouch(GestureRecognizer&, const Touch&) override {
        return receive;
    }
};

} // namespace

TEST_F(GestureTests, TapRecognizesAndCancelsTheTouchInTheView) {
    std::vector<GestureRecognizerState> states;
    auto tap = attach<TapGestureRecognizer>(states);
    ASSERT_EQ(tap->view(), target);
    ASSERT_TRUE(uit::tap(target));
    EXPECT_EQ(states, std::vector<GestureRecognizerState>{GestureRecognizerStateEnded});
    EXPECT_EQ(target->phases, (std::vector<std::string>{"began", "cancelled"}));
    EXPECT_EQ(tap->state(), GestureRecognizerStatePossible) << "reset after the sequence";

    target->phases.clear();
    tap->setCancelsTouchesInView(false);
    ASSERT_TRUE(uit::tap(target));
    EXPECT_EQ(target->phases, (std::vector<std::string>{"began", "ended"}));
    target->removeGestureRecognizer(tap);
    EXPECT_EQ(tap->view(), nullptr);
}

TEST_F(GestureTests, SingleTapOnAnAncestorGivesWayToAButton) {
    std::vector<GestureRecognizerState> states;
    attach<TapGestureRecognizer>(states);
    auto button = std::make_shared<Button>(Rect{10, 10, 80, 40});
    int taps = 0;
    button->addTarget({}, std::function<void()>([&] { ++taps; }), ControlEventTouchUpInside);
    target->addSubview(button);
    ASSERT_TRUE(uit::tap(button));
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(states.empty());
    uit::tapAt(window, {150, 250}); // beside the button the recogniser still works
    EXPECT_EQ(states.size(), 1u);
}

TEST_F(GestureTests, DelegateVetoesAndHidesTouches) {
    std::vector<GestureRecognizerState> states;
    auto tap = attach<TapGestureRecognizer>(states);
    auto delegate = std::make_shared<Delegate>();
    tap->setDelegate(delegate);
    delegate->begin = false;
    uit::tap(target);
    delegate->begin.reset();
    delegate->receive = false;
    uit::tap(target);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(target->phases, (std::vector<std::string>{"began", "ended", "began", "ended"}));
}

TEST_F(GestureTests, SingleTapWaitsForTheDoubleTapToFail) {
    std::vector<GestureRecognizerState> singles, doubles;
    auto single = attach<TapGestureRecognizer>(singles);
    auto twice = attach<TapGestureRecognizer>(doubles);
    twice->setNumberOfTapsRequired(2);
    single->requireGestureRecognizerToFail(twice);

    uit::tap(target);
    EXPECT_TRUE(singles.empty()) << "the double tap may still come";
    clock->advance(TapGestureRecognizer::kMaximumTapInterval + 0.01);
    EXPECT_EQ(singles.size(), 1u);

    uit::tap(target);
    uit::tap(target);
    EXPECT_EQ(doubles.size(), 1u);
    clock->advance(1);
    EXPECT_EQ(singles.size(), 1u) << "the single tap failed with the double tap recognised";
}

TEST_F(GestureTests, LongPressBeginsAfterTheMinimumDuration) {
    std::vector<GestureRecognizerState> states;
    auto press = attach<LongPressGestureRecognizer>(states);
    press->setMinimumPressDuration(0.5);
    auto touch = std::make_shared<Touch>();
    touch->setWindowLocation({150, 200});
    window->sendEvent(std::make_shared<Event>(TouchSet{touch}, 0));
    clock->advance(0.4);
    EXPECT_TRUE(states.empty());
    clock->advance(0.2);
    EXPECT_EQ(states, std::vector<GestureRecognizerState>{GestureRecognizerStateBegan});
    touch->setPhase(TouchPhaseEnded);
    window->sendEvent(std::make_shared<Event>(TouchSet{touch}, 1));
    EXPECT_EQ(states.back(), GestureRecognizerStateEnded);
    EXPECT_TRUE(uit::longPress(target, 0.2) && states.size() == 2) << "too short: fails";
}

TEST_F(GestureTests, PanReportsTranslationAndVelocity) {
    std::vector<GestureRecognizerState> states;
    auto pan = attach<PanGestureRecognizer>(states);
    Point translation;
    pan->addTarget([&](GestureRecognizer& g) {
        if (g.state() == GestureRecognizerStateChanged) {
            translation = static_cast<PanGestureRecognizer&>(g).translationInView(nullptr);
        }
    });
    uit::drag(window, {100, 150}, {180, 150}, 8, 0.4);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), GestureRecognizerStateBegan);
    EXPECT_EQ(states.back(), GestureRecognizerStateEnded);
    EXPECT_NEAR(translation.x, 80, 0.001);
    EXPECT_NEAR(translation.y, 0, 0.001);
    EXPECT_EQ(target->phases.back(), "cancelled");

    // A swipe needs a quick stroke; the pan takes the slow drag first unless both may recognise.
    std::vector<GestureRecognizerState> swipes;
    auto swipe = attach<SwipeGestureRecognizer>(swipes);
    auto delegate = std::make_shared<Delegate>();
    delegate->simultaneous = true;
    swipe->setDelegate(delegate);
    uit::swipe(target, 120, 0);
    EXPECT_EQ(swipes, std::vector<GestureRecognizerState>{GestureRecognizerStateEnded});
}

TEST_F(GestureTests, PinchScalesWithTheDistanceBetweenTwoFingers) {
    std::vector<GestureRecognizerState> states;
    auto pinch = attach<PinchGestureRecognizer>(states);
    double scale = 0;
    pinch->addTarget([&](GestureRecognizer& g) { scale = static_cast<PinchGestureRecognizer&>(g).scale(); });
    auto a = std::make_shared<Touch>(), b = std::make_shared<Touch>();
    auto send = [&](TouchPhase phase, double spread) {
        a->setPhase(phase);
        b->setPhase(phase);
        a->setWindowLocation({150 - spread, 200});
        b->setWindowLocation({150 + spread, 200});
        window->sendEvent(std::make_shared<Event>(TouchSet{a, b}, 0));
    };
    send(TouchPhaseBegan, 20);
    send(TouchPhaseMoved, 30);
    send(TouchPhaseMoved, 40);
    EXPECT_DOUBLE_EQ(scale, 2.0);
    send(TouchPhaseEnded, 40);
    EXPECT_EQ(states.front(), GestureRecognizerStateBegan);
    EXPECT_EQ(states.back(), GestureRecognizerStateEnded);
}

TEST_F(GestureTests, InteractivePopSwipeHonoursItsDelegate) {
    View::setAnimationsEnabled(false);
    auto nav = std::make_shared<NavigationController>(std::make_shared<ViewController>());
    window->setRootViewController(nav);
    nav->pushViewController(std::make_shared<ViewController>(), false);
    auto delegate = std::make_shared<Delegate>();
    delegate->begin = false;
    nav->interactivePopGestureRecognizer()->setDelegate(delegate);
    uit::drag(window, {5, 400}, {300, 400}, 10, 0.3);
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    delegate->begin.reset();
    uit::drag(window, {5, 400}, {300, 400}, 10, 0.3);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    View::setAnimationsEnabled(true);
}

TEST_F(GestureTests, ScrollViewsPanOnlyAlongTheAxesTheyScroll) {
    // A vertical list with a row inside: sideways swipes stay with the row, upward drags scroll the list.
    auto list = std::make_shared<ScrollView>(Rect{0, 0, 390, 600});
    list->setContentSize({390, 2000});
    auto row = std::make_shared<TouchLog>(Rect{0, 400, 390, 60});
    list->addSubview(row);
    window->addSubview(list);

    const Point start = list->contentOffset();
    const double rowY = row->convertRectToView(row->bounds(), nullptr).midY();
    uit::drag(window, {100, rowY}, {300, rowY + 5}, 8, 0.2);
    EXPECT_EQ(list->contentOffset(), start);
    ASSERT_FALSE(row->phases.empty());
    EXPECT_EQ(row->phases.back(), "ended");

    row->phases.clear();
    uit::drag(window, {100, rowY}, {100, rowY - 300}, 8, 0.2);
    clock->advance(5); // lets any deceleration finish
    EXPECT_GT(list->contentOffset().y, start.y + 250);
    EXPECT_NE(std::find(row->phases.begin(), row->phases.end(), "cancelled"), row->phases.end())
        << "the list took over the touch";
}
