#include "UIKit/Controls/Label.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ui;

namespace {
const std::string kLong = "The quick brown fox jumps over the lazy dog near the river bank";
}

TEST(LabelTest, SizesFollowLinesWidthAndText) {
    Label label;
    label.setFont(Font::systemFontOfSize(17));
    EXPECT_EQ(label.intrinsicContentSize(), Size::zero());

    label.setText(kLong);
    const Size oneLine = label.intrinsicContentSize();
    EXPECT_GT(oneLine.width, 300);
    EXPECT_EQ(oneLine.width, std::ceil(oneLine.width)); // whole points, as the platform rounds up
    EXPECT_NEAR(oneLine.height, std::ceil(label.font().lineHeight()), 1);

    // A single-line label ignores the width it is offered; a wrapping one wraps within it.
    EXPECT_EQ(label.sizeThatFits({100, 0}), oneLine);
    label.setNumberOfLines(0);
    const Size wrapped = label.sizeThatFits({120, 0});
    EXPECT_LE(wrapped.width, 120);
    EXPECT_GT(wrapped.height, 3 * oneLine.height - 1);
    label.setNumberOfLines(2);
    EXPECT_NEAR(label.sizeThatFits({120, 0}).height, 2 * oneLine.height, 2);

    // Multi-line intrinsic size wraps at the preferred width.
    label.setNumberOfLines(0);
    label.setPreferredMaxLayoutWidth(150);
    EXPECT_LE(label.intrinsicContentSize().width, 150);
    EXPECT_FALSE(label.intrinsicContentSizeDependsOnWidth());

    // Attributed text measures with its own fonts and reports its characters as text().
    TextAttributes big;
    big.font = Font::systemFontOfSize(34);
    Label attributed;
    attributed.setAttributedText(AttributedString("Hi", big));
    EXPECT_EQ(attributed.text(), "Hi");
    EXPECT_GT(attributed.intrinsicContentSize().height, oneLine.height * 1.5);
    attributed.setText("Hi");
    EXPECT_FALSE(attributed.hasAttributedText());
}

TEST(LabelTest, ShrinksToFitItsWidthDownToTheMinimumScale) {
    Label label(Rect{0, 0, 100, 30});
    label.setFont(Font::systemFontOfSize(20));
    label.setText(kLong);
    EXPECT_EQ(label.effectiveFont().pointSize(), 20); // no shrinking unless asked

    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
    EXPECT_DOUBLE_EQ(label.effectiveFont().pointSize(), 10);

    label.setText("Hi");
    EXPECT_DOUBLE_EQ(label.effectiveFont().pointSize(), 20);

    label.setText("Hello there");
    const double shrunk = label.effectiveFont().pointSize();
    EXPECT_LT(shrunk, 20);
    EXPECT_GE(shrunk, 10);
    Label check;
    check.setFont(Font::systemFontOfSize(shrunk));
    check.setText("Hello there");
    EXPECT_LE(check.intrinsicContentSize().width, 101);
}
