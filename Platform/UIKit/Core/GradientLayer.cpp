#include "UIKit/Core/GradientLayer.h"

#include <algorithm>

namespace ui {

void GradientLayer::setColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    noteContentChange();
}
void GradientLayer::setLocations(std::vector<double> locations) {
    locations_ = std::move(locations);
    noteContentChange();
}
void GradientLayer::setStartPoint(Point p) {
    startPoint_ = p;
    noteContentChange();
}
void GradientLayer::setEndPoint(Point p) {
    endPoint_ = p;
    noteContentChange();
}
void GradientLayer::setType(std::string_view type) {
    type_ = type;
    noteContentChange();
}

Color GradientLayer::colorAtFraction(double f) const {
    if (colors_.empty()) {
        return Color::clearColor();
    }
    if (colors_.size() == 1) {
        return colors_[0];
    }
    auto at = [&](std::size_t i) {
        return i < locations_.size() ? locations_[i] : double(i) / double(colors_.size() - 1);
    };
    if (f <= at(0)) {
        return colors_.front();
    }
    for (std::size_t i = 1; i < colors_.size(); ++i) {
        if (f <= at(i)) {
            const double span = at(i) - at(i - 1);
            return colors_[i - 1].interpolated(colors_[i], span > 0 ? (f - at(i - 1)) / span : 1.0);
        }
    }
    return colors_.back();
}

bool GradientLayer::setValueForKeyPath(std::string_view key, const AnimationValue& value) {
    if (auto l = std::get_if<std::vector<double>>(&value); l && key == "locations") {
        return setLocations(*l), true;
    }
    if (auto c = std::get_if<std::vector<Color>>(&value); c && key == "colors") {
        return setColors(*c), true;
    }
    if (auto p = std::get_if<Point>(&value)) {
        if (key == "startPoint")
            return setStartPoint(*p), true;
        if (key == "endPoint")
            return setEndPoint(*p), true;
    }
    return Layer::setValueForKeyPath(key, value);
}

AnimationValue GradientLayer::valueForKeyPath(std::string_view key) const {
    if (key == "locations")
        return locations_;
    if (key == "colors")
        return colors_;
    if (key == "startPoint")
        return startPoint_;
    if (key == "endPoint")
        return endPoint_;
    return Layer::valueForKeyPath(key);
}

} // namespace ui
