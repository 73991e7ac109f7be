#include "UIKit/Core/Color.h"

#include "Foundation/Core/Format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

namespace ui {

namespace {
int byte(double component) {
    return static_cast<int>(std::lround(std::clamp(component, 0.0, 1.0) * 255.0));
}
Color rgb255(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0, 1};
}
} // namespace

Color Color::colorWithRed(double r, double g, double b, double a) {
    return {r, g, b, a};
}
Color Color::colorWithWhite(double w, double a) {
    return {w, w, w, a};
}

Color Color::colorWithHue(double h, double s, double v, double a) {
    h = h - std::floor(h);
    const double c = v * s;
    const double hp = h * 6;
    const double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp) % 6) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    const double m = v - c;
    return {r + m, g + m, b + m, a};
}

Color Color::colorWithRGB(std::uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

std::optional<Color> Color::colorWithHexString(std::string_view hex) {
    while (!hex.empty() && std::isspace(static_cast<unsigned char>(hex.front()))) {
        hex.remove_prefix(1);
    }
    while (!hex.empty() && std::isspace(static_cast<unsigned char>(hex.back()))) {
        hex.remove_suffix(1);
    }
    if (!hex.empty() && hex.front() == '#') {
        hex.remove_prefix(1);
    } else if (hex.size() > 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X')) {
        hex.remove_prefix(2);
    }
    std::uint32_t value = 0;
    for (char ch : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(ch))) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(ch))
                                                            ? ch - '0'
                                                            : std::tolower(static_cast<unsigned char>(ch)) - 'a' + 10);
    }
    switch (hex.size()) {
    case 3:
        return Color(((value >> 8) & 0xF) * 17 / 255.0, ((value >> 4) & 0xF) * 17 / 255.0, (value & 0xF) * 17 / 255.0);
    case 6:
        return colorWithRGB(value);
    case 8:
        return colorWithRGB(value >> 8, (value & 0xFF) / 255.0);
    default:
        return std::nullopt;
    }
}

Color Color::systemBlueColor() {
    return rgb255(0, 122, 255);
}
Color Color::systemRedColor() {
    return rgb255(255, 59, 48);
}
Color Color::systemGreenColor() {
    return rgb255(52, 199, 89);
}
Color Color::systemOrangeColor() {
    return rgb255(255, 149, 0);
}
Color Color::systemYellowColor() {
    return rgb255(255, 204, 0);
}
Color Color::systemGrayColor() {
    return rgb255(142, 142, 147);
}
Color Color::systemGray2Color() {
    return rgb255(174, 174, 178);
}
Color Color::systemGray3Color() {
    return rgb255(199, 199, 204);
}
Color Color::systemGray4Color() {
    return rgb255(209, 209, 214);
}
Color Color::systemGray5Color() {
    return rgb255(229, 229, 234);
}
Color Color::systemGray6Color() {
    return rgb255(242, 242, 247);
}
Color Color::systemBackgroundColor() {
    return whiteColor();
}
Color Color::secondarySystemBackgroundColor() {
    return rgb255(242, 242, 247);
}
Color Color::systemGroupedBackgroundColor() {
    return rgb255(242, 242, 247);
}
Color Color::labelColor() {
    return blackColor();
}
Color Color::secondaryLabelColor() {
    return Color(60 / 255.0, 60 / 255.0, 67 / 255.0, 0.6);
}
Color Color::tertiaryLabelColor() {
    return Color(60 / 255.0, 60 / 255.0, 67 / 255.0, 0.3);
}
Color Color::placeholderTextColor() {
    return Color(60 / 255.0, 60 / 255.0, 67 / 255.0, 0.3);
}
Color Color::separatorColor() {
    return Color(60 / 255.0, 60 / 255.0, 67 / 255.0, 0.29);
}
Color Color::linkColor() {
    return systemBlueColor();
}

double Color::whiteComponent() const {
    return (red_ + green_ + blue_) / 3;
}

void Color::getHue(double* hue, double* saturation, double* brightness, double* alpha) const {
    const double mx = std::max({red_, green_, blue_}), mn = std::min({red_, green_, blue_});
    const double d = mx - mn;
    double h = 0;
    if (d > 0) {
        if (mx == red_) {
            h = std::fmod((green_ - blue_) / d, 6.0);
        } else if (mx == green_) {
            h = (blue_ - red_) / d + 2;
        } else {
            h = (red_ - green_) / d + 4;
        }
        h /= 6;
        if (h < 0) {
            h += 1;
        }
    }
    if (hue) {
        *hue = h;
    }
    if (saturation) {
        *saturation = mx > 0 ? d / mx : 0;
    }
    if (brightness) {
        *brightness = mx;
    }
    if (alpha) {
        *alpha = alpha_;
    }
}

Color Color::interpolated(const Color& to, double f) const {
    return {red_ + (to.red_ - red_) * f, green_ + (to.green_ - green_) * f, blue_ + (to.blue_ - blue_) * f,
            alpha_ + (to.alpha_ - alpha_) * f};
}

std::uint32_t Color::rgbValue() const {
    return static_cast<std::uint32_t>((byte(red_) << 16) | (byte(green_) << 8) | byte(blue_));
}

std::string Color::hexString() const {
    if (byte(alpha_) == 255) {
        return ns::format("#%02X%02X%02X", byte(red_), byte(green_), byte(blue_));
    }
    return ns::format("#%02X%02X%02X%02X", byte(red_), byte(green_), byte(blue_), byte(alpha_));
}

std::string Color::description() const {
    return ns::format("UIExtendedSRGBColorSpace %g %g %g %g", red_, green_, blue_, alpha_);
}

bool operator==(const Color& a, const Color& b) {
    return byte(a.red_) == byte(b.red_) && byte(a.green_) == byte(b.green_) && byte(a.blue_) == byte(b.blue_) &&
           byte(a.alpha_) == byte(b.alpha_);
}

std::size_t Color::hash() const {
    return std::hash<std::uint32_t>{}((rgbValue() << 8) | byte(alpha_));
}

} // namespace ui
