#include "VLUIKit/Views/VLPriceInputView.h"

#include "VLCore/Models/VLCurrency.h"
#include "VLCore/Models/VLCurrencyAmount.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Regex.h"
#include "Foundation/Core/Text.h"
#include "Foundation/Locale/Locale.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Controls/Toolbar.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include <cmath>

namespace {

constexpr double kAnimationDuration = 0.3;

// A single typed character: a digit, or in decimal mode also a comma or a dot.
bool isAcceptedKeystroke(std::string_view replacement, bool wholeNumber) {
    if (replacement.size() != 1) {
        return false;
    }
    const char c = replacement.front();
    return (c >= '0' && c <= '9') || (!wholeNumber && (c == ',' || c == '.'));
}

} // namespace

VLPriceInputView::VLPriceInputView() {
    commonInit();
}

VLPriceInputView::VLPriceInputView(const ui::Rect& frame) : ui::View(frame) {
    commonInit();
}

void VLPriceInputView::commonInit() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    priceInputTextColor_ = VLColor::velbrinGray50Color();
    errorStateColor_ = VLColor::velbrinRedErrorColor();
    loadViewFromNIB();
    formatViewAsNormalStateAnimated(false);
    setupKeyboardToolBar();
    numberFormatter_ = std::make_shared<ns::NumberFormatter>();
    numberFormatter_->setNumberStyle(ns::NSNumberFormatterDecimalStyle);
    applyFormatterDigits();
    layer()->setBorderWidth(1);
    layer()->setBorderColor(VLColor::velbrinGray20Color());
    layer()->setCornerRadius(2);
    setClipsToBounds(true);
    errorMessageLabel_->setAccessibilityIdentifier("VLPriceInputViewErrorMessageLabel");
}

void VLPriceInputView::loadViewFromNIB() {
    // The view's own interface file: the field over the error line.
    containerView_ = std::make_shared<ui::View>();
    priceInputTextField_ = std::make_shared<ui::TextField>();
    priceInputTextField_->setKeyboardType(ui::KeyboardTypeDecimalPad);
    priceInputTextField_->setFont(VLFont::mediumVelbrinFontOfSize(16));
    priceInputTextField_->setAccessibilityIdentifier("VLPriceInputViewTextField");
    errorMessageLabel_ = std::make_shared<ui::Label>();
    errorMessageLabel_->setFont(VLFont::velBrinFontOfSize(12));
    errorMessageLabel_->setNumberOfLines(0);
    ui::Layout()
        .add(containerView_, {priceInputTextField_, errorMessageLabel_})
        .pin(priceInputTextField_, containerView_, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal,
             {.top = 6, .leading = 12, .trailing = 12})
        .height(priceInputTextField_, 32)
        .below(errorMessageLabel_, priceInputTextField_)
        .pin(errorMessageLabel_, containerView_, ui::LayoutEdgeBottom | ui::LayoutEdgesHorizontal,
             {.leading = 12, .bottom = 6, .trailing = 12})
        .activate();
    addSubview(containerView_);
    containerView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activateConstraints({
        containerView_->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        containerView_->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        containerView_->topAnchor().constraintEqualToAnchor(topAnchor()),
        containerView_->bottomAnchor().constraintEqualToAnchor(bottomAnchor()),
    });
}

void VLPriceInputView::didMoveToSuperview() {
    ui::View::didMoveToSuperview();
    // The field reports to the view; a view is owned by the time it is placed.
    if (!priceInputTextField_->delegate()) {
        priceInputTextField_->setDelegate(std::static_pointer_cast<VLPriceInputView>(shared_from_this()));
    }
}

void VLPriceInputView::setupKeyboardToolBar() {
    auto toolbar = std::make_shared<ui::Toolbar>(ui::Rect{{0, 0}, {frame().size.width, 44}});
    toolbar->setBarStyle(ui::BarStyleDefault);
    // The field (and so its accessory bar) lives no longer than this view.
    auto done = std::make_shared<ui::BarButtonItem>(ui::BarButtonSystemItemDone);
    done->setAction([this] { keyboardDoneAction(); });
    done->setTintColor(ui::Color::blackColor());
    toolbar->setItems({ui::BarButtonItem::flexibleSpaceItem(), done});
    priceInputTextField_->setInputAccessoryView(toolbar);
}

long VLPriceInputView::fractionDigits() const {
    if (inputMode_ == VLPriceInputModeWholeNumber) {
        return 0;
    }
    return static_cast<long>(VLCurrency::initWithCurrencyCode(currencyCode_)->fractionDigits());
}

void VLPriceInputView::applyFormatterDigits() {
    numberFormatter_->setMinimumFractionDigits(0);
    numberFormatter_->setMaximumFractionDigits(fractionDigits());
}

void VLPriceInputView::setDefaultPriceRules() {
    inputRules_.push_back({VLString::localized("velbrin_uikit_enter_maximum_price"),
                           [](const ns::Value& text) { return !text.stringValue().empty(); }, "priceInputTextField"});
    inputRules_.push_back({VLString::localized("velbrin_uikit_price_must_be_above_0"),
                           [](const ns::Value& value) { return value.doubleValue() > 0; }, "inputDoubleValue"});
}

void VLPriceInputView::setPriceTextfieldFont(const ui::Font& font) {
    priceInputTextField_->setFont(font);
}

void VLPriceInputView::setErrorMessageFont(const ui::Font& font) {
    errorMessageLabel_->setFont(font);
}

void VLPriceInputView::setPriceInputTextColor(const ui::Color& color) {
    priceInputTextColor_ = color;
    priceInputTextField_->setTextColor(color);
}

