#include "UIKit/Controllers/GestureRecognizer.h"

#include "Foundation/Core/Assert.h"
#include "UIKit/Controllers/Event.h"
#include "UIKit/Controllers/Touch.h"
#include "UIKit/Controls/Control.h"
#include "UIKit/Core/View.h"

#include <algorithm>

namespace ui {

namespace {
// Views keep their recognisers; this keeps each recogniser's back pointer to its view in step.
[[maybe_unused]] const bool attachHookInstalled = [] {
    View::setGestureAttachHook([](const std::shared_ptr<GestureRecognizer>& recognizer, View* view) {
        if (recognizer) {
            recognizer->setView(view ? std::static_pointer_cast<View>(view->shared_from_this()) : nullptr);
        }
    });
    return true;
}();
} // namespace

GestureRecognizer::GestureRecognizer(Action action) {
    addTarget(std::move(action));
}

void GestureRecognizer::addTarget(const std::shared_ptr<ns::Object>& target, Action action) {
    targets_.push_back(Target{target, true, std::move(action)});
}

void GestureRecognizer::addTarget(Action action) {
    targets_.push_back(Target{{}, false, std::move(action)});
}

void GestureRecognizer::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && isActive()) {
        setState(GestureRecognizerStateCancelled);
    }
}

void GestureRecognizer::requireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other) {
    if (!other || other.get() == this) {
        return;
    }
    requiredToFail_.push_back(other);
    other->waitingOnThis_.push_back(std::static_pointer_cast<GestureRecognizer>(shared_from_this()));
}

Point GestureRecognizer::locationInView(const std::shared_ptr<View>& view) const {
    if (touches_.empty()) {
        if (!lastLocation_) {
            return {};
        }
        return view ? view->convertPointFromView(*lastLocation_, nullptr) : *lastLocation_;
    }
    double x = 0, y = 0;
    for (const auto& touch : touches_) {
        const Point p = touch->locationInView(view);
        x += p.x;
        y += p.y;
    }
    const auto n = static_cast<double>(touches_.size());
    return {x / n, y / n};
}

Point GestureRecognizer::locationOfTouch(long index, const std::shared_ptr<View>& view) const {
    VL_ASSERT(index >= 0 && index < numberOfTouches(),
              "-[UIGestureRecognizer locationOfTouch:inView:]: index (%ld) "
              "beyond bounds (%ld).",
              index, numberOfTouches());
    auto it = touches_.begin();
    std::advance(it, index);
    return (*it)->locationInView(view);
}

bool GestureRecognizer::canRecognizeSimultaneously(GestureRecognizer& other) {
    if (auto d = delegate()) {
        if (d->gestureRecognizerShouldRecognizeSimultaneously(*this, other).value_or(false)) {
            return true;
        }
    }
    if (auto d = other.delegate()) {
        if (d->gestureRecognizerShouldRecognizeSimultaneously(other, *this).value_or(false)) {
            return true;
        }
    }
    return false;
}

void GestureRecognizer::deliverTouchesBegan(const TouchSet& touches, const std::shared_ptr<Event>& event) {
    if (isFinished()) {
        return;
    }
    tracking_ = true;
    touches_.insert(touches.begin(), touches.end());
    touchesBegan(touches, event);
}

void GestureRecognizer::deliverTouchesMoved(const TouchSet& touches, const std::shared_ptr<Event>& event) {
    if (isFinished()) {
        return;
    }
    touchesMoved(touches, event);
}

void GestureRecognizer::deliverTouchesEnded(const TouchSet& touches, const std::shared_ptr<Event>& event) {
    if (!isFinished()) {
        touchesEnded(touches, event);
    }
    forget(touches);
}

void GestureRecognizer::deliverTouchesCancelled(const TouchSet& touches, const std::shared_ptr<Event>& event) {
    if (!isFinished()) {
        touchesCancelled(touches, event);
    }
    forget(touches);
}

void GestureRecognizer::forget(const TouchSet& touches) {
    for (const auto& touch : touches) {
        if (touches_.count(touch)) {
            lastLocation_ = touch->locationInView(nullptr);
        }
        touches_.erase(touch);
    }
}

void GestureRecognizer::touchesCancelled(const TouchSet&, const std::shared_ptr<Event>&) {
    if (isActive()) {
        setState(GestureRecognizerStateCancelled);
    } else if (state_ == GestureRecognizerStatePossible) {
        setState(GestureRecognizerStateFailed);
    }
}

void GestureRecognizer::resetIfFinished() {
    if (!touches_.empty()) {
        return;
    }
    if (state_ == GestureRecognizerStatePossible) {
        if (keepsWaiting()) {
            return;
        }
        if (tracking_) {
            setState(GestureRecognizerStateFailed); // the gesture never happened; resets once failed
            return;
        }
    }
    state_ = GestureRecognizerStatePossible;
    pendingState_ = GestureRecognizerStatePossible;
    tracking_ = false;
    reset();
}

GestureRecognizer::~GestureRecognizer() {
    cancelTimer();
}

void GestureRecognizer::reset() {
    cancelTimer();
}

void GestureRecognizer::scheduleTimer(double delaySeconds, std::function<void()> fire) {
    cancelTimer();
    auto weak = std::weak_ptr<GestureRecognizer>(std::static_pointer_cast<GestureRecognizer>(shared_from_this()));
    timer_ = ns::RunLoop::main().scheduleAfter(delaySeconds, [weak, fire = std::move(fire)] {
        if (auto self = weak.lock()) {
            self->timer_.reset();
            fire();
        }
    });
}

void GestureRecognizer::cancelTimer() {
    if (timer_) {
        ns::RunLoop::main().cancel(*timer_);
        timer_.reset();
    }
}

