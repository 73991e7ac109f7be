#include "VLUtilities/UI/VLFont.h"

#include "Render/Text/TextMeasure.h"

namespace VLFont {

namespace {
ui::Font brand(double size, ui::FontWeight weight) {
    return ui::Font(kVelbrinFontFamily, size, weight);
}

bool fits(const std::string& text, const ui::Font& font, ui::Size size, long lines) {
    render::TextLayoutRequest request;
    request.text = text;
    request.font = font.renderDescription();
    request.maxWidth = size.width;
    request.numberOfLines = static_cast<int>(lines);
    const auto result = render::TextMeasure::measure(request);
    return !result.truncated && result.width <= size.width + 0.01 && result.height <= size.height + 0.01;
}
} // namespace

ui::Font velBrinFontOfSize(double size) {
    return brand(size, ui::FontWeightRegular);
}
ui::Font lightVelbrinFontOfSize(double size) {
    return brand(size, ui::FontWeightLight);
}
ui::Font lightVelBrinFontOfSize(double size) {
    return lightVelbrinFontOfSize(size);
}
ui::Font mediumVelbrinFontOfSize(double size) {
    return brand(size, ui::FontWeightMedium);
}
ui::Font mediumVelBrinFontOfSize(double size) {
    return mediumVelbrinFontOfSize(size);
}
ui::Font semiboldVelbrinFontOfSize(double size) {
    return brand(size, ui::FontWeightSemibold);
}
ui::Font semiboldVelBrinFontOfSize(double size) {
    return semiboldVelbrinFontOfSize(size);
}
ui::Font boldVelbrinFontOfSize(double size) {
    return brand(size, ui::FontWeightBold);
}
ui::Font boldVelBrinFontOfSize(double size) {
    return boldVelbrinFontOfSize(size);
}

std::optional<ui::Font> velBrinFontWithName(std::string_view name, double size) {
    return ui::Font::fontWithName(name, size);
}

double maxFontSizeForStrings(const std::vector<std::string>& strings, const ui::Font& font, ui::Size size, long lines) {
    for (double pointSize = font.pointSize(); pointSize > 1; pointSize -= 0.5) {
        const auto candidate = font.fontWithSize(pointSize);
        bool all = true;
        for (const auto& text : strings) {
            if (!fits(text, candidate, size, lines)) {
                all = false;
                break;
            }
        }
        if (all) {
            return pointSize;
        }
    }
    return 1;
}

double widthUsingFont(std::string_view text, const ui::Font& font) {
    return render::TextMeasure::width(text, font.renderDescription());
}

} // namespace VLFont
