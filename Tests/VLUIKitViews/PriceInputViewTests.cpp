#include "ViewsTestSupport.h"

#include "VLUIKit/Views/VLPriceInputView.h"

#include "VLCore/Models/VLMoney.h"

#include "UIKit/Core/Layer.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/UI/VLColor.h"

namespace vlviews_test {
namespace {

class PriceInputTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        VLMoney::resetFormatterCachesForTesting();
        view = std::make_shared<VLPriceInputView>();
        show(view, {20, 100, 335, 70});
    }

    // Types key by key, as a person does, then leaves the field.
    void enter(std::string_view keys) {
        ASSERT_TRUE(field()->becomeFirstResponder());
        for (const char key : keys) {
            ui::testing::typeText(std::string(1, key));
        }
        view->keyboardDoneAction();
    }
    [[nodiscard]] const std::shared_ptr<ui::TextField>& field() const { return view->priceInputTextField(); }

    std::shared_ptr<VLPriceInputView> view;
};

TEST_F(PriceInputTest, FormatsTheTypedNumberInTheCurrencysOwnDigits) {
    struct Case {
        std::string locale;
        std::optional<std::string> currency;
        VLPriceInputMode mode;
        std::string keys;
        double value;
        std::string shown;
        std::string editing; // what beginning to edit again shows
    };
    const std::vector<Case> cases{
        {"en_US", "USD", VLPriceInputModeDecimal, "1,234.5", 1234.5, "$1,234.50", "1,234.5"},
        {"en_US", std::nullopt, VLPriceInputModeDecimal, "19.99", 19.99, "$19.99", "19.99"},
        {"en_GB", "GBP", VLPriceInputModeDecimal, "75.255", 75.26, "£75.26", "75.26"},
        {"de_DE", "EUR", VLPriceInputModeDecimal, "1.234,5", 1234.5, "1.234,50\u00a0€", "1.234,5"},
        {"en_US", "JPY", VLPriceInputModeDecimal, "15000", 15000, "¥15,000", "15,000"},
        {"en_US", "JPY", VLPriceInputModeDecimal, "1500.6", 1501, "¥1,501", "1,501"},
        {"en_US", "KWD", VLPriceInputModeDecimal, "12.3456", 12.346, "KWD\u00a012.346", "12.346"},
        {"en_US", "BHD", VLPriceInputModeDecimal, "0.5", 0.5, "BHD\u00a00.500", "0.5"},
        {"en_US", "USD", VLPriceInputModeWholeNumber, "1500", 1500, "$1,500", "1,500"},
    };
    for (const auto& c : cases) {
        pin(c.locale, "UTC");
        VLMoney::resetFormatterCachesForTesting();
        view = std::make_shared<VLPriceInputView>();
        show(view, {20, 100, 335, 70});
        view->setCurrencyCode(c.currency);
        view->setInputMode(c.mode);
        enter(c.keys);
        EXPECT_DOUBLE_EQ(view->inputDoubleValue(), c.value) << c.locale << " " << c.keys;
        EXPECT_EQ(field()->text(), c.shown) << c.locale << " " << c.keys;
        ASSERT_TRUE(field()->becomeFirstResponder());
        EXPECT_EQ(field()->text(), c.editing) << c.locale << " " << c.keys;
        field()->resignFirstResponder();
        EXPECT_EQ(field()->text(), c.shown) << "editing again without typing keeps the amount";
    }
}

TEST_F(PriceInputTest, AcceptsOnlySingleDigitsAndInDecimalModeSeparators) {
    struct Case {
        VLPriceInputMode mode;
        std::string replacement;
        bool accepted;
    };
    const std::vector<Case> cases{
        {VLPriceInputModeDecimal, "7", true},      {VLPriceInputModeDecimal, ",", true},
        {VLPriceInputModeDecimal, ".", true},      {VLPriceInputModeDecimal, "", true},
        {VLPriceInputModeDecimal, "a", false},     {VLPriceInputModeDecimal, "12", false},
        {VLPriceInputModeDecimal, "-", false},     {VLPriceInputModeWholeNumber, "7", true},
        {VLPriceInputModeWholeNumber, ",", false}, {VLPriceInputModeWholeNumber, ".", false},
        {VLPriceInputModeWholeNumber, "", true},   {VLPriceInputModeWholeNumber, "100", false},
    };
    for (const auto& c : cases) {
        view->setInputMode(c.mode);
        EXPECT_EQ(view->shouldChangeCharactersInRange(*field(), {0, 0}, c.replacement), c.accepted)
            << c.mode << " '" << c.replacement << "'";
    }
    EXPECT_EQ(field()->keyboardType(), ui::KeyboardTypeNumberPad);
    view->setInputMode(VLPriceInputModeDecimal);
    EXPECT_EQ(field()->keyboardType(), ui::KeyboardTypeDecimalPad);

    // A paste is refused as a whole.
    view->setInputMode(VLPriceInputModeWholeNumber);
    ASSERT_TRUE(field()->becomeFirstResponder());
    ui::testing::typeText("250");
    EXPECT_EQ(field()->text(), "");
}

