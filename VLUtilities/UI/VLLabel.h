#pragma once
// Text helpers of the design's label, text-view and attributed-string categories.

#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TextView.h"
#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/Font.h"
#include "UIKit/Core/ParagraphStyle.h"

#include <optional>
#include <string_view>

namespace VLLabel {

// One line: the font shrinks to fit the width down to half its size, then the tail is truncated.
void fitOneLine(ui::Label& label);
// Height of the text in the label's font at the label's width, on as many lines as it needs.
[[nodiscard]] double heightForText(const ui::Label& label, std::string_view text);
// The largest font size (not above the current one) at which the whole text fits the view's bounds.
void stretchFontToFit(ui::TextView& textView);

} // namespace VLLabel

namespace VLAttributedString {

// Underlines the whole text.
void setUnderlineStyle(ui::AttributedString& text, long style);
// Gives every link run the font.
void setLinkFont(ui::AttributedString& text, const ui::Font& font);
// Gives every link run the colour and underline style.
void setLinkColor(ui::AttributedString& text, const ui::Color& color, std::optional<long> underlineStyle = {});

// Styled text of a small HTML subset (bold, italics, links, breaks, paragraphs, entities).
[[nodiscard]] ui::AttributedString attributedHtmlString(std::string_view html);
// The same with a base font, colour and paragraph style for the text outside tags.
[[nodiscard]] ui::AttributedString attributedStringWithHTMLString(std::string_view html, const ui::Font& font,
                                                                  const ui::Color& fontColor,
                                                                  const std::optional<ui::ParagraphStyle>& style = {});
// The text cut at the separator into lines that each start with a bullet; blank pieces are dropped and
// wrapped lines hang under the text, not the bullet.
[[nodiscard]] ui::AttributedString bulletString(std::string_view text, std::string_view separator,
                                                const std::optional<ui::Font>& font = {},
                                                const std::optional<ui::Color>& color = {});

} // namespace VLAttributedString

namespace VLTextView {

// Shows the HTML as styled text in the base font, colour and paragraph style, links in their own font,
// colour and underline style.
void setAttributedTextFromHTMLString(ui::TextView& textView, std::string_view html, const ui::Font& font,
                                     const ui::Color& fontColor, const std::optional<ui::ParagraphStyle>& style,
                                     const ui::Font& linkFont, const ui::Color& linkFontColor, long linkUnderlineStyle);

} // namespace VLTextView