void GestureRecognizer::setState(GestureRecognizerState state) {
    if (state == state_) {
        if (state == GestureRecognizerStateChanged) {
            sendActions();
        }
        return;
    }
    if (state_ == GestureRecognizerStatePossible &&
        (state == GestureRecognizerStateBegan || state == GestureRecognizerStateEnded)) {
        beginRecognizing(state);
        return;
    }
    if (state_ == GestureRecognizerStatePossible && state == GestureRecognizerStateChanged) {
        beginRecognizing(GestureRecognizerStateBegan);
        return;
    }
    if (isFinished() && state != GestureRecognizerStatePossible) {
        return; // a finished gesture waits for its reset
    }
    state_ = state;
    switch (state) {
    case GestureRecognizerStateChanged:
    case GestureRecognizerStateEnded:
    case GestureRecognizerStateCancelled:
        sendActions();
        break;
    default:
        break;
    }
    if (state == GestureRecognizerStateFailed || state == GestureRecognizerStateCancelled) {
        pendingState_ = GestureRecognizerStatePossible;
        notifyWaiters(true);
    } else if (state == GestureRecognizerStateEnded) {
        notifyWaiters(false);
    }
    if (isFinished() && touches_.empty()) {
        resetIfFinished();
    }
}

bool GestureRecognizer::keepsWaiting() const {
    return pendingState_ != GestureRecognizerStatePossible || isWaitingForMoreTouches();
}

void GestureRecognizer::beginRecognizing(GestureRecognizerState state) {
    if (!enabled_) {
        state_ = GestureRecognizerStateFailed;
        return;
    }
    // Another recogniser of the same touches already won and we may not join it.
    for (const auto& other : competitors()) {
        if (other->isActive() && !canRecognizeSimultaneously(*other)) {
            setState(GestureRecognizerStateFailed);
            return;
        }
    }
    for (const auto& weak : requiredToFail_) {
        auto other = weak.lock();
        if (!other) {
            continue;
        }
        if (other->state_ == GestureRecognizerStateEnded || other->isActive()) {
            setState(GestureRecognizerStateFailed);
            return;
        }
        if (other->state_ == GestureRecognizerStatePossible && other->tracking_) {
            pendingState_ = state; // decided when `other` fails or recognises
            return;
        }
    }
    if (yieldsToControls() && touchIsOnControl()) {
        setState(GestureRecognizerStateFailed);
        return;
    }
    if (auto d = delegate()) {
        if (!d->gestureRecognizerShouldBegin(*this).value_or(true)) {
            setState(GestureRecognizerStateFailed);
            return;
        }
    }
    pendingState_ = GestureRecognizerStatePossible;
    state_ = state;
    failCompetitors();
    if (cancelsTouchesInView_) {
        cancelTouchesInView();
    }
    sendActions();
    if (state == GestureRecognizerStateEnded) {
        notifyWaiters(false);
        if (touches_.empty()) {
            resetIfFinished();
        }
    }
}

bool GestureRecognizer::touchIsOnControl() const {
    auto own = view();
    for (const auto& touch : touches_) {
        for (auto v = touch->view(); v && v != own; v = v->superview()) {
            if (dynamic_cast<const Control*>(v.get())) {
                return true;
            }
        }
    }
    return false;
}

void GestureRecognizer::notifyWaiters(bool failed) {
    auto waiters = waitingOnThis_;
    for (const auto& weak : waiters) {
        if (auto waiter = weak.lock()) {
            waiter->failureResolved(failed);
        }
    }
}

void GestureRecognizer::failureResolved(bool otherFailed) {
    if (state_ != GestureRecognizerStatePossible || pendingState_ == GestureRecognizerStatePossible) {
        return;
    }
    const GestureRecognizerState pending = pendingState_;
    pendingState_ = GestureRecognizerStatePossible;
    if (!otherFailed) {
        setState(GestureRecognizerStateFailed);
        return;
    }
    beginRecognizing(pending);
}

std::vector<std::shared_ptr<GestureRecognizer>> GestureRecognizer::competitors() const {
    std::vector<std::shared_ptr<GestureRecognizer>> result;
    for (const auto& touch : touches_) {
        for (const auto& other : touch->gestureRecognizers()) {
            if (other.get() != this && std::find(result.begin(), result.end(), other) == result.end()) {
                result.push_back(other);
            }
        }
    }
    return result;
}

void GestureRecognizer::failCompetitors() {
    for (const auto& other : competitors()) {
        if (other->state_ == GestureRecognizerStatePossible && !canRecognizeSimultaneously(*other)) {
            // One that waits for us to fail will fail through its requirement instead.
            other->setState(GestureRecognizerStateFailed);
        }
    }
}

void GestureRecognizer::cancelTouchesInView() {
    std::vector<std::shared_ptr<Touch>> taken;
    for (const auto& touch : touches_) {
        if (!touch->isCancelledForView()) {
            touch->setCancelledForView(true);
            if (touch->hasBeganInView()) {
                taken.push_back(touch);
            }
        }
    }
    for (const auto& touch : taken) {
        if (auto target = touch->view()) {
            auto event = std::make_shared<Event>(TouchSet{touch}, touch->timestamp());
            target->touchesCancelled(TouchSet{touch}, event);
        }
    }
}

void GestureRecognizer::sendActions() {
    auto self = shared_from_this(); // an action may drop the last other reference
    auto targets = targets_;
    for (const auto& target : targets) {
        if (!target.action) {
            continue;
        }
        if (target.hasObject && target.object.expired()) {
            continue;
        }
        target.action(*this);
    }
}

} // namespace ui
