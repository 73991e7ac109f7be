#pragma once
// A layer filled with a gradient: colours at locations (evenly spread when none), between a start and an end
// point in unit coordinates of the bounds (default top centre to bottom centre).

#include "UIKit/Core/Layer.h"

#include <string>
#include <vector>

namespace ui {

inline const std::string kCAGradientLayerAxial = "axial";
inline const std::string kCAGradientLayerRadial = "radial";

class GradientLayer : public Layer {
public:
    [[nodiscard]] static std::shared_ptr<GradientLayer> layer() { return std::make_shared<GradientLayer>(); }
    [[nodiscard]] std::string className() const override { return "CAGradientLayer"; }

    [[nodiscard]] const std::vector<Color>& colors() const { return colors_; }
    void setColors(std::vector<Color> colors);
    [[nodiscard]] const std::vector<double>& locations() const { return locations_; }
    void setLocations(std::vector<double> locations);
    [[nodiscard]] Point startPoint() const { return startPoint_; }
    void setStartPoint(Point p);
    [[nodiscard]] Point endPoint() const { return endPoint_; }
    void setEndPoint(Point p);
    [[nodiscard]] const std::string& type() const { return type_; }
    void setType(std::string_view type);

    // Colour at a unit position along the gradient (for tests and the renderer's checks).
    [[nodiscard]] Color colorAtFraction(double fraction) const;

    bool setValueForKeyPath(std::string_view keyPath, const AnimationValue& value) override;
    [[nodiscard]] AnimationValue valueForKeyPath(std::string_view keyPath) const override;

private:
    std::vector<Color> colors_;
    std::vector<double> locations_;
    Point startPoint_{0.5, 0};
    Point endPoint_{0.5, 1};
    std::string type_ = kCAGradientLayerAxial;
};

} // namespace ui
