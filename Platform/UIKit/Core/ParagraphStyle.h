#pragma once
// Paragraph settings of attributed text: alignment, line break mode, spacing and indents.

#include <string>

namespace ui {

enum TextAlignment : long {
    TextAlignmentLeft = 0,
    TextAlignmentCenter = 1,
    TextAlignmentRight = 2,
    TextAlignmentJustified = 3,
    TextAlignmentNatural = 4,
};

enum LineBreakMode : long {
    LineBreakByWordWrapping = 0,
    LineBreakByCharWrapping,
    LineBreakByClipping,
    LineBreakByTruncatingHead,
    LineBreakByTruncatingTail,
    LineBreakByTruncatingMiddle,
};

struct ParagraphStyle {
    TextAlignment alignment = TextAlignmentNatural;
    LineBreakMode lineBreakMode = LineBreakByWordWrapping;
    double lineSpacing = 0;
    double paragraphSpacing = 0;
    double paragraphSpacingBefore = 0;
    double lineHeightMultiple = 0;
    double minimumLineHeight = 0;
    double maximumLineHeight = 0;
    double firstLineHeadIndent = 0;
    double headIndent = 0;
    double tailIndent = 0;

    friend bool operator==(const ParagraphStyle&, const ParagraphStyle&) = default;
    [[nodiscard]] static ParagraphStyle defaultParagraphStyle() { return {}; }
};

} // namespace ui
