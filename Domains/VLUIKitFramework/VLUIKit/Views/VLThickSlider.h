#pragma once
// A slider with a thick track, coloured markers at fractions of its width and a touch area 15 points
// taller above and below.

#include "UIKit/Controls/Slider.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <vector>

// The tag of the slider's marker views.
inline constexpr long markerPercentage = 100;

class VLThickSlider : public ui::Slider {
public:
    VLThickSlider() = default;
    [[nodiscard]] std::string className() const override { return "VLThickSlider"; }

    // Subviews taller than the track (the thumb) draw above the markers.
    void didAddSubview(const std::shared_ptr<ui::View>& subview) override;
    [[nodiscard]] ui::Rect trackRectForBounds(const ui::Rect& bounds) const override;
    void updateThickness();
    // A marker covering the track from fraction × width − width of the marker to fraction × width.
    void addMarkerWithPercentage(double fraction, const ui::Color& color, double width);
    void layoutSubviews() override;
    [[nodiscard]] bool pointInside(ui::Point point, const std::shared_ptr<ui::Event>& event) override;

    [[nodiscard]] double thickNess() const { return thickNess_; }
    void setThickNess(double thickness) { thickNess_ = thickness; }
    [[nodiscard]] std::vector<ui::LayoutConstraintPtr>& arrayOfHeightConstants() { return arrayOfHeightConstants_; }

private:
    double thickNess_ = 0;
    std::vector<ui::LayoutConstraintPtr> arrayOfHeightConstants_;
};
