#include "VLUIKit/Views/Form/TextEntry/VLFormTextEntryView.h"

#include "VLUIKit/Views/Form/Common/VLFormImages.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Core/Layer.h"

namespace {

// The last character of the text (a whole code point), or the text itself when it is empty.
std::string_view lastCharacter(std::string_view text) {
    if (text.empty()) {
        return text;
    }
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    return text.substr(start);
}

bool hasVisibleText(std::string_view text) {
    return !text.empty() && !VLString::hasOnlyWhitespaces(text);
}

} // namespace

std::shared_ptr<VLFormTextEntryView>
VLFormTextEntryView::initWithTitle(std::optional<std::string> title, VLFormStyle style,
                                   std::weak_ptr<ui::TextFieldDelegate> delegate, ui::KeyboardType keyboardType,
                                   std::weak_ptr<VLFormViewDelegate> formViewDelegate) {
    auto view = std::make_shared<VLFormTextEntryView>();
    view->initialiseWithTitle(std::move(title), std::move(style), std::move(delegate), keyboardType,
                              std::move(formViewDelegate));
    return view;
}

void VLFormTextEntryView::initialiseWithTitle(std::optional<std::string> title, VLFormStyle style,
                                              std::weak_ptr<ui::TextFieldDelegate> delegate,
                                              ui::KeyboardType keyboardType,
                                              std::weak_ptr<VLFormViewDelegate> formViewDelegate) {
    VLFormAnimatedTitleView::initialiseWithTitle(std::move(title), std::move(style), std::move(formViewDelegate));
    setTextEntryViewLeftMargin(VLFormTextEntryViewLeftMargin);
    keyboardType_ = keyboardType;
    initCommonStyleWithKeyboardType(keyboardType);
    setupTapGesture();
    delegate_ = std::move(delegate);
}

std::shared_ptr<VLFormTextEntryView> VLFormTextEntryView::of(ui::KeyboardType keyboardType) {
    return initWithTitle(std::nullopt, defaultStyle(), {}, keyboardType, {});
}

VLFormStyle VLFormTextEntryView::defaultStyle() {
    return VLFormStyles::combined(VLFormAnimatedTitleView::defaultStyle(),
                                  {
                                      {VLFormStyleAttributeDeselectedBackgroundColor, VLColor::velbrinGhostColor()},
                                      {VLFormStyleAttributeDeselectedBorderColor, VLColor::velbrinGray20Color()},
                                      {VLFormStyleAttributeSelectedBackgroundColor, VLColor::velbrinWhiteColor()},
                                      {VLFormStyleAttributeSelectedBorderColor, VLColor::velbrinSlateColor()},
                                      {VLFormStyleAttributeTextFont, VLFont::mediumVelBrinFontOfSize(15)},
                                      {VLFormStyleAttributeSelectedTextColor, VLColor::velbrinSlateColor()},
                                  });
}

void VLFormTextEntryView::awakeFromNib() {
    setTextEntryViewLeftMargin(VLFormTextEntryViewLeftMargin);
    setupTapGesture();
    selectedShadowToValue_ = 0.5;
}

void VLFormTextEntryView::setEditContactDelegate(std::weak_ptr<VLFormViewDelegate> delegate) {
    editContactDelegate_ = delegate;
    setFormViewDelegate(std::move(delegate));
}

void VLFormTextEntryView::setTitleLabelText(std::optional<std::string> title) {
    titleLabel()->setText(title.value_or(""));
}

void VLFormTextEntryView::setStyleOnly(VLFormStyle style) {
    setStyleFormViewDelegate(std::move(style), editContactDelegate_);
    setupStyle();
}

void VLFormTextEntryView::initCommonStyleWithKeyboardType(ui::KeyboardType keyboardType) {
    textField()->setKeyboardType(keyboardType);
    VLView::applyFormControlShadow(*this);
    VLView::applyFormControlCornerRadius(*this);
}

void VLFormTextEntryView::setupStyle() {
    VLFormAnimatedTitleView::setupStyle();
    box_.readStyle(styleAttributes(), *this, *textField(), VLFormBoxLook::TextColors::Single);
}

void VLFormTextEntryView::setupTapGesture() {
    // The recogniser lives in the field, so the field outlives every call of its action.
    addTapGesture([this] { handleTap(); });
}

void VLFormTextEntryView::setupWithTitle(std::optional<std::string> title, VLFormStyle style,
                                         ui::KeyboardType keyboardType, std::string_view text) {
    setTitleLabelText(std::move(title));
    setStyleOnly(std::move(style));
    initCommonStyleWithKeyboardType(keyboardType);
    setText(text);
}

