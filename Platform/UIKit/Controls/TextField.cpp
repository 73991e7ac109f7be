#include "UIKit/Controls/TextField.h"

#include "Foundation/Core/Text.h"
#include "UIKit/Controls/SubviewSlot.h"
#include "UIKit/Controls/TextEditing.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr double kHorizontalPadding = 7;
constexpr double kRoundedRectHeight = 34;
const std::string kBullet = "\xE2\x80\xA2";
} // namespace

TextField::TextField() : TextField(Rect::zero()) {}

TextField::TextField(const Rect& frame) : Control(frame), textColor_(Color::labelColor()) {
    setContentVerticalAlignment(ControlContentVerticalAlignmentCenter);
    setIsAccessibilityElement(true);
}

void TextField::setText(std::string_view text) {
    text_ = text;
    attributed_.reset();
    selection_ = {ns::text::utf16Length(text_), 0};
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

AttributedString TextField::attributedText() const {
    if (attributed_) {
        return *attributed_;
    }
    TextAttributes base;
    base.font = font_;
    base.foregroundColor = textColor_;
    return AttributedString(text_, base);
}

void TextField::setAttributedText(std::optional<AttributedString> text) {
    if (!text) {
        setText("");
        return;
    }
    setText(text->string());
    attributed_ = std::move(text);
}

void TextField::setPlaceholder(std::optional<std::string> placeholder) {
    placeholder_ = std::move(placeholder);
    attributedPlaceholder_.reset();
    setNeedsDisplay();
}

void TextField::setAttributedPlaceholder(std::optional<AttributedString> placeholder) {
    placeholder_ = placeholder ? std::optional<std::string>(placeholder->string()) : std::nullopt;
    attributedPlaceholder_ = std::move(placeholder);
    setNeedsDisplay();
}

void TextField::setFont(const Font& font) {
    font_ = font;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void TextField::setTextColor(std::optional<Color> color) {
    textColor_ = color.value_or(Color::labelColor());
    setNeedsDisplay();
}

void TextField::setTextAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    setNeedsDisplay();
}

void TextField::setBorderStyle(TextBorderStyle style) {
    borderStyle_ = style;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void TextField::setLeftView(std::shared_ptr<View> view) {
    replaceSubview(*this, leftView_, std::move(view));
    setNeedsLayout();
}

void TextField::setLeftViewMode(TextFieldViewMode mode) {
    leftViewMode_ = mode;
    setNeedsLayout();
}

void TextField::setRightView(std::shared_ptr<View> view) {
    replaceSubview(*this, rightView_, std::move(view));
    setNeedsLayout();
}

void TextField::setRightViewMode(TextFieldViewMode mode) {
    rightViewMode_ = mode;
    setNeedsLayout();
}

void TextField::setSecureTextEntry(bool secure) {
    secure_ = secure;
    setNeedsDisplay();
}

void TextField::setSelectedRange(ns::Range range) {
    const ns::Range clamped = clampedRange(text_, range);
    if (clamped.location == selection_.location && clamped.length == selection_.length) {
        return;
    }
    selection_ = clamped;
    if (auto d = delegate()) {
        d->textFieldDidChangeSelection(*this);
    }
}

bool TextField::shows(TextFieldViewMode mode) const {
    switch (mode) {
    case TextFieldViewModeNever:
        return false;
    case TextFieldViewModeWhileEditing:
        return editing_;
    case TextFieldViewModeUnlessEditing:
        return !editing_;
    case TextFieldViewModeAlways:
        return true;
    }
    return false;
}

// MARK: first responder

bool TextField::canBecomeFirstResponder() const {
    return isEnabled() && isUserInteractionEnabled();
}

bool TextField::becomeFirstResponder() {
    if (isFirstResponder()) {
        return true;
    }
    if (!canBecomeFirstResponder()) {
        return false;
    }
    if (auto d = delegate(); d && !d->textFieldShouldBeginEditing(*this)) {
        return false;
    }
    return Control::becomeFirstResponder();
}

bool TextField::resignFirstResponder() {
    if (!isFirstResponder()) {
        return true;
    }
    if (auto d = delegate(); d && !d->textFieldShouldEndEditing(*this)) {
        return false;
    }
    return Control::resignFirstResponder();
}

void TextField::didBecomeFirstResponder() {
    auto keepAlive = weak_from_this().lock();
    editing_ = true;
    if (clearsOnBeginEditing_ && !text_.empty()) {
        setText("");
    }
    selection_ = {ns::text::utf16Length(text_), 0};
    setNeedsLayout();
    if (auto d = delegate()) {
        d->textFieldDidBeginEditing(*this);
    }
    sendActionsForControlEvents(ControlEventEditingDidBegin);
    TextInput::notifyEditingChanged(*this, true);
}

void TextField::didResignFirstResponder() {
    auto keepAlive = weak_from_this().lock();
    editing_ = false;
    setNeedsLayout();
    if (auto d = delegate()) {
        d->textFieldDidEndEditing(*this);
    }
    sendActionsForControlEvents(ControlEventEditingDidEnd);
    TextInput::notifyEditingChanged(*this, false);
}

bool TextField::canPerformAction(std::string_view action, const std::shared_ptr<ns::Object>& sender) const {
    if (action == "paste:") {
        return editing_;
    }
    if (action == "cut:" || action == "copy:") {
        return !secure_ && selection_.length > 0;
    }
    if (action == "select:" || action == "selectAll:") {
        return !text_.empty();
    }
    if (action == "delete:") {
        return editing_ && selection_.length > 0;
    }
    return Control::canPerformAction(action, sender);
}

void TextField::endTracking(Point location) {
    // A tap on the field starts editing.
    if (isInsideWithSlop(location) && !editing_) {
        becomeFirstResponder();
    }
}

// MARK: typing

bool TextField::replaceRange(ns::Range range, std::string_view replacement) {
    if (!containsRange(text_, range)) {
        return false;
    }
    auto keepAlive = weak_from_this().lock();
    if (auto d = delegate(); d && !d->shouldChangeCharactersInRange(*this, range, replacement)) {
        return false;
    }
    text_ = ns::text::replacingCharactersInRange(text_, range, replacement);
    attributed_.reset();
    selection_ = {range.location + ns::text::utf16Length(replacement), 0};
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEventEditingChanged);
    return true;
}

void TextField::insertText(std::string_view text) {
    if (!editing_) {
        return;
    }
    if (text == "\n") {
        returnKeyPressed();
        return;
    }
    replaceRange(selection_, text);
}

void TextField::deleteBackward() {
    if (!editing_) {
        return;
    }
    if (const auto range = rangeDeletedBackward(text_, selection_)) {
        replaceRange(*range, "");
    }
}

void TextField::returnKeyPressed() {
    auto keepAlive = weak_from_this().lock();
    if (auto d = delegate(); d && !d->textFieldShouldReturn(*this)) {
        return;
    }
    if (hasActionsForControlEvents(ControlEventEditingDidEndOnExit)) {
        sendActionsForControlEvents(ControlEventEditingDidEndOnExit);
        resignFirstResponder();
    }
    sendActionsForControlEvents(ControlEventPrimaryActionTriggered);
}

bool TextField::clearButtonTapped() {
    auto keepAlive = weak_from_this().lock();
    if (auto d = delegate(); d && !d->textFieldShouldClear(*this)) {
        return false;
    }
    if (!editing_) {
        becomeFirstResponder();
    }
    if (text_.empty()) {
        return true;
    }
    text_.clear();
    attributed_.reset();
    selection_ = {0, 0};
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEventEditingChanged);
    return true;
}