void VLPriceInputView::setPriceInputPlaceholder(std::optional<std::string> placeholder) {
    priceInputPlaceholder_ = std::move(placeholder);
    configureInputPlaceholder();
}

void VLPriceInputView::setCurrencyCode(std::optional<std::string> code) {
    currencyCode_ = std::move(code);
    if (currencyCode_) {
        numberFormatter_->setCurrencyCode(*currencyCode_);
    }
    applyFormatterDigits();
    configureInputPlaceholder();
}

void VLPriceInputView::setInputMode(VLPriceInputMode mode) {
    inputMode_ = mode;
    if (mode == VLPriceInputModeDecimal) {
        priceInputTextField_->setKeyboardType(ui::KeyboardTypeDecimalPad);
    } else if (mode == VLPriceInputModeWholeNumber) {
        priceInputTextField_->setKeyboardType(ui::KeyboardTypeNumberPad);
    }
    applyFormatterDigits();
}

void VLPriceInputView::setInputValue(double value) {
    inputDoubleValue_ = value;
    priceInputTextField_->setText(ns::Decimal::fromDouble(value).stringValue());
    formatPriceTextfield();
}

std::optional<ns::Value> VLPriceInputView::validationObjectForKey(std::string_view key) const {
    if (key == "priceInputTextField") {
        return ns::Value(priceInputTextField_->text());
    }
    if (key == "inputDoubleValue") {
        return ns::Value(inputDoubleValue_);
    }
    return std::nullopt;
}

bool VLPriceInputView::isInputValid() {
    for (const auto& rule : inputRules_) {
        const auto object = validationObjectForKey(rule.validationObjectKey);
        if (!object || !rule.predicate || !rule.predicate(*object)) {
            formatViewAsErrorWithMessage(rule.errorMessage);
            return false;
        }
    }
    return true;
}

void VLPriceInputView::configureInputPlaceholder() {
    const std::string placeholder = priceInputPlaceholder_.value_or("");
    if (!currencyCode_) {
        priceInputTextField_->setPlaceholder(priceInputPlaceholder_);
        return;
    }
    const std::string symbol =
        ns::text::trimmingWhitespaceAndNewlines(VLLocale::currencySymbolForCurrencyCode(*currencyCode_));
    priceInputTextField_->setPlaceholder(
        ns::text::trimmingWhitespaceAndNewlines(ns::format("%@ (%@)", placeholder, symbol)));
}

std::string VLPriceInputView::formattedInputText() const {
    const std::string separator = numberFormatter_->groupingSeparator();
    if (separator.empty()) {
        return priceInputTextField_->text();
    }
    return ns::text::replacingOccurrences(priceInputTextField_->text(), separator, "");
}

void VLPriceInputView::formatPriceTextfield() {
    if (priceInputTextField_->text().empty()) {
        return;
    }
    const auto parsed = numberFormatter_->decimalFromString(formattedInputText());
    if (!parsed) {
        // Nothing that reads as an amount is shown as none.
        priceInputTextField_->setText("");
        return;
    }
    const VLCurrencyAmount money(VLCurrency::initWithCurrencyCode(currencyCode_), *parsed);
    priceInputTextField_->setText(inputMode_ == VLPriceInputModeWholeNumber ? money.shortFormattedValue()
                                                                            : money.formattedValue());
}

void VLPriceInputView::formatViewAsActiveAnimated(bool animated) {
    errorMessageLabel_->setText("");
    auto apply = [field = priceInputTextField_, color = priceInputTextColor_] { field->setTextColor(color); };
    if (animated) {
        ui::View::animateWithDuration(kAnimationDuration, apply);
    } else {
        apply();
    }
}

void VLPriceInputView::formatViewAsNormalStateAnimated(bool) {
    priceInputTextField_->setTextColor(priceInputTextColor_);
    errorMessageLabel_->setText("");
}

void VLPriceInputView::formatViewAsErrorWithMessage(const std::string& message) {
    priceInputTextField_->setTextColor(errorStateColor_);
    errorMessageLabel_->setTextColor(errorStateColor_);
    errorMessageLabel_->setText(message);
}

void VLPriceInputView::keyboardDoneAction() {
    priceInputTextField_->resignFirstResponder();
}

bool VLPriceInputView::resignFirstResponder() {
    return priceInputTextField_->resignFirstResponder();
}

void VLPriceInputView::textFieldDidBeginEditing(ui::TextField&) {
    formatViewAsActiveAnimated(true);
    if (inputDoubleValue_ != 0) {
        priceInputTextField_->setText(numberFormatter_->stringFromDecimal(ns::Decimal::fromDouble(inputDoubleValue_)));
    } else {
        priceInputTextField_->setText("");
    }
}

void VLPriceInputView::textFieldDidEndEditing(ui::TextField&) {
    const auto parsed = numberFormatter_->decimalFromString(formattedInputText());
    // What is shown as currency is what is kept: rounded to the digits the amount is shown with.
    inputDoubleValue_ =
        parsed ? parsed->rounding(static_cast<short>(fractionDigits()), ns::NSRoundPlain).doubleValue() : 0;
    if (parsed) {
        priceInputTextField_->setText(numberFormatter_->stringFromDecimal(ns::Decimal::fromDouble(inputDoubleValue_)));
    }
    formatPriceTextfield();
    formatViewAsNormalStateAnimated(true);
    if (priceInputTextField_->text().empty()) {
        inputDoubleValue_ = 0;
    }
}

bool VLPriceInputView::shouldChangeCharactersInRange(ui::TextField&, ns::Range, std::string_view replacement) {
    if (replacement.empty()) {
        return true;
    }
    return isAcceptedKeystroke(replacement, inputMode_ == VLPriceInputModeWholeNumber);
}
