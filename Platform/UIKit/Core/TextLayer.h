#pragma once
// A layer that draws a string (plain or attributed) in a font, size and colour, optionally wrapped.

#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/Layer.h"

#include <string>

namespace ui {

inline const std::string kCAAlignmentNatural = "natural";
inline const std::string kCAAlignmentLeft = "left";
inline const std::string kCAAlignmentRight = "right";
inline const std::string kCAAlignmentCenter = "center";
inline const std::string kCAAlignmentJustified = "justified";
inline const std::string kCATruncationNone = "none";
inline const std::string kCATruncationStart = "start";
inline const std::string kCATruncationEnd = "end";
inline const std::string kCATruncationMiddle = "middle";

class TextLayer : public Layer {
public:
    [[nodiscard]] static std::shared_ptr<TextLayer> layer() { return std::make_shared<TextLayer>(); }
    [[nodiscard]] std::string className() const override { return "CATextLayer"; }

    [[nodiscard]] const std::string& string() const { return string_; }
    void setString(std::string_view text);
    [[nodiscard]] const std::optional<AttributedString>& attributedString() const { return attributed_; }
    void setAttributedString(std::optional<AttributedString> text);
    [[nodiscard]] const Font& font() const { return font_; }
    void setFont(const Font& font);
    [[nodiscard]] double fontSize() const { return font_.pointSize(); }
    void setFontSize(double size);
    [[nodiscard]] const Color& foregroundColor() const { return foregroundColor_; }
    void setForegroundColor(const Color& color);
    [[nodiscard]] bool isWrapped() const { return wrapped_; }
    void setWrapped(bool wrapped);
    [[nodiscard]] const std::string& alignmentMode() const { return alignmentMode_; }
    void setAlignmentMode(std::string_view mode);
    [[nodiscard]] const std::string& truncationMode() const { return truncationMode_; }
    void setTruncationMode(std::string_view mode);

    // The text with the layer's font, colour and alignment applied where the string sets none.
    [[nodiscard]] AttributedString effectiveText() const;
    [[nodiscard]] Size preferredFrameSize() const override;
    void drawInContext(GraphicsContext& context) override;

private:
    std::string string_;
    std::optional<AttributedString> attributed_;
    Font font_ = Font::systemFontOfSize(36);
    Color foregroundColor_ = Color::whiteColor();
    bool wrapped_ = false;
    std::string alignmentMode_ = kCAAlignmentNatural;
    std::string truncationMode_ = kCATruncationNone;
};

} // namespace ui
