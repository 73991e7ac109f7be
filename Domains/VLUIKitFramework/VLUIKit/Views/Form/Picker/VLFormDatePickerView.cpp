#include "VLUIKit/Views/Form/Picker/VLFormDatePickerView.h"

#include "VLUIKit/Views/Form/Picker/VLFormPickerView.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include "Foundation/Locale/DateFormatter.h"
#include "UIKit/Core/Layer.h"

std::shared_ptr<VLFormDatePickerView> VLFormDatePickerView::initWithTitle(std::optional<std::string> title,
                                                                          VLFormStyle style, ns::Date initialDate,
                                                                          std::optional<ns::Date> maximumDate,
                                                                          std::weak_ptr<VLFormViewDelegate> delegate) {
    auto view = std::make_shared<VLFormDatePickerView>();
    view->initialiseWithTitle(std::move(title), std::move(style), std::move(delegate));
    view->initCommonStyle();
    view->setupTapGesture();
    view->toolbar_ = VLView::nibInstance<VLToolBarNavigationView>();
    if (view->toolbar_) {
        view->toolbar_->setupWithCancelButton(false, true);
        view->toolbar_->setDelegate(view);
    }
    auto field = view->textField();
    field->setInputAccessoryView(view->toolbar_);
    auto wheel = view->datePicker();
    field->setInputView(wheel);
    wheel->setMaximumDate(maximumDate);
    wheel->setDate(initialDate);
    return view;
}

VLFormStyle VLFormDatePickerView::defaultStyle() {
    // The same seven entries as the choice field's.
    return VLFormPickerView::defaultStyle();
}

void VLFormDatePickerView::initCommonStyle() {
    textField()->setHidden(true);
    VLView::applyFormControlShadow(*this);
    VLView::applyFormControlCornerRadius(*this);
}

void VLFormDatePickerView::setupStyle() {
    VLFormAnimatedTitleView::setupStyle();
    box_.readStyle(styleAttributes(), *this, *textField(), VLFormBoxLook::TextColors::ByState);
}

void VLFormDatePickerView::setupTapGesture() {
    // The recogniser lives in the field, so the field outlives every call of its action.
    addTapGesture([this] { handleTap(); });
}

void VLFormDatePickerView::handleTap() {
    if (!textField()->isFirstResponder()) {
        textField()->becomeFirstResponder();
    }
}

std::shared_ptr<ui::DatePicker> VLFormDatePickerView::datePicker() {
    if (datePicker_) {
        return datePicker_;
    }
    datePicker_ = std::make_shared<ui::DatePicker>();
    datePicker_->setBackgroundColor(VLColor::velbrinWhiteColor());
    datePicker_->setDatePickerMode(ui::DatePickerModeDate);
    datePicker_->addTarget(
        weak_from_this(), [this](ui::Control&) { didChangePickerValue(); }, ui::ControlEventValueChanged);
    return datePicker_;
}

std::shared_ptr<VLDisabledActionsTextField> VLFormDatePickerView::textField() {
    if (textField_) {
        return textField_;
    }
    textField_ = VLDisabledActionsTextField::readOnlyField(selfAs<VLFormDatePickerView>());
    const auto left = titleLabelLeftConstraint();
    addTextBand(textField_, left ? left->constant() : 0);
    return textField_;
}

ns::Date VLFormDatePickerView::selectedDate() {
    return datePicker()->date();
}

void VLFormDatePickerView::selectDate(const std::optional<ns::Date>& date) {
    if (!date) {
        return;
    }
    moveTitleUp(true, false);
    applyLook(box_.deselectedBackgroundColor, box_.deselectedBorderColor, box_.deselectedTextColor);
    textField()->setHidden(false);
    layer()->setShadowOpacity(0);
    datePicker()->setDate(*date);
    didChangePickerValue();
}

void VLFormDatePickerView::didChangePickerValue() {
    textField()->setText(formatDate(datePicker()->date()));
    if (auto form = formViewDelegate()) {
        form->didUpdateValueForView(*this);
    }
}

std::string VLFormDatePickerView::formatDate(const ns::Date& date) {
    auto form = formViewDelegate();
    const auto format = form ? form->dateFormatForFormControlView(*this) : std::nullopt;
    if (!format || format->empty()) {
        return {};
    }
    auto formatter = std::make_shared<ns::DateFormatter>();
    formatter->setDateFormat(*format);
    return formatter->stringFromDate(date);
}

std::string VLFormDatePickerView::text() {
    return textField()->text();
}

void VLFormDatePickerView::dismiss() {
    auto field = textField();
    if (field->text().empty()) {
        field->setText(formatDate(datePicker()->date()));
    }
    field->resignFirstResponder();
    if (auto form = formViewDelegate()) {
        form->didUpdateValueForView(*this);
    }
    if (auto form = formViewDelegate()) {
        form->didResignFirstResponderByTappingDoneButtonInView(*this);
    }
}

bool VLFormDatePickerView::isFirstResponder() const {
    return textField_ && textField_->isFirstResponder();
}

bool VLFormDatePickerView::becomeFirstResponder() {
    return textField()->becomeFirstResponder();
}

bool VLFormDatePickerView::resignFirstResponder() {
    return textField()->resignFirstResponder();
}

void VLFormDatePickerView::applyLook(const std::optional<ui::Color>& background, const std::optional<ui::Color>& border,
                                     const std::optional<ui::Color>& text) {
    VLFormBoxLook::apply(*this, *textField(), background, border, text);
}

void VLFormDatePickerView::textFieldDidBeginEditing(ui::TextField&) {
    using Self = VLFormDatePickerView;
    moveTitleUp(true, true);
    animateWithShadow<Self>(
        0, 0.5,
        [](Self& self) {
            self.applyLook(self.box_.selectedBackgroundColor, self.box_.selectedBorderColor,
                           self.box_.selectedTextColor);
            self.layoutIfNeeded();
        },
        [](Self& self) { self.textField()->setHidden(false); });
    if (auto form = formViewDelegate()) {
        form->didSelectFormControlView(*this);
    }
}

bool VLFormDatePickerView::textFieldShouldReturn(ui::TextField& textField) {
    using Self = VLFormDatePickerView;
    const std::string& shown = textField.text();
    const bool hasText = !shown.empty() && !VLString::hasOnlyWhitespaces(shown);
    moveTitleUp(hasText, true);
    animateWithShadow<Self>(
        0.5, 0,
        [hasText](Self& self) {
            self.applyLook(self.box_.deselectedBackgroundColor, self.box_.deselectedBorderColor,
                           hasText ? self.box_.deselectedTextColor : self.box_.selectedTextColor);
            self.layoutIfNeeded();
        },
        nullptr);
    return true;
}

void VLFormDatePickerView::textFieldDidEndEditing(ui::TextField& textField) {
    textFieldShouldReturn(textField);
}

bool VLFormDatePickerView::shouldChangeCharactersInRange(ui::TextField&, ns::Range, std::string_view) {
    return false;
}
