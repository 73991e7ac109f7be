#include "UIKit/Controllers/SwipeGestureRecognizer.h"

#include "UIKit/Controllers/Event.h"

#include <cmath>

namespace ui {

void SwipeGestureRecognizer::touchesBegan(const TouchSet&, const std::shared_ptr<Event>& event) {
    if (numberOfTouches() > touchesRequired_) {
        setState(GestureRecognizerStateFailed);
        return;
    }
    start_ = locationInView(nullptr);
    startTime_ = event ? event->timestamp() : 0;
}

void SwipeGestureRecognizer::touchesMoved(const TouchSet&, const std::shared_ptr<Event>& event) {
    evaluate(event ? event->timestamp() : startTime_, false);
}

void SwipeGestureRecognizer::touchesEnded(const TouchSet&, const std::shared_ptr<Event>& event) {
    evaluate(event ? event->timestamp() : startTime_, true);
}

void SwipeGestureRecognizer::evaluate(double timestamp, bool lifted) {
    if (state() != GestureRecognizerStatePossible) {
        return;
    }
    if (timestamp - startTime_ > kMaximumDuration) {
        setState(GestureRecognizerStateFailed);
        return;
    }
    const Point now = locationInView(nullptr);
    const double dx = now.x - start_.x;
    const double dy = now.y - start_.y;
    unsigned long moved = 0;
    if (std::abs(dx) >= kMinimumDistance && std::abs(dy) < std::abs(dx) / 2) {
        moved = dx > 0 ? SwipeGestureRecognizerDirectionRight : SwipeGestureRecognizerDirectionLeft;
    } else if (std::abs(dy) >= kMinimumDistance && std::abs(dx) < std::abs(dy) / 2) {
        moved = dy > 0 ? SwipeGestureRecognizerDirectionDown : SwipeGestureRecognizerDirectionUp;
    }
    if (moved != 0) {
        setState((moved & direction_) ? GestureRecognizerStateRecognized : GestureRecognizerStateFailed);
    } else if (lifted) {
        setState(GestureRecognizerStateFailed);
    }
}

} // namespace ui
