#include "UIKit/Core/Layout.h"
#include "UIKit/Core/StackView.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ui;

namespace {

class SizedView : public View {
public:
    explicit SizedView(Size size) : size_(size) {}
    Size intrinsicContentSize() const override { return size_; }

private:
    Size size_;
};

std::vector<Rect> framesOf(const StackView& stack) {
    std::vector<Rect> frames;
    for (const auto& v : stack.arrangedSubviews()) {
        if (!v->isHidden()) {
            frames.push_back(v->frame());
        }
    }
    return frames;
}

struct Fixture {
    std::shared_ptr<View> root = std::make_shared<View>(Rect(0, 0, 400, 400));
    std::shared_ptr<StackView> stack = std::make_shared<StackView>(Rect(0, 0, 300, 100));
    std::vector<std::shared_ptr<View>> views;

    explicit Fixture(std::vector<Size> sizes) {
        root->addSubview(stack);
        for (Size s : sizes) {
            auto v = std::make_shared<SizedView>(s);
            views.push_back(v);
            stack->addArrangedSubview(v);
        }
    }
    std::vector<Rect> layout() {
        root->layoutIfNeeded();
        return framesOf(*stack);
    }
};

} // namespace

TEST(StackViewTest, DistributionsAlongTheAxis) {
    struct Case {
        StackViewDistribution distribution;
        std::vector<Rect> frames;
    };
    // Views of 40, 60 and 20 points in 300 points with spacing 10.
    const std::vector<Case> cases = {
        {StackViewDistributionFill, {Rect(0, 0, 200, 100), Rect(210, 0, 60, 100), Rect(280, 0, 20, 100)}},
        {StackViewDistributionFillEqually,
         {Rect(0, 0, 280.0 / 3, 100), Rect(280.0 / 3 + 10, 0, 280.0 / 3, 100),
          Rect(2 * 280.0 / 3 + 20, 0, 280.0 / 3, 100)}},
        {StackViewDistributionFillProportionally,
         {Rect(0, 0, 280.0 / 3, 100), Rect(280.0 / 3 + 10, 0, 140, 100), Rect(280.0 / 3 + 160, 0, 140.0 / 3, 100)}},
        {StackViewDistributionEqualSpacing, {Rect(0, 0, 40, 100), Rect(130, 0, 60, 100), Rect(280, 0, 20, 100)}},
        {StackViewDistributionEqualCentering, {Rect(0, 0, 40, 100), Rect(125, 0, 60, 100), Rect(280, 0, 20, 100)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distribution);
        Fixture f({{40, 30}, {60, 30}, {20, 30}});
        f.stack->setSpacing(10);
        f.stack->setDistribution(c.distribution);
        const auto frames = f.layout();
        ASSERT_EQ(frames.size(), c.frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_NEAR(frames[i].origin.x, c.frames[i].origin.x, 1e-4) << i;
            EXPECT_NEAR(frames[i].size.width, c.frames[i].size.width, 1e-4) << i;
            EXPECT_EQ(frames[i].origin.y, c.frames[i].origin.y) << i;
            EXPECT_EQ(frames[i].size.height, c.frames[i].size.height) << i;
        }
    }
}

TEST(StackViewTest, AlignmentsAcrossTheAxis) {
    struct Case {
        StackViewAlignment alignment;
        double y, height;
    };
    const std::vector<Case> cases = {{StackViewAlignmentFill, 0, 100},
                                     {StackViewAlignmentTop, 0, 30},
                                     {StackViewAlignmentCenter, 35, 30},
                                     {StackViewAlignmentBottom, 70, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        Fixture f({{40, 30}, {60, 30}});
        f.stack->setAlignment(c.alignment);
        const auto frames = f.layout();
        EXPECT_EQ(frames[0].origin.y, c.y);
        EXPECT_EQ(frames[0].size.height, c.height);
    }
}

TEST(StackViewTest, HiddenViewsCollapseAndMarginsInset) {
    Fixture f({{40, 30}, {60, 30}, {20, 30}});
    f.stack->setAxis(LayoutConstraintAxisVertical);
    f.stack->setSpacing(5);
    f.stack->setAlignment(StackViewAlignmentLeading);
    f.stack->setLayoutMargins(EdgeInsets{10, 12, 10, 12});
    f.stack->setInsetsLayoutMarginsFromSafeArea(false);
    f.stack->setLayoutMarginsRelativeArrangement(true);
    f.stack->setDistribution(StackViewDistributionEqualSpacing);
    f.views[1]->setHidden(true);
    auto frames = f.layout();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], Rect(12, 10, 40, 30));
    EXPECT_EQ(frames[1], Rect(12, 60, 20, 30));
    f.views[1]->setHidden(false);
    f.stack->setFrame(Rect(0, 0, 300, 200));
    frames = f.layout();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1].origin.y, 85);
    // Removing from the superview also stops arranging it.
    f.views[0]->removeFromSuperview();
    EXPECT_EQ(f.stack->arrangedSubviews().size(), 2u);
    frames = f.layout();
    EXPECT_EQ(frames[0].origin.y, 10);
}

TEST(StackViewTest, ConstrainedStackSizesToItsContent) {
    auto root = std::make_shared<View>(Rect(0, 0, 400, 400));
    auto stack = std::make_shared<StackView>(std::vector<std::shared_ptr<View>>{
        std::make_shared<SizedView>(Size{50, 20}), std::make_shared<SizedView>(Size{70, 44})});
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack->setSpacing(8);
    stack->setAlignment(StackViewAlignmentCenter);
    root->addSubview(stack);
    LayoutConstraint::activateConstraints({stack->centerXAnchor().constraintEqualToAnchor(root->centerXAnchor()),
                                           stack->topAnchor().constraintEqualToAnchor(root->topAnchor(), 20)});
    root->layoutIfNeeded();
    EXPECT_EQ(stack->frame(), Rect(136, 20, 128, 44));
    EXPECT_EQ(stack->arrangedSubviews()[0]->frame(), Rect(0, 12, 50, 20));
}

TEST(LayoutVocabulary, StacksSpaceAndAlignTheirViews) {
    auto parent = std::make_shared<View>(Rect(0, 0, 320, 480));
    auto a = std::make_shared<SizedView>(Size{40, 20});
    auto b = std::make_shared<SizedView>(Size{60, 30});
    auto column = vstack({a, b}, {.spacing = 8, .alignment = StackViewAlignmentLeading});
    auto c = std::make_shared<SizedView>(Size{30, 30});
    auto row = hstack({column, c}, {.spacing = 10, .alignment = StackViewAlignmentCenter});
    EXPECT_EQ(column->axis(), LayoutConstraintAxisVertical);
    EXPECT_EQ(row->axis(), LayoutConstraintAxisHorizontal);
    Layout().add(parent, {row}).pinToSuperview(row, LayoutEdgeTop | LayoutEdgeLeading, {10, 10, 0, 0}).activate();
    parent->layoutIfNeeded();
    EXPECT_EQ(row->frame(), Rect(10, 10, 100, 58));
    EXPECT_EQ(a->frame(), Rect(0, 0, 40, 20));
    EXPECT_EQ(b->frame(), Rect(0, 28, 60, 30));
    EXPECT_EQ(c->frame(), Rect(70, 14, 30, 30));
}