void VLFormTextEntryView::handleTap() {
    if (!textField()->isFirstResponder()) {
        textField()->becomeFirstResponder();
    }
}

void VLFormTextEntryView::textFieldDidChange(ui::TextField&) {
    if (auto form = formViewDelegate()) {
        form->didUpdateValueForView(*this);
    }
}

bool VLFormTextEntryView::isEqual(const ns::Object* other) const {
    if (dynamic_cast<const ui::TextField*>(other) != nullptr) {
        return other == textField_.get();
    }
    return VLFormAnimatedTitleView::isEqual(other);
}

void VLFormTextEntryView::setText(std::string_view text) {
    auto field = textField();
    field->setText(text);
    if (field->isFirstResponder()) {
        setState(VLFormTextEntryStateEditing, false);
    } else if (hasVisibleText(text)) {
        setState(VLFormTextEntryStateFilled, false);
    } else {
        setState(VLFormTextEntryStateEmpty, false);
    }
}

std::string VLFormTextEntryView::text() {
    return textField()->text();
}

ui::Color VLFormTextEntryView::borderColorFor(const std::optional<ui::Color>& stateColor) {
    const bool valid = !validRule_ || validRule_(text());
    if (!valid) {
        return VLColor::velbrinRedErrorColor();
    }
    return stateColor.value_or(layer()->borderColor());
}

void VLFormTextEntryView::applyLook(const std::optional<ui::Color>& background,
                                    const std::optional<ui::Color>& border) {
    if (background) {
        setBackgroundColor(background);
    }
    layer()->setBorderColor(borderColorFor(border));
}

void VLFormTextEntryView::setState(VLFormTextEntryState state, bool animated) {
    using Self = VLFormTextEntryView;
    switch (state) {
    case VLFormTextEntryStateEmpty:
        moveTitleUp(false, animated);
        if (animated) {
            animateWithShadow<Self>(
                0.5, 0,
                [](Self& self) {
                    self.applyLook(self.box_.deselectedBackgroundColor, self.box_.deselectedBorderColor);
                    self.layoutIfNeeded();
                },
                [](Self& self) { self.textField()->setHidden(true); });
        } else {
            applyLook(box_.deselectedBackgroundColor, box_.deselectedBorderColor);
            textField()->setHidden(true);
            layoutIfNeeded();
        }
        break;
    case VLFormTextEntryStateFilled:
        moveTitleUp(true, animated);
        if (animated && layer()->shadowOpacity() > 0) {
            animateWithShadow<Self>(
                0.5, 0,
                [](Self& self) {
                    self.applyLook(self.box_.deselectedBackgroundColor, self.box_.deselectedBorderColor);
                    self.layoutIfNeeded();
                },
                [](Self& self) { self.textField()->setHidden(false); });
        } else {
            applyLook(box_.deselectedBackgroundColor, box_.deselectedBorderColor);
            layer()->setShadowOpacity(0);
            textField()->setHidden(false);
            layoutIfNeeded();
        }
        break;
    case VLFormTextEntryStateEditing:
        moveTitleUp(true, animated);
        if (animated) {
            animateWithShadow<Self>(
                0, selectedShadowToValue_,
                [](Self& self) {
                    self.applyLook(self.box_.selectedBackgroundColor, self.box_.selectedBorderColor);
                    self.layoutIfNeeded();
                },
                [](Self& self) { self.textField()->setHidden(false); });
        } else {
            applyLook(box_.selectedBackgroundColor, box_.selectedBorderColor);
            layer()->setShadowOpacity(0.5);
            textField()->setHidden(false);
            layoutIfNeeded();
        }
        break;
    default:
        break;
    }
    state_ = state;
}

void VLFormTextEntryView::setAutocapitalizationType(ui::TextAutocapitalizationType type) {
    textField()->setAutocapitalizationType(type);
}

ui::TextAutocapitalizationType VLFormTextEntryView::autocapitalizationType() {
    return textField()->autocapitalizationType();
}

