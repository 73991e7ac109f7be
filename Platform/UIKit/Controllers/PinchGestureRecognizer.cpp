#include "UIKit/Controllers/PinchGestureRecognizer.h"

#include "UIKit/Controllers/Event.h"
#include "UIKit/Controllers/Touch.h"

#include <cmath>

namespace ui {

double PinchGestureRecognizer::span() const {
    if (touches().size() < 2) {
        return 0;
    }
    auto it = touches().begin();
    const Point a = (*it)->locationInView(nullptr);
    const Point b = (*++it)->locationInView(nullptr);
    return distance(a, b);
}

void PinchGestureRecognizer::setScale(double scale) {
    base_ = scale;
    scale_ = scale;
    initialSpan_ = span();
}

void PinchGestureRecognizer::touchesBegan(const TouchSet&, const std::shared_ptr<Event>& event) {
    if (numberOfTouches() == 2 && state() == GestureRecognizerStatePossible) {
        initialSpan_ = span();
        lastTime_ = event ? event->timestamp() : 0;
    }
}

void PinchGestureRecognizer::touchesMoved(const TouchSet&, const std::shared_ptr<Event>& event) {
    if (numberOfTouches() < 2 || initialSpan_ <= 0) {
        return;
    }
    const double previous = scale_;
    const double next = base_ * span() / initialSpan_;
    const double now = event ? event->timestamp() : lastTime_;
    if (state() == GestureRecognizerStatePossible) {
        if (std::abs(span() - initialSpan_) < 4) {
            return;
        }
        scale_ = next;
        setState(GestureRecognizerStateBegan);
    } else if (isActive()) {
        scale_ = next;
        if (now > lastTime_) {
            velocity_ = (scale_ - previous) / (now - lastTime_);
        }
        setState(GestureRecognizerStateChanged);
    }
    lastTime_ = now;
}

void PinchGestureRecognizer::touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>&) {
    if (isActive()) {
        setState(GestureRecognizerStateEnded);
    } else if (isLastLift(touches)) {
        setState(GestureRecognizerStateFailed);
    }
}

void PinchGestureRecognizer::reset() {
    initialSpan_ = 0;
    base_ = scale_ = 1;
    velocity_ = 0;
    lastTime_ = 0;
    GestureRecognizer::reset();
}

} // namespace ui
