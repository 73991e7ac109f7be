#pragma once
// An RGBA colour (components 0…1, sRGB, not premultiplied). A value type: "no colour" is
// std::optional<Color> where the platform allows nil (a view's background, a tint left to inherit).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

class Color {
public:
    constexpr Color() = default; // clear
    constexpr Color(double red, double green, double blue, double alpha = 1.0)
        : red_(red), green_(green), blue_(blue), alpha_(alpha) {}

    [[nodiscard]] static Color colorWithRed(double red, double green, double blue, double alpha = 1.0);
    [[nodiscard]] static Color colorWithWhite(double white, double alpha = 1.0);
    [[nodiscard]] static Color colorWithHue(double hue, double saturation, double brightness, double alpha = 1.0);
    // 0xRRGGBB.
    [[nodiscard]] static Color colorWithRGB(std::uint32_t rgb, double alpha = 1.0);
    // "#RGB", "#RRGGBB", "#RRGGBBAA", with or without "#" or "0x"; nullopt when not a colour.
    [[nodiscard]] static std::optional<Color> colorWithHexString(std::string_view hex);

    [[nodiscard]] static Color clearColor() { return {0, 0, 0, 0}; }
    [[nodiscard]] static Color blackColor() { return {0, 0, 0, 1}; }
    [[nodiscard]] static Color whiteColor() { return {1, 1, 1, 1}; }
    [[nodiscard]] static Color darkGrayColor() { return {1.0 / 3, 1.0 / 3, 1.0 / 3, 1}; }
    [[nodiscard]] static Color grayColor() { return {0.5, 0.5, 0.5, 1}; }
    [[nodiscard]] static Color lightGrayColor() { return {2.0 / 3, 2.0 / 3, 2.0 / 3, 1}; }
    [[nodiscard]] static Color redColor() { return {1, 0, 0, 1}; }
    [[nodiscard]] static Color greenColor() { return {0, 1, 0, 1}; }
    [[nodiscard]] static Color blueColor() { return {0, 0, 1, 1}; }
    [[nodiscard]] static Color cyanColor() { return {0, 1, 1, 1}; }
    [[nodiscard]] static Color yellowColor() { return {1, 1, 0, 1}; }
    [[nodiscard]] static Color magentaColor() { return {1, 0, 1, 1}; }
    [[nodiscard]] static Color orangeColor() { return {1, 0.5, 0, 1}; }
    [[nodiscard]] static Color purpleColor() { return {0.5, 0, 0.5, 1}; }
    [[nodiscard]] static Color brownColor() { return {0.6, 0.4, 0.2, 1}; }
    // System palette (light appearance).
    [[nodiscard]] static Color systemBlueColor();
    [[nodiscard]] static Color systemRedColor();
    [[nodiscard]] static Color systemGreenColor();
    [[nodiscard]] static Color systemOrangeColor();
    [[nodiscard]] static Color systemYellowColor();
    [[nodiscard]] static Color systemGrayColor();
    [[nodiscard]] static Color systemGray2Color();
    [[nodiscard]] static Color systemGray3Color();
    [[nodiscard]] static Color systemGray4Color();
    [[nodiscard]] static Color systemGray5Color();
    [[nodiscard]] static Color systemGray6Color();
    [[nodiscard]] static Color systemBackgroundColor();
    [[nodiscard]] static Color secondarySystemBackgroundColor();
    [[nodiscard]] static Color systemGroupedBackgroundColor();
    [[nodiscard]] static Color labelColor();
    [[nodiscard]] static Color secondaryLabelColor();
    [[nodiscard]] static Color tertiaryLabelColor();
    [[nodiscard]] static Color placeholderTextColor();
    [[nodiscard]] static Color separatorColor();
    [[nodiscard]] static Color linkColor();
    // Tint of views that inherit none.
    [[nodiscard]] static Color defaultTintColor() { return systemBlueColor(); }

    [[nodiscard]] double red() const { return red_; }
    [[nodiscard]] double green() const { return green_; }
    [[nodiscard]] double blue() const { return blue_; }
    [[nodiscard]] double alpha() const { return alpha_; }
    // Platform name for alpha().
    [[nodiscard]] double alphaComponent() const { return alpha_; }
    [[nodiscard]] double whiteComponent() const; // luminance-free average, as grey colours report
    void getHue(double* hue, double* saturation, double* brightness, double* alpha) const;

    [[nodiscard]] Color colorWithAlphaComponent(double alpha) const { return {red_, green_, blue_, alpha}; }
    [[nodiscard]] Color withAlpha(double alpha) const { return colorWithAlphaComponent(alpha); }
    // Component-wise interpolation (animations, gradients).
    [[nodiscard]] Color interpolated(const Color& to, double fraction) const;

    // 0xRRGGBB of the rounded components.
    [[nodiscard]] std::uint32_t rgbValue() const;
    // "#RRGGBB" or "#RRGGBBAA" when not opaque.
    [[nodiscard]] std::string hexString() const;
    [[nodiscard]] std::string description() const;

    // Equal when every 8-bit component is equal (colours parsed from hex and built from floats compare equal).
    friend bool operator==(const Color& a, const Color& b);
    [[nodiscard]] bool isEqual(const Color& other) const { return *this == other; }
    [[nodiscard]] std::size_t hash() const;

private:
    double red_ = 0, green_ = 0, blue_ = 0, alpha_ = 0;
};

} // namespace ui
