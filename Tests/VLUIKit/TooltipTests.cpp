#include "VLUIKit/Views/VLToolTip.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Spring/SpringAnimation.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Testing/UITesting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace uit = ui::testing;

namespace {

struct Recorder : VLToolTipDelegate {
    std::vector<std::string> calls;
    std::shared_ptr<ui::View> holder;
    void tooltipDidPresent(VLToolTip&) override { calls.push_back("present"); }
    void tooltipDidDismiss(VLToolTip& tip) override {
        calls.push_back(tip.superview() == holder ? "dismiss (still shown)" : "dismiss");
    }
    void tooltipWillBeTapped(VLToolTip&) override { calls.push_back("will tap"); }
    void tooltipWasTapped(VLToolTip&) override { calls.push_back("tapped"); }
};

class TooltipTests : public ::testing::Test {
protected:
    void SetUp() override {
        ui::View::setAnimationsEnabled(false);
        holder = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 480});
    }
    void TearDown() override { ui::View::setAnimationsEnabled(true); }
    // A tooltip around an 80 x 20 content: its container is 128 x 56 with the default padding.
    static std::shared_ptr<VLToolTip> tooltip(double contentWidth = 80) {
        return VLToolTip::withContentView(std::make_shared<ui::View>(ui::Rect{0, 0, contentWidth, 20}));
    }
    static std::vector<ui::Point> pathPoints(const VLToolTip& tip) {
        std::vector<ui::Point> points;
        for (const auto& e : tip.shapeLayer()->path()->elements()) {
            if (e.type == ui::BezierPath::ElementType::MoveTo || e.type == ui::BezierPath::ElementType::LineTo) {
                points.push_back(e.points[0]);
            }
        }
        return points;
    }
    std::shared_ptr<ui::View> holder;
};

