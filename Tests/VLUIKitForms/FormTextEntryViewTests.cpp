#include "FormHost.h"

#include "VLUIKit/Views/Form/Common/VLFormImages.h"
#include "VLUIKit/Views/Form/TextEntry/VLFormTextEntryView.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "Foundation/Dispatch/Clock.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Testing/UITesting.h"

namespace forms_test {
namespace {

class FormTextEntryViewTest : public FormTest {
protected:
    std::shared_ptr<VLFormTextEntryView> placedField(std::optional<std::string> title = "Email") {
        auto field = VLFormTextEntryView::initWithTitle(std::move(title), VLFormTextEntryView::defaultStyle(), form,
                                                        ui::KeyboardTypeEmailAddress, form);
        screen->place(field);
        return field;
    }
    // Taps the field as a person would and lets its change into Editing finish.
    void beginEditing(const std::shared_ptr<VLFormTextEntryView>& field) {
        ASSERT_TRUE(ui::testing::tap(field));
        settle();
        ASSERT_TRUE(field->isFirstResponder());
    }
    void endEditing(const std::shared_ptr<VLFormTextEntryView>& field) {
        field->resignFirstResponder();
        settle();
    }
    static ui::Color borderOf(const std::shared_ptr<VLFormTextEntryView>& field) {
        return field->layer()->borderColor();
    }
};

TEST_F(FormTextEntryViewTest, NewFieldIsEmptyWithTheTitleDownAndTheStyleColours) {
    auto field = placedField();
    EXPECT_EQ(field->state(), VLFormTextEntryStateEmpty);
    EXPECT_TRUE(field->textField()->isHidden());
    EXPECT_TRUE(field->titleLabel()->transform().isIdentity());
    EXPECT_EQ(field->backgroundColor(), VLColor::velbrinGhostColor());
    EXPECT_EQ(borderOf(field), VLColor::velbrinGray20Color());
    EXPECT_EQ(field->textField()->font(), VLFont::mediumVelBrinFontOfSize(15));
    EXPECT_EQ(field->textField()->textColor(), VLColor::velbrinSlateColor());
    EXPECT_EQ(field->textField()->keyboardType(), ui::KeyboardTypeEmailAddress);
    EXPECT_EQ(field->textField()->returnKeyType(), ui::ReturnKeyNext);
    EXPECT_EQ(field->textField()->autocorrectionType(), ui::TextAutocorrectionTypeNo);
    EXPECT_TRUE(field->textField()->enablesReturnKeyAutomatically());
    // The text band: 15 from the left, 20 to 45 below the top.
    EXPECT_EQ(field->textField()->frame(), (ui::Rect{15, 20, 335, 25}));
}

TEST_F(FormTextEntryViewTest, TypingCharacterByCharacterOffersUTF16RangesAndReportsEveryEdit) {
    auto field = placedField();
    beginEditing(field);
    EXPECT_EQ(field->state(), VLFormTextEntryStateEditing);
    EXPECT_FALSE(field->textField()->isHidden());
    EXPECT_EQ(field->backgroundColor(), VLColor::velbrinWhiteColor());
    EXPECT_EQ(borderOf(field), VLColor::velbrinSlateColor());
    EXPECT_EQ(form->log, (std::vector<std::string>{"shouldBegin", "select", "didBegin"}));
    form->log.clear();

    // "é" is one UTF-16 unit, the ticket emoji two.
    for (const std::string character : {"Z", "o", "\xC3\xA9", " ", "\xF0\x9F\x8E\x9F", "!"}) {
        ASSERT_TRUE(ui::testing::typeText(character));
    }
    EXPECT_EQ(field->text(), "Zo\xC3\xA9 \xF0\x9F\x8E\x9F!");
    ASSERT_EQ(form->changes.size(), 6u);
    const std::vector<long> locations{0, 1, 2, 3, 4, 6};
    for (std::size_t i = 0; i < locations.size(); ++i) {
        EXPECT_EQ(form->changes[i].range.location, static_cast<std::size_t>(locations[i])) << i;
        EXPECT_EQ(form->changes[i].range.length, 0u) << i;
    }
    EXPECT_EQ(form->count("update"), 6);

    // Backspace takes the "!" and then the whole emoji (a range of two units).
    ASSERT_TRUE(ui::testing::deleteBackward(2));
    EXPECT_EQ(field->text(), "Zo\xC3\xA9 ");
    EXPECT_EQ(form->changes.back().range.location, 4u);
    EXPECT_EQ(form->changes.back().range.length, 2u);
    EXPECT_EQ(form->count("update"), 8);

    endEditing(field);
    EXPECT_EQ(field->state(), VLFormTextEntryStateFilled);
    EXPECT_EQ(field->backgroundColor(), VLColor::velbrinGhostColor());
    EXPECT_EQ(borderOf(field), VLColor::velbrinGray20Color());
    EXPECT_EQ(field->layer()->shadowOpacity(), 0);
    EXPECT_EQ(form->log.back(), "update") << "ending the edit reports once more";
    EXPECT_EQ(form->count("didEnd"), 1);
}

TEST_F(FormTextEntryViewTest, BlankAfterBlankIsRefusedWhereverTheCaretIs) {
    struct Case {
        std::string text;
        ns::Range range;
        std::string replacement;
        bool accepted;
    };
    const std::vector<Case> cases{
        {"Main ", {5, 0}, " ", false},  // a space after a space
        {"Main ", {0, 0}, " ", false},  // the end decides, not where the change goes
        {"Main", {4, 0}, "  ", true},   // two spaces pasted after a letter
        {"Main ", {5, 0}, " St", true}, // letters and spaces mixed
        {"Main ", {4, 1}, "", true},    // deleting always goes through
        {"", {0, 0}, " ", false},       // the empty text counts as blank
        {"", {0, 0}, "\xF0\x9F\x8E\x9F", true},
        {"Main\xC2\xA0", {5, 0}, "\t", false}, // a no-break space, then a tab
    };
    auto field = placedField();
    beginEditing(field);
    for (const auto& c : cases) {
        field->textField()->setText(c.text);
        const std::size_t asked = form->changes.size();
        EXPECT_EQ(field->textField()->replaceRange(c.range, c.replacement), c.accepted) << "'" << c.text << "'";
        // A refusal of the field's own never reaches the form's delegate.
        EXPECT_EQ(form->changes.size(), asked + (c.accepted ? 1 : 0)) << "'" << c.text << "'";
    }
}

TEST_F(FormTextEntryViewTest, PastingGoesThroughTheSameRulesAndTheFormsDelegate) {
    auto field = placedField();
    beginEditing(field);
    ASSERT_TRUE(ui::testing::typeText("Gate"));
    EXPECT_TRUE(ui::testing::paste(" 7 \xF0\x9F\x8E\x9F"));
    EXPECT_EQ(field->text(), "Gate 7 \xF0\x9F\x8E\x9F");
    form->allowChange = false;
    EXPECT_FALSE(ui::testing::paste("B"));
    EXPECT_EQ(field->text(), "Gate 7 \xF0\x9F\x8E\x9F");
    form->allowChange = true;
    field->textField()->setText("Gate ");
    EXPECT_FALSE(ui::testing::paste("   "));
}

TEST_F(FormTextEntryViewTest, SetTextChoosesTheStateWithoutAnimation) {
    auto field = placedField();
    field->setText("  ");
    EXPECT_EQ(field->state(), VLFormTextEntryStateEmpty);
    EXPECT_TRUE(field->textField()->isHidden());
    EXPECT_TRUE(field->titleLabel()->transform().isIdentity());
    EXPECT_EQ(field->text(), "  ");

    field->setText("ann@example.com");
    EXPECT_EQ(field->state(), VLFormTextEntryStateFilled);
    EXPECT_FALSE(field->textField()->isHidden()) << "shown at once, no animation to wait for";
    EXPECT_FALSE(field->titleLabel()->transform().isIdentity());

    beginEditing(field);
    field->setText("");
    EXPECT_EQ(field->state(), VLFormTextEntryStateEditing) << "editing wins while the field has the focus";
    EXPECT_EQ(field->layer()->shadowOpacity(), 0.5);
}

TEST_F(FormTextEntryViewTest, EndingTheEditWithOnlyBlanksEmptiesTheField) {
    auto field = placedField();
    beginEditing(field);
    ASSERT_TRUE(ui::testing::typeText("x"));
    ASSERT_TRUE(ui::testing::deleteBackward());
    field->textField()->setText("   ");
    endEditing(field);
    EXPECT_EQ(field->state(), VLFormTextEntryStateEmpty);
    EXPECT_TRUE(field->textField()->isHidden());
    EXPECT_TRUE(field->titleLabel()->transform().isIdentity());
}

TEST_F(FormTextEntryViewTest, RejectedTextTurnsTheBorderRedInEveryStateKeepingTheBackground) {
    auto field = placedField();
    field->setValidRule([](const std::string& text) { return text.find('@') != std::string::npos; });
    const auto red = VLColor::velbrinRedErrorColor();

    field->setText("ann");
    EXPECT_EQ(borderOf(field), red);
    EXPECT_EQ(field->backgroundColor(), VLColor::velbrinGhostColor());

    beginEditing(field);
    EXPECT_EQ(borderOf(field), red);
    EXPECT_EQ(field->backgroundColor(), VLColor::velbrinWhiteColor());
    // The border follows state changes, not keystrokes.
    ASSERT_TRUE(ui::testing::typeText("@example.com"));
    EXPECT_EQ(borderOf(field), red);
    endEditing(field);
    EXPECT_EQ(borderOf(field), VLColor::velbrinGray20Color());

    field->setText("");
    EXPECT_EQ(field->state(), VLFormTextEntryStateEmpty);
    EXPECT_EQ(borderOf(field), red);
}

TEST_F(FormTextEntryViewTest, ShadowWhileEditingDependsOnHowTheStateChanges) {
    auto field = placedField();
    beginEditing(field);
    EXPECT_EQ(field->layer()->shadowOpacity(), 0) << "a field made in code fades to no shadow";
    field->setState(VLFormTextEntryStateEditing, false);
    EXPECT_EQ(field->layer()->shadowOpacity(), 0.5);
    // Into Empty without animation keeps the shadow; with animation it always ends at 0.
    field->setState(VLFormTextEntryStateEmpty, false);
    EXPECT_EQ(field->layer()->shadowOpacity(), 0.5);
    field->setState(VLFormTextEntryStateEmpty, true);
    EXPECT_EQ(field->layer()->shadowOpacity(), 0);
    EXPECT_EQ(field->layer()->animationForKey("shadowOpacity") != nullptr, true);

    // A field from an interface file shows a shadow of 0.5 while editing.
    auto loaded = std::make_shared<VLFormTextEntryView>();
    loaded->awakeFromNib();
    loaded->setupWithTitle("Password", VLFormTextEntryView::defaultStyle(), ui::KeyboardTypeDefault, "");
    screen->place(loaded);
    beginEditing(loaded);
    EXPECT_EQ(loaded->layer()->shadowOpacity(), 0.5);
}

TEST_F(FormTextEntryViewTest, AnimatedChangeIntoFilledWithoutShadowRecoloursAtOnce) {
    auto field = placedField();
    field->setState(VLFormTextEntryStateEditing, false);
    field->layer()->setShadowOpacity(0);
    field->setState(VLFormTextEntryStateFilled, true);
    EXPECT_EQ(field->backgroundColor(), VLColor::velbrinGhostColor());
    EXPECT_FALSE(field->textField()->isHidden());
    EXPECT_EQ(field->layer()->animationForKey("shadowOpacity"), nullptr);
}

TEST_F(FormTextEntryViewTest, TheFieldShowsItsTextOnlyOnceTheAnimationIntoEditingEnds) {
    ui::View::setAnimationsEnabled(true);
    auto clock = std::make_shared<ns::ManualClock>();
    ns::Clock::setCurrentForTesting(clock);
    auto field = placedField();
    field->setState(VLFormTextEntryStateEditing, true);
    EXPECT_TRUE(field->textField()->isHidden());
    clock->advance(0.31);
    ui::testing::runUntil([&] { return !field->textField()->isHidden(); }, 1);
    EXPECT_FALSE(field->textField()->isHidden());
    ns::Clock::setCurrentForTesting(nullptr);
}

TEST_F(FormTextEntryViewTest, SecureSwitchFlipsSecureEntryAndItsImage) {
    auto field = placedField("Password");
    field->textField()->setSecureTextEntry(true);
    std::vector<bool> told;
    field->setSecureChanged([&told](bool secure) { told.push_back(secure); });
    field->setShowSecureSwitch(true);
    field->setShowSecureSwitch(true);
    EXPECT_EQ(ui::testing::findViews(
                  field, [](const ui::View& v) { return v.accessibilityIdentifier() == "SecureSwitchButton"; })
                  .size(),
              1u);
    auto button = field->secureSwitchButton();
    ASSERT_NE(button, nullptr);
    window->layoutWindowIfNeeded();
    EXPECT_EQ(button->frame().size, (ui::Size{25, 25}));
    EXPECT_EQ(button->frame().origin.x + 25, 350 - 4);
    EXPECT_EQ(button->imageForState(ui::ControlStateNormal), VLFormImages::imageNamed("UnHide"));

    beginEditing(field);
    ASSERT_TRUE(ui::testing::typeText("s3cret"));
    EXPECT_EQ(field->textField()->displayedText().find("s3cret"), std::string::npos);
    ASSERT_TRUE(ui::testing::tap(button));
    EXPECT_FALSE(field->textField()->isSecureTextEntry());
    EXPECT_EQ(button->imageForState(ui::ControlStateNormal), VLFormImages::imageNamed("Hide"));
    EXPECT_EQ(field->textField()->displayedText(), "s3cret");
    ASSERT_TRUE(ui::testing::tap(button));
    EXPECT_TRUE(field->textField()->isSecureTextEntry());
    EXPECT_EQ(button->imageForState(ui::ControlStateNormal), VLFormImages::imageNamed("UnHide"));
    EXPECT_EQ(told, (std::vector<bool>{false, true}));

    field->setShowSecureSwitch(false);
    EXPECT_EQ(field->secureSwitchButton(), nullptr);
    EXPECT_EQ(button->superview(), nullptr);
}

TEST_F(FormTextEntryViewTest, RefusedBeginLeavesTheFieldAsItWas) {
    auto field = placedField();
    form->allowBegin = false;
    ui::testing::tap(field);
    settle();
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(field->state(), VLFormTextEntryStateEmpty);
    EXPECT_EQ(form->log, std::vector<std::string>{"shouldBegin"});
}

TEST_F(FormTextEntryViewTest, ComparesEqualToItsOwnTextFieldOnly) {
    auto field = placedField();
    auto other = placedField();
    EXPECT_TRUE(field->isEqual(field->textField().get()));
    EXPECT_FALSE(field->isEqual(other->textField().get()));
    EXPECT_TRUE(field->isEqual(field.get()));
}

TEST_F(FormTextEntryViewTest, OfMakesAnUntitledDefaultStyledFieldWithTheKeyboard) {
    auto field = VLFormTextEntryView::of(ui::KeyboardTypeEmailAddress);
    EXPECT_EQ(field->titleLabel()->text(), "");
    EXPECT_EQ(field->textField()->keyboardType(), ui::KeyboardTypeEmailAddress);
    EXPECT_EQ(field->styleAttributes().size(), VLFormTextEntryView::defaultStyle().size());
    EXPECT_EQ(field->delegate(), nullptr);
    EXPECT_EQ(field->formViewDelegate(), nullptr);
    EXPECT_EQ(field->layer()->cornerRadius(), 4);
    EXPECT_EQ(field->layer()->borderWidth(), 1);
}

TEST_F(FormTextEntryViewTest, EditContactDelegateBecomesAndStaysTheFormDelegate) {
    auto loaded = std::make_shared<VLFormTextEntryView>();
    loaded->awakeFromNib();
    loaded->setEditContactDelegate(form);
    EXPECT_EQ(loaded->formViewDelegate(), form);
    loaded->setStyleOnly(VLFormTextEntryView::defaultStyle());
    EXPECT_EQ(loaded->formViewDelegate(), form);
    loaded->setAutocapitalizationType(ui::TextAutocapitalizationTypeWords);
    EXPECT_EQ(loaded->textField()->autocapitalizationType(), ui::TextAutocapitalizationTypeWords);
}

} // namespace
} // namespace forms_test
