#include "UIKit/Core/Font.h"

#include "Foundation/Core/Format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace ui {

namespace {

struct WeightName {
    const char* name;
    FontWeight weight;
};
constexpr std::array<WeightName, 10> kWeightNames{{{"UltraLight", FontWeightUltraLight},
                                                   {"Thin", FontWeightThin},
                                                   {"Light", FontWeightLight},
                                                   {"Regular", FontWeightRegular},
                                                   {"Medium", FontWeightMedium},
                                                   {"SemiBold", FontWeightSemibold},
                                                   {"Semibold", FontWeightSemibold},
                                                   {"Bold", FontWeightBold},
                                                   {"Heavy", FontWeightHeavy},
                                                   {"Black", FontWeightBlack}}};

std::string weightName(FontWeight w) {
    const WeightName* best = &kWeightNames[3];
    for (const auto& n : kWeightNames) {
        if (std::fabs(n.weight - w) < std::fabs(best->weight - w)) {
            best = &n;
        }
    }
    return best->name;
}

} // namespace

Font::Font() = default;

Font::Font(std::string family, double pointSize, FontWeight weight, bool italic)
    : family_(std::move(family)), pointSize_(pointSize), weight_(weight), italic_(italic) {}

Font Font::systemFontOfSize(double size, FontWeight weight) {
    return Font("", size, weight);
}
Font Font::boldSystemFontOfSize(double size) {
    return Font("", size, FontWeightBold);
}
Font Font::italicSystemFontOfSize(double size) {
    return Font("", size, FontWeightRegular, true);
}

std::optional<Font> Font::fontWithName(std::string_view name, double size) {
    std::string family(name);
    FontWeight weight = FontWeightRegular;
    bool italic = false;
    if (const auto dash = family.rfind('-'); dash != std::string::npos) {
        std::string style = family.substr(dash + 1);
        family.resize(dash);
        if (style.size() > 6 && style.ends_with("Italic")) {
            italic = true;
            style.resize(style.size() - 6);
        } else if (style == "Italic") {
            italic = true;
            style = "Regular";
        }
        bool known = false;
        for (const auto& n : kWeightNames) {
            if (style == n.name) {
                weight = n.weight;
                known = true;
            }
        }
        if (!known) {
            return std::nullopt;
        }
    }
    if (family == "System" || family == ".SFUI" || family == ".SFUIText") {
        return Font("", size, weight, italic);
    }
    if (!render::TextMeasure::hasFamily(family)) {
        return std::nullopt;
    }
    return Font(family, size, weight, italic);
}

Font Font::fontWithSize(double size) const {
    return Font(family_, size, weight_, italic_);
}
Font Font::fontWithWeight(FontWeight weight) const {
    return Font(family_, pointSize_, weight, italic_);
}

std::string Font::fontName() const {
    const std::string family = family_.empty() ? "System" : family_;
    std::string style = weightName(weight_);
    if (italic_) {
        style = style == "Regular" ? "Italic" : style + "Italic";
    }
    return family + "-" + style;
}

int Font::cssWeight(FontWeight w) {
    if (w <= -0.7)
        return 100;
    if (w <= -0.5)
        return 200;
    if (w <= -0.2)
        return 300;
    if (w < 0.1)
        return 400;
    if (w < 0.27)
        return 500;
    if (w < 0.35)
        return 600;
    if (w < 0.5)
        return 700;
    if (w < 0.6)
        return 800;
    return 900;
}

render::FontDescription Font::renderDescription() const {
    render::FontDescription d;
    d.family = family_;
    d.weight = cssWeight(weight_);
    d.size = pointSize_;
    d.italic = italic_;
    return d;
}

render::FontMetrics Font::metrics() const {
    return render::TextMeasure::metrics(renderDescription());
}

double Font::ascender() const {
    return metrics().ascender;
}
double Font::descender() const {
    return metrics().descender;
}
double Font::leading() const {
    return metrics().leading;
}
double Font::lineHeight() const {
    return metrics().lineHeight;
}
double Font::capHeight() const {
    return metrics().capHeight;
}
double Font::xHeight() const {
    return metrics().xHeight;
}

std::string Font::description() const {
    return ns::format("<UICTFont> font-family: \"%s\"; font-weight: %s; font-style: %s; font-size: %gpt",
                      family_.empty() ? "System" : family_.c_str(), weightName(weight_).c_str(),
                      italic_ ? "italic" : "normal", pointSize_);
}

} // namespace ui