std::string TextField::displayedText() const {
    if (!secure_) {
        return text_;
    }
    std::string bullets;
    for (std::size_t i = 0, n = ns::text::graphemeCount(text_); i < n; ++i) {
        bullets += kBullet;
    }
    return bullets;
}

// MARK: layout

Rect TextField::textRectForBounds(const Rect& b) const {
    double left = b.origin.x + (borderStyle_ == TextBorderStyleNone ? 0 : kHorizontalPadding);
    double right = b.maxX() - (borderStyle_ == TextBorderStyleNone ? 0 : kHorizontalPadding);
    if (leftView_ && shows(leftViewMode_)) {
        left = b.origin.x + leftView_->frame().size.width;
    }
    if (rightView_ && shows(rightViewMode_)) {
        right = b.maxX() - rightView_->frame().size.width;
    }
    return {left, b.origin.y, std::max(0.0, right - left), b.size.height};
}

Size TextField::intrinsicContentSize() const {
    const std::string shown = text_.empty() ? placeholder_.value_or("") : displayedText();
    TextAttributes attrs;
    attrs.font = font_;
    const double width = shown.empty() ? 0 : std::ceil(AttributedString(shown, attrs).size().width);
    double height = std::ceil(font_.lineHeight());
    double padding = 0;
    if (borderStyle_ == TextBorderStyleRoundedRect) {
        height = std::max(height + 2 * 7, kRoundedRectHeight);
        padding = 2 * kHorizontalPadding;
    } else if (borderStyle_ != TextBorderStyleNone) {
        height += 2 * 4;
        padding = 2 * kHorizontalPadding;
    }
    const double sides = (leftView_ && shows(leftViewMode_) ? leftView_->frame().size.width : 0) +
                         (rightView_ && shows(rightViewMode_) ? rightView_->frame().size.width : 0);
    return {width + padding + sides, height};
}

void TextField::layoutSubviews() {
    Control::layoutSubviews();
    const Rect b = bounds();
    if (leftView_) {
        const Size s = leftView_->frame().size;
        leftView_->setHidden(!shows(leftViewMode_));
        leftView_->setFrame({0, (b.size.height - s.height) / 2, s.width, s.height});
    }
    if (rightView_) {
        const Size s = rightView_->frame().size;
        rightView_->setHidden(!shows(rightViewMode_));
        rightView_->setFrame({b.size.width - s.width, (b.size.height - s.height) / 2, s.width, s.height});
    }
}

std::string TextField::accessibilityValue() const {
    if (secure_) {
        return displayedText();
    }
    return text_.empty() ? placeholder_.value_or("") : text_;
}

} // namespace ui
