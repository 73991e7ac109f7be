#include "FormHost.h"

#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormDoubleTextEntryTableViewCell.h"
#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormPhoneTableViewCell.h"
#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormTextEntryTableViewCell.h"
#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormValidationTextEntryTableViewCell.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Testing/UITesting.h"

namespace forms_test {
namespace {

class FormCellTest : public FormTest {
protected:
    // The row at its own fitting height, 390 wide.
    static double fittedHeight(const std::shared_ptr<ui::TableViewCell>& cell) {
        return cell->contentView()
            ->systemLayoutSizeFittingSize({390, 0}, ui::LayoutPriorityRequired, ui::LayoutPriorityFittingSizeLevel)
            .height;
    }
    std::shared_ptr<VLFormValidationTextEntryTableViewCell> placedValidationCell() {
        auto cell = VLView::nibInstance<VLFormValidationTextEntryTableViewCell>();
        EXPECT_NE(cell, nullptr);
        screen->place(cell, 110);
        return cell;
    }
    static void tapInto(const std::shared_ptr<VLFormValidationTextEntryTableViewCell>& cell) {
        ASSERT_TRUE(ui::testing::tap(cell->textEntryView()));
    }
};

TEST_F(FormCellTest, TextEntryRowHoldsTheFieldBetweenPaddingsOrAboveTheSubTextLine) {
    auto plain = VLFormTextEntryTableViewCell::initWithTitle("Name", VLFormTextEntryView::defaultStyle(), form,
                                                             ui::KeyboardTypeDefault, 10, 12, std::nullopt);
    auto emptySub = VLFormTextEntryTableViewCell::initWithTitle("Name", VLFormTextEntryView::defaultStyle(), form,
                                                                ui::KeyboardTypeDefault, 10, 12, "");
    for (const auto& cell : {plain, emptySub}) {
        cell->setFrame({0, 0, 390, 10 + 50 + 12});
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->textEntryView()->frame(), (ui::Rect{20, 10, 350, 50}));
        EXPECT_EQ(cell->contentView()->subviews().size(), 1u) << "an empty sub text is no sub text";
    }
    auto withSub = VLFormTextEntryTableViewCell::initWithTitle("Address line 2", VLFormTextEntryView::defaultStyle(),
                                                               form, ui::KeyboardTypeDefault, 10, 12, "Optional");
    auto label = std::dynamic_pointer_cast<ui::Label>(withSub->contentView()->subviews().back());
    ASSERT_NE(label, nullptr);
    const double labelHeight = label->intrinsicContentSize().height;
    EXPECT_DOUBLE_EQ(fittedHeight(withSub), 10 + 50 + labelHeight) << "no bottom padding under the sub text";
    withSub->setFrame({0, 0, 390, 10 + 50 + labelHeight});
    withSub->layoutIfNeeded();
    EXPECT_EQ(withSub->textEntryView()->frame(), (ui::Rect{20, 10, 350, 50}));
    EXPECT_EQ(label->frame(), (ui::Rect{35, 60, 335, labelHeight}));
    EXPECT_EQ(label->text(), "Optional");
    EXPECT_EQ(label->font(), VLFont::mediumVelBrinFontOfSize(12));
    EXPECT_EQ(VLFormTextEntryTableViewCell::optionalLabelHeight(), 20);
    EXPECT_EQ(withSub->selectionStyle(), ui::TableViewCellSelectionStyleNone);
    EXPECT_EQ(withSub->textEntryView()->formViewDelegate(), withSub);
    EXPECT_EQ(withSub->textEntryView()->delegate(), form);
}

TEST_F(FormCellTest, ValidationWithoutValidatorAcceptsBlanksButNotEmptiness) {
    auto cell = placedValidationCell();
    cell->textEntryView()->setText("   ");
    EXPECT_TRUE(cell->isTextValid());
    cell->textEntryView()->setText("");
    EXPECT_FALSE(cell->isTextValid());
    cell->setValidator([](const std::string& text) { return text.size() == 6; });
    cell->textEntryView()->setText("ABC123");
    EXPECT_TRUE(cell->isTextValid());
}

TEST_F(FormCellTest, ErrorShowsWhenEditingEndsNotWhileTypingUnlessAskedTo) {
    auto cell = placedValidationCell();
    cell->setPromptText("Six letters or digits from your confirmation e-mail");
    cell->setErrorText("Enter the 6-character access code");
    cell->setValidator([](const std::string& text) { return text.size() == 6; });
    EXPECT_TRUE(cell->validateOnEndEditing());
    EXPECT_FALSE(cell->validateOnTextChange());

    tapInto(cell);
    EXPECT_FALSE(cell->promptLabel()->isHidden());
    EXPECT_TRUE(cell->errorLabelContainer()->isHidden());
    EXPECT_EQ(cell->errorLabelContainer()->layer()->shadowOpacity(), 0.5);
    ASSERT_TRUE(ui::testing::typeText("AB1"));
    EXPECT_TRUE(cell->errorLabelContainer()->isHidden()) << "typing never shows the error by default";
    cell->textEntryView()->resignFirstResponder();
    EXPECT_FALSE(cell->errorLabelContainer()->isHidden());
    EXPECT_TRUE(cell->promptLabel()->isHidden());
    EXPECT_EQ(cell->errorLabelContainer()->layer()->shadowOpacity(), 0);
    EXPECT_TRUE(ui::testing::isTextVisible(cell, "Enter the 6-character access code"));

    // Beginning again keeps the error and shows no prompt.
    tapInto(cell);
    EXPECT_FALSE(cell->errorLabelContainer()->isHidden());
    EXPECT_TRUE(cell->promptLabel()->isHidden());

    // Validating at each change: the error goes as soon as the text is valid.
    cell->setValidateOnTextChange(true);
    ASSERT_TRUE(ui::testing::typeText("C2D"));
    EXPECT_TRUE(cell->errorLabelContainer()->isHidden());
    EXPECT_FALSE(cell->promptLabel()->isHidden());
    cell->textEntryView()->resignFirstResponder();
    EXPECT_TRUE(cell->errorLabelContainer()->isHidden());
    EXPECT_TRUE(cell->promptLabel()->isHidden()) << "after editing either the error or nothing remains";
}

TEST_F(FormCellTest, PromptsAndErrorsWithoutTextsShowAsTheRulesSay) {
    auto cell = placedValidationCell();
    // No error text: an invalid text shows nothing at all.
    cell->setPromptText("Your e-mail");
    tapInto(cell);
    cell->textEntryView()->resignFirstResponder();
    EXPECT_TRUE(cell->errorLabelContainer()->isHidden());
    EXPECT_TRUE(cell->promptLabel()->isHidden());
    // A prompt of spaces is a visible, blank prompt.
    cell->setPromptText("  ");
    tapInto(cell);
    EXPECT_FALSE(cell->promptLabel()->isHidden());
    // An empty prompt hides while the field edits.
    cell->setPromptText("");
    cell->showPromptLabelIfNeeded();
    EXPECT_TRUE(cell->promptLabel()->isHidden());
}

TEST_F(FormCellTest, ValidationCellStylesItsFieldOnLoading) {
    auto cell = placedValidationCell();
    EXPECT_EQ(cell->textEntryView()->backgroundColor(), VLColor::velbrinGhostColor());
    EXPECT_EQ(cell->textEntryView()->selectedShadowToValue(), 0.5);
    EXPECT_EQ(cell->errorLabelRoundCorner()->layer()->borderWidth(), 0);
    EXPECT_EQ(cell->errorLabelRoundCorner()->layer()->cornerRadius(), 4);
    EXPECT_TRUE(cell->becomeFirstResponder());
    EXPECT_TRUE(cell->textEntryView()->isFirstResponder());
}

TEST_F(FormCellTest, PhoneRowShowsAFixedCodePrefixLeftOfTheNumber) {
    auto cell = VLFormPhoneTableViewCell::initWithPhoneCode("+44", "Phone number", VLFormTextEntryView::defaultStyle(),
                                                            form, ui::KeyboardTypePhonePad, 10, 10);
    screen->place(cell, 70);
    const auto& field = cell->textEntryView();
    EXPECT_EQ(field->textFieldLeftAnchor()->constant(), 72);
    EXPECT_EQ(field->textField()->keyboardType(), ui::KeyboardTypePhonePad);
    EXPECT_EQ(cell->phoneCodeView()->frame(), (ui::Rect{0, 0, 60, 50}));
    auto separator = cell->phoneCodeView()->subviews().back();
    EXPECT_EQ(separator->frame(), (ui::Rect{59, 12, 1, 26}));
    EXPECT_EQ(cell->phoneCodeLabel()->text(), "+44");
    EXPECT_EQ(field->subviews().back(), cell->phoneCodeView()) << "the prefix lies above title and text";

    ASSERT_TRUE(ui::testing::tap(field));
    for (const std::string digit : {"7", "9", "1", "1", " ", "1", "2", "3", "4", "5", "6"}) {
        ASSERT_TRUE(ui::testing::typeText(digit));
    }
    EXPECT_EQ(field->text(), "7911 123456") << "the number alone";
    EXPECT_EQ(cell->phoneCodeLabel()->text(), "+44");
    EXPECT_EQ(field->textField()->frame().origin.x, 72);
    EXPECT_EQ(cell->internationalPhoneNumber(), "+447911123456");
    EXPECT_TRUE(cell->isPhoneNumberValid());
    EXPECT_EQ(cell->formattedPhoneNumber(), "7911 123456");
}

TEST_F(FormCellTest, PhoneNumbersReadThroughThePhoneNumberLibrary) {
    struct Case {
        std::optional<std::string> code;
        std::string typed;
        std::optional<std::string> international;
        bool valid;
        std::string formatted;
    };
    const std::vector<Case> cases{
        {"+1", "2025550123", "+12025550123", true, "202-555-0123"},
        {"1", "(202) 555-0123", "+12025550123", true, "202-555-0123"},
        {"+33", "612345678", "+33612345678", true, "6 12 34 56 78"},
        {"+44", "12", "+4412", false, "12"},
        {"+49", "+33 6 12 34 56 78", "+33612345678", true, "+33 6 12 34 56 78"},
        {std::nullopt, "2025550123", std::nullopt, false, "2025550123"},
        {"+1", "", std::nullopt, false, ""},
    };
    for (const auto& c : cases) {
        auto cell = VLFormPhoneTableViewCell::initWithPhoneCode(c.code, "Phone", VLFormTextEntryView::defaultStyle(),
                                                                form, ui::KeyboardTypePhonePad, 10, 10);
        cell->textEntryView()->setText(c.typed);
        EXPECT_EQ(cell->phoneCode(), c.code.value_or("")) << c.typed;
        EXPECT_EQ(cell->internationalPhoneNumber(), c.international) << c.typed;
        EXPECT_EQ(cell->isPhoneNumberValid(), c.valid) << c.typed;
        EXPECT_EQ(cell->formattedPhoneNumber(), c.formatted) << c.typed;
    }
}

TEST_F(FormCellTest, DoubleRowSharesTheWidthEquallyWithTwentyPointGaps) {
    auto cell = VLFormDoubleTextEntryTableViewCell::initWithFirstTitle(
        "First name", "Last name", VLFormTextEntryView::defaultStyle(), form, ui::KeyboardTypeDefault, 8, 8);
    for (const double width : {390.0, 320.0}) {
        cell->setFrame({0, 0, width, 66});
        cell->layoutIfNeeded();
        const auto first = cell->firstTextEntryView()->frame();
        const auto second = cell->secondTextEntryView()->frame();
        EXPECT_EQ(first.origin.x, 20);
        EXPECT_DOUBLE_EQ(first.size.width, second.size.width);
        EXPECT_DOUBLE_EQ(second.origin.x - (first.origin.x + first.size.width), 20);
        EXPECT_DOUBLE_EQ(width - (second.origin.x + second.size.width), 20);
        EXPECT_EQ(first.origin.y, 8);
        EXPECT_EQ(first.size.height, 50);
    }
    EXPECT_EQ(cell->firstTextEntryView()->delegate(), form);
    EXPECT_EQ(cell->secondTextEntryView()->formViewDelegate(), cell);
    EXPECT_EQ(cell->firstTextEntryView()->titleLabel()->text(), "First name");
}

} // namespace
} // namespace forms_test
