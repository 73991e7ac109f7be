#include "VLUIKit/Views/VLCurvedProgressView.h"

#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Core/Layer.h"

#include <gtest/gtest.h>

namespace {

class CurvedProgressViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::View::setAnimationsEnabled(false);
        gauge = std::make_shared<VLCurvedProgressView>(ui::Rect{0, 0, 200, 100}, VLColor::velbrinPinkColor(),
                                                       VLColor::velbrinGray50Color(), 15, 0.25);
    }
    void TearDown() override { ui::View::setAnimationsEnabled(true); }

    std::shared_ptr<VLCurvedProgressView> gauge;
};

TEST_F(CurvedProgressViewTest, BuildsTwoArcsAMarkAndAHiddenLabel) {
    EXPECT_EQ(gauge->arcCenter(), (ui::Point{100, 100}));
    const auto& layers = gauge->layer()->sublayers();
    auto main = gauge->mainProgressLayer();
    auto tail = gauge->tailProgressLayer();
    auto mark = gauge->separatorLayer();
    ASSERT_TRUE(main && tail && mark);
    // Drawn in this order, the mark on top (the label's own layer comes after).
    ASSERT_GE(layers.size(), 4u);
    EXPECT_EQ(layers[0], main);
    EXPECT_EQ(layers[1], tail);
    EXPECT_EQ(layers[2], mark);
    EXPECT_EQ(main->strokeColor(), VLColor::velbrinPinkColor());
    EXPECT_EQ(tail->strokeColor(), VLColor::velbrinGray50Color());
    EXPECT_EQ(mark->strokeColor(), VLColor::velBrinPurpleColorWithAlpha(1));
    EXPECT_EQ(main->lineWidth(), 15);
    EXPECT_EQ(main->fillColor(), ui::Color::clearColor());
    EXPECT_EQ(main->strokeEnd(), 0.25);
    EXPECT_EQ(tail->strokeStart(), 0.25);
    EXPECT_DOUBLE_EQ(mark->strokeEnd(), 0.255);
    // The upper half circle from the left end of the bottom edge to the right end.
    const ui::Rect arc = main->path()->bounds();
    EXPECT_NEAR(arc.origin.x, 0, 1e-9);
    EXPECT_NEAR(arc.origin.y, 0, 1e-9);
    EXPECT_NEAR(arc.size.width, 200, 1e-9);
    EXPECT_NEAR(arc.size.height, 100, 1e-9);
    EXPECT_TRUE(gauge->showPercentLabel());
    EXPECT_TRUE(gauge->progressLabel()->isHidden()) << "a new gauge shows no label";
}

TEST_F(CurvedProgressViewTest, LabelReadsTheWholePercentageAndTravelsOutsideTheArc) {
    gauge->setProgress(0.5);
    auto label = gauge->progressLabel();
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), "50%");
    const double width = label->frame().size.width;
    EXPECT_NEAR(label->center().x, 100, 1e-9);
    EXPECT_NEAR(label->center().y, 100 - (100 + width + 10), 1e-9);
    EXPECT_EQ(gauge->mainProgressLayer()->strokeEnd(), 0.5);
    EXPECT_EQ(gauge->tailProgressLayer()->strokeStart(), 0.5);
    EXPECT_EQ(gauge->separatorLayer()->strokeStart(), 0.5);

    const std::vector<std::pair<double, std::string>> readings{{0.333, "33%"}, {0.999, "100%"}, {0.004, "0%"}};
    for (const auto& [progress, text] : readings) {
        gauge->setProgress(progress);
        EXPECT_EQ(label->text(), text);
        EXPECT_FALSE(label->isHidden()) << progress;
    }
}

TEST_F(CurvedProgressViewTest, TheEndsHideTheLabelAndNothingIsClamped) {
    gauge->setProgress(1);
    EXPECT_TRUE(gauge->progressLabel()->isHidden());
    EXPECT_EQ(gauge->mainProgressLayer()->strokeEnd(), 1);
    EXPECT_EQ(gauge->separatorLayer()->strokeStart(), 1) << "the mark lies just past the right end";
    gauge->setProgress(0);
    EXPECT_TRUE(gauge->progressLabel()->isHidden());
    gauge->setProgress(1.5);
    EXPECT_EQ(gauge->progress(), 1.5);
}

TEST_F(CurvedProgressViewTest, ShowPercentLabelAtZeroShowsZeroOnTheLeftUntilTheNextProgress) {
    auto fresh = std::make_shared<VLCurvedProgressView>(ui::Rect{0, 0, 200, 100}, VLColor::velbrinPinkColor(),
                                                        VLColor::velbrinGray50Color(), 15, 0);
    fresh->setShowPercentLabel(true);
    auto label = fresh->progressLabel();
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), "0%");
    EXPECT_LT(label->center().x, 0);
    fresh->setShowPercentLabel(false);
    fresh->setProgress(0.4);
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(label->text(), "0%") << "the label is neither moved nor rewritten while it may not show";
}

TEST_F(CurvedProgressViewTest, LookSettersAfterSetUpOnlyStore) {
    gauge->setProgressColor(ui::Color::greenColor());
    gauge->setFillColor(ui::Color::blueColor());
    gauge->setThickness(3);
    EXPECT_EQ(gauge->mainProgressLayer()->strokeColor(), VLColor::velbrinPinkColor());
    EXPECT_EQ(gauge->tailProgressLayer()->strokeColor(), VLColor::velbrinGray50Color());
    EXPECT_EQ(gauge->mainProgressLayer()->lineWidth(), 15);
    // A second set-up adds a second set on top, and the properties follow the new one.
    auto first = gauge->mainProgressLayer();
    gauge->setupWithProgressColor(ui::Color::greenColor(), ui::Color::blueColor(), 3, 0.1);
    EXPECT_NE(gauge->mainProgressLayer(), first);
    EXPECT_EQ(gauge->mainProgressLayer()->lineWidth(), 3);
}

} // namespace
