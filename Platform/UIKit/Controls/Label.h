#pragma once
// A read-only text: plain or attributed, with font, colour, alignment, line limit and line-break mode,
// optionally shrinking to fit its width. Sizes come from render's text measurement.

#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/View.h"

#include <optional>
#include <string>
#include <string_view>

namespace ui {

class Label : public View {
public:
    Label();
    explicit Label(const Rect& frame);

    [[nodiscard]] std::string className() const override { return "UILabel"; }

    // Plain text; setting it drops attributed text.
    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);
    // The attributed text shown: what was set, or the plain text with the label's attributes.
    [[nodiscard]] AttributedString attributedText() const;
    [[nodiscard]] bool hasAttributedText() const { return attributed_.has_value(); }
    // Sets attributed text; text() becomes its characters. Unset attributes show the label's font and colour.
    void setAttributedText(std::optional<AttributedString> text);

    [[nodiscard]] const Font& font() const { return font_; }
    void setFont(const Font& font);
    [[nodiscard]] const Color& textColor() const { return textColor_; }
    void setTextColor(std::optional<Color> color); // nullopt restores the default
    [[nodiscard]] const std::optional<Color>& highlightedTextColor() const { return highlightedTextColor_; }
    void setHighlightedTextColor(std::optional<Color> color);
    [[nodiscard]] TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);
    [[nodiscard]] long numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(long lines);
    [[nodiscard]] LineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(LineBreakMode mode);
    [[nodiscard]] bool adjustsFontSizeToFitWidth() const { return adjustsFontSizeToFitWidth_; }
    void setAdjustsFontSizeToFitWidth(bool value);
    [[nodiscard]] double minimumScaleFactor() const { return minimumScaleFactor_; }
    void setMinimumScaleFactor(double factor);
    // Width multi-line text wraps at when sizing itself (0: the current width).
    [[nodiscard]] double preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    void setPreferredMaxLayoutWidth(double width);
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Font the text is shown in: the label's font, scaled down (not below minimumScaleFactor) when it
    // shrinks to fit a single line into its width.
    [[nodiscard]] Font effectiveFont() const;
    // Rectangle the text takes inside `bounds` with a line limit (0: none), as the platform's
    // textRectForBounds:limitedToNumberOfLines:.
    [[nodiscard]] virtual Rect textRectForBounds(const Rect& bounds, long numberOfLines) const;
    // What the renderer lays out: the attributed text with the effective font and colour.
    [[nodiscard]] render::TextLayoutRequest textLayoutRequest(double maxWidth) const;
    // Number of lines the text takes at the current width (before the line limit).
    [[nodiscard]] long measuredLineCount() const;

    [[nodiscard]] Size sizeThatFits(Size size) const override;
    [[nodiscard]] Size intrinsicContentSize() const override;
    [[nodiscard]] bool intrinsicContentSizeDependsOnWidth() const override;
    [[nodiscard]] std::optional<double> firstBaselineOffsetFromTop() const override;
    [[nodiscard]] std::optional<double> lastBaselineOffsetFromBottom() const override;
    [[nodiscard]] std::string accessibilityLabel() const override;
    [[nodiscard]] std::string description() const override;

private:
    void textChanged();
    [[nodiscard]] AttributedString displayedText(const Font& font) const;
    [[nodiscard]] Size measure(double maxWidth, long lines, const Font& font) const;

    std::string text_;
    std::optional<AttributedString> attributed_;
    Font font_;
    Color textColor_;
    std::optional<Color> highlightedTextColor_;
    TextAlignment alignment_ = TextAlignmentNatural;
    long numberOfLines_ = 1;
    LineBreakMode lineBreakMode_ = LineBreakByTruncatingTail;
    bool adjustsFontSizeToFitWidth_ = false;
    double minimumScaleFactor_ = 0;
    double preferredMaxLayoutWidth_ = 0;
    bool highlighted_ = false;
    bool enabled_ = true;
};

} // namespace ui
