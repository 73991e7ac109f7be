#pragma once
// A view filled by a linear gradient, drawn by a gradient layer kept below the view's other sublayers.

#include "UIKit/Core/GradientLayer.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <vector>

class VLGradientView : public ui::View {
public:
    VLGradientView() = default;
    VLGradientView(const ui::Rect& frame, const std::vector<ui::Color>& gradientColors);
    [[nodiscard]] std::string className() const override { return "VLGradientView"; }

    // Colours, then the first and last of `positions` as the start and end point (unit coordinates);
    // an empty list keeps the points as they are.
    void setupWithColors(const std::vector<ui::Color>& colors, const std::vector<ui::Point>& positions);

    // Made and inserted below every other sublayer on first use.
    [[nodiscard]] std::shared_ptr<ui::GradientLayer> gradientLayer();
    [[nodiscard]] const std::vector<ui::Color>& gradientColors() const { return gradientColors_; }
    void setGradientColors(const std::vector<ui::Color>& colors);

    void layoutSubviews() override;

private:
    std::vector<ui::Color> gradientColors_;
    std::weak_ptr<ui::GradientLayer> gradientLayer_;
};
