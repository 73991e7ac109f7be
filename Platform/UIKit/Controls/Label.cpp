#include "UIKit/Controls/Label.h"

#include "Foundation/Core/Text.h"
#include "Render/Text/TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace ui {

Label::Label() : Label(Rect::zero()) {}

Label::Label(const Rect& frame) : View(frame), textColor_(Color::labelColor()) {
    setUserInteractionEnabled(false);
    setContentMode(ViewContentModeRedraw);
    setIsAccessibilityElement(true);
    setAccessibilityTraits(AccessibilityTraitStaticText);
}

void Label::textChanged() {
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
    setNeedsLayout();
}

void Label::setText(std::string_view text) {
    if (!attributed_ && text_ == text) {
        return;
    }
    text_ = text;
    attributed_.reset();
    textChanged();
}

void Label::setAttributedText(std::optional<AttributedString> text) {
    if (!text) {
        attributed_.reset();
        text_.clear();
    } else {
        text_ = text->string();
        attributed_ = std::move(text);
    }
    textChanged();
}

AttributedString Label::attributedText() const {
    return displayedText(font_);
}

AttributedString Label::displayedText(const Font& font) const {
    TextAttributes base;
    base.font = font;
    base.foregroundColor = highlighted_ && highlightedTextColor_ ? *highlightedTextColor_ : textColor_;
    ParagraphStyle paragraph;
    paragraph.alignment = alignment_;
    paragraph.lineBreakMode = lineBreakMode_;
    base.paragraphStyle = paragraph;
    if (!attributed_) {
        return AttributedString(text_, base);
    }
    // The label's settings fill what the runs leave unset.
    AttributedString shown = *attributed_;
    attributed_->enumerateAttributes(
        ns::Range{0, attributed_->length()}, [&](const TextAttributes& attrs, ns::Range range, bool&) {
            TextAttributes merged = base;
            if (attrs.font && font == font_) {
                merged.font = attrs.font;
            } else if (attrs.font) {
                merged.font = attrs.font->fontWithSize(attrs.font->pointSize() * font.pointSize() / font_.pointSize());
            }
            TextAttributes rest = attrs;
            rest.font.reset();
            merged.merge(rest);
            shown.setAttributes(merged, range);
        });
    return shown;
}

void Label::setFont(const Font& font) {
    font_ = font;
    textChanged();
}

void Label::setTextColor(std::optional<Color> color) {
    textColor_ = color.value_or(Color::labelColor());
    setNeedsDisplay();
}

void Label::setHighlightedTextColor(std::optional<Color> color) {
    highlightedTextColor_ = std::move(color);
    setNeedsDisplay();
}

void Label::setTextAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    setNeedsDisplay();
}

void Label::setNumberOfLines(long lines) {
    numberOfLines_ = std::max(0L, lines);
    textChanged();
}

void Label::setLineBreakMode(LineBreakMode mode) {
    lineBreakMode_ = mode;
    textChanged();
}

void Label::setAdjustsFontSizeToFitWidth(bool value) {
    adjustsFontSizeToFitWidth_ = value;
    textChanged();
}

void Label::setMinimumScaleFactor(double factor) {
    minimumScaleFactor_ = std::clamp(factor, 0.0, 1.0);
    textChanged();
}

void Label::setPreferredMaxLayoutWidth(double width) {
    preferredMaxLayoutWidth_ = std::max(0.0, width);
    invalidateIntrinsicContentSize();
}

void Label::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    setNeedsDisplay();
}

void Label::setEnabled(bool enabled) {
    enabled_ = enabled;
    setNeedsDisplay();
}

Size Label::measure(double maxWidth, long lines, const Font& font) const {
    if (text_.empty()) {
        return Size::zero();
    }
    const AttributedString shown = displayedText(font);
    const auto result = render::TextMeasure::measure(shown.layoutRequest(maxWidth, static_cast<int>(lines)));
    return {std::ceil(result.width), std::ceil(result.height)};
}

Font Label::effectiveFont() const {
    const double width = bounds().size.width;
    if (!adjustsFontSizeToFitWidth_ || numberOfLines_ != 1 || text_.empty() || width <= 0) {
        return font_;
    }
    const double natural = measure(0, 1, font_).width;
    if (natural <= width) {
        return font_;
    }
    const double scale = std::max(minimumScaleFactor_ > 0 ? minimumScaleFactor_ : 0.0, width / natural);
    // Round down to tenths of a point so the shrunk text surely fits.
    const double size = std::floor(font_.pointSize() * scale * 10) / 10;
    return font_.fontWithSize(std::max(size, minimumScaleFactor_ * font_.pointSize()));
}

render::TextLayoutRequest Label::textLayoutRequest(double maxWidth) const {
    return displayedText(effectiveFont()).layoutRequest(maxWidth, static_cast<int>(numberOfLines_));
}

long Label::measuredLineCount() const {
    if (text_.empty()) {
        return 0;
    }
    const auto result =
        render::TextMeasure::measure(displayedText(effectiveFont()).layoutRequest(bounds().size.width, 0));
    return result.lineCount;
}

Rect Label::textRectForBounds(const Rect& rect, long lines) const {
    const double maxWidth = lines == 1 ? 0 : rect.size.width;
    Size size = measure(maxWidth, lines, effectiveFont());
    size.width = std::min(size.width, rect.size.width);
    size.height = std::min(size.height, rect.size.height);
    // The text is centred vertically, as the platform draws it.
    return {rect.origin.x, rect.origin.y + std::max(0.0, (rect.size.height - size.height) / 2), size.width,
            size.height};
}

Size Label::sizeThatFits(Size size) const {
    const double maxWidth = numberOfLines_ == 1 ? 0 : size.width;
    return measure(maxWidth, numberOfLines_, font_);
}

bool Label::intrinsicContentSizeDependsOnWidth() const {
    return numberOfLines_ != 1 && preferredMaxLayoutWidth_ <= 0;
}

Size Label::intrinsicContentSize() const {
    double maxWidth = 0;
    if (numberOfLines_ != 1) {
        maxWidth = preferredMaxLayoutWidth_ > 0 ? preferredMaxLayoutWidth_ : bounds().size.width;
    }
    if (text_.empty()) {
        return {0, 0};
    }
    return measure(maxWidth, numberOfLines_, font_);
}

std::optional<double> Label::firstBaselineOffsetFromTop() const {
    const Rect text = textRectForBounds(bounds(), numberOfLines_);
    return text.origin.y + font_.ascender();
}

std::optional<double> Label::lastBaselineOffsetFromBottom() const {
    const Rect text = textRectForBounds(bounds(), numberOfLines_);
    return bounds().size.height - (text.origin.y + text.size.height + font_.descender());
}

std::string Label::accessibilityLabel() const {
    const std::string own = View::accessibilityLabel();
    return own.empty() ? text_ : own;
}

std::string Label::description() const {
    return View::description() + " text=\"" + text_ + "\"";
}

} // namespace ui
