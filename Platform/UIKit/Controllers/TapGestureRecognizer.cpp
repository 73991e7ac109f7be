#include "UIKit/Controllers/TapGestureRecognizer.h"

#include "UIKit/Controllers/Touch.h"

namespace ui {

TapGestureRecognizer::~TapGestureRecognizer() {
    cancelTimer();
}

void TapGestureRecognizer::cancelTimer() {
    if (timer_) {
        ns::RunLoop::main().cancel(*timer_);
        timer_.reset();
    }
}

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
    if (numberOfTouches() > static_cast<long>(touches.size())) {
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
    auto weak = std::weak_ptr<GestureRecognizer>(std::static_pointer_cast<GestureRecognizer>(shared_from_this()));
    timer_ = ns::RunLoop::main().scheduleAfter(kMaximumTapInterval, [weak] {
        if (auto self = std::static_pointer_cast<TapGestureRecognizer>(weak.lock())) {
            self->timer_.reset();
            if (self->state() == GestureRecognizerStatePossible) {
                self->setState(GestureRecognizerStateFailed);
            }
        }
    });
}

void TapGestureRecognizer::reset() {
    cancelTimer();
    taps_ = 0;
    maxTouches_ = 0;
    GestureRecognizer::reset();
}

} // namespace ui
