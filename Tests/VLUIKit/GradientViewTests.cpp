#include "VLUIKit/Views/VLGradientView.h"

#include "UIKit/Core/Layer.h"

#include <gtest/gtest.h>

namespace {

TEST(GradientViewTests, PositionsSetTheEndsOnlyWhenGiven) {
    const std::vector<ui::Color> colors{ui::Color::whiteColor(), ui::Color::blackColor()};
    struct Case {
        std::vector<ui::Point> positions;
        ui::Point start, end;
    };
    const std::vector<Case> cases{
        {{}, {0.5, 0}, {0.5, 1}},
        {{{0.5, 0.2}, {0.5, 0.8}}, {0.5, 0.2}, {0.5, 0.8}},
        {{{0, 0}, {0.3, 0.3}, {1, 1}}, {0, 0}, {1, 1}},
    };
    for (const auto& c : cases) {
        auto view = std::make_shared<VLGradientView>();
        view->setupWithColors(colors, c.positions);
        EXPECT_EQ(view->gradientLayer()->colors(), colors);
        EXPECT_EQ(view->gradientLayer()->startPoint(), c.start);
        EXPECT_EQ(view->gradientLayer()->endPoint(), c.end);
    }
}

TEST(GradientViewTests, LayerSitsBelowOthersAndFollowsTheBoundsAtLayout) {
    auto view = std::make_shared<VLGradientView>(ui::Rect{0, 0, 50, 20},
                                                 std::vector<ui::Color>{ui::Color::redColor(), ui::Color::blueColor()});
    EXPECT_TRUE(view->gradientColors().empty()) << "the initialiser sets only the layer's colours";
    EXPECT_EQ(view->gradientLayer()->colors().size(), 2u);
    EXPECT_EQ(view->gradientLayer(), view->gradientLayer()) << "made once";
    view->layer()->addSublayer(std::make_shared<ui::Layer>());
    EXPECT_EQ(view->layer()->sublayers().front(), view->gradientLayer());
    view->setFrame({0, 0, 120, 40});
    view->layoutIfNeeded();
    EXPECT_EQ(view->gradientLayer()->frame(), (ui::Rect{0, 0, 120, 40}));
    view->setGradientColors({ui::Color::greenColor()});
    EXPECT_EQ(view->gradientColors(), std::vector<ui::Color>{ui::Color::greenColor()});
    EXPECT_EQ(view->gradientLayer()->colors(), std::vector<ui::Color>{ui::Color::greenColor()});
}

} // namespace
