#include "ViewsTestSupport.h"

#include "VLUIKit/Views/SegmentedControl/VLSegmentedControl.h"

#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

namespace vlviews_test {
namespace {

struct SegmentDelegate : VLSegmentedControlDelegate {
    void didSelectSegmentAtIndex(unsigned long index) override { selected.push_back(index); }
    std::vector<unsigned long> selected;
};

class SegmentedControlTest : public ViewsTest {
protected:
    std::shared_ptr<VLSegmentedControl> make(const std::vector<std::string>& titles, VLSegmentType type,
                                             double width = 335) {
        control = std::make_shared<VLSegmentedControl>();
        show(control, {20, 100, width, 44});
        control->setDelegate(delegate);
        control->setupWithTitles(titles, type);
        window->layoutWindowIfNeeded();
        return control;
    }
    std::shared_ptr<ui::Button> button(unsigned long i) { return control->buttons().at(i); }

    std::shared_ptr<SegmentDelegate> delegate = std::make_shared<SegmentDelegate>();
    std::shared_ptr<VLSegmentedControl> control;
};

TEST_F(SegmentedControlTest, StartsWithDefaultsAndNoSelection) {
    VLSegmentedControl fresh;
    EXPECT_DOUBLE_EQ(fresh.fontSize(), 14.0);
    EXPECT_EQ(fresh.normalFont(), VLFont::velBrinFontOfSize(14.0));
    EXPECT_EQ(fresh.selectedFont(), VLFont::boldVelbrinFontOfSize(14.0));
    EXPECT_EQ(fresh.selectedUnderlineColor(), VLColor::velbrinPinkColor());
    EXPECT_DOUBLE_EQ(fresh.underlineHeight(), 4.0);
    EXPECT_DOUBLE_EQ(fresh.sideBuffer(), 20.0);
    EXPECT_EQ(fresh.selectedIndex(), ns::NSNotFound);
    EXPECT_EQ(fresh.backgroundColor(), ui::Color::whiteColor());
    // Setting the size replaces fonts set before it.
    fresh.setNormalFont(VLFont::lightVelbrinFontOfSize(20));
    fresh.setFontSize(12);
    EXPECT_EQ(fresh.normalFont(), VLFont::velBrinFontOfSize(12.0));
}

TEST_F(SegmentedControlTest, EqualWidthButtonsSelectAndTellTheDelegateOnce) {
    make({"Events", "Parking"}, VLSegmentTypeEqualWidth);
    ASSERT_EQ(control->buttons().size(), 2u);
    EXPECT_EQ(button(0)->accessibilityIdentifier(), "SegmentedButton0");
    EXPECT_EQ(button(1)->accessibilityIdentifier(), "SegmentedButton1");
    EXPECT_EQ(control->scrollView(), nullptr);
    EXPECT_DOUBLE_EQ(button(0)->frame().size.width, button(1)->frame().size.width);
    EXPECT_NEAR(button(0)->frame().size.width, (335 - 40) / 2.0, 0.5);
    EXPECT_DOUBLE_EQ(control->underlineWidthConstraint()->constant(), 0);

    ASSERT_TRUE(ui::testing::tap(button(1)));
    EXPECT_EQ(delegate->selected, (std::vector<unsigned long>{1}));
    EXPECT_EQ(control->selectedIndex(), 1u);
    EXPECT_TRUE(button(1)->isSelected());
    EXPECT_FALSE(button(0)->isSelected());
    EXPECT_DOUBLE_EQ(control->underlineLeadingConstraint()->constant(), button(1)->frame().origin.x);
    EXPECT_DOUBLE_EQ(control->underlineWidthConstraint()->constant(), button(1)->frame().size.width);
    window->layoutWindowIfNeeded();
    EXPECT_DOUBLE_EQ(control->underline()->frame().origin.x, button(1)->frame().origin.x);
    EXPECT_DOUBLE_EQ(control->underline()->frame().size.height, 4);

    // Tapping the selected segment again sends nothing.
    ASSERT_TRUE(ui::testing::tap(button(1)));
    EXPECT_EQ(delegate->selected.size(), 1u);

    // From code: no delegate call; out of range ignored.
    control->selectIndex(0);
    control->selectIndex(7);
    EXPECT_EQ(control->selectedIndex(), 0u);
    EXPECT_TRUE(control->isIndexSelected(0));
    EXPECT_EQ(delegate->selected.size(), 1u);
}

TEST_F(SegmentedControlTest, ALongTitleShrinksEveryButtonsFont) {
    make({"All", "Home", "Away games and tournaments abroad"}, VLSegmentTypeEqualWidth);
    EXPECT_LT(control->fontSize(), 14.0);
    const double size = control->fontSize();
    for (const auto& b : control->buttons()) {
        const auto normal = b->attributedTitleForState(ui::ControlStateNormal);
        const auto selected = b->attributedTitleForState(ui::ControlStateSelected);
        ASSERT_TRUE(normal && selected);
        EXPECT_EQ(normal->attributesAtIndex(0).font, VLFont::velBrinFontOfSize(size));
        EXPECT_EQ(selected->attributesAtIndex(0).font, VLFont::boldVelbrinFontOfSize(size));
    }

    // A button not laid out yet (width 0) leaves the fonts as they are.
    control->setFontSize(14);
    button(0)->setFrame({0, 0, 0, 44});
    control->syncButtonFonts();
    EXPECT_DOUBLE_EQ(control->fontSize(), 14.0);
}

TEST_F(SegmentedControlTest, ScrollableRowKeepsNaturalWidthsAndScrollsATappedSegmentIntoView) {
    make({"Overview", "Tickets", "Parking", "Hospitality", "Merchandise", "Travel"}, VLSegmentTypeScrollable, 300);
    ASSERT_NE(control->scrollView(), nullptr);
    EXPECT_DOUBLE_EQ(button(1)->frame().origin.x - button(0)->frame().origin.x - button(0)->frame().size.width, 35);
    EXPECT_GT(control->scrollView()->contentSize().width, 300);
    const auto last = button(5);
    const double right = last->frame().origin.x + last->frame().size.width + 20;
    EXPECT_GT(right, 300) << "the last segment starts off screen";
    control->didSelectSegment(*last);
    window->layoutWindowIfNeeded();
    EXPECT_EQ(delegate->selected, (std::vector<unsigned long>{5}));
    const double offset = control->scrollView()->contentOffset().x;
    EXPECT_GT(offset, 0);
    EXPECT_LE(last->frame().origin.x + last->frame().size.width, offset + 300);
}

} // namespace
} // namespace vlviews_test
