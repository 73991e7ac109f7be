#include "VLUIKit/Views/VLThickSlider.h"

#include "UIKit/Core/Layer.h"

void VLThickSlider::didAddSubview(const std::shared_ptr<ui::View>& subview) {
    ui::Slider::didAddSubview(subview);
    if (subview->frame().size.height > thickNess_ && subview->tag() != markerPercentage) {
        subview->layer()->setZPosition(0.8);
    }
}

ui::Rect VLThickSlider::trackRectForBounds(const ui::Rect& bounds) const {
    return {bounds.origin.x, bounds.origin.y, bounds.size.width, thickNess_};
}

void VLThickSlider::updateThickness() {
    for (const auto& constraint : arrayOfHeightConstants_) {
        constraint->setConstant(thickNess_);
    }
}

void VLThickSlider::addMarkerWithPercentage(double fraction, const ui::Color& color, double width) {
    auto marker = std::make_shared<ui::View>();
    marker->setTranslatesAutoresizingMaskIntoConstraints(false);
    marker->setBackgroundColor(color);
    marker->setTag(markerPercentage);
    marker->layer()->setZPosition(0.6);
    addSubview(marker);
    auto height = marker->heightAnchor().constraintEqualToConstant(thickNess_);
    arrayOfHeightConstants_.push_back(height);
    // The right edge at the fraction of the slider's width: right = slider.right × fraction.
    auto right = ui::LayoutConstraint::constraintWithItem(
        marker.get(), ui::LayoutAttributeRight, ui::LayoutRelationEqual, this, ui::LayoutAttributeRight, fraction, 0);
    addConstraints({height, right, marker->widthAnchor().constraintEqualToConstant(width),
                    marker->topAnchor().constraintEqualToAnchor(topAnchor())});
}

void VLThickSlider::layoutSubviews() {
    ui::Slider::layoutSubviews();
    updateThickness();
}

bool VLThickSlider::pointInside(ui::Point point, const std::shared_ptr<ui::Event>&) {
    const ui::Rect b = bounds();
    return point.x >= b.origin.x && point.x < b.origin.x + b.size.width && point.y >= b.origin.y - 15 &&
           point.y < b.origin.y + b.size.height + 15;
}
