#include "UIKit/Controllers/PanGestureRecognizer.h"

#include "UIKit/Controllers/Event.h"

namespace ui {

Point PanGestureRecognizer::translationInView(const std::shared_ptr<View>&) const {
    const Point now = locationInView(nullptr);
    if (state() == GestureRecognizerStatePossible) {
        return {};
    }
    return {now.x - origin_.x + offset_.x, now.y - origin_.y + offset_.y};
}

void PanGestureRecognizer::setTranslation(Point translation, const std::shared_ptr<View>&) {
    origin_ = locationInView(nullptr);
    offset_ = translation;
}

Point PanGestureRecognizer::velocityInView(const std::shared_ptr<View>&) const {
    return velocity_;
}

bool PanGestureRecognizer::shouldBeginWith(Point start, Point current) const {
    return distance(start, current) >= kHysteresis;
}

void PanGestureRecognizer::sample(double timestamp) {
    const Point now = locationInView(nullptr);
    const double dt = timestamp - lastTime_;
    if (dt > 0) {
        velocity_ = {(now.x - last_.x) / dt, (now.y - last_.y) / dt};
    }
    last_ = now;
    lastTime_ = timestamp;
}

void PanGestureRecognizer::touchesBegan(const TouchSet&, const std::shared_ptr<Event>& event) {
    if (numberOfTouches() > maximumTouches_) {
        setState(isActive() ? GestureRecognizerStateEnded : GestureRecognizerStateFailed);
        return;
    }
    if (state() == GestureRecognizerStatePossible) {
        start_ = locationInView(nullptr);
        last_ = start_;
        lastTime_ = event ? event->timestamp() : 0;
    }
}

void PanGestureRecognizer::touchesMoved(const TouchSet&, const std::shared_ptr<Event>& event) {
    sample(event ? event->timestamp() : lastTime_);
    const Point now = locationInView(nullptr);
    if (state() == GestureRecognizerStatePossible) {
        if (numberOfTouches() < minimumTouches_ || !shouldBeginWith(start_, now)) {
            return;
        }
        origin_ = now;
        offset_ = {};
        // Translation counts from where the finger went down, as the platform reports it.
        offset_ = {now.x - start_.x, now.y - start_.y};
        setState(GestureRecognizerStateBegan);
    } else if (isActive()) {
        setState(GestureRecognizerStateChanged);
    }
}

void PanGestureRecognizer::touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>& event) {
    if (!isLastLift(touches)) {
        return; // fingers remain
    }
    if (event && event->timestamp() - lastTime_ > 0.05) {
        velocity_ = {}; // the finger rested before lifting
    }
    setState(isActive() ? GestureRecognizerStateEnded : GestureRecognizerStateFailed);
}

void PanGestureRecognizer::reset() {
    start_ = origin_ = offset_ = last_ = velocity_ = {};
    lastTime_ = 0;
    GestureRecognizer::reset();
}

} // namespace ui
