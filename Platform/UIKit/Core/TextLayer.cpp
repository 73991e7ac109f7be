#include "UIKit/Core/TextLayer.h"

#include "UIKit/Core/GraphicsContext.h"

namespace ui {

void TextLayer::setString(std::string_view text) {
    string_ = text;
    attributed_.reset();
    setNeedsDisplay();
}
void TextLayer::setAttributedString(std::optional<AttributedString> text) {
    attributed_ = std::move(text);
    setNeedsDisplay();
}
void TextLayer::setFont(const Font& font) {
    font_ = font;
    setNeedsDisplay();
}
void TextLayer::setFontSize(double size) {
    font_ = font_.fontWithSize(size);
    setNeedsDisplay();
}
void TextLayer::setForegroundColor(const Color& color) {
    foregroundColor_ = color;
    setNeedsDisplay();
}
void TextLayer::setWrapped(bool wrapped) {
    wrapped_ = wrapped;
    setNeedsDisplay();
}
void TextLayer::setAlignmentMode(std::string_view mode) {
    alignmentMode_ = mode;
    setNeedsDisplay();
}
void TextLayer::setTruncationMode(std::string_view mode) {
    truncationMode_ = mode;
    setNeedsDisplay();
}

AttributedString TextLayer::effectiveText() const {
    TextAttributes base;
    base.font = font_;
    base.foregroundColor = foregroundColor_;
    ParagraphStyle style;
    style.alignment = alignmentMode_ == kCAAlignmentCenter      ? TextAlignmentCenter
                      : alignmentMode_ == kCAAlignmentRight     ? TextAlignmentRight
                      : alignmentMode_ == kCAAlignmentJustified ? TextAlignmentJustified
                      : alignmentMode_ == kCAAlignmentLeft      ? TextAlignmentLeft
                                                                : TextAlignmentNatural;
    style.lineBreakMode = truncationMode_ == kCATruncationEnd      ? LineBreakByTruncatingTail
                          : truncationMode_ == kCATruncationStart  ? LineBreakByTruncatingHead
                          : truncationMode_ == kCATruncationMiddle ? LineBreakByTruncatingMiddle
                                                                   : LineBreakByWordWrapping;
    base.paragraphStyle = style;
    if (!attributed_) {
        return AttributedString(string_, base);
    }
    // The string's own attributes win over the layer's.
    AttributedString out(attributed_->string(), base);
    attributed_->enumerateAttributes({0, attributed_->length()},
                                     [&](const TextAttributes& a, ns::Range r, bool&) { out.addAttributes(a, r); });
    return out;
}

Size TextLayer::preferredFrameSize() const {
    return effectiveText().boundingRectWithSize({wrapped_ ? bounds().size.width : 0, 0}).size;
}

void TextLayer::drawInContext(GraphicsContext& context) {
    context.drawAttributedString(effectiveText(),
                                 Rect({0, 0}, {wrapped_ ? bounds().size.width : 1e7, bounds().size.height}));
}

} // namespace ui
