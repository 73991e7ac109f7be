#include "FormHost.h"

#include "VLUIKit/Views/Form/Common/VLFormImages.h"
#include "VLUIKit/Views/Form/Picker/VLFormPickerView.h"
#include "VLUIKit/Views/Form/Picker/VLPhoneCountryCodePickerView.h"
#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormPickerTableViewCell.h"

#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Controllers/Keyboard.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Testing/UITesting.h"

namespace forms_test {
namespace {

const std::vector<std::string> kCountries{"Canada", "France", "Japan", "Mexico"};

class FormPickerViewTest : public FormTest {
protected:
    template <class Picker = VLFormPickerView>
    std::shared_ptr<Picker> placedPicker(bool showsCancel = true, bool autoRefresh = false) {
        auto picker =
            Picker::initWithTitle("Country", Picker::defaultStyle(), kCountries, form, showsCancel, autoRefresh);
        screen->place(picker);
        return picker;
    }
    void open(const std::shared_ptr<VLFormPickerView>& picker) {
        ASSERT_TRUE(ui::testing::tap(picker));
        settle();
        ASSERT_TRUE(picker->isFirstResponder());
    }
    static void turn(const std::shared_ptr<VLFormPickerView>& picker, long row) {
        picker->pickerView()->userSelectRow(row, 0);
    }
    static bool tapToolbar(const std::shared_ptr<VLFormPickerView>& picker, std::string_view identifier) {
        auto button = ui::testing::findView(picker->toolbarView(), identifier, true);
        if (!button) {
            return false;
        }
        static_cast<ui::Control&>(*button).sendActionsForControlEvents(ui::ControlEventTouchUpInside);
        return true;
    }
};

TEST_F(FormPickerViewTest, NewPickerIsIdleWithTheFirstValueHiddenAndAToolbarAboveTheWheel) {
    auto picker = placedPicker();
    auto field = picker->textField();
    EXPECT_TRUE(field->isHidden());
    EXPECT_EQ(picker->text(), "Canada");
    EXPECT_EQ(field->inputView(), picker->pickerView());
    ASSERT_NE(picker->toolbarView(), nullptr);
    EXPECT_EQ(field->inputAccessoryView(), picker->toolbarView());
    EXPECT_NE(ui::testing::findView(picker->toolbarView(), "CancelButton", true), nullptr);
    EXPECT_NE(ui::testing::findView(picker->toolbarView(), "DoneButton", true), nullptr);
    EXPECT_EQ(picker->pickerView()->numberOfRowsInComponent(0), 4);
    EXPECT_EQ(picker->pickerView()->titleForRow(2, 0), "Japan");
    EXPECT_EQ(picker->caretView()->frame(), (ui::Rect{350 - 15 - 20, 15, 20, 20}));
    EXPECT_EQ(picker->caretView()->image()->imageOrientation(), ui::ImageOrientationUp);
    EXPECT_EQ(field->tintColor(), ui::Color::clearColor());
}

TEST_F(FormPickerViewTest, OpeningShowsTheWheelInThePlaceOfTheKeyboardAndTheSelectedLook) {
    auto picker = placedPicker();
    open(picker);
    EXPECT_TRUE(ui::Keyboard::isVisible());
    EXPECT_EQ(picker->backgroundColor(), VLColor::velbrinWhiteColor());
    EXPECT_EQ(picker->layer()->borderColor(), VLColor::velbrinSlateColor());
    EXPECT_EQ(picker->textField()->textColor(), VLColor::velBrinGray50Color());
    EXPECT_EQ(picker->layer()->shadowOpacity(), 0.5);
    EXPECT_FALSE(picker->textField()->isHidden());
    EXPECT_EQ(picker->caretView()->image()->imageOrientation(), ui::ImageOrientationDownMirrored);
    EXPECT_EQ(form->log, std::vector<std::string>{"select"});
}

TEST_F(FormPickerViewTest, NothingCanBeTypedPastedOrSelected) {
    auto picker = placedPicker();
    open(picker);
    EXPECT_TRUE(ui::testing::typeText("Peru"));
    EXPECT_FALSE(ui::testing::paste("Peru"));
    EXPECT_TRUE(ui::testing::deleteBackward(3));
    EXPECT_EQ(picker->text(), "Canada");
    for (const auto* action : {"cut:", "copy:", "paste:", "delete:", "select:", "selectAll:"}) {
        EXPECT_FALSE(picker->textField()->canPerformAction(action, nullptr)) << action;
    }
}

TEST_F(FormPickerViewTest, DoneReportsAChangedValueAndAlwaysTellsThatDoneClosedTheField) {
    auto picker = placedPicker();
    picker->setOldValue("France");
    open(picker);
    turn(picker, 2);
    EXPECT_EQ(picker->text(), "Japan");
    EXPECT_EQ(picker->selectedValue(), "Japan");
    EXPECT_EQ(form->count("update"), 0) << "no auto refresh";
    ASSERT_TRUE(tapToolbar(picker, "DoneButton"));
    settle();
    EXPECT_FALSE(picker->isFirstResponder());
    EXPECT_EQ(form->log, (std::vector<std::string>{"select", "update", "done"}));

    // Done with the accepted value: no update, still the done report.
    picker->setOldValue("Japan");
    form->log.clear();
    open(picker);
    ASSERT_TRUE(tapToolbar(picker, "DoneButton"));
    EXPECT_EQ(form->log, (std::vector<std::string>{"select", "done"}));
    // Idle with a value: resting look, value colour, no shadow.
    settle();
    EXPECT_EQ(picker->backgroundColor(), VLColor::velbrinGhostColor());
    EXPECT_EQ(picker->textField()->textColor(), VLColor::velbrinSlateColor());
    EXPECT_EQ(picker->layer()->shadowOpacity(), 0);
    EXPECT_FALSE(picker->titleLabel()->transform().isIdentity());
}

TEST_F(FormPickerViewTest, CancelGoesBackToTheAcceptedValueOrKeepsTheTurnedValueUnreported) {
    auto picker = placedPicker();
    picker->setOldValue("France");
    open(picker);
    turn(picker, 3);
    ASSERT_TRUE(tapToolbar(picker, "CancelButton"));
    settle();
    EXPECT_EQ(picker->text(), "France");
    EXPECT_EQ(picker->pickerView()->selectedRowInComponent(0), 1);
    EXPECT_TRUE(picker->didCancel());
    EXPECT_EQ(picker->backgroundColor(), VLColor::velbrinGhostColor());
    EXPECT_EQ(form->count("update"), 0);

    picker->setOldValue(std::nullopt);
    open(picker);
    EXPECT_FALSE(picker->didCancel()) << "cleared when editing begins";
    turn(picker, 3);
    ASSERT_TRUE(tapToolbar(picker, "CancelButton"));
    EXPECT_EQ(picker->text(), "Mexico");
    EXPECT_EQ(form->count("update"), 0);
    open(picker);
    ASSERT_TRUE(tapToolbar(picker, "DoneButton"));
    EXPECT_EQ(form->count("update"), 1);
}

TEST_F(FormPickerViewTest, AutoRefreshReportsEveryTurnToAnotherValueEvenWhenCancelled) {
    auto picker = placedPicker(true, true);
    picker->setOldValue("Canada");
    open(picker);
    turn(picker, 0);
    turn(picker, 1);
    turn(picker, 2);
    ASSERT_TRUE(tapToolbar(picker, "CancelButton"));
    EXPECT_EQ(form->count("update"), 2);
    EXPECT_EQ(picker->text(), "Canada");
}

TEST_F(FormPickerViewTest, NavigationButtonsDiscardTheTurnedValueBeforeMovingOn) {
    auto picker = placedPicker();
    picker->setDataWithNavigationButtons(kCountries, form);
    EXPECT_EQ(ui::testing::findView(picker->toolbarView(), "CancelButton", true), nullptr);
    ASSERT_NE(picker->toolbarView()->nextNavigationButton(), nullptr);
    picker->setOldValue("Japan");
    open(picker);
    turn(picker, 0);
    picker->toolbarView()->nextNavigationButton()->sendAction();
    EXPECT_EQ(picker->text(), "Japan");
    EXPECT_EQ(form->log.back(), "next");
    open(picker);
    turn(picker, 3);
    picker->toolbarView()->previousNavigationButton()->sendAction();
    EXPECT_EQ(picker->text(), "Japan");
    EXPECT_EQ(form->log.back(), "previous");
    EXPECT_EQ(form->count("update"), 0);
}

TEST_F(FormPickerViewTest, EndingWithDidCancelKeepsTheTitleUpWithoutText) {
    auto picker = VLFormPickerView::initWithTitle("Gender", VLFormPickerView::defaultStyle(), {}, form, true, false);
    screen->place(picker);
    EXPECT_EQ(picker->text(), "");
    open(picker);
    ASSERT_TRUE(tapToolbar(picker, "CancelButton"));
    settle();
    EXPECT_FALSE(picker->titleLabel()->transform().isIdentity());
    EXPECT_EQ(picker->textField()->textColor(), VLColor::velBrinGray50Color()) << "no value: the selected text colour";
    // Empty data: Done always reports, a missing value counts as a change.
    open(picker);
    ASSERT_TRUE(tapToolbar(picker, "DoneButton"));
    EXPECT_EQ(form->count("update"), 1);
    picker->setOldValue("");
    open(picker);
    ASSERT_TRUE(tapToolbar(picker, "DoneButton"));
    EXPECT_EQ(form->count("update"), 2);
}

TEST_F(FormPickerViewTest, SelectOptionWithTextTakesOnlyListedValues) {
    auto picker = placedPicker();
    for (const std::optional<std::string> ignored :
         {std::optional<std::string>{}, std::optional<std::string>{""}, std::optional<std::string>{"   "},
          std::optional<std::string>{"Peru"}}) {
        picker->selectOptionWithText(ignored);
        EXPECT_TRUE(picker->textField()->isHidden());
        EXPECT_EQ(picker->selectedValue(), std::nullopt);
        EXPECT_TRUE(picker->titleLabel()->transform().isIdentity());
    }
    picker->selectOptionWithText("Mexico");
    EXPECT_FALSE(picker->textField()->isHidden());
    EXPECT_EQ(picker->text(), "Mexico");
    EXPECT_EQ(picker->selectedValue(), "Mexico");
    EXPECT_EQ(picker->pickerView()->selectedRowInComponent(0), 3);
    EXPECT_FALSE(picker->titleLabel()->transform().isIdentity());
    EXPECT_TRUE(form->log.empty());
}

TEST_F(FormPickerViewTest, DisablingShowsThePadlockAndLeavesTheViewsOwnFlag) {
    auto picker = placedPicker();
    picker->setUserInteractionEnabled(false);
    EXPECT_EQ(picker->caretView()->image(), VLFormImages::imageNamed("grey_padlock"));
    EXPECT_TRUE(picker->isUserInteractionEnabled());
    picker->setUserInteractionEnabled(true);
    EXPECT_EQ(picker->caretView()->image(), VLFormImages::imageNamed("form-control-caret"));
}

TEST_F(FormPickerViewTest, CaretFlipDependsOnlyOnTheArgument) {
    auto picker = placedPicker();
    auto caret = picker->caretView();
    caret->flipCaretUp(true);
    caret->flipCaretUp(true);
    EXPECT_EQ(caret->image()->imageOrientation(), ui::ImageOrientationDownMirrored);
    caret->flipCaretUp(false);
    EXPECT_EQ(caret->image()->imageOrientation(), ui::ImageOrientationUp);
}

TEST_F(FormPickerViewTest, ATextShownWithoutATitleSitsFivePointsBelowTheTop) {
    auto picker = VLFormPickerView::initWithTitle(std::nullopt, VLFormPickerView::defaultStyle(), {"+1", "+44"}, form,
                                                  false, false);
    // The contact form's calling-code box: 35 high, so top, height and bottom agree.
    screen->place(picker, 35);
    picker->setTextLabelPickerView("+44");
    picker->textField()->setHidden(false);
    window->layoutWindowIfNeeded();
    EXPECT_EQ(picker->text(), "+44");
    EXPECT_EQ(picker->textField()->frame().origin.y, 5);
}

TEST_F(FormPickerViewTest, CallingCodePickerOnlyRecordsTurnsAndHandsDoneToItsDelegate) {
    struct DoneListener : VLPhoneCountryCodePickerViewDelegate {
        int done = 0;
        void pickerDoneButtonClicked() override { ++done; }
    };
    auto listener = std::make_shared<DoneListener>();
    auto picker = placedPicker<VLPhoneCountryCodePickerView>(false, true);
    picker->setPhoneCountryCodePickerViewDelegate(listener);
    EXPECT_EQ(picker->layer()->borderColor(), ui::Color::clearColor());
    picker->setOldValue("France");
    open(picker);
    turn(picker, 1);
    EXPECT_EQ(picker->selectedValue(), "France");
    EXPECT_EQ(picker->text(), "Canada") << "the shown text waits for the form";
    EXPECT_EQ(form->count("update"), 0) << "even with auto refresh";
    ASSERT_TRUE(tapToolbar(picker, "DoneButton"));
    EXPECT_EQ(form->count("update"), 0) << "same as the accepted value";
    EXPECT_EQ(listener->done, 1);
    EXPECT_TRUE(picker->isFirstResponder()) << "closing is the delegate's business";
    EXPECT_EQ(form->count("done"), 0);
    turn(picker, 2);
    ASSERT_TRUE(tapToolbar(picker, "DoneButton"));
    EXPECT_EQ(form->count("update"), 1);

    // No selected value yet: Done always reports.
    auto fresh = placedPicker<VLPhoneCountryCodePickerView>();
    fresh->setOldValue("Canada");
    fresh->done();
    EXPECT_EQ(form->count("update"), 2);
}

TEST_F(FormPickerViewTest, CallingCodePickerTitleKeepsTheConstantTenAfterAResize) {
    auto picker = placedPicker<VLPhoneCountryCodePickerView>();
    EXPECT_EQ(picker->titleLabelLeftConstraint()->constant(), 10);
    EXPECT_DOUBLE_EQ(picker->titleLabel()->frame().origin.x, 350 / 2.0 + 10);
    screen->view()->setFrame({0, 0, 300, 844});
    window->layoutWindowIfNeeded();
    EXPECT_EQ(picker->titleLabelLeftConstraint()->constant(), 10);
    EXPECT_DOUBLE_EQ(picker->titleLabel()->frame().origin.x, 260 / 2.0 + 10);
    // Data set through the owner's call gets the picker's own default style.
    auto loaded = std::make_shared<VLPhoneCountryCodePickerView>();
    loaded->setDataWithNavigationButtons({"+1"}, form);
    EXPECT_EQ(loaded->layer()->borderColor(), ui::Color::clearColor());
}

TEST_F(FormPickerViewTest, TableCellShowsTheDefaultStyleAndReportsTheValue) {
    struct CellListener : VLFormPickerTableViewCellDelegate {
        std::vector<std::string> values;
        void didUpdateValue(const std::string& value, VLFormPickerTableViewCell&) override { values.push_back(value); }
    };
    auto listener = std::make_shared<CellListener>();
    VLFormStyle red{{VLFormStyleAttributeDeselectedBackgroundColor, ui::Color::redColor()}};
    auto cell = VLFormPickerTableViewCell::initWithTitle("Country", red, kCountries, 10, 10);
    cell->setDelegate(listener);
    EXPECT_EQ(cell->formPickerView()->backgroundColor(), VLColor::velbrinGhostColor());
    cell->setFrame({0, 0, 390, 70});
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->formPickerView()->frame(), (ui::Rect{20, 10, 350, 50}));
    screen->place(cell, 70);
    cell->formPickerView()->selectOptionWithText("France");
    ASSERT_TRUE(ui::testing::tap(cell->formPickerView()));
    turn(cell->formPickerView(), 2);
    ASSERT_TRUE(tapToolbar(cell->formPickerView(), "DoneButton"));
    EXPECT_EQ(listener->values, std::vector<std::string>{"Japan"});
}

} // namespace
} // namespace forms_test
