#include "UIKit/Controls/TextView.h"

#include "Foundation/Core/Text.h"
#include "UIKit/Controls/TextEditing.h"
#include "UIKit/Core/LayoutTypes.h"

#include <algorithm>
#include <cmath>

namespace ui {

TextView::TextView() : TextView(Rect::zero()) {}

TextView::TextView(const Rect& frame) : ScrollView(frame), textColor_(Color::labelColor()) {
    setShowsHorizontalScrollIndicator(false);
}

void TextView::setDelegate(std::weak_ptr<TextViewDelegate> delegate) {
    textDelegate_ = std::move(delegate);
    ScrollView::setDelegate(std::dynamic_pointer_cast<ScrollViewDelegate>(textDelegate_.lock()));
}

void TextView::setText(std::string_view text) {
    text_ = text;
    attributed_.reset();
    selection_ = {ns::text::utf16Length(text_), 0};
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    setNeedsDisplay();
}

AttributedString TextView::attributedText() const {
    TextAttributes base;
    base.font = font_;
    base.foregroundColor = textColor_;
    ParagraphStyle paragraph;
    paragraph.alignment = alignment_;
    base.paragraphStyle = paragraph;
    if (!attributed_) {
        return AttributedString(text_, base);
    }
    AttributedString shown = *attributed_;
    attributed_->enumerateAttributes({0, attributed_->length()},
                                     [&](const TextAttributes& attrs, ns::Range range, bool&) {
                                         TextAttributes merged = base;
                                         merged.merge(attrs);
                                         if (attrs.link) {
                                             merged.merge(linkTextAttributes_);
                                         }
                                         shown.setAttributes(merged, range);
                                     });
    return shown;
}

void TextView::setAttributedText(std::optional<AttributedString> text) {
    if (!text) {
        setText("");
        return;
    }
    setText(text->string());
    attributed_ = std::move(text);
}

void TextView::setFont(const Font& font) {
    font_ = font;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void TextView::setTextColor(std::optional<Color> color) {
    textColor_ = color.value_or(Color::labelColor());
    setNeedsDisplay();
}

void TextView::setTextAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    setNeedsDisplay();
}

void TextView::setEditable(bool editable) {
    editable_ = editable;
    if (!editable && editing_) {
        resignFirstResponder();
    }
}

void TextView::setTextContainerInset(const EdgeInsets& insets) {
    textContainerInset_ = insets;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void TextView::setSelectedRange(ns::Range range) {
    selection_ = clampedRange(text_, range);
    if (auto d = delegate()) {
        d->textViewDidChangeSelection(*this);
    }
}

bool TextView::becomeFirstResponder() {
    if (isFirstResponder()) {
        return true;
    }
    if (!canBecomeFirstResponder()) {
        return false;
    }
    if (editable_) {
        if (auto d = delegate(); d && !d->textViewShouldBeginEditing(*this)) {
            return false;
        }
    }
    return ScrollView::becomeFirstResponder();
}

bool TextView::resignFirstResponder() {
    if (!isFirstResponder()) {
        return true;
    }
    if (editing_) {
        if (auto d = delegate(); d && !d->textViewShouldEndEditing(*this)) {
            return false;
        }
    }
    return ScrollView::resignFirstResponder();
}

void TextView::didBecomeFirstResponder() {
    if (!editable_) {
        return;
    }
    editing_ = true;
    selection_ = {ns::text::utf16Length(text_), 0};
    if (auto d = delegate()) {
        d->textViewDidBeginEditing(*this);
    }
    TextInput::notifyEditingChanged(*this, true);
}

void TextView::didResignFirstResponder() {
    if (!editing_) {
        return;
    }
    editing_ = false;
    if (auto d = delegate()) {
        d->textViewDidEndEditing(*this);
    }
    TextInput::notifyEditingChanged(*this, false);
}

bool TextView::replaceRange(ns::Range range, std::string_view replacement) {
    if (!containsRange(text_, range)) {
        return false;
    }
    auto keepAlive = weak_from_this().lock();
    if (auto d = delegate(); d && !d->shouldChangeTextInRange(*this, range, replacement)) {
        return false;
    }
    if (attributed_) {
        attributed_->replaceCharactersInRange(range, replacement);
        text_ = attributed_->string();
    } else {
        text_ = ns::text::replacingCharactersInRange(text_, range, replacement);
    }
    selection_ = {range.location + ns::text::utf16Length(replacement), 0};
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    if (auto d = delegate()) {
        d->textViewDidChange(*this);
    }
    return true;
}

void TextView::insertText(std::string_view text) {
    if (editing_) {
        replaceRange(selection_, text);
    }
}

void TextView::deleteBackward() {
    if (!editing_) {
        return;
    }
    if (const auto range = rangeDeletedBackward(text_, selection_)) {
        replaceRange(*range, "");
    }
}

std::optional<std::string> TextView::tapCharacterAtIndex(std::size_t index) {
    if (!attributed_ || !selectable_ || index >= attributed_->length()) {
        return std::nullopt;
    }
    ns::Range range;
    const TextAttributes attrs = attributed_->attributesAtIndex(index, &range);
    if (!attrs.link) {
        return std::nullopt;
    }
    if (auto d = delegate()) {
        if (d->shouldInteractWithURL(*this, *attrs.link, range) == false) {
            return std::nullopt;
        }
    }
    return attrs.link;
}

Size TextView::textSize(double width) const {
    if (text_.empty()) {
        return {0, std::ceil(font_.lineHeight())};
    }
    const double inner = std::max(0.0, width - textContainerInset_.left - textContainerInset_.right);
    const Rect r = attributedText().boundingRectWithSize({inner, 0});
    return {std::ceil(r.size.width), std::ceil(r.size.height)};
}

Size TextView::sizeThatFits(Size size) const {
    const double width = size.width > 0 ? size.width : bounds().size.width;
    const Size text = textSize(width);
    return {width > 0 ? width : text.width + textContainerInset_.left + textContainerInset_.right,
            text.height + textContainerInset_.top + textContainerInset_.bottom};
}

Size TextView::intrinsicContentSize() const {
    if (isScrollEnabled()) {
        return {ViewNoIntrinsicMetric, ViewNoIntrinsicMetric};
    }
    return sizeThatFits({bounds().size.width, 0});
}

void TextView::layoutSubviews() {
    ScrollView::layoutSubviews();
    const Size fits = sizeThatFits({bounds().size.width, 0});
    setContentSize({bounds().size.width, fits.height});
}

} // namespace ui
