#include "UIKit/Controllers/LongPressGestureRecognizer.h"

namespace ui {

LongPressGestureRecognizer::~LongPressGestureRecognizer() {
    cancelTimer();
}

void LongPressGestureRecognizer::cancelTimer() {
    if (timer_) {
        ns::RunLoop::main().cancel(*timer_);
        timer_.reset();
    }
}

void LongPressGestureRecognizer::touchesBegan(const TouchSet&, const std::shared_ptr<Event>&) {
    if (numberOfTouches() > touchesRequired_) {
        cancelTimer();
        setState(isActive() ? GestureRecognizerStateCancelled : GestureRecognizerStateFailed);
        return;
    }
    if (numberOfTouches() < touchesRequired_ || timer_) {
        return;
    }
    start_ = locationInView(nullptr);
    auto weak = std::weak_ptr<GestureRecognizer>(std::static_pointer_cast<GestureRecognizer>(shared_from_this()));
    timer_ = ns::RunLoop::main().scheduleAfter(minimumPressDuration_, [weak] {
        if (auto self = std::static_pointer_cast<LongPressGestureRecognizer>(weak.lock())) {
            self->timer_.reset();
            if (self->state() == GestureRecognizerStatePossible && self->hasTouches()) {
                self->setState(GestureRecognizerStateBegan);
            }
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

void LongPressGestureRecognizer::reset() {
    cancelTimer();
    GestureRecognizer::reset();
}

} // namespace ui
