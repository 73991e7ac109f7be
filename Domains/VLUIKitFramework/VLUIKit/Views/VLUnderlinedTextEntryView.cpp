#include "VLUIKit/Views/VLUnderlinedTextEntryView.h"

#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "UIKit/Core/AffineTransform.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

namespace {

constexpr double kFieldTop = 15;
constexpr double kRestingLeftShare = 0.2;
constexpr double kRestingScale = 1.5;
constexpr double kTitleAnimation = 0.15;

} // namespace

std::shared_ptr<VLUnderlinedTextEntryView>
VLUnderlinedTextEntryView::initWithTitle(const std::string& title, std::weak_ptr<ui::TextFieldDelegate> delegate) {
    auto view = std::make_shared<VLUnderlinedTextEntryView>();
    view->setupTapGesture();
    view->setDelegate(std::move(delegate));
    view->setState(VLUnderlinedTextEntryStateNormal);
    view->setupWithTitle(title);
    return view;
}

void VLUnderlinedTextEntryView::setupTapGesture() {
    if (tapGesture_) {
        return;
    }
    auto tap = std::make_shared<ui::TapGestureRecognizer>([](ui::GestureRecognizer& recognizer) {
        if (recognizer.state() != ui::GestureRecognizerStateEnded) {
            return;
        }
        if (auto view = std::dynamic_pointer_cast<VLUnderlinedTextEntryView>(recognizer.view())) {
            view->userTapped();
        }
    });
    tap->setCancelsTouchesInView(false);
    addGestureRecognizer(tap);
    tapGesture_ = tap;
}

void VLUnderlinedTextEntryView::userTapped() {
    textField()->becomeFirstResponder();
}

const std::shared_ptr<ui::Label>& VLUnderlinedTextEntryView::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<ui::Label>();
        titleLabel_->setFont(VLFont::lightVelbrinFontOfSize(10));
        titleLabel_->setTextColor(VLColor::velbrinGray70Color());
        titleLabel_->setNumberOfLines(0);
        titleLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(titleLabel_);
        ui::LayoutConstraint::activateConstraints(constraintsForTitleLabel());
    }
    return titleLabel_;
}

const std::shared_ptr<ui::TextField>& VLUnderlinedTextEntryView::textField() {
    if (!textField_) {
        textField_ = std::make_shared<ui::TextField>();
        textField_->setFont(VLFont::boldVelbrinFontOfSize(16));
        textField_->setTextColor(VLColor::velbrinGray70Color());
        textField_->setBorderStyle(ui::TextBorderStyleNone);
        textField_->setReturnKeyType(ui::ReturnKeyDone);
        textField_->setAutocorrectionType(ui::TextAutocorrectionTypeNo);
        textField_->setEnablesReturnKeyAutomatically(true);
        if (!weak_from_this().expired()) {
            textField_->setDelegate(std::static_pointer_cast<VLUnderlinedTextEntryView>(shared_from_this()));
        }
        textField_->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(textField_);
        ui::LayoutConstraint::activateConstraints(constraintsForTextField());
    }
    return textField_;
}

const std::shared_ptr<ui::Label>& VLUnderlinedTextEntryView::highlightLabel() {
    if (!highlightLabel_) {
        setupUnderline();
        highlightLabel_ = std::make_shared<ui::Label>();
        highlightLabel_->setFont(VLFont::mediumVelbrinFontOfSize(10));
        highlightLabel_->setNumberOfLines(0);
        highlightLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(highlightLabel_);
        ui::LayoutConstraint::activateConstraints(constraintsForHighlightLabel());
    }
    return highlightLabel_;
}

void VLUnderlinedTextEntryView::setupUnderline() {
    if (underline_) {
        return;
    }
    static_cast<void>(textField());
    underline_ = std::make_shared<ui::View>();
    underline_->setBackgroundColor(VLColor::velbrinGray50Color());
    underline_->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(underline_);
    ui::LayoutConstraint::activateConstraints(constraintsForUnderLine());
}

std::vector<ui::LayoutConstraintPtr> VLUnderlinedTextEntryView::constraintsForTitleLabel() {
    titleLabelTopConstraint_ = titleLabel_->topAnchor().constraintEqualToAnchor(topAnchor(), 0);
    titleLabelLeftConstraint_ = titleLabel_->leadingAnchor().constraintEqualToAnchor(leadingAnchor(), 0);
    return {titleLabelTopConstraint_, titleLabelLeftConstraint_,
            titleLabel_->trailingAnchor().constraintEqualToAnchor(trailingAnchor())};
}

std::vector<ui::LayoutConstraintPtr> VLUnderlinedTextEntryView::constraintsForTextField() {
    return {textField_->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
            textField_->topAnchor().constraintEqualToAnchor(topAnchor(), kFieldTop),
            textField_->trailingAnchor().constraintEqualToAnchor(trailingAnchor())};
}

std::vector<ui::LayoutConstraintPtr> VLUnderlinedTextEntryView::constraintsForUnderLine() {
    lineHeightConstraint_ = underline_->heightAnchor().constraintEqualToConstant(1);
    return {lineHeightConstraint_, underline_->leadingAnchor().constraintEqualToAnchor(textField_->leadingAnchor()),
            underline_->topAnchor().constraintEqualToAnchor(textField_->bottomAnchor(), 3),
            underline_->trailingAnchor().constraintEqualToAnchor(textField_->trailingAnchor())};
}

