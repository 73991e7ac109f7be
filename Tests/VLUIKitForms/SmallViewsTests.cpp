#include "FormHost.h"

#include "VLUIKit/Views/VLBubbleView.h"
#include "VLUIKit/Views/VLSectionHeaderView.h"
#include "VLUIKit/Views/VLStretchableButton.h"
#include "VLUIKit/Views/VLThickSlider.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"

namespace forms_test {
namespace {

using SmallViewsTest = FormTest;

TEST_F(SmallViewsTest, StretchableButtonStretchesImagesFromTheInterfaceFileAndFromCode) {
    auto button = std::make_shared<VLStretchableButton>();
    auto art = ui::Image::imageWithColor(ui::Color::redColor(), {21, 10});
    // As the interface file sets it: through the plain button's setter, then awake.
    button->ui::Button::setBackgroundImage(art, ui::ControlStateHighlighted);
    EXPECT_EQ(button->backgroundImageForState(ui::ControlStateHighlighted)->capInsets(), (ui::EdgeInsets{}));
    button->awakeFromNib();
    EXPECT_EQ(button->backgroundImageForState(ui::ControlStateHighlighted)->capInsets(),
              (ui::EdgeInsets{5, 10, 5, 10}));
    button->setBackgroundImage(art, ui::ControlStateNormal);
    EXPECT_EQ(button->backgroundImageForState(ui::ControlStateNormal)->capInsets(), (ui::EdgeInsets{5, 10, 5, 10}));
}

TEST_F(SmallViewsTest, SectionHeaderSharesTheWidthBetweenItsTitles) {
    auto header = VLSectionHeaderView::sectionHeaderViewWithLeftTitle("Upcoming events", std::nullopt);
    ASSERT_NE(header, nullptr);
    header->setFrame({0, 0, 375, 30});
    header->layoutIfNeeded();
    EXPECT_EQ(header->rightLabelWidthConstraint()->constant(), 0);
    EXPECT_EQ(header->leftLabelTrailingSpaceConstraint()->constant(), 0);
    EXPECT_DOUBLE_EQ(header->leftLabel()->frame().size.width, 375 - 16 - 16);
    EXPECT_EQ(header->leftLabel()->font(), VLFont::velBrinFontOfSize(12));
    EXPECT_EQ(header->leftLabel()->textColor(), VLColor::velBrinMediumGrayTextColor());
    EXPECT_EQ(header->topSeparator()->backgroundColor(), VLColor::velBrinSectionSeparatorColor());

    auto both = VLSectionHeaderView::sectionHeaderViewWithLeftTitle("Events", "12 results");
    both->setFrame({0, 0, 375, 30});
    both->layoutIfNeeded();
    const double textWidth = VLFont::widthUsingFont("12 results", both->rightLabel()->font());
    EXPECT_DOUBLE_EQ(both->rightLabelWidthConstraint()->constant(), textWidth + 1);
    EXPECT_EQ(both->leftLabelTrailingSpaceConstraint()->constant(), 8);

    // A right title wider than the room takes the room and leaves no gap.
    auto wide = VLSectionHeaderView::sectionHeaderViewWithLeftTitle(
        "Events", "A right title far too long to fit beside anything at all in a header");
    wide->setFrame({0, 0, 200, 30});
    wide->layoutIfNeeded();
    EXPECT_EQ(wide->rightLabelWidthConstraint()->constant(), 200 - 16 - 16);
    EXPECT_EQ(wide->leftLabelTrailingSpaceConstraint()->constant(), 0);
}

TEST_F(SmallViewsTest, SectionHeaderGrowsForAWrappingTitleAndNeverShrinks) {
    const std::string longTitle = "Tickets for this event are sold by verified resellers and each listing shows the "
                                  "seller's own delivery date, so compare them before you buy anything";
    auto header = VLSectionHeaderView::sectionHeaderViewWithLeftTitle(longTitle, std::nullopt);
    header->setFrame({0, 0, 200, 30});
    header->layoutIfNeeded();
    const double grown = header->frame().size.height;
    EXPECT_GT(grown, 45);
    header->setLeftTitle("Short", std::nullopt);
    header->layoutIfNeeded();
    EXPECT_EQ(header->frame().size.height, grown);
}

TEST_F(SmallViewsTest, BubbleTriangleStaysInsideTheBubble) {
    auto bubble = std::make_shared<VLBubbleView>();
    bubble->setFrame({0, 0, 200, 60});
    const std::vector<std::pair<double, double>> cases{{1000, 85}, {-1000, -85}, {20, 20}, {0, 0}, {-85, -85}};
    for (const auto& [asked, stored] : cases) {
        bubble->setTrianglePosition(asked);
        EXPECT_EQ(bubble->trianglePosition(), stored) << asked;
    }
    // It draws (white box, teal outline) into a bitmap without a fault.
    EXPECT_NE(bubble->snapshotImage(2), nullptr);
}

TEST_F(SmallViewsTest, ThickSliderMarkersFollowTheFractionAndTheThickness) {
    auto slider = std::make_shared<VLThickSlider>();
    slider->setThickNess(8);
    slider->setFrame({0, 0, 300, 30});
    slider->addMarkerWithPercentage(0.5, ui::Color::whiteColor(), 4);
    slider->addMarkerWithPercentage(0.25, ui::Color::whiteColor(), 2);
    slider->layoutIfNeeded();
    auto markers = std::vector<std::shared_ptr<ui::View>>();
    for (const auto& sub : slider->subviews()) {
        if (sub->tag() == markerPercentage) {
            markers.push_back(sub);
        }
    }
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->frame(), (ui::Rect{146, 0, 4, 8}));
    EXPECT_EQ(markers[1]->frame(), (ui::Rect{73, 0, 2, 8}));
    EXPECT_EQ(markers[0]->layer()->zPosition(), 0.6);
    EXPECT_EQ(slider->trackRectForBounds(slider->bounds()), (ui::Rect{0, 0, 300, 8}));

    slider->setThickNess(12);
    slider->setNeedsLayout();
    slider->layoutIfNeeded();
    EXPECT_EQ(markers[0]->frame().size.height, 12);
    EXPECT_EQ(slider->trackRectForBounds(slider->bounds()).size.height, 12);

    // The thumb (taller than the track) draws above the markers.
    auto thumb = std::make_shared<ui::View>(ui::Rect{0, 0, 28, 28});
    slider->addSubview(thumb);
    EXPECT_EQ(thumb->layer()->zPosition(), 0.8);
}

TEST_F(SmallViewsTest, ThickSliderTakesTouchesFifteenPointsAboveAndBelow) {
    auto slider = std::make_shared<VLThickSlider>();
    slider->setFrame({0, 0, 300, 30});
    EXPECT_TRUE(slider->pointInside({150, -10}, nullptr));
    EXPECT_FALSE(slider->pointInside({150, -20}, nullptr));
    EXPECT_TRUE(slider->pointInside({150, 44}, nullptr));
    EXPECT_FALSE(slider->pointInside({-5, 10}, nullptr));
}

} // namespace
} // namespace forms_test
