#include "UIKit/Controls/Slider.h"

#include "Foundation/Core/Format.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/LayoutTypes.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr double kDefaultThumb = 28;
constexpr double kTrackHeight = 4;
} // namespace

Slider::Slider() : Slider(Rect::zero()) {}

Slider::Slider(const Rect& frame) : Control(frame) {
    setIsAccessibilityElement(true);
    setAccessibilityTraits(AccessibilityTraitAdjustable);
}

void Slider::setValue(double value, bool) {
    const double clamped = std::clamp(value, minimumValue_, std::max(minimumValue_, maximumValue_));
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    setNeedsDisplay();
}

void Slider::setMinimumValue(double value) {
    minimumValue_ = value;
    maximumValue_ = std::max(maximumValue_, value);
    setValue(value_);
}

void Slider::setMaximumValue(double value) {
    maximumValue_ = value;
    minimumValue_ = std::min(minimumValue_, value);
    setValue(value_);
}

void Slider::setMinimumTrackTintColor(std::optional<Color> c) {
    minimumTrackTintColor_ = std::move(c);
    setNeedsDisplay();
}

void Slider::setMaximumTrackTintColor(std::optional<Color> c) {
    maximumTrackTintColor_ = std::move(c);
    setNeedsDisplay();
}

void Slider::setThumbTintColor(std::optional<Color> c) {
    thumbTintColor_ = std::move(c);
    setNeedsDisplay();
}

void Slider::setThumbImage(std::shared_ptr<Image> image, ControlState state) {
    if (image) {
        thumbImages_[state] = std::move(image);
    } else {
        thumbImages_.erase(state);
    }
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

std::shared_ptr<Image> Slider::thumbImageForState(ControlState state) const {
    if (auto it = thumbImages_.find(state); it != thumbImages_.end()) {
        return it->second;
    }
    if (auto it = thumbImages_.find(ControlStateNormal); it != thumbImages_.end()) {
        return it->second;
    }
    return nullptr;
}

Size Slider::thumbSize() const {
    if (auto image = currentThumbImage()) {
        return image->size();
    }
    return {kDefaultThumb, kDefaultThumb};
}

Rect Slider::trackRectForBounds(const Rect& b) const {
    return {b.origin.x, b.origin.y + (b.size.height - kTrackHeight) / 2, b.size.width, kTrackHeight};
}

Rect Slider::thumbRectForBounds(const Rect& b, const Rect& track, double value) const {
    const Size thumb = thumbSize();
    const double range = maximumValue_ - minimumValue_;
    const double fraction = range > 0 ? (value - minimumValue_) / range : 0;
    const double x = track.origin.x + fraction * std::max(0.0, track.size.width - thumb.width);
    return {x, b.origin.y + (b.size.height - thumb.height) / 2, thumb.width, thumb.height};
}

double Slider::valueForLocation(double x) const {
    const Rect track = trackRectForBounds(bounds());
    const double usable = track.size.width - thumbSize().width;
    if (usable <= 0) {
        return minimumValue_;
    }
    const double fraction = std::clamp((x - track.origin.x - thumbSize().width / 2) / usable, 0.0, 1.0);
    return minimumValue_ + fraction * (maximumValue_ - minimumValue_);
}

void Slider::moveTo(Point location) {
    const double before = value_;
    setValue(valueForLocation(location.x));
    if (value_ != before) {
        changedWhileTracking_ = true;
        if (continuous_) {
            sendActionsForControlEvents(ControlEventValueChanged);
        }
    }
}

bool Slider::beginTracking(Point location) {
    changedWhileTracking_ = false;
    moveTo(location);
    return true;
}

bool Slider::continueTracking(Point location) {
    moveTo(location);
    return true;
}

void Slider::endTracking(Point location) {
    if (!continuous_ && changedWhileTracking_) {
        sendActionsForControlEvents(ControlEventValueChanged);
    }
}

Size Slider::intrinsicContentSize() const {
    return {ViewNoIntrinsicMetric, std::max(31.0, thumbSize().height)};
}

std::string Slider::accessibilityValue() const {
    const double range = maximumValue_ - minimumValue_;
    const double percent = range > 0 ? (value_ - minimumValue_) / range * 100 : 0;
    return ns::format("%ld%%", static_cast<long>(std::lround(percent)));
}

} // namespace ui
