#include "VLUIKit/Views/VLGradientView.h"

#include "UIKit/Core/Layer.h"

VLGradientView::VLGradientView(const ui::Rect& frame, const std::vector<ui::Color>& gradientColors) : View(frame) {
    // The colours reach the layer only; gradientColors() stays empty, as callers of this initialiser expect.
    gradientLayer()->setColors(gradientColors);
}

void VLGradientView::setupWithColors(const std::vector<ui::Color>& colors, const std::vector<ui::Point>& positions) {
    auto gradient = gradientLayer();
    gradient->setColors(colors);
    if (!positions.empty()) {
        gradient->setStartPoint(positions.front());
        gradient->setEndPoint(positions.back());
    }
}

std::shared_ptr<ui::GradientLayer> VLGradientView::gradientLayer() {
    if (auto existing = gradientLayer_.lock()) {
        return existing;
    }
    auto gradient = ui::GradientLayer::layer();
    gradient->setFrame(bounds());
    layer()->insertSublayer(gradient, 0);
    gradientLayer_ = gradient;
    return gradient;
}

void VLGradientView::setGradientColors(const std::vector<ui::Color>& colors) {
    gradientColors_ = colors;
    gradientLayer()->setColors(colors);
}

void VLGradientView::layoutSubviews() {
    View::layoutSubviews();
    gradientLayer()->setFrame(bounds());
}
