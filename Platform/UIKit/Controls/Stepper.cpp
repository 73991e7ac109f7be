#include "UIKit/Controls/Stepper.h"

#include "Foundation/Core/Assert.h"

#include <algorithm>

namespace ui {

Stepper::Stepper() : Stepper(Rect::zero()) {}

Stepper::Stepper(const Rect& frame) : Control({frame.origin, kSize}) {}

void Stepper::setValue(double value) {
    value_ = std::clamp(value, minimumValue_, maximumValue_);
    setNeedsDisplay();
}

void Stepper::setMinimumValue(double value) {
    VL_ASSERT(value < maximumValue_, "minimumValue must be less than maximumValue");
    minimumValue_ = value;
    setValue(value_);
}

void Stepper::setMaximumValue(double value) {
    VL_ASSERT(value > minimumValue_, "maximumValue must be greater than minimumValue");
    maximumValue_ = value;
    setValue(value_);
}

void Stepper::setStepValue(double value) {
    VL_ASSERT(value > 0, "stepValue must be greater than 0");
    stepValue_ = value;
}

void Stepper::step(double delta) {
    double next = value_ + delta;
    if (wraps_) {
        if (next > maximumValue_) {
            next = minimumValue_;
        } else if (next < minimumValue_) {
            next = maximumValue_;
        }
    }
    next = std::clamp(next, minimumValue_, maximumValue_);
    if (next == value_) {
        return;
    }
    value_ = next;
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEventValueChanged);
}

void Stepper::increment() {
    step(stepValue_);
}
void Stepper::decrement() {
    step(-stepValue_);
}

void Stepper::setHighlightedStep(int step) {
    if (step == highlightedStep_) {
        return;
    }
    highlightedStep_ = step;
    setNeedsDisplay();
}

bool Stepper::beginTracking(Point location) {
    setHighlightedStep(!bounds().contains(location) ? 0 : location.x >= bounds().midX() ? 1 : -1);
    return true;
}

bool Stepper::continueTracking(Point location) {
    return beginTracking(location);
}

void Stepper::cancelTracking() {
    setHighlightedStep(0);
}

void Stepper::endTracking(Point location) {
    setHighlightedStep(0);
    if (!bounds().contains(location)) {
        return;
    }
    if (location.x >= bounds().midX()) {
        increment();
    } else {
        decrement();
    }
}

} // namespace ui