TEST_F(PriceInputTest, DefaultRulesCheckTheTextFirstThenTheAmount) {
    view->setDefaultPriceRules();
    ASSERT_EQ(view->inputRules().size(), 2u);
    // An empty field fails the first rule even with an amount above zero.
    view->setInputDoubleValue(40);
    EXPECT_FALSE(view->isInputValid());
    EXPECT_EQ(view->errorMessageLabel()->text(), "Enter a maximum price");
    EXPECT_EQ(field()->textColor(), VLColor::velbrinRedErrorColor());

    field()->setText("0");
    view->setInputDoubleValue(0);
    EXPECT_FALSE(view->isInputValid());
    EXPECT_EQ(view->errorMessageLabel()->text(), "Price must be above 0");

    enter("35");
    EXPECT_TRUE(view->isInputValid());
    EXPECT_EQ(view->errorMessageLabel()->text(), "");
    EXPECT_EQ(field()->textColor(), VLColor::velbrinGray50Color());

    // Beginning to edit clears the error state.
    view->setInputDoubleValue(0);
    EXPECT_FALSE(view->isInputValid());
    ASSERT_TRUE(field()->becomeFirstResponder());
    EXPECT_EQ(view->errorMessageLabel()->text(), "");
    EXPECT_EQ(field()->textColor(), VLColor::velbrinGray50Color());

    // No rules: valid.
    auto plain = std::make_shared<VLPriceInputView>();
    EXPECT_TRUE(plain->isInputValid());
}

TEST_F(PriceInputTest, ValidatesTheAmountAsTheCurrencyKeepsIt) {
    // What is kept is what is shown: an amount below the currency's smallest unit is no price.
    struct Case {
        std::string currency;
        std::string keys;
        bool valid;
    };
    const std::vector<Case> cases{
        {"JPY", "0.4", false}, {"JPY", "0.6", true},     {"USD", "0.004", false}, {"USD", "0.005", true},
        {"EUR", "0.01", true}, {"KWD", "0.0004", false}, {"KWD", "0.001", true},  {"BHD", "0.0005", true},
    };
    for (const auto& c : cases) {
        view = std::make_shared<VLPriceInputView>();
        show(view, {20, 100, 335, 70});
        view->setCurrencyCode(c.currency);
        view->setDefaultPriceRules();
        enter(c.keys);
        EXPECT_EQ(view->isInputValid(), c.valid)
            << c.currency << " " << c.keys << " kept as " << view->inputDoubleValue();
        EXPECT_EQ(view->errorMessageLabel()->text(), c.valid ? "" : "Price must be above 0") << c.currency;
    }
}

TEST_F(PriceInputTest, EmptyOrUnreadableInputEndsAtZero) {
    enter("");
    EXPECT_EQ(field()->text(), "");
    EXPECT_DOUBLE_EQ(view->inputDoubleValue(), 0);
    enter("1.2.3");
    EXPECT_EQ(field()->text(), "");
    EXPECT_DOUBLE_EQ(view->inputDoubleValue(), 0);
}

TEST_F(PriceInputTest, PlaceholderCarriesTheCurrencySymbol) {
    view->setPriceInputPlaceholder("Max price");
    EXPECT_EQ(field()->placeholder(), "Max price");
    view->setCurrencyCode("EUR");
    EXPECT_EQ(field()->placeholder(), "Max price (€)");
    view->setCurrencyCode("GBP");
    EXPECT_EQ(field()->placeholder(), "Max price (£)");
}

TEST_F(PriceInputTest, SettingAValueShowsItAsCurrencyWithoutEditing) {
    view->setCurrencyCode("USD");
    view->setInputValue(25);
    EXPECT_EQ(field()->text(), "$25.00");
    EXPECT_FALSE(field()->isFirstResponder());
    EXPECT_DOUBLE_EQ(view->inputValue(), 25);
    EXPECT_EQ(view->errorMessageLabel()->accessibilityIdentifier(), "VLPriceInputViewErrorMessageLabel");
    EXPECT_DOUBLE_EQ(view->layer()->borderWidth(), 1);
    EXPECT_DOUBLE_EQ(view->layer()->cornerRadius(), 2);
}

} // namespace
} // namespace vlviews_test
