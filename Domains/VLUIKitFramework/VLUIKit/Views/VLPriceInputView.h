#pragma once
// A bordered box for typing a price: a text field, an error line under it and a Done bar above the
// keyboard. While editing the field holds a plain number; afterwards it shows the amount in the view's
// currency. The owner checks the value with validation rules; a broken rule turns the text red and shows
// the rule's message.

#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Value.h"
#include "Foundation/Locale/NumberFormatter.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TextField.h"
#include "UIKit/Controls/TextFieldDelegate.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The three keys of a validation rule.
inline const std::string VLInputRuleErrorMessage = "VLInputRuleErrorMessage";
inline const std::string VLInputRulePredicate = "VLInputRulePredicate";
inline const std::string VLInputRuleValidationObjectKey = "VLInputRuleValidationObjectKey";

// One validation rule: the predicate runs on the object the view gives for the key; the message shows
// when it fails.
struct VLInputRule {
    std::string errorMessage;                        // VLInputRuleErrorMessage
    std::function<bool(const ns::Value&)> predicate; // VLInputRulePredicate
    std::string validationObjectKey;                 // VLInputRuleValidationObjectKey
};

enum VLPriceInputMode : long {
    VLPriceInputModeDecimal = 0,     // decimal pad; fraction digits of the currency
    VLPriceInputModeWholeNumber = 1, // number pad; whole amounts
};

class VLPriceInputView : public ui::View, public ui::TextFieldDelegate {
public:
    VLPriceInputView();
    explicit VLPriceInputView(const ui::Rect& frame);
    [[nodiscard]] std::string className() const override { return "VLPriceInputView"; }

    [[nodiscard]] const std::shared_ptr<ui::TextField>& priceInputTextField() const { return priceInputTextField_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& errorMessageLabel() const { return errorMessageLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& containerView() const { return containerView_; }
    [[nodiscard]] std::vector<VLInputRule>& inputRules() { return inputRules_; }
    [[nodiscard]] const std::shared_ptr<ns::NumberFormatter>& numberFormatter() const { return numberFormatter_; }

    // Appends the two default rules (not empty; above zero). The owner calls it when it wants them.
    void setDefaultPriceRules();
    void setPriceTextfieldFont(const ui::Font& font);
    void setErrorMessageFont(const ui::Font& font);
    [[nodiscard]] const ui::Color& priceInputTextColor() const { return priceInputTextColor_; }
    void setPriceInputTextColor(const ui::Color& color);
    [[nodiscard]] const ui::Color& errorStateColor() const { return errorStateColor_; }
    void setErrorStateColor(const ui::Color& color) { errorStateColor_ = color; }
    [[nodiscard]] const std::optional<std::string>& priceInputPlaceholder() const { return priceInputPlaceholder_; }
    void setPriceInputPlaceholder(std::optional<std::string> placeholder);
    [[nodiscard]] const std::optional<std::string>& currencyCode() const { return currencyCode_; }
    void setCurrencyCode(std::optional<std::string> code);
    [[nodiscard]] VLPriceInputMode inputMode() const { return inputMode_; }
    void setInputMode(VLPriceInputMode mode);

    [[nodiscard]] double inputDoubleValue() const { return inputDoubleValue_; }
    void setInputDoubleValue(double value) { inputDoubleValue_ = value; }
    [[nodiscard]] double inputValue() const { return inputDoubleValue_; }
    // Shows the amount as currency without editing.
    void setInputValue(double value);
    // The rules in order; the first that fails shows its message. True with no rules.
    [[nodiscard]] bool isInputValid();
    // The object a rule with this key tests ("priceInputTextField": the field's text, "inputDoubleValue");
    // none for other keys, which fails the rule.
    [[nodiscard]] std::optional<ns::Value> validationObjectForKey(std::string_view key) const;

    void configureInputPlaceholder();
    // The field's text without the locale's grouping separators.
    [[nodiscard]] std::string formattedInputText() const;
    void formatPriceTextfield();
    void formatViewAsActiveAnimated(bool animated);
    void formatViewAsNormalStateAnimated(bool animated);
    void formatViewAsErrorWithMessage(const std::string& message);
    void keyboardDoneAction();
    bool resignFirstResponder() override;

    bool textFieldShouldBeginEditing(ui::TextField&) override { return true; }
    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField& textField) override;
    bool shouldChangeCharactersInRange(ui::TextField& textField, ns::Range range,
                                       std::string_view replacement) override;

    void didMoveToSuperview() override;

private:
    void commonInit();
    void loadViewFromNIB();
    void setupKeyboardToolBar();
    // Fraction digits an amount keeps: none in whole-number mode, else the currency's (US dollars without one).
    [[nodiscard]] long fractionDigits() const;
    void applyFormatterDigits();

    std::shared_ptr<ui::TextField> priceInputTextField_;
    std::shared_ptr<ui::Label> errorMessageLabel_;
    std::shared_ptr<ui::View> containerView_;
    std::vector<VLInputRule> inputRules_;
    std::shared_ptr<ns::NumberFormatter> numberFormatter_;
    double inputDoubleValue_ = 0;
    ui::Color priceInputTextColor_;
    ui::Color errorStateColor_;
    std::optional<std::string> priceInputPlaceholder_;
    std::optional<std::string> currencyCode_;
    VLPriceInputMode inputMode_ = VLPriceInputModeDecimal;
};
