#include "VLUtilities/UI/VLLabel.h"

#include "VLUtilities/UI/VLFont.h"

#include "Render/Text/TextMeasure.h"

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

void setLinkFont(ui::AttributedString& text, const ui::Font& font) {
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
    ui::TextAttributes linkFont;
    linkFont.font = font;
    for (const auto& range : links) {
        text.addAttributes(linkFont, range);
    }
}

} // namespace VLAttributedString
