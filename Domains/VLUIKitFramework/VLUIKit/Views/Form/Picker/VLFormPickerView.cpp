#include "VLUIKit/Views/Form/Picker/VLFormPickerView.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Core/Layer.h"

#include <algorithm>

namespace {

bool isBlank(const std::optional<std::string>& text) {
    return !text || text->empty() || VLString::hasOnlyWhitespaces(*text);
}

} // namespace

std::shared_ptr<VLFormPickerView> VLFormPickerView::initWithTitle(std::optional<std::string> title, VLFormStyle style,
                                                                  std::vector<std::string> data,
                                                                  std::weak_ptr<VLFormViewDelegate> delegate,
                                                                  bool showsCancel, bool autoRefresh) {
    auto view = std::make_shared<VLFormPickerView>();
    view->initialiseWithTitle(std::move(title), std::move(style), std::move(data), std::move(delegate), showsCancel,
                              autoRefresh);
    return view;
}

void VLFormPickerView::initialiseWithTitle(std::optional<std::string> title, VLFormStyle style,
                                           std::vector<std::string> data, std::weak_ptr<VLFormViewDelegate> delegate,
                                           bool showsCancel, bool autoRefresh) {
    VLFormAnimatedTitleView::initialiseWithTitle(std::move(title), std::move(style), std::move(delegate));
    setData(std::move(data));
    setAutoRefresh(autoRefresh);
    initCommonStyle();
    setupTapGesture();
    setupInputAccessoryViewShouldShowCancel(showsCancel, false);
}

VLFormStyle VLFormPickerView::defaultStyle() {
    return VLFormStyles::combined(VLFormAnimatedTitleView::defaultStyle(),
                                  {
                                      {VLFormStyleAttributeDeselectedBackgroundColor, VLColor::velbrinGhostColor()},
                                      {VLFormStyleAttributeDeselectedBorderColor, VLColor::velbrinGray20Color()},
                                      {VLFormStyleAttributeSelectedBackgroundColor, VLColor::velbrinWhiteColor()},
                                      {VLFormStyleAttributeSelectedBorderColor, VLColor::velbrinSlateColor()},
                                      {VLFormStyleAttributeTextFont, VLFont::mediumVelBrinFontOfSize(15)},
                                      {VLFormStyleAttributeSelectedTextColor, VLColor::velBrinGray50Color()},
                                      {VLFormStyleAttributeDeselectedTextColor, VLColor::velbrinSlateColor()},
                                  });
}

void VLFormPickerView::awakeFromNib() {
    setTextEntryViewLeftMargin(VLFormTextEntryViewLeftMargin);
    setupTapGesture();
}

void VLFormPickerView::setData(std::vector<std::string> data, std::weak_ptr<VLFormViewDelegate> delegate,
                               bool showsCancel) {
    data_ = std::move(data);
    auto style = styleAttributes().empty() ? classDefaultStyle() : styleAttributes();
    setStyleFormViewDelegate(std::move(style), std::move(delegate));
    initCommonStyle();
    setupInputAccessoryViewShouldShowCancel(showsCancel, false);
}

void VLFormPickerView::setDataWithNavigationButtons(std::vector<std::string> data,
                                                    std::weak_ptr<VLFormViewDelegate> delegate) {
    data_ = std::move(data);
    auto style = styleAttributes().empty() ? classDefaultStyle() : styleAttributes();
    setStyleFormViewDelegate(std::move(style), std::move(delegate));
    initCommonStyle();
    setupInputAccessoryViewShouldShowCancel(false, true);
}

void VLFormPickerView::setupInputAccessoryViewShouldShowCancel(bool showsCancel, bool showsNavigationButtons) {
    toolbar_ = VLView::nibInstance<VLToolBarNavigationView>();
    if (toolbar_) {
        if (showsNavigationButtons) {
            toolbar_->setupWithNavigationButtons(true, true);
        } else {
            toolbar_->setupWithCancelButton(showsCancel, true);
        }
        toolbar_->setDelegate(selfAs<VLFormPickerView>());
    }
    textField()->setInputAccessoryView(toolbar_);
    textField()->setInputView(pickerView());
}

void VLFormPickerView::initCommonStyle() {
    auto field = textField();
    field->setHidden(true);
    field->setText(data_.empty() ? std::string() : data_.front());
    caretView()->flipCaretUp(false);
    VLView::applyFormControlShadow(*this);
    VLView::applyFormControlCornerRadius(*this);
}

void VLFormPickerView::setupStyle() {
    VLFormAnimatedTitleView::setupStyle();
    box_.readStyle(styleAttributes(), *this, *textField(), VLFormBoxLook::TextColors::ByState);
}

void VLFormPickerView::setUserInteractionEnabled(bool enabled) {
    caretView()->setLockImage(!enabled);
}

void VLFormPickerView::setupTapGesture() {
    // The recogniser lives in the field, so the field outlives every call of its action.
    addTapGesture([this] { handleTap(); });
}

void VLFormPickerView::applyLook(const std::optional<ui::Color>& background, const std::optional<ui::Color>& border,
                                 const std::optional<ui::Color>& text) {
    VLFormBoxLook::apply(*this, *textField(), background, border, text);
}

