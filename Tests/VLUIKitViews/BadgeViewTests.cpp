#include "ViewsTestSupport.h"

#include "VLUIKit/Views/VLBadgeView.h"

#include "UIKit/Core/Layer.h"
#include "VLUtilities/UI/VLFont.h"

namespace vlviews_test {
namespace {

class BadgeViewTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        host = std::make_shared<ui::View>();
        host->setClipsToBounds(true);
        show(host, {100, 100, 60, 40});
    }
    void layout() { window->layoutWindowIfNeeded(); }
    std::shared_ptr<ui::View> host;
};

TEST_F(BadgeViewTest, PaddedBadgeSitsInsideItsCornerAndSizesFromItsText) {
    auto badge = VLBadgeView::badgeViewAttachedToView(host, VLBadgeCornerBottomRight, {2, 6, 2, 6});
    layout();
    EXPECT_EQ(badge->textLabel()->text(), "0");
    EXPECT_EQ(badge->backgroundColor(), ui::Color::redColor());
    EXPECT_DOUBLE_EQ(badge->layer()->borderWidth(), 2);
    EXPECT_EQ(badge->font(), ui::Font::systemFontOfSize(12));
    const ui::Size label = badge->textLabel()->intrinsicContentSize();
    EXPECT_EQ(badge->intrinsicContentSize(), (ui::Size{label.width + 12, label.height + 4}));
    EXPECT_DOUBLE_EQ(badge->frame().origin.x + badge->frame().size.width, 60);
    EXPECT_DOUBLE_EQ(badge->frame().origin.y + badge->frame().size.height, 40);

    badge->setBadgeNumber(1234);
    EXPECT_EQ(badge->textLabel()->text(), "1234");
    badge->setBadgeValue("New");
    EXPECT_EQ(badge->textLabel()->text(), "New");
    EXPECT_EQ(badge->badgeNumber(), 1234u) << "a value does not clear the number";
    layout();
    EXPECT_GT(badge->frame().size.width, badge->frame().size.height);
    EXPECT_DOUBLE_EQ(badge->layer()->cornerRadius(), badge->frame().size.height / 2) << "a pill";

    badge->setFont(VLFont::boldVelbrinFontOfSize(10));
    EXPECT_EQ(badge->textLabel()->font(), VLFont::boldVelbrinFontOfSize(10));
}

TEST_F(BadgeViewTest, FixedBadgeIsCentredOnTheCornerWithItsOffset) {
    auto badge = VLBadgeView::badgeViewAttachedToView(host, VLBadgeCornerTopRight, {22, 22}, {-5, 5});
    layout();
    EXPECT_EQ(badge->textLabel()->text(), "0");
    EXPECT_EQ(badge->font(), VLFont::velBrinFontOfSize(12));
    EXPECT_EQ(badge->intrinsicContentSize(), (ui::Size{22, 22}));
    EXPECT_EQ(badge->frame(), (ui::Rect{60 - 5 - 11, 5 - 11, 22, 22}));
    EXPECT_DOUBLE_EQ(badge->layer()->cornerRadius(), 11);
    EXPECT_FALSE(host->clipsToBounds());
    EXPECT_DOUBLE_EQ(badge->layer()->borderWidth(), 0);
}

TEST_F(BadgeViewTest, CornerRadiusFollowsTheShorterSide) {
    VLBadgeView badge;
    badge.setFrame({0, 0, 40, 20});
    EXPECT_DOUBLE_EQ(badge.layer()->cornerRadius(), 10);
    badge.setBounds({0, 0, 22, 22});
    EXPECT_DOUBLE_EQ(badge.layer()->cornerRadius(), 11);
    EXPECT_EQ(badge.intrinsicContentSize(), (ui::Size{0, 0})) << "no padding and no fixed size";
    badge.sizeToFitIntrinsic();
    EXPECT_EQ(badge.frame().size, (ui::Size{0, 0}));
}

} // namespace
} // namespace vlviews_test
