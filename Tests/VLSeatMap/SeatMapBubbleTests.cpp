// The price bubble: where it stands for each direction (the caret's tip on the position, the bubble on the
// named side), its constraints, its optional row label and best-value bar, and the bar's colours.

#include "VLSeatMap/VLSeatMapLibrary.h"
#include "VLSeatMap/Views/VLSeatMapBestValueBar.h"
#include "VLSeatMap/Views/VLSeatMapBubbleView.h"

#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Core/Layer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const ui::Point kTarget{1000, 2000};

class SeatMapBubbleTest : public ::testing::Test {
protected:
    void SetUp() override { VLSeatMap::registerLibraryHooks(); }

    // The bubble image and the caret in the bubble view's coordinates after layout.
    struct Placed {
        ui::Rect bubble;
        ui::Rect caret;
    };
    Placed place(long direction) {
        bubble->setPriceText("$125");
        bubble->setRowText("Row C");
        bubble->setBestValue(2);
        bubble->setDirection(direction);
        bubble->setPosition(kTarget);
        bubble->layoutIfNeeded();
        return {bubble->bubbleImageView()->convertRectToView(bubble->bubbleImageView()->bounds(), bubble.get()),
                bubble->bubbleCarrotView()->convertRectToView(bubble->bubbleCarrotView()->bounds(), bubble.get())};
    }

    int activeCount(const std::vector<ui::LayoutConstraintPtr>& constraints) {
        int n = 0;
        for (const auto& c : constraints) {
            n += c->isActive() ? 1 : 0;
        }
        return n;
    }

    std::shared_ptr<VLSeatMapBubbleView> bubble = VLSeatMapBubbleView::initWithFrame({0, 0, 4096, 4096}, true, true);
};

TEST_F(SeatMapBubbleTest, BubbleStandsOnTheNamedSideWithTheCaretTipOnThePosition) {
    const double tolerance = 0.51;
    {
        const auto up = place(VLSeatMapBubbleDirectionUp);
        EXPECT_NEAR(up.bubble.maxY(), kTarget.y - 6, tolerance);
        EXPECT_NEAR(up.bubble.midX(), kTarget.x, tolerance);
        EXPECT_NEAR(up.caret.minY(), kTarget.y - 6, tolerance);
        EXPECT_NEAR(up.caret.maxY(), kTarget.y, tolerance); // pointing down at the target
        EXPECT_NEAR(up.caret.midX(), kTarget.x, tolerance);
    }
    {
        const auto down = place(VLSeatMapBubbleDirectionDown);
        EXPECT_NEAR(down.bubble.minY(), kTarget.y + 6, tolerance);
        EXPECT_NEAR(down.bubble.midX(), kTarget.x, tolerance);
        EXPECT_NEAR(down.caret.minY(), kTarget.y, tolerance);
        EXPECT_NEAR(down.caret.maxY(), kTarget.y + 6, tolerance);
    }
    {
        const auto left = place(VLSeatMapBubbleDirectionLeft);
        EXPECT_NEAR(left.bubble.maxX(), kTarget.x - 5, tolerance);
        EXPECT_NEAR(left.bubble.midY(), kTarget.y, tolerance);
        // Turned a quarter: 6 wide, 11 high, against the bubble's right edge.
        EXPECT_NEAR(left.caret.width(), 6, tolerance);
        EXPECT_NEAR(left.caret.height(), 11, tolerance);
        EXPECT_NEAR(left.caret.minX(), kTarget.x - 5, tolerance);
        EXPECT_NEAR(left.caret.midY(), kTarget.y, tolerance);
    }
    {
        const auto right = place(VLSeatMapBubbleDirectionRight);
        EXPECT_NEAR(right.bubble.minX(), kTarget.x + 5, tolerance);
        EXPECT_NEAR(right.bubble.midY(), kTarget.y, tolerance);
        EXPECT_NEAR(right.caret.maxX(), kTarget.x + 5, tolerance);
        EXPECT_NEAR(right.caret.midY(), kTarget.y, tolerance);
    }
}

TEST_F(SeatMapBubbleTest, AScaledContentKeepsTheTipOnThePosition) {
    // The screens scale the content against the map's zoom; it turns about the anchor, the tip.
    const auto plain = place(VLSeatMapBubbleDirectionUp);
    bubble->contentView()->setTransform(ui::AffineTransform::makeScale(4, 4));
    bubble->layoutIfNeeded();
    const ui::Rect scaled =
        bubble->bubbleImageView()->convertRectToView(bubble->bubbleImageView()->bounds(), bubble.get());
    EXPECT_NEAR(scaled.maxY(), kTarget.y - 24, 0.6);
    EXPECT_NEAR(scaled.width(), plain.bubble.width() * 4, 0.6);
    EXPECT_NEAR(scaled.midX(), kTarget.x, 0.6);
}

