#pragma once
// What section and row layers share: the outline in map units, the section's own colour, a cached bitmap
// of the drawing, and the point at which the price bubble points.

#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/ShapeLayer.h"

#include <memory>
#include <optional>

class VLSeatMapBaseLayer : public ui::ShapeLayer {
public:
    VLSeatMapBaseLayer();

    [[nodiscard]] std::string className() const override { return "VLSeatMapBaseLayer"; }

    // The section's colour from the map file: the fill when a state's paint has none.
    [[nodiscard]] const std::optional<ui::Color>& defaultFillColor() const { return defaultFillColor_; }
    void setDefaultFillColor(std::optional<ui::Color> v) { defaultFillColor_ = v; }
    // The outline in map units.
    [[nodiscard]] const ui::BezierPath& bezierPath() const { return bezierPath_; }
    void setBezierPath(ui::BezierPath v) {
        bezierPath_ = std::move(v);
        bezierPathBounds_ = bezierPath_.bounds();
    }
    // bezierPath().bounds(), kept (the layout and the hit test ask for it often).
    [[nodiscard]] const ui::Rect& bezierPathBounds() const { return bezierPathBounds_; }

    // The layer's position when the outline holds it, else a point on the outline facing away from the
    // map's centre (map units).
    [[nodiscard]] ui::Point tooltipPointForMapCenter(ui::Point mapCenter) const;

private:
    std::optional<ui::Color> defaultFillColor_;
    ui::BezierPath bezierPath_;
    ui::Rect bezierPathBounds_ = ui::Rect::null();
};
