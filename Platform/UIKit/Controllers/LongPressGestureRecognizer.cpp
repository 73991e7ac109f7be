#include "UIKit/Controllers/LongPressGestureRecognizer.h"

namespace ui {

void LongPressGestureRecognizer::touchesBegan(const TouchSet&, const std::shared_ptr<Event>&) {
    if (numberOfTouches() > touchesRequired_) {
        cancelTimer();
        setState(isActive() ? GestureRecognizerStateCancelled : GestureRecognizerStateFailed);
        return;
    }
    if (numberOfTouches() < touchesRequired_ || hasTimer()) {
        return;
    }
    start_ = locationInView(nullptr);
    scheduleTimer(minimumPressDuration_, [this] {
        if (state() == GestureRecognizerStatePossible && hasTouches()) {
            setState(GestureRecognizerStateBegan);
        }
    });
}

void LongPressGestureRecognizer::touchesMoved(const TouchSet&, const std::shared_ptr<Event>&) {
    if (state() == GestureRecognizerStatePossible) {
        if (distance(start_, locationInView(nullptr)) > allowableMovement_) {
            cancelTimer();
            setState(GestureRecognizerStateFailed);
        }
    } else if (isActive()) {
        setState(GestureRecognizerStateChanged);
    }
}

void LongPressGestureRecognizer::touchesEnded(const TouchSet&, const std::shared_ptr<Event>&) {
    cancelTimer();
    setState(isActive() ? GestureRecognizerStateEnded : GestureRecognizerStateFailed);
}

} // namespace ui
