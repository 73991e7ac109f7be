#include "ViewsTestSupport.h"

#include "VLUIKit/Views/VLUnderlinedTextEntryView.h"

#include "UIKit/Core/AffineTransform.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/UI/VLColor.h"

namespace vlviews_test {
namespace {

struct FieldDelegate : ui::TextFieldDelegate {
    bool textFieldShouldBeginEditing(ui::TextField&) override {
        calls.push_back("shouldBegin");
        return allowBegin;
    }
    void textFieldDidBeginEditing(ui::TextField&) override { calls.push_back("didBegin"); }
    bool textFieldShouldEndEditing(ui::TextField&) override {
        calls.push_back("shouldEnd");
        return true;
    }
    void textFieldDidEndEditing(ui::TextField&) override { calls.push_back("didEnd"); }
    bool shouldChangeCharactersInRange(ui::TextField&, ns::Range, std::string_view text) override {
        calls.push_back("change " + std::string(text));
        return true;
    }
    bool textFieldShouldReturn(ui::TextField&) override {
        calls.push_back("return");
        return true;
    }
    bool allowBegin = true;
    std::vector<std::string> calls;
};

class UnderlinedTextEntryTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        entry = VLUnderlinedTextEntryView::initWithTitle("Section", delegate);
        show(entry, {20, 100, 300, 60});
    }
    [[nodiscard]] bool titleIsUp() const {
        return entry->titleLabelTopConstraint()->constant() == 0 &&
               entry->titleLabelLeftConstraint()->constant() == 0 &&
               entry->titleLabel()->transform() == ui::AffineTransform::identity();
    }

    std::shared_ptr<FieldDelegate> delegate = std::make_shared<FieldDelegate>();
    std::shared_ptr<VLUnderlinedTextEntryView> entry;
};

TEST_F(UnderlinedTextEntryTest, EmptyTitleRestsLargeOverTheFieldAndTextMovesItUp) {
    EXPECT_EQ(entry->titleLabel()->text(), "Section");
    EXPECT_DOUBLE_EQ(entry->titleLabelTopConstraint()->constant(), 15);
    EXPECT_DOUBLE_EQ(entry->titleLabelLeftConstraint()->constant(), 60) << "20% of 300";
    EXPECT_EQ(entry->titleLabel()->transform(), ui::AffineTransform::makeScale(1.5, 1.5));
    EXPECT_DOUBLE_EQ(entry->width(), 300);

    entry->setText("112");
    EXPECT_TRUE(titleIsUp());
    EXPECT_EQ(entry->text(), "112");
    entry->setText("");
    EXPECT_DOUBLE_EQ(entry->titleLabelTopConstraint()->constant(), 15);
    EXPECT_DOUBLE_EQ(entry->titleLabelLeftConstraint()->constant(), 60);

    // Set up again on a field that already has text: the title goes up at once.
    entry->textField()->setText("R12");
    entry->setupWithTitle("Row");
    EXPECT_TRUE(titleIsUp());
    EXPECT_EQ(entry->title(), "Row");
    EXPECT_FALSE(entry->isEmpty());
    entry->setText("  \n");
    EXPECT_TRUE(entry->isEmpty());
}

TEST_F(UnderlinedTextEntryTest, EditingThickensTheLineAndForwardsToTheDelegate) {
    entry->textField()->setPlaceholder("e.g. 112");
    ASSERT_TRUE(ui::testing::tap(entry));
    EXPECT_TRUE(entry->textField()->isFirstResponder()) << "a tap anywhere starts editing";
    EXPECT_TRUE(titleIsUp());
    EXPECT_EQ(entry->textField()->placeholder(), std::nullopt);
    EXPECT_DOUBLE_EQ(entry->lineHeightConstraint()->constant(), 2);
    EXPECT_DOUBLE_EQ(entry->highlightLabelTopConstraint()->constant(), 2);

    ui::testing::typeText("7");
    ui::testing::deleteBackward();
    EXPECT_TRUE(titleIsUp()) << "the check looks at the text before the deletion";
    entry->textField()->resignFirstResponder();
    EXPECT_DOUBLE_EQ(entry->titleLabelTopConstraint()->constant(), 15) << "empty when editing ends";
    EXPECT_DOUBLE_EQ(entry->lineHeightConstraint()->constant(), 1);
    EXPECT_DOUBLE_EQ(entry->highlightLabelTopConstraint()->constant(), 3);
    EXPECT_EQ(delegate->calls,
              (std::vector<std::string>{"shouldBegin", "didBegin", "change 7", "change ", "shouldEnd", "didEnd"}));
}

TEST_F(UnderlinedTextEntryTest, StatesColourTheLineAndTheMessage) {
    entry->setState(VLUnderlinedTextEntryStateError, "Enter a row");
    EXPECT_EQ(entry->underline()->backgroundColor(), VLColor::velbrinErrorRedColor());
    EXPECT_EQ(entry->highlightLabel()->textColor(), VLColor::velbrinErrorRedColor());
    EXPECT_EQ(entry->highlightLabel()->text(), "Enter a row");
    ASSERT_TRUE(entry->becomeFirstResponder());
    entry->textField()->resignFirstResponder();
    EXPECT_DOUBLE_EQ(entry->lineHeightConstraint()->constant(), 2);
    EXPECT_DOUBLE_EQ(entry->highlightLabelTopConstraint()->constant(), 2);

    entry->setState(VLUnderlinedTextEntryStateSuccess, "Looks good");
    EXPECT_EQ(entry->underline()->backgroundColor(), VLColor::velbrinSuccessGreenColor());

    entry->setState(VLUnderlinedTextEntryStateNormal, "ignored");
    EXPECT_EQ(entry->underline()->backgroundColor(), VLColor::velbrinGray50Color());
    EXPECT_EQ(entry->highlightLabel()->text(), "");
    ASSERT_TRUE(entry->becomeFirstResponder());
    entry->textField()->resignFirstResponder();
    EXPECT_DOUBLE_EQ(entry->lineHeightConstraint()->constant(), 1);
    EXPECT_DOUBLE_EQ(entry->highlightLabelTopConstraint()->constant(), 3);
}

TEST_F(UnderlinedTextEntryTest, ARefusingDelegateLeavesTheViewAsItWas) {
    delegate->allowBegin = false;
    entry->textField()->setPlaceholder("e.g. 112");
    EXPECT_FALSE(entry->becomeFirstResponder());
    EXPECT_DOUBLE_EQ(entry->titleLabelTopConstraint()->constant(), 15);
    EXPECT_EQ(entry->textField()->placeholder(), "e.g. 112");
    EXPECT_DOUBLE_EQ(entry->lineHeightConstraint()->constant(), 1);
}

TEST_F(UnderlinedTextEntryTest, ComparesEqualToItsOwnTextField) {
    EXPECT_TRUE(entry->isEqual(entry->textField().get()));
    EXPECT_TRUE(entry->isEqual(entry.get()));
    auto other = VLUnderlinedTextEntryView::initWithTitle("Seat", delegate);
    EXPECT_FALSE(entry->isEqual(other->textField().get()));
    entry->setTextFieldMode(ui::TextFieldViewModeWhileEditing);
    EXPECT_EQ(entry->textField()->clearButtonMode(), ui::TextFieldViewModeWhileEditing);
}

} // namespace
} // namespace vlviews_test