TEST_F(SeatMapBubbleTest, DirectionSwitchLeavesOneCaretConstraintPerListAndOneConstant) {
    bubble->setDirection(VLSeatMapBubbleDirectionUp);
    bubble->setDirection(VLSeatMapBubbleDirectionLeft);
    EXPECT_EQ(activeCount(bubble->carrotHorizontalConstraints()), 1);
    EXPECT_EQ(activeCount(bubble->carrotVerticalConstraints()), 1);
    EXPECT_TRUE(bubble->carrotHorizontalConstraints()[2]->isActive());
    EXPECT_TRUE(bubble->carrotVerticalConstraints()[2]->isActive());
    const auto& constants = bubble->bubbleConstantConstraints();
    EXPECT_EQ(constants[0]->constant(), -5); // bubbleLeft
    EXPECT_EQ(constants[1]->constant(), 0);
    EXPECT_EQ(constants[2]->constant(), 0);
    EXPECT_EQ(constants[3]->constant(), 0);
    EXPECT_EQ(bubble->contentView()->layer()->anchorPoint(), (ui::Point{1, 0.5}));
    EXPECT_EQ(bubble->direction(), VLSeatMapBubbleDirectionLeft);
}

TEST_F(SeatMapBubbleTest, OtherDirectionsAreStoredAndChangeNothing) {
    bubble->setDirection(VLSeatMapBubbleDirectionDown);
    for (long direction : {4L, -1L}) {
        bubble->setDirection(direction);
        EXPECT_EQ(bubble->direction(), direction);
        EXPECT_TRUE(bubble->carrotHorizontalConstraints()[1]->isActive());
        EXPECT_EQ(bubble->bubbleConstantConstraints()[3]->constant(), 6);
        EXPECT_EQ(bubble->contentView()->layer()->anchorPoint(), (ui::Point{0.5, 0}));
    }
}

TEST_F(SeatMapBubbleTest, PositionSetsTheContentCentreConstraints) {
    bubble->setPosition({12, 34});
    EXPECT_EQ(bubble->position(), (ui::Point{12, 34}));
    EXPECT_EQ(bubble->constraintX()->constant(), 12);
    EXPECT_EQ(bubble->constraintY()->constant(), 34);
}

TEST_F(SeatMapBubbleTest, StackShowsRowPriceAndBarInsideTheBubble) {
    const auto placed = place(VLSeatMapBubbleDirectionUp);
    const auto& arranged = bubble->stackView()->arrangedSubviews();
    ASSERT_EQ(arranged.size(), 3u);
    EXPECT_EQ(arranged[0], bubble->rowLabel());
    EXPECT_EQ(arranged[1], bubble->priceLabel());
    EXPECT_EQ(arranged[2], bubble->barContainer());
    EXPECT_EQ(bubble->rowLabel()->text(), "Row C");
    EXPECT_EQ(bubble->priceLabel()->text(), "$125");
    const ui::Rect stack = bubble->stackView()->convertRectToView(bubble->stackView()->bounds(), bubble.get());
    EXPECT_NEAR(stack.minY() - placed.bubble.minY(), 5, 0.01);
    EXPECT_NEAR(placed.bubble.maxY() - stack.maxY(), 5, 0.01);
    EXPECT_NEAR(stack.minX() - placed.bubble.minX(), 6, 0.01);
    EXPECT_NEAR(placed.bubble.maxX() - stack.maxX(), 6, 0.01);
    EXPECT_NEAR(bubble->rowLabel()->frame().height(), 13, 0.01);
    EXPECT_NEAR(bubble->priceLabel()->frame().height(), 14, 0.01);
    EXPECT_TRUE(bubble->barContainer()->frame().size == (ui::Size{63, 10}));
    EXPECT_EQ(bubble->bubbleImageView()->alpha(), 0.75);
    EXPECT_TRUE(bubble->bubbleImageView()->image()); // the artwork ships with the library
    EXPECT_TRUE(bubble->bubbleCarrotView()->image());
}

TEST_F(SeatMapBubbleTest, APriceOnlyBubbleIgnoresRowAndValue) {
    auto plain = VLSeatMapBubbleView::init();
    plain->setRowText("Row A");
    plain->setBestValue(3);
    EXPECT_FALSE(plain->rowLabel());
    EXPECT_FALSE(plain->bar());
    EXPECT_EQ(plain->stackView()->arrangedSubviews().size(), 1u);
}

TEST(SeatMapBestValueBarTest, ValueFillsThatManyPlusOneSegmentsPink) {
    auto bar = VLSeatMapBestValueBar::init();
    ASSERT_EQ(bar->bars().size(), 5u);
    EXPECT_FALSE(bar->bars()[0]->backgroundColor());
    const struct {
        unsigned long value;
        std::size_t pink;
    } cases[] = {{0, 1}, {2, 3}, {4, 5}, {7, 5}};
    for (const auto& c : cases) {
        bar->setBarValue(c.value);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(bar->bars()[i]->backgroundColor(),
                      i < c.pink ? VLColor::velbrinPinkColor() : VLColor::velbrinGray30Color())
                << "value " << c.value << " bar " << i;
        }
    }
    bar->setFrame({0, 0, 63, 4});
    bar->layoutIfNeeded();
    EXPECT_NEAR(bar->bars()[1]->frame().width(), 11, 0.01);
    EXPECT_NEAR(bar->bars()[1]->frame().minX(), 13, 0.01);
}

} // namespace
