#pragma once
// A font: family, weight, italic and point size. `pointSize()` is exactly the size asked; the metrics come
// from render's text measurement so that layout and drawing agree.

#include "Render/Text/TextMeasure.h"

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// Weights on the platform's scale (-1…1).
using FontWeight = double;
inline constexpr FontWeight FontWeightUltraLight = -0.8;
inline constexpr FontWeight FontWeightThin = -0.6;
inline constexpr FontWeight FontWeightLight = -0.4;
inline constexpr FontWeight FontWeightRegular = 0.0;
inline constexpr FontWeight FontWeightMedium = 0.23;
inline constexpr FontWeight FontWeightSemibold = 0.3;
inline constexpr FontWeight FontWeightBold = 0.4;
inline constexpr FontWeight FontWeightHeavy = 0.56;
inline constexpr FontWeight FontWeightBlack = 0.62;

class Font {
public:
    Font(); // system font, 17 points
    Font(std::string family, double pointSize, FontWeight weight = FontWeightRegular, bool italic = false);

    [[nodiscard]] static Font systemFontOfSize(double size, FontWeight weight = FontWeightRegular);
    [[nodiscard]] static Font boldSystemFontOfSize(double size);
    [[nodiscard]] static Font italicSystemFontOfSize(double size);
    // Size of the system font in body text.
    [[nodiscard]] static double systemFontSize() { return 14; }
    [[nodiscard]] static double labelFontSize() { return 17; }
    // A face by PostScript-style name ("Inter-SemiBold", "DejaVuSans-Bold") or family name; nullopt when no
    // installed family matches, as the platform returns nil.
    [[nodiscard]] static std::optional<Font> fontWithName(std::string_view name, double size);

    [[nodiscard]] Font fontWithSize(double size) const;
    [[nodiscard]] Font fontWithWeight(FontWeight weight) const;

    // Family as asked ("" is the system family).
    [[nodiscard]] const std::string& familyName() const { return family_; }
    // "Family-Weight" name ("Inter-Bold"; the system font reports ".SFUI-" style names as "System-").
    [[nodiscard]] std::string fontName() const;
    [[nodiscard]] double pointSize() const { return pointSize_; }
    [[nodiscard]] FontWeight weight() const { return weight_; }
    [[nodiscard]] bool isItalic() const { return italic_; }
    [[nodiscard]] bool isBold() const { return weight_ >= FontWeightSemibold; }
    [[nodiscard]] bool isSystemFont() const { return family_.empty(); }

    [[nodiscard]] double ascender() const;
    [[nodiscard]] double descender() const; // negative
    [[nodiscard]] double leading() const;
    [[nodiscard]] double lineHeight() const;
    [[nodiscard]] double capHeight() const;
    [[nodiscard]] double xHeight() const;

    // What render measures and draws with.
    [[nodiscard]] render::FontDescription renderDescription() const;
    // 100…900 CSS-style weight of the platform weight.
    [[nodiscard]] static int cssWeight(FontWeight weight);

    [[nodiscard]] std::string description() const;
    friend bool operator==(const Font&, const Font&) = default;
    [[nodiscard]] bool isEqual(const Font& other) const { return *this == other; }

private:
    [[nodiscard]] render::FontMetrics metrics() const;

    std::string family_;
    double pointSize_ = 17;
    FontWeight weight_ = FontWeightRegular;
    bool italic_ = false;
};

} // namespace ui