void VLFormPickerView::selectOptionWithText(const std::optional<std::string>& text) {
    if (isBlank(text)) {
        return;
    }
    const auto found = std::find(data_.begin(), data_.end(), *text);
    if (found == data_.end()) {
        return;
    }
    const auto row = static_cast<long>(found - data_.begin());
    moveTitleUp(true, false);
    caretView()->flipCaretUp(false);
    applyLook(box_.deselectedBackgroundColor, box_.deselectedBorderColor, box_.deselectedTextColor);
    layer()->setShadowOpacity(0);
    selectedValue_ = *found;
    textField()->setText(*found);
    textField()->setHidden(false);
    pickerView()->selectRow(row, 0, false);
}

void VLFormPickerView::formDelegateUpdateValue(const std::optional<std::string>& value) {
    if (value && value == oldValue_) {
        return;
    }
    if (auto form = formViewDelegate()) {
        form->didUpdateValueForView(*this);
    }
}

std::string VLFormPickerView::text() {
    return textField()->text();
}

void VLFormPickerView::setTextLabelPickerView(std::string_view text) {
    textField()->setText(text);
    if (titleLabel()->text().empty()) {
        textField()->topAnchor().constraintEqualToAnchor(topAnchor(), 5)->setActive(true);
    }
}

std::shared_ptr<ui::PickerView> VLFormPickerView::pickerView() {
    if (!pickerView_) {
        pickerView_ = std::make_shared<ui::PickerView>();
        pickerView_->setDelegate(selfAs<VLFormPickerView>());
        pickerView_->setDataSource(selfAs<VLFormPickerView>());
        pickerView_->setBackgroundColor(VLColor::velbrinWhiteColor());
    }
    return pickerView_;
}

std::shared_ptr<VLDisabledActionsTextField> VLFormPickerView::textField() {
    if (textField_) {
        return textField_;
    }
    textField_ = VLDisabledActionsTextField::readOnlyField(selfAs<VLFormPickerView>());
    addTextBand(textField_, textEntryViewLeftMargin());
    return textField_;
}

std::shared_ptr<VLFormCaretView> VLFormPickerView::caretView() {
    if (caretView_) {
        return caretView_;
    }
    auto caret = std::make_shared<VLFormCaretView>();
    caretView_ = caret;
    caret->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(caret);
    ui::LayoutConstraint::activateConstraints({caret->widthAnchor().constraintEqualToConstant(20),
                                               caret->heightAnchor().constraintEqualToConstant(20),
                                               caret->topAnchor().constraintEqualToAnchor(topAnchor(), 15),
                                               caret->trailingAnchor().constraintEqualToAnchor(trailingAnchor(), -15)});
    return caret;
}

bool VLFormPickerView::isFirstResponder() const {
    return textField_ && textField_->isFirstResponder();
}

bool VLFormPickerView::becomeFirstResponder() {
    return textField()->becomeFirstResponder();
}

bool VLFormPickerView::resignFirstResponder() {
    return textField()->resignFirstResponder();
}

void VLFormPickerView::handleTap() {
    if (!textField()->isFirstResponder()) {
        textField()->becomeFirstResponder();
    }
}

void VLFormPickerView::done() {
    textField()->resignFirstResponder();
    // An empty text is the field without a value: it always counts as a change.
    const std::string shown = text();
    formDelegateUpdateValue(shown.empty() ? std::nullopt : std::optional<std::string>(shown));
    if (auto form = formViewDelegate()) {
        form->didResignFirstResponderByTappingDoneButtonInView(*this);
    }
}

void VLFormPickerView::cancel() {
    didCancel_ = true;
    selectOptionWithText(oldValue_);
    textField()->resignFirstResponder();
}

long VLFormPickerView::numberOfComponentsInPickerView(ui::PickerView&) {
    return 1;
}

long VLFormPickerView::numberOfRowsInComponent(ui::PickerView&, long) {
    return static_cast<long>(data_.size());
}

std::optional<std::string> VLFormPickerView::titleForRow(ui::PickerView&, long row, long) {
    if (row < 0 || row >= static_cast<long>(data_.size())) {
        return std::nullopt;
    }
    return data_[static_cast<std::size_t>(row)];
}

void VLFormPickerView::didSelectRow(ui::PickerView&, long row, long) {
    if (row < 0 || row >= static_cast<long>(data_.size())) {
        return;
    }
    selectedValue_ = data_[static_cast<std::size_t>(row)];
    textField()->setText(*selectedValue_);
    if (autoRefresh_) {
        formDelegateUpdateValue(selectedValue_);
    }
}

void VLFormPickerView::textFieldDidBeginEditing(ui::TextField&) {
    using Self = VLFormPickerView;
    didCancel_ = false;
    moveTitleUp(true, true);
    caretView()->flipCaretUp(true);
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

void VLFormPickerView::textFieldDidEndEditing(ui::TextField&) {
    using Self = VLFormPickerView;
    const bool hasText = !isBlank(textField()->text());
    moveTitleUp(hasText || didCancel_, true);
    caretView()->flipCaretUp(false);
    animateWithShadow<Self>(
        0.5, 0,
        [hasText](Self& self) {
            self.applyLook(self.box_.deselectedBackgroundColor, self.box_.deselectedBorderColor,
                           hasText ? self.box_.deselectedTextColor : self.box_.selectedTextColor);
            self.layoutIfNeeded();
        },
        nullptr);
}

bool VLFormPickerView::shouldChangeCharactersInRange(ui::TextField&, ns::Range, std::string_view) {
    return false;
}

void VLFormPickerView::nextElement() {
    cancel();
    if (auto form = formViewDelegate()) {
        form->didSelectNextControl();
    }
}

void VLFormPickerView::previousElement() {
    cancel();
    if (auto form = formViewDelegate()) {
        form->didSelectPreviousControl();
    }
}
