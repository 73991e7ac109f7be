#pragma once
// A value between a minimum and a maximum chosen by dragging a thumb along a track. Dragging sends
// value-changed as the value moves (or once at the end when not continuous).

#include "UIKit/Controls/Control.h"

#include <map>
#include <memory>

namespace ui {

class Image;

class Slider : public Control {
public:
    Slider();
    explicit Slider(const Rect& frame);

    [[nodiscard]] std::string className() const override { return "UISlider"; }

    [[nodiscard]] double value() const { return value_; }
    // Clamped to [minimumValue, maximumValue]; sends nothing.
    void setValue(double value, bool animated = false);
    [[nodiscard]] double minimumValue() const { return minimumValue_; }
    void setMinimumValue(double value);
    [[nodiscard]] double maximumValue() const { return maximumValue_; }
    void setMaximumValue(double value);
    [[nodiscard]] bool isContinuous() const { return continuous_; }
    void setContinuous(bool continuous) { continuous_ = continuous; }

    [[nodiscard]] const std::optional<Color>& minimumTrackTintColor() const { return minimumTrackTintColor_; }
    void setMinimumTrackTintColor(std::optional<Color> c);
    [[nodiscard]] const std::optional<Color>& maximumTrackTintColor() const { return maximumTrackTintColor_; }
    void setMaximumTrackTintColor(std::optional<Color> c);
    [[nodiscard]] const std::optional<Color>& thumbTintColor() const { return thumbTintColor_; }
    void setThumbTintColor(std::optional<Color> c);
    void setThumbImage(std::shared_ptr<Image> image, ControlState state);
    [[nodiscard]] std::shared_ptr<Image> thumbImageForState(ControlState state) const;
    [[nodiscard]] std::shared_ptr<Image> currentThumbImage() const { return thumbImageForState(state()); }

    // Geometry the renderer and custom sliders share.
    [[nodiscard]] virtual Rect trackRectForBounds(const Rect& bounds) const;
    [[nodiscard]] virtual Rect thumbRectForBounds(const Rect& bounds, const Rect& trackRect, double value) const;
    // The value a touch at `x` (in the slider's coordinates) selects.
    [[nodiscard]] double valueForLocation(double x) const;

    [[nodiscard]] Size intrinsicContentSize() const override;
    [[nodiscard]] std::string accessibilityValue() const override;

protected:
    bool beginTracking(Point location) override;
    bool continueTracking(Point location) override;
    void endTracking(Point location) override;

private:
    [[nodiscard]] Size thumbSize() const;
    void moveTo(Point location);

    double value_ = 0;
    double minimumValue_ = 0;
    double maximumValue_ = 1;
    bool continuous_ = true;
    bool changedWhileTracking_ = false;
    std::optional<Color> minimumTrackTintColor_;
    std::optional<Color> maximumTrackTintColor_;
    std::optional<Color> thumbTintColor_;
    std::map<unsigned long, std::shared_ptr<Image>> thumbImages_;
};

} // namespace ui