std::vector<ui::LayoutConstraintPtr> VLUnderlinedTextEntryView::constraintsForHighlightLabel() {
    highlightLabelTopConstraint_ = highlightLabel_->topAnchor().constraintEqualToAnchor(underline_->bottomAnchor(), 3);
    return {highlightLabelTopConstraint_,
            highlightLabel_->leadingAnchor().constraintEqualToAnchor(underline_->leadingAnchor()),
            highlightLabel_->trailingAnchor().constraintEqualToAnchor(underline_->trailingAnchor()),
            highlightLabel_->heightAnchor().constraintGreaterThanOrEqualToConstant(10)};
}

void VLUnderlinedTextEntryView::setupWithTitle(const std::string& title) {
    title_ = title;
    titleLabel()->setText(title);
    setupUnderline();
    static_cast<void>(highlightLabel());
    moveTitleUp(!textField()->text().empty(), false);
}

void VLUnderlinedTextEntryView::setState(VLUnderlinedTextEntryState state, const std::string& message) {
    state_ = state;
    switch (state) {
    case VLUnderlinedTextEntryStateNormal:
        setLineAndStateColor(VLColor::velbrinGray50Color());
        highlightLabel()->setText("");
        break;
    case VLUnderlinedTextEntryStateError:
        setLineAndStateColor(VLColor::velbrinErrorRedColor());
        highlightLabel()->setText(message);
        break;
    case VLUnderlinedTextEntryStateSuccess:
        setLineAndStateColor(VLColor::velbrinSuccessGreenColor());
        highlightLabel()->setText(message);
        break;
    default:
        break;
    }
}

void VLUnderlinedTextEntryView::setLineAndStateColor(const ui::Color& color) {
    highlightLabel()->setTextColor(color);
    underline_->setBackgroundColor(color);
}

void VLUnderlinedTextEntryView::setTextFieldMode(ui::TextFieldViewMode mode) {
    textFieldMode_ = mode;
    textField()->setClearButtonMode(mode);
}

std::string VLUnderlinedTextEntryView::text() {
    return textField()->text();
}

void VLUnderlinedTextEntryView::setText(std::string_view text) {
    textField()->setText(text);
    moveTitleUp(!text.empty(), false);
}

bool VLUnderlinedTextEntryView::isEmpty() {
    return VLString::trimedWhiteSpacesAndNewline(text()).empty();
}

bool VLUnderlinedTextEntryView::isEqual(const ns::Object* other) const {
    return other == this || (other != nullptr && textField_ && textField_->isEqual(other));
}

bool VLUnderlinedTextEntryView::becomeFirstResponder() {
    return textField()->becomeFirstResponder();
}

void VLUnderlinedTextEntryView::layoutSubviews() {
    // Checked before the pass rather than after it, so a new left offset is laid out in this same pass.
    checkLeftOffset();
    ui::View::layoutSubviews();
}

void VLUnderlinedTextEntryView::checkLeftOffset() {
    const double current = bounds().size.width;
    if (current != width_ && text().empty()) {
        width_ = current;
        titleLabelLeftConstraint_->setConstant(kRestingLeftShare * current);
    }
}

void VLUnderlinedTextEntryView::moveTitleUp(bool up, bool animated) {
    const auto& label = titleLabel();
    titleLabelTopConstraint_->setConstant(up ? 0 : kFieldTop);
    titleLabelLeftConstraint_->setConstant(up ? 0 : kRestingLeftShare * bounds().size.width);
    const double scale = up ? 1 : kRestingScale;
    auto apply = [this, label, scale] {
        label->setTransform(ui::AffineTransform::makeScale(scale, scale));
        layoutIfNeeded();
    };
    if (animated) {
        ui::View::animateWithDuration(kTitleAnimation, apply);
    } else {
        apply();
    }
}

bool VLUnderlinedTextEntryView::textFieldShouldBeginEditing(ui::TextField& field) {
    const auto d = delegate();
    const bool begin = d ? d->textFieldShouldBeginEditing(field) : true;
    if (begin) {
        moveTitleUp(true, true);
        field.setPlaceholder(std::nullopt);
        lineHeightConstraint_->setConstant(2);
        highlightLabelTopConstraint_->setConstant(2);
        layoutIfNeeded();
    }
    return begin;
}

void VLUnderlinedTextEntryView::textFieldDidBeginEditing(ui::TextField& field) {
    if (auto d = delegate()) {
        d->textFieldDidBeginEditing(field);
    }
}

bool VLUnderlinedTextEntryView::shouldChangeCharactersInRange(ui::TextField& field, ns::Range range,
                                                              std::string_view replacement) {
    // The text before the change decides: deleting the last character keeps the title up until editing ends.
    moveTitleUp(!field.text().empty() || !replacement.empty(), false);
    const auto d = delegate();
    return d ? d->shouldChangeCharactersInRange(field, range, replacement) : true;
}

bool VLUnderlinedTextEntryView::textFieldShouldEndEditing(ui::TextField& field) {
    moveTitleUp(!field.text().empty(), true);
    const auto d = delegate();
    return d ? d->textFieldShouldEndEditing(field) : true;
}

void VLUnderlinedTextEntryView::textFieldDidEndEditing(ui::TextField& field) {
    const double thickness = state_ == VLUnderlinedTextEntryStateNormal ? 1 : 2;
    lineHeightConstraint_->setConstant(thickness);
    highlightLabelTopConstraint_->setConstant(4 - thickness);
    layoutIfNeeded();
    if (auto d = delegate()) {
        d->textFieldDidEndEditing(field);
    }
}

bool VLUnderlinedTextEntryView::textFieldShouldClear(ui::TextField& field) {
    const auto d = delegate();
    return d ? d->textFieldShouldClear(field) : true;
}

bool VLUnderlinedTextEntryView::textFieldShouldReturn(ui::TextField& field) {
    const auto d = delegate();
    return d ? d->textFieldShouldReturn(field) : true;
}
