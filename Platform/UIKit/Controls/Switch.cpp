#include "UIKit/Controls/Switch.h"

namespace ui {

Switch::Switch() : Switch(Rect::zero()) {}

Switch::Switch(const Rect& frame) : Control({frame.origin, kSize}) {
    setIsAccessibilityElement(true);
    setAccessibilityTraits(AccessibilityTraitButton);
}

void Switch::setOn(bool on, bool) {
    if (on_ == on) {
        return;
    }
    on_ = on;
    setNeedsDisplay();
}

void Switch::setOnTintColor(std::optional<Color> color) {
    onTintColor_ = std::move(color);
    setNeedsDisplay();
}

void Switch::setThumbTintColor(std::optional<Color> color) {
    thumbTintColor_ = std::move(color);
    setNeedsDisplay();
}

void Switch::endTracking(Point location) {
    if (!isInsideWithSlop(location)) {
        return;
    }
    setOn(!on_, true);
    sendActionsForControlEvents(ControlEventValueChanged);
}

} // namespace ui
