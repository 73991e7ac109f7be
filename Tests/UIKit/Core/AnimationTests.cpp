#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "UIKit/Core/BasicAnimation.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/ShapeLayer.h"
#include "UIKit/Core/Transaction.h"
#include "UIKit/Core/View.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

using namespace ui;

namespace {

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<ns::ManualClock>();
        ns::Clock::setCurrentForTesting(clock);
        View::setAnimationsEnabled(true);
    }
    void TearDown() override {
        View::setAnimationsEnabled(true);
        ns::RunLoop::main().removeAllForTesting();
        ns::Clock::setCurrentForTesting(nullptr);
    }
    std::shared_ptr<ns::ManualClock> clock;
    std::vector<std::string> log;
};

class Recorder : public AnimationDelegate {
public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void animationDidStart(const std::shared_ptr<Animation>&) override { log_->push_back("start"); }
    void animationDidStop(const std::shared_ptr<Animation>&, bool finished) override {
        log_->push_back(finished ? "stop" : "cancel");
    }

private:
    std::vector<std::string>* log_;
};

} // namespace

TEST_F(AnimationTest, EndValuesApplyAtOnceAndCompletionWaitsForDelayPlusDuration) {
    auto v = std::make_shared<View>(Rect(0, 0, 10, 10));
    View::animate(
        0.3, 0.2, ViewAnimationOptionCurveEaseOut,
        [&] {
            v->setAlpha(0.5);
            EXPECT_DOUBLE_EQ(View::inheritedAnimationDuration(), 0.3);
        },
        [&](bool finished) { log.push_back(finished ? "first" : "first-cancelled"); });
    View::animateWithDuration(
        0.1,
        [&] {
            v->setCenter({50, 50});
        },
        [&](bool) { log.push_back("second"); });
    EXPECT_DOUBLE_EQ(v->alpha(), 0.5);
    EXPECT_EQ(v->center(), (Point{50, 50}));
    ns::RunLoop::main().runPending();
    EXPECT_TRUE(log.empty()); // not on the next turn: the clock has not moved
    clock->advance(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
    clock->advance(0.39);
    EXPECT_EQ(log.size(), 1u);
    clock->advance(0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(View::pendingAnimationCount(), 0u);
}

TEST_F(AnimationTest, SwitchedOffAnimationsFinishOnTheNextTurnInOrder) {
    View::setAnimationsEnabled(false);
    auto v = std::make_shared<View>();
    View::animate(
        2, 1, 0, [&] { v->setAlpha(0); }, [&](bool f) { log.push_back("a"); });
    View::animateKeyframesWithDuration(
        2.5, 0, ViewKeyframeAnimationOptionRepeat,
        [&] {
            View::addKeyframeWithRelativeStartTime(0.5, 0.5, [&] { v->setAlpha(1); });
            View::addKeyframeWithRelativeStartTime(0, 0.5, [&] { v->setAlpha(0.2); });
        },
        [&](bool f) { log.push_back("b"); });
    EXPECT_DOUBLE_EQ(v->alpha(), 1); // the keyframe ending last wins
    EXPECT_TRUE(log.empty());
    ns::RunLoop::main().runPending();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(AnimationTest, TransitionsSwapViews) {
    auto root = std::make_shared<View>();
    auto from = std::make_shared<View>(), to = std::make_shared<View>();
    root->addSubview(from);
    View::transitionFromView(from, to, 0.3, ViewAnimationOptionTransitionCrossDissolve,
                             [&](bool) { log.push_back("done"); });
    EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<View>>{to}));
    clock->advance(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(AnimationTest, LayerAnimationsReportStartStopAndReplacement) {
    auto layer = ShapeLayer::layer();
    auto progress = BasicAnimation::animationWithKeyPath("strokeEnd");
    progress->fromValue = 0.0;
    progress->toValue = 0.75;
    progress->duration = 1;
    progress->removedOnCompletion = false;
    progress->fillMode = kCAFillModeForwards;
    progress->delegate = std::make_shared<Recorder>(&log);
    layer->addAnimation(progress, "animateprogress");
    EXPECT_DOUBLE_EQ(layer->strokeEnd(), 0.75); // kept on screen after it ends, so applied now
    ns::RunLoop::main().runPending();
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    clock->advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "stop"}));
    EXPECT_NE(layer->animationForKey("animateprogress"), nullptr); // not removed on completion

    log.clear();
    auto pulse = BasicAnimation::animationWithKeyPath("opacity");
    pulse->toValue = 0.2;
    pulse->delegate = std::make_shared<Recorder>(&log);
    pulse->repeatCount = HUGE_VAL;
    layer->addAnimation(pulse, "pulse");
    EXPECT_DOUBLE_EQ(layer->opacity(), 1); // removed when done: the model value shows afterwards
    auto replacement = BasicAnimation::animationWithKeyPath("opacity");
    layer->addAnimation(replacement, "pulse");
    ns::RunLoop::main().runPending();
    EXPECT_EQ(log, (std::vector<std::string>{"cancel"})); // replaced before it started
    EXPECT_EQ(layer->animationKeys(), (std::vector<std::string>{"animateprogress", "pulse"}));
}

TEST_F(AnimationTest, TransactionCompletionWaitsForItsAnimations) {
    auto layer = Layer::layer();
    Transaction::begin();
    Transaction::setDisableActions(true);
    EXPECT_TRUE(Transaction::disableActions());
    Transaction::setCompletionBlock([&] { log.push_back("committed"); });
    auto a = BasicAnimation::animationWithKeyPath("position.x");
    a->duration = 0.5;
    layer->addAnimation(a, "move");
    Transaction::commit();
    EXPECT_FALSE(Transaction::disableActions());
    clock->advance(0.49);
    EXPECT_TRUE(log.empty());
    clock->advance(0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"committed"}));
}
