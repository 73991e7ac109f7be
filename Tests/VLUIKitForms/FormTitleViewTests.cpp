#include "FormHost.h"

#include "VLUIKit/Views/Form/TextEntry/VLFormTextEntryView.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Core/Layer.h"

namespace forms_test {
namespace {

class FormTitleViewTest : public FormTest {
protected:
    std::shared_ptr<VLFormTextEntryView> placedField(VLFormStyle style = VLFormTextEntryView::defaultStyle()) {
        auto field = VLFormTextEntryView::initWithTitle("Email", std::move(style), form, ui::KeyboardTypeDefault, form);
        screen->place(field);
        return field;
    }
};

TEST_F(FormTitleViewTest, TitleIsDrawnFifteenPointsInWhateverTheWidthRestingCentredAndRaisedSmaller) {
    auto field = placedField();
    auto title = field->titleLabel();
    const double width = field->frame().size.width;
    ASSERT_EQ(width, 350);
    // At rest: 25 points high, centred in the 50-point box.
    EXPECT_DOUBLE_EQ(title->frame().origin.x, 15);
    EXPECT_DOUBLE_EQ(title->frame().origin.y, 12.5);
    EXPECT_DOUBLE_EQ(title->frame().size.height, 25);
    EXPECT_EQ(title->font(), VLFont::mediumVelBrinFontOfSize(15));

    field->moveTitleUp(true, false);
    EXPECT_DOUBLE_EQ(title->frame().origin.x, 15);
    EXPECT_DOUBLE_EQ(title->frame().origin.y, 2.5);
    EXPECT_NEAR(title->frame().size.height, 25 * 11.0 / 15, 1e-9);
    EXPECT_EQ(field->titleLabelTopConstraint()->constant(), -10);

    field->moveTitleUp(false, false);
    EXPECT_DOUBLE_EQ(title->frame().origin.y, 12.5);
    EXPECT_TRUE(title->transform().isIdentity());
}

TEST_F(FormTitleViewTest, LeftOffsetFollowsTheWidthOnlyWhenItChanges) {
    auto field = placedField();
    auto left = field->titleLabelLeftConstraint();
    EXPECT_EQ(left->constant(), -350 / 2.0 + 15);
    EXPECT_EQ(field->viewWidth(), 350);
    // Same width: the constant is left alone even when something else moved it.
    left->setConstant(3);
    field->setNeedsLayout();
    field->layoutIfNeeded();
    EXPECT_EQ(left->constant(), 3);
    // A resize places it again.
    screen->view()->setFrame({0, 0, 300, 844});
    window->layoutWindowIfNeeded();
    EXPECT_EQ(field->viewWidth(), 260);
    EXPECT_EQ(left->constant(), -130 + 15);
    EXPECT_DOUBLE_EQ(field->titleLabel()->frame().origin.x, 15);
}

TEST_F(FormTitleViewTest, SetStyleAttributesDoesNotPlaceTheTitleButSetStyleDoes) {
    // A field laid out by its frame alone.
    auto field = VLFormTextEntryView::initWithTitle("Email", VLFormTextEntryView::defaultStyle(), form,
                                                    ui::KeyboardTypeDefault, form);
    field->setFrame({0, 0, 200, 50});
    auto left = field->titleLabelLeftConstraint();
    field->setStyleAttributes(VLFormTextEntryView::defaultStyle());
    EXPECT_EQ(left->constant(), 0) << "nothing placed the title yet";
    field->setStyle(VLFormTextEntryView::defaultStyle());
    EXPECT_EQ(left->constant(), -100 + 15);
}

TEST_F(FormTitleViewTest, EqualTitleFontsRaiseTheTitleWithoutShrinkingIt) {
    auto style = VLFormTextEntryView::defaultStyle();
    style[VLFormStyleAttributeSelectedTitleFont] = VLFont::mediumVelBrinFontOfSize(15);
    auto field = placedField(style);
    field->moveTitleUp(true, false);
    EXPECT_TRUE(field->titleLabel()->transform().isIdentity());
    EXPECT_DOUBLE_EQ(field->titleLabel()->frame().origin.y, 2.5);
}

TEST_F(FormTitleViewTest, OnlyAnAnimatedMoveRecoloursTheTitleAndRisingTakesTheRestingColour) {
    const auto resting = ui::Color::colorWithRGB(0x112233);
    const auto raised = ui::Color::colorWithRGB(0xAA0000);
    auto style = VLFormTextEntryView::defaultStyle();
    style[VLFormStyleAttributeDeselectedTitleTextColor] = resting;
    style[VLFormStyleAttributeSelectedTitleTextColor] = raised;
    auto field = placedField(style);
    auto title = field->titleLabel();
    title->setTextColor(ui::Color::greenColor());
    field->moveTitleUp(true, false);
    field->moveTitleUp(false, false);
    EXPECT_EQ(title->textColor(), ui::Color::greenColor());
    field->moveTitleUp(true, true);
    EXPECT_EQ(title->textColor(), resting);
    field->moveTitleUp(false, true);
    EXPECT_EQ(title->textColor(), raised);
}

TEST_F(FormTitleViewTest, StyleValuesOfTheWrongKindAndUnknownKeysAreSkipped) {
    VLFormStyle style{
        {VLFormStyleAttributeDeselectedTitleFont, ui::Color::redColor()},
        {VLFormStyleAttributeDeselectedTitleTextColor, VLFont::velBrinFontOfSize(9)},
        {VLFormStyleAttributeSelectedTitleFont, VLFont::velBrinFontOfSize(10)},
        {42, ui::Color::redColor()},
    };
    auto field = VLFormAnimatedTitleView::initWithTitle("Name", style, form);
    EXPECT_FALSE(field->deselectedTitleFont());
    EXPECT_FALSE(field->deselectedTitleTextColor());
    EXPECT_EQ(field->selectedTitleFont(), VLFont::velBrinFontOfSize(10));
    EXPECT_EQ(field->titleLabel()->text(), "Name");
    EXPECT_EQ(field->formViewDelegate(), form);
    // Without a resting font there is no scale: the title only rises.
    field->moveTitleUp(true, false);
    EXPECT_TRUE(field->titleLabel()->transform().isIdentity());
}

TEST_F(FormTitleViewTest, DefaultStyleHoldsTheFourTitleEntries) {
    const auto style = VLFormAnimatedTitleView::defaultStyle();
    ASSERT_EQ(style.size(), 4u);
    EXPECT_EQ(VLFormStyles::font(style.at(2)), VLFont::mediumVelBrinFontOfSize(15));
    EXPECT_EQ(VLFormStyles::color(style.at(3)), VLColor::velbrinGray50Color());
    EXPECT_EQ(VLFormStyles::font(style.at(6)), VLFont::mediumVelBrinFontOfSize(11));
    EXPECT_EQ(VLFormStyles::color(style.at(7)), VLColor::velbrinGray50Color());
    EXPECT_EQ(VLFormTextEntryViewLeftMargin, 15);
}

} // namespace
} // namespace forms_test
