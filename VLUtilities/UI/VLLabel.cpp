#include "VLUtilities/UI/VLLabel.h"

#include "VLUtilities/UI/VLFont.h"

#include "Render/Text/TextMeasure.h"

#include "Foundation/Core/Text.h"

#include <algorithm>
#include <vector>

namespace VLLabel {

void fitOneLine(ui::Label& label) {
    label.setNumberOfLines(1);
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
    label.setLineBreakMode(ui::LineBreakByTruncatingTail);
}

double heightForText(const ui::Label& label, std::string_view text) {
    render::TextLayoutRequest request;
    request.text = std::string(text);
    request.font = label.font().renderDescription();
    request.maxWidth = label.frame().size.width;
    request.numberOfLines = 0;
    return render::TextMeasure::measure(request).height;
}

void stretchFontToFit(ui::TextView& textView) {
    const auto bounds = textView.bounds().size;
    const double size = VLFont::maxFontSizeForStrings({textView.text()}, textView.font(), bounds, 0);
    textView.setFont(textView.font().fontWithSize(size));
}

} // namespace VLLabel

namespace VLAttributedString {

void setUnderlineStyle(ui::AttributedString& text, long style) {
    ui::TextAttributes underline;
    underline.underlineStyle = style;
    text.addAttributes(underline, ns::makeRange(0, text.length()));
}

namespace {
void addToLinks(ui::AttributedString& text, const ui::TextAttributes& added) {
    std::vector<ns::Range> links;
    std::size_t index = 0;
    while (index < text.length()) {
        ns::Range effective;
        const auto attributes = text.attributesAtIndex(index, &effective);
        if (attributes.link) {
            links.push_back(effective);
        }
        index = std::max(index + 1, effective.location + effective.length);
    }
    for (const auto& range : links) {
        text.addAttributes(added, range);
    }
}
} // namespace

void setLinkFont(ui::AttributedString& text, const ui::Font& font) {
    ui::TextAttributes linkFont;
    linkFont.font = font;
    addToLinks(text, linkFont);
}

void setLinkColor(ui::AttributedString& text, const ui::Color& color, std::optional<long> underlineStyle) {
    ui::TextAttributes link;
    link.foregroundColor = color;
    link.underlineStyle = underlineStyle;
    addToLinks(text, link);
}

ui::AttributedString attributedHtmlString(std::string_view html) {
    return ui::AttributedString::fromHTML(html);
}

ui::AttributedString attributedStringWithHTMLString(std::string_view html, const ui::Font& font,
                                                    const ui::Color& fontColor,
                                                    const std::optional<ui::ParagraphStyle>& style) {
    ui::TextAttributes base;
    base.font = font;
    base.foregroundColor = fontColor;
    base.paragraphStyle = style;
    return ui::AttributedString::fromHTML(html, base);
}

ui::AttributedString bulletString(std::string_view text, std::string_view separator,
                                  const std::optional<ui::Font>& font, const std::optional<ui::Color>& color) {
    static constexpr std::string_view kBullet = "\u2022 ";
    std::vector<std::string> items;
    if (separator.empty()) {
        items.emplace_back(text);
    } else {
        for (const auto& piece : ns::text::componentsSeparatedByString(text, separator)) {
            items.push_back(piece);
        }
    }
    ui::TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = color;
    ui::ParagraphStyle hanging;
    const auto& measureFont = font ? *font : ui::AttributedString::defaultFont();
    hanging.headIndent = VLFont::widthUsingFont(kBullet, measureFont);
    attributes.paragraphStyle = hanging;
    ui::AttributedString result;
    for (const auto& item : items) {
        const auto line = ns::text::trimmingWhitespaceAndNewlines(item);
        if (line.empty()) {
            continue;
        }
        if (!result.empty()) {
            result.append("\n", attributes);
        }
        result.append(std::string(kBullet) + line, attributes);
    }
    return result;
}

} // namespace VLAttributedString

namespace VLTextView {

void setAttributedTextFromHTMLString(ui::TextView& textView, std::string_view html, const ui::Font& font,
                                     const ui::Color& fontColor, const std::optional<ui::ParagraphStyle>& style,
                                     const ui::Font& linkFont, const ui::Color& linkFontColor,
                                     long linkUnderlineStyle) {
    auto text = VLAttributedString::attributedStringWithHTMLString(html, font, fontColor, style);
    VLAttributedString::setLinkFont(text, linkFont);
    VLAttributedString::setLinkColor(text, linkFontColor, linkUnderlineStyle);
    ui::TextAttributes linkAttributes;
    linkAttributes.font = linkFont;
    linkAttributes.foregroundColor = linkFontColor;
    linkAttributes.underlineStyle = linkUnderlineStyle;
    textView.setLinkTextAttributes(linkAttributes);
    textView.setAttributedText(std::move(text));
}

} // namespace VLTextView