TEST_F(TooltipTests, PlacementTable) {
    struct Case {
        const char* name;
        VLToolTipArrowDirection direction;
        ui::Point target;
        bool force;
        bool placed;
        ui::Rect frame; // expected; unchanged frame when not placed
        ui::Point containerOrigin;
        double arrowOffset;
    };
    const ui::Rect before{50, 50, 128, 61};
    const std::vector<Case> cases{
        {"down fits", VLToolTipArrowDirectionDown, {160, 240}, true, true, {96, 179, 128, 61}, {0, 0}, 7},
        {"up fits", VLToolTipArrowDirectionUp, {160, 240}, true, true, {96, 240, 128, 61}, {0, 5}, 7},
        {"left fits", VLToolTipArrowDirectionLeft, {160, 240}, true, true, {160, 212, 133, 56}, {5, 0}, 7},
        {"right fits", VLToolTipArrowDirectionRight, {160, 240}, true, true, {27, 212, 133, 56}, {0, 0}, 7},
        // Shifted right to the margin; the arrow moves back to point at the target.
        {"down shifted", VLToolTipArrowDirectionDown, {40, 240}, true, true, {10, 179, 128, 61}, {0, 0}, -34},
        // Beyond the arrow's reach: the arrow stops at its limit and the bubble goes back to where it pointed.
        {"down limited", VLToolTipArrowDirectionDown, {5, 240}, true, true, {-59, 179, 128, 61}, {0, 0}, -57},
        {"down limited, not forced", VLToolTipArrowDirectionDown, {5, 240}, false, false, before, {0, 0}, -57},
        {"right shifted down", VLToolTipArrowDirectionRight, {200, 20}, true, true, {67, 10, 133, 56}, {0, 0}, -18},
        {"up past the bottom", VLToolTipArrowDirectionUp, {160, 470}, true, true, {96, 470, 128, 61}, {0, 5}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tip = tooltip();
        tip->setFrame(before);
        tip->setArrowOffset(7);
        holder->addSubview(tip);
        EXPECT_EQ(tip->positionTooltipForArrowDirection(c.direction, {c.target, {0, 0}}, holder, c.force), c.placed);
        EXPECT_EQ(tip->frame(), c.frame);
        if (c.placed) {
            EXPECT_EQ(tip->containerView()->frame().origin, c.containerOrigin);
        }
        EXPECT_DOUBLE_EQ(tip->arrowOffset(), c.arrowOffset);
    }
}

TEST_F(TooltipTests, FirstPresentationLandsWhereItPointsEvenOutsideAndKeepsItsArrowOffset) {
    auto tip = tooltip();
    tip->setArrowOffset(12);
    testing::internal::CaptureStderr();
    tip->presentFromPoint({300, 20}, holder, false);
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_NE(console.find("Tooltip couldn't fit with any of the permitted arrow directions"), std::string::npos);
    EXPECT_EQ(tip->frame(), (ui::Rect{236, -41, 128, 61}));
    EXPECT_DOUBLE_EQ(tip->arrowOffset(), 12);
    EXPECT_EQ(tip->superview(), holder);
    // Presented again (no longer empty), it is shifted inside and the arrow follows the target.
    tip->presentFromPoint({300, 240}, holder, false);
    EXPECT_EQ(tip->frame(), (ui::Rect{182, 179, 128, 61}));
    EXPECT_DOUBLE_EQ(tip->arrowOffset(), 54);
}

TEST_F(TooltipTests, ContentSizeLimitsAndTheLabelTooltip) {
    EXPECT_EQ(VLToolTip::maximumContentViewSizeWithDefaultPaddingAndMarginsInView(*holder), (ui::Size{252, 424}));
    auto tip = VLToolTip::withAttributedString(ui::AttributedString("Three friends of yours are going to this show, "
                                                                    "tap their faces to see who is coming along"),
                                               holder);
    ASSERT_TRUE(tip->attributedString().has_value());
    EXPECT_LE(tip->contentView()->bounds().size.width, 252);
    EXPECT_GT(tip->contentView()->bounds().size.height, 20) << "it wraps";
    EXPECT_TRUE(tip->scrollViewParentClipsToContentSize());
    EXPECT_EQ(tip->contentView()->frame().origin, (ui::Point{24, 18}));
    EXPECT_EQ(tip->containerView()->bounds().size.width, tip->contentView()->bounds().size.width + 48);
    EXPECT_FALSE(tooltip()->attributedString().has_value()) << "a plain content view has no text";
    EXPECT_THROW((void)VLToolTip::withAttributedString(ui::AttributedString("x"), nullptr), ns::AssertionFailure);
}

TEST_F(TooltipTests, OutlineArrowAndPivotPerDirection) {
    auto tip = tooltip();
    tip->setArrowDirection(VLToolTipArrowDirectionUp);
    EXPECT_FALSE(tip->shapeLayer()->path().has_value()) << "not showing: untouched";
    tip->setArrowHeight(15);
    tip->presentFromPoint({160, 100}, holder, false);
    // Container 128 wide, bubble 71 high with the 15-point arrow on top; the arrow leans right.
    const double p = 64;
    auto points = pathPoints(*tip);
    for (ui::Point expected : {ui::Point{p - 10, 15}, ui::Point{p + 10, 0}, ui::Point{p + 10, 15}}) {
        EXPECT_NE(std::find(points.begin(), points.end(), expected), points.end()) << expected.x << "," << expected.y;
    }
    EXPECT_EQ(tip->layer()->anchorPoint(), (ui::Point{p / 128, 0}));
    EXPECT_EQ(tip->frame(), (ui::Rect{96, 100, 128, 71})) << "moving the pivot does not move the tooltip";
    EXPECT_EQ(tip->shapeLayer()->fillColor(), ui::Color::whiteColor());

    auto down = tooltip();
    down->setColor(ui::Color::redColor());
    down->presentFromPoint({160, 300}, holder, false);
    points = pathPoints(*down);
    EXPECT_NE(std::find(points.begin(), points.end(), ui::Point{64, 61}), points.end()) << "the tip";
    EXPECT_NE(std::find(points.begin(), points.end(), ui::Point{69, 56}), points.end());
    EXPECT_EQ(down->layer()->anchorPoint(), (ui::Point{0.5, 1}));
    EXPECT_EQ(down->shapeLayer()->fillColor(), ui::Color::redColor());
}

TEST_F(TooltipTests, PresentationDismissalTapsAndTheTimer) {
    auto recorder = std::make_shared<Recorder>();
    recorder->holder = holder;
    auto tip = tooltip();
    tip->setDelegate(recorder);
    ui::View::setAnimationsEnabled(true);
    tip->presentFromPoint({160, 240}, holder, true);
    EXPECT_TRUE(tip->isShowing());
    EXPECT_TRUE(tip->isAnimating());
    auto grow = std::dynamic_pointer_cast<spring::SpringAnimation>(tip->layer()->animationForKey("size"));
    ASSERT_NE(grow, nullptr) << "a spring on the engine, under the key \"size\"";
    EXPECT_EQ(grow->springSpeed, 14);
    EXPECT_EQ(grow->springBounciness, 7);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"present"})) << "told at once";
    ASSERT_TRUE(uit::runUntil([&] { return !tip->isAnimating(); }));

    // A tap that does not dismiss still tells the delegate, in order.
    tip->setDismissesOnTap(false);
    tip->containerView()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"present", "will tap", "tapped"}));
    EXPECT_TRUE(tip->isShowing());

    // The second timer replaces the first; a dismissal cancels it.
    tip->dismissInTimeInterval(0.05, true);
    auto first = tip->dismissTimer();
    tip->dismissInTimeInterval(0.08, true);
    EXPECT_FALSE(first->isValid());
    ASSERT_TRUE(uit::runUntil([&] { return !tip->isShowing(); }));
    EXPECT_EQ(recorder->calls.back(), "dismiss (still shown)") << "told before the shrink ends";
    EXPECT_EQ(tip->dismissTimer(), nullptr);
    ASSERT_TRUE(uit::runUntil([&] { return tip->superview() == nullptr; }));
    EXPECT_EQ(tip->layer()->affineTransform(), ui::AffineTransform::identity());

    tip->setDismissesOnTap(true);
    tip->presentFromPoint({160, 240}, holder, false);
    tip->dismissInTimeInterval(0.05, false);
    tip->containerView()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_FALSE(tip->isShowing());
    EXPECT_EQ(tip->dismissTimer(), nullptr) << "any dismissal cancels the timer";
}

