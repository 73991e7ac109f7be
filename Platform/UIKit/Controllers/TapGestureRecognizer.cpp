#include "UIKit/Controllers/TapGestureRecognizer.h"

#include "UIKit/Controllers/Touch.h"

namespace ui {

void TapGestureRecognizer::touchesBegan(const TouchSet& touches, const std::shared_ptr<Event>&) {
    cancelTimer();
    if (numberOfTouches() > touchesRequired_) {
        setState(GestureRecognizerStateFailed);
        return;
    }
    maxTouches_ = std::max(maxTouches_, numberOfTouches());
    if (taps_ == 0) {
        start_ = locationInView(nullptr);
    } else if (distance(start_, locationInView(nullptr)) > 4 * kAllowableMovement) {
        setState(GestureRecognizerStateFailed);
    }
}

void TapGestureRecognizer::touchesMoved(const TouchSet&, const std::shared_ptr<Event>&) {
    if (distance(start_, locationInView(nullptr)) > kAllowableMovement && taps_ == 0) {
        setState(GestureRecognizerStateFailed);
    }
}

void TapGestureRecognizer::touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>&) {
    // The base forgets the touches after this hook; the tap completes when the last finger lifts.
    if (!isLastLift(touches)) {
        return;
    }
    if (maxTouches_ != touchesRequired_) {
        setState(GestureRecognizerStateFailed);
        return;
    }
    ++taps_;
    maxTouches_ = 0;
    if (taps_ >= tapsRequired_) {
        setState(GestureRecognizerStateRecognized);
        return;
    }
    scheduleTimer(kMaximumTapInterval, [this] {
        if (state() == GestureRecognizerStatePossible) {
            setState(GestureRecognizerStateFailed);
        }
    });
}

void TapGestureRecognizer::reset() {
    taps_ = 0;
    maxTouches_ = 0;
    GestureRecognizer::reset();
}

} // namespace ui