void VLFormTextEntryView::setShowSecureSwitch(bool show) {
    if (secureSwitchButton_) {
        secureSwitchButton_->removeFromSuperview();
        secureSwitchButton_.reset();
    }
    if (!show) {
        return;
    }
    auto button = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    button->setImage(VLFormImages::imageNamed("UnHide"), ui::ControlStateNormal);
    button->setAccessibilityIdentifier("SecureSwitchButton");
    button->addTarget(
        weak_from_this(), [this](ui::Control&) { onSwtich(); }, ui::ControlEventTouchUpInside);
    addSubview(button);
    secureSwitchButton_ = button;
    auto field = textField();
    button->trailingAnchor().constraintEqualToAnchor(trailingAnchor(), -4)->setActive(true);
    button->centerYAnchor().constraintEqualToAnchor(centerYAnchor())->setActive(true);
    button->widthAnchor().constraintEqualToAnchor(field->heightAnchor())->setActive(true);
    button->heightAnchor().constraintEqualToAnchor(field->heightAnchor())->setActive(true);
}

void VLFormTextEntryView::onSwtich() {
    auto field = textField();
    field->setSecureTextEntry(!field->isSecureTextEntry());
    const bool secure = field->isSecureTextEntry();
    if (secureSwitchButton_) {
        secureSwitchButton_->setImage(VLFormImages::imageNamed(secure ? "UnHide" : "Hide"), ui::ControlStateNormal);
    }
    if (secureChanged_) {
        secureChanged_(secure);
    }
}

std::shared_ptr<ui::TextField> VLFormTextEntryView::textField() {
    if (textField_) {
        return textField_;
    }
    auto field = std::make_shared<ui::TextField>();
    textField_ = field;
    field->setDelegate(std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this()));
    field->setBorderStyle(ui::TextBorderStyleNone);
    field->setAutocorrectionType(ui::TextAutocorrectionTypeNo);
    field->setEnablesReturnKeyAutomatically(true);
    field->setKeyboardType(keyboardType_);
    field->setHidden(true);
    field->setReturnKeyType(ui::ReturnKeyNext);
    field->addTarget(
        weak_from_this(), [this](ui::Control& sender) { textFieldDidChange(static_cast<ui::TextField&>(sender)); },
        ui::ControlEventEditingChanged);
    textFieldLeftAnchor_ = addTextBand(field, 15);
    return field;
}

bool VLFormTextEntryView::isFirstResponder() const {
    return textField_ && textField_->isFirstResponder();
}

bool VLFormTextEntryView::becomeFirstResponder() {
    return textField()->becomeFirstResponder();
}

bool VLFormTextEntryView::resignFirstResponder() {
    return textField()->resignFirstResponder();
}

bool VLFormTextEntryView::textFieldShouldBeginEditing(ui::TextField& textField) {
    const auto d = delegate();
    const bool allowed = !d || d->textFieldShouldBeginEditing(textField);
    if (allowed) {
        setState(VLFormTextEntryStateEditing, true);
        textField.setPlaceholder(std::nullopt);
        if (auto form = formViewDelegate()) {
            form->didSelectFormControlView(*this);
        }
    }
    return allowed;
}

void VLFormTextEntryView::textFieldDidBeginEditing(ui::TextField& textField) {
    if (auto d = delegate()) {
        d->textFieldDidBeginEditing(textField);
    }
}

bool VLFormTextEntryView::textFieldShouldEndEditing(ui::TextField& textField) {
    const auto d = delegate();
    return !d || d->textFieldShouldEndEditing(textField);
}

void VLFormTextEntryView::textFieldDidEndEditing(ui::TextField& textField) {
    if (auto d = delegate()) {
        d->textFieldDidEndEditing(textField);
    }
    setState(hasVisibleText(textField.text()) ? VLFormTextEntryStateFilled : VLFormTextEntryStateEmpty, true);
    if (auto form = formViewDelegate()) {
        form->didUpdateValueForView(*this);
    }
}

bool VLFormTextEntryView::shouldChangeCharactersInRange(ui::TextField& textField, ns::Range range,
                                                        std::string_view replacement) {
    // No run of blanks: a blank typed after a blank at the end is refused wherever the caret is.
    if (VLString::hasOnlyWhitespaces(lastCharacter(textField.text())) && !replacement.empty() &&
        VLString::hasOnlyWhitespaces(replacement)) {
        return false;
    }
    const auto d = delegate();
    return !d || d->shouldChangeCharactersInRange(textField, range, replacement);
}

bool VLFormTextEntryView::textFieldShouldClear(ui::TextField& textField) {
    const auto d = delegate();
    return !d || d->textFieldShouldClear(textField);
}

bool VLFormTextEntryView::textFieldShouldReturn(ui::TextField& textField) {
    const auto d = delegate();
    return !d || d->textFieldShouldReturn(textField);
}

void VLFormTextEntryView::textFieldDidChangeSelection(ui::TextField& textField) {
    if (auto d = delegate()) {
        d->textFieldDidChangeSelection(textField);
    }
}
