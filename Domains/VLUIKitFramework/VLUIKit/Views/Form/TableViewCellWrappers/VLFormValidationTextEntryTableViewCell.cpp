#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormValidationTextEntryTableViewCell.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

void VLFormValidationTextEntryTableViewCell::registerInterfaceFile() {
    ui::Nib::registerClass<VLFormValidationTextEntryTableViewCell>([](VLFormValidationTextEntryTableViewCell& cell) {
        cell.setFrame({0, 0, 375, 110});
        const auto content = cell.contentView();
        auto field = std::make_shared<VLFormTextEntryView>();
        field->setAccessibilityIdentifier("ValidationTextEntryView");
        auto prompt = std::make_shared<ui::Label>();
        prompt->setFont(VLFont::velBrinFontOfSize(12));
        prompt->setTextColor(VLColor::velBrinMediumGrayTextColor());
        prompt->setNumberOfLines(0);
        prompt->setHidden(true);
        auto container = std::make_shared<ui::View>();
        container->setHidden(true);
        auto rounded = std::make_shared<ui::View>();
        rounded->setBackgroundColor(ui::Color::colorWithRGB(0xFBE9EB));
        auto error = std::make_shared<ui::Label>();
        error->setFont(VLFont::mediumVelBrinFontOfSize(12));
        error->setTextColor(VLColor::velbrinRedErrorColor());
        error->setNumberOfLines(0);
        ui::Layout()
            .add(content, {field, prompt, container})
            .add(container, {rounded})
            .add(rounded, {error})
            .pin(field, content, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal,
                 {.top = 10, .leading = 20, .trailing = 20})
            .height(field, 50)
            .pin(prompt, content, ui::LayoutEdgesHorizontal, {.leading = 35, .trailing = 20})
            .pin(container, content, ui::LayoutEdgesHorizontal, {.leading = 20, .trailing = 20})
            .pin(rounded, container, ui::LayoutEdgesAll)
            .pin(error, rounded, ui::LayoutEdgesAll, {.top = 6, .leading = 12, .bottom = 6, .trailing = 12})
            .activate();
        ui::LayoutConstraint::activateConstraints(
            {prompt->topAnchor().constraintEqualToAnchor(field->bottomAnchor(), 6),
             container->topAnchor().constraintEqualToAnchor(field->bottomAnchor(), 6),
             container->bottomAnchor().constraintLessThanOrEqualToAnchor(content->bottomAnchor(), -6)});
        cell.textEntryView_ = field;
        cell.promptLabel_ = prompt;
        cell.errorLabelContainer_ = container;
        cell.errorLabelRoundCorner_ = rounded;
        cell.errorLabel_ = error;
    });
}

void VLFormValidationTextEntryTableViewCell::awakeFromNib() {
    auto container = errorLabelContainer();
    auto rounded = errorLabelRoundCorner();
    auto field = textEntryView();
    if (container) {
        VLView::applyFormControlShadow(*container);
    }
    if (rounded) {
        VLView::applyFormControlCornerRadius(*rounded);
        rounded->layer()->setBorderWidth(0);
    }
    if (field) {
        field->setStyleOnly(VLFormTextEntryView::defaultStyle());
        field->initCommonStyleWithKeyboardType(ui::KeyboardTypeDefault);
        auto textField = field->textField();
        const auto self = weak_from_this();
        textField->addTarget(
            self, [this](ui::Control& sender) { textEditingDidBegin(static_cast<ui::TextField&>(sender)); },
            ui::ControlEventEditingDidBegin);
        textField->addTarget(
            self, [this](ui::Control& sender) { textEditingDidChange(static_cast<ui::TextField&>(sender)); },
            ui::ControlEventEditingChanged);
        textField->addTarget(
            self, [this](ui::Control& sender) { textEditingDidEnd(static_cast<ui::TextField&>(sender)); },
            ui::ControlEventEditingDidEnd);
    }
    validateOnEndEditing_ = true;
}

bool VLFormValidationTextEntryTableViewCell::isTextValid() const {
    auto field = textEntryView();
    const std::string text = field ? field->text() : std::string();
    if (validator_) {
        return validator_(text);
    }
    return !text.empty();
}

std::string VLFormValidationTextEntryTableViewCell::promptText() const {
    auto label = promptLabel();
    return label ? label->text() : std::string();
}

void VLFormValidationTextEntryTableViewCell::setPromptText(std::string_view text) {
    if (auto label = promptLabel()) {
        label->setText(text);
    }
}

std::string VLFormValidationTextEntryTableViewCell::errorText() const {
    auto label = errorLabel();
    return label ? label->text() : std::string();
}

void VLFormValidationTextEntryTableViewCell::setErrorText(std::string_view text) {
    if (auto label = errorLabel()) {
        label->setText(text);
    }
}

void VLFormValidationTextEntryTableViewCell::validate() {
    if (isTextValid()) {
        showPromptLabelIfNeeded();
    } else {
        showErrorLabelIfNeeded();
    }
}

bool VLFormValidationTextEntryTableViewCell::becomeFirstResponder() {
    auto field = textEntryView();
    return field && field->becomeFirstResponder();
}

void VLFormValidationTextEntryTableViewCell::textEditingDidBegin(ui::TextField&) {
    auto container = errorLabelContainer();
    if (container) {
        container->layer()->setShadowOpacity(0.5);
    }
    if (!container || container->isHidden()) {
        showPromptLabelIfNeeded();
    }
}

void VLFormValidationTextEntryTableViewCell::textEditingDidChange(ui::TextField&) {
    if (validateOnTextChange_) {
        validate();
    }
}

void VLFormValidationTextEntryTableViewCell::textEditingDidEnd(ui::TextField&) {
    if (auto container = errorLabelContainer()) {
        container->layer()->setShadowOpacity(0);
    }
    if (validateOnEndEditing_) {
        validate();
    }
    if (auto prompt = promptLabel()) {
        prompt->setHidden(true);
    }
}

void VLFormValidationTextEntryTableViewCell::showErrorLabelIfNeeded() {
    if (auto prompt = promptLabel()) {
        prompt->setHidden(true);
    }
    if (auto container = errorLabelContainer()) {
        container->setHidden(errorText().empty());
    }
}

void VLFormValidationTextEntryTableViewCell::showPromptLabelIfNeeded() {
    if (auto prompt = promptLabel()) {
        auto field = textEntryView();
        const bool editing = field && field->isFirstResponder();
        prompt->setHidden(promptText().empty() && editing);
    }
    if (auto container = errorLabelContainer()) {
        container->setHidden(true);
    }
}
