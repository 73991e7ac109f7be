#pragma once
// The paint of one section state: opacity, outline width and colour, and fill (none: the layer's own).

#include "UIKit/Core/Color.h"

#include "Foundation/Core/Object.h"

#include <memory>
#include <optional>

class VLSeatMapSectionStateRenderConfiguration : public ns::Object {
public:
    [[nodiscard]] double opacity() const { return opacity_; }
    void setOpacity(double v) { opacity_ = v; }
    [[nodiscard]] double strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(double v) { strokeWidth_ = v; }
    // Carried for callers; the layers do not apply it.
    [[nodiscard]] double strokeOpacity() const { return strokeOpacity_; }
    void setStrokeOpacity(double v) { strokeOpacity_ = v; }
    [[nodiscard]] const std::optional<ui::Color>& strokeColor() const { return strokeColor_; }
    void setStrokeColor(std::optional<ui::Color> v) { strokeColor_ = v; }
    [[nodiscard]] const std::optional<ui::Color>& fillColor() const { return fillColor_; }
    void setFillColor(std::optional<ui::Color> v) { fillColor_ = v; }

    [[nodiscard]] std::string className() const override { return "VLSeatMapSectionStateRenderConfiguration"; }

private:
    double opacity_ = 1.0;
    double strokeWidth_ = 0.0;
    double strokeOpacity_ = 0.0;
    std::optional<ui::Color> strokeColor_ = ui::Color::clearColor();
    std::optional<ui::Color> fillColor_;
};

using VLSeatMapSectionStateRenderConfigurationPtr = std::shared_ptr<VLSeatMapSectionStateRenderConfiguration>;