TEST_F(TooltipTests, FollowsTheViewItPointsAtWhenItMoves) {
    auto badge = std::make_shared<ui::View>(ui::Rect{100, 200, 40, 20});
    holder->addSubview(badge);
    auto tip = tooltip();
    tip->presentFromView(badge, holder, false);
    // Placed once (its frame was empty), then the observation starts.
    tip->presentFromView(badge, holder, false);
    const ui::Rect placed = tip->frame();
    tip->setupFromView(badge);
    badge->setFrame({100, 260, 40, 20});
    EXPECT_EQ(tip->frame(), (ui::Rect{placed.origin.x, placed.origin.y + 60, placed.size.width, placed.size.height}))
        << "presented again where the badge went";
    tip->setAttachedToView(false);
    badge->setFrame({100, 300, 40, 20});
    EXPECT_EQ(tip->frame().origin.y, placed.origin.y + 60) << "detached: stays";
    tip->setAttachedToView(true);
    tip->dismissAnimated(false);
    badge->setFrame({100, 100, 40, 20});
    EXPECT_EQ(tip->superview(), nullptr) << "a dismissal ends the observation";
    EXPECT_EQ(tip->fromView(), nullptr);
}

TEST_F(TooltipTests, ShadowSwitchesOnAndOff) {
    auto tip = tooltip();
    tip->setHasShadow(true);
    EXPECT_DOUBLE_EQ(tip->layer()->shadowOpacity(), 0.15);
    EXPECT_EQ(tip->layer()->shadowOffset(), (ui::Size{0, 2}));
    EXPECT_EQ(tip->layer()->shadowColor(), ui::Color::blackColor());
    tip->setHasShadow(false);
    EXPECT_DOUBLE_EQ(tip->layer()->shadowOpacity(), 0);
    EXPECT_EQ(tip->layer()->shadowColor(), ui::Color::clearColor());
}

} // namespace
