#pragma once
// Text helpers of the design's label, text-view and attributed-string categories.

#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TextView.h"
#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/Font.h"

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

} // namespace VLAttributedString
