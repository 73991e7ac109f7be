#pragma once
// Base of the gesture recognisers: a state machine fed with the touches of its view (and the view's
// subviews) before the views see them. Subclasses decide when the gesture begins, changes, ends or fails;
// the base enforces the delegate, failure requirements, exclusion between recognisers and touch
// cancellation in the view, and calls the targets.

#include "UIKit/Controllers/GestureRecognizerDelegate.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/ReferenceType.h"
#include "UIKit/Core/Responder.h"

#include "Foundation/Dispatch/RunLoop.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

enum GestureRecognizerState : long {
    GestureRecognizerStatePossible = 0,
    GestureRecognizerStateBegan = 1,
    GestureRecognizerStateChanged = 2,
    GestureRecognizerStateEnded = 3,
    GestureRecognizerStateCancelled = 4,
    GestureRecognizerStateFailed = 5,
    GestureRecognizerStateRecognized = GestureRecognizerStateEnded,
};

class GestureRecognizer : public ns::Object, private ReferenceType {
public:
    using Action = std::function<void(GestureRecognizer&)>;

    GestureRecognizer() = default;
    explicit GestureRecognizer(Action action);
    ~GestureRecognizer() override;
    [[nodiscard]] std::string className() const override { return "UIGestureRecognizer"; }

    // Target-action: the action runs on every state change that reports (began, changed, ended, cancelled).
    // A target is held weakly; its action is skipped once the target is gone.
    void addTarget(const std::shared_ptr<ns::Object>& target, Action action);
    void addTarget(Action action);
    void removeAllTargets() { targets_.clear(); }

    [[nodiscard]] GestureRecognizerState state() const { return state_; }
    // Moves the state machine; subclasses call it as the touches arrive. Tests may set states directly.
    void setState(GestureRecognizerState state);

    [[nodiscard]] std::shared_ptr<View> view() const { return view_.lock(); }
    // Kept in step by View::addGestureRecognizer / removeGestureRecognizer.
    void setView(const std::shared_ptr<View>& view) { view_ = view; }

    [[nodiscard]] std::shared_ptr<GestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<GestureRecognizerDelegate>& delegate) { delegate_ = delegate; }

    [[nodiscard]] bool isEnabled() const { return enabled_; }
    // Disabling an active recogniser cancels it.
    void setEnabled(bool enabled);
    [[nodiscard]] bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
    [[nodiscard]] bool delaysTouchesBegan() const { return delaysTouchesBegan_; }
    void setDelaysTouchesBegan(bool delays) { delaysTouchesBegan_ = delays; }
    [[nodiscard]] bool delaysTouchesEnded() const { return delaysTouchesEnded_; }
    void setDelaysTouchesEnded(bool delays) { delaysTouchesEnded_ = delays; }
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // This recogniser does not recognise until `other` has failed (and fails if `other` recognises).
    void requireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other);

    // Centroid of the current touches in `view` (nullptr: window coordinates).
    [[nodiscard]] virtual Point locationInView(const std::shared_ptr<View>& view) const;
    [[nodiscard]] long numberOfTouches() const { return static_cast<long>(touches_.size()); }
    [[nodiscard]] Point locationOfTouch(long index, const std::shared_ptr<View>& view) const;

    // Touch delivery from the window. Subclasses override the *Touches hooks below, not these.
    void deliverTouchesBegan(const TouchSet& touches, const std::shared_ptr<Event>& event);
    void deliverTouchesMoved(const TouchSet& touches, const std::shared_ptr<Event>& event);
    void deliverTouchesEnded(const TouchSet& touches, const std::shared_ptr<Event>& event);
    void deliverTouchesCancelled(const TouchSet& touches, const std::shared_ptr<Event>& event);
    // Back to possible once its touches are gone (the window calls it at the end of a sequence).
    void resetIfFinished();
    [[nodiscard]] bool isActive() const {
        return state_ == GestureRecognizerStateBegan || state_ == GestureRecognizerStateChanged;
    }
    [[nodiscard]] bool isFinished() const {
        return state_ == GestureRecognizerStateEnded || state_ == GestureRecognizerStateCancelled ||
               state_ == GestureRecognizerStateFailed;
    }
    [[nodiscard]] bool hasTouches() const { return !touches_.empty(); }
    // Whether this and `other` may be recognised together (delegates of either side).
    [[nodiscard]] bool canRecognizeSimultaneously(GestureRecognizer& other);

protected:
    virtual void touchesBegan(const TouchSet& touches, const std::shared_ptr<Event>& event) {}
    virtual void touchesMoved(const TouchSet& touches, const std::shared_ptr<Event>& event) {}
    virtual void touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>& event) {}
    virtual void touchesCancelled(const TouchSet& touches, const std::shared_ptr<Event>& event);
    // Clears per-gesture values and cancels the pending timer; subclasses call the base.
    virtual void reset();
    // True while a gesture spans several touch sequences (the pause between taps of a double tap).
    [[nodiscard]] virtual bool isWaitingForMoreTouches() const { return false; }
    // Single taps on an ancestor give way to a control under the finger, so buttons keep working inside a view
    // with a tap recogniser.
    [[nodiscard]] virtual bool yieldsToControls() const { return false; }
    // Discrete recognisers (tap, swipe) go from possible straight to recognized.
    [[nodiscard]] virtual bool isDiscrete() const { return false; }

    [[nodiscard]] const TouchSet& touches() const { return touches_; }
    // True when `touches`, about to be forgotten, are the last ones down.
    [[nodiscard]] bool isLastLift(const TouchSet& touches) const {
        return numberOfTouches() <= static_cast<long>(touches.size());
    }

    // One pending timer on the main run loop (a press held long enough, the wait for the next tap). `fire`
    // runs only if the recogniser still exists and the timer was not cancelled or replaced.
    void scheduleTimer(double delaySeconds, std::function<void()> fire);
    void cancelTimer();
    [[nodiscard]] bool hasTimer() const { return timer_.has_value(); }

private:
    struct Target {
        std::weak_ptr<ns::Object> object;
        bool hasObject = false;
        Action action;
    };

    void sendActions();
    // Leaves the possible state towards `state` once delegates and failure requirements allow it.
    void beginRecognizing(GestureRecognizerState state);
    // A recogniser we wait on failed (or recognised): go on with (or give up) the pending state.
    void failureResolved(bool otherFailed);
    void notifyWaiters(bool failed);
    void cancelTouchesInView();
    void failCompetitors();
    void forget(const TouchSet& touches);
    [[nodiscard]] bool keepsWaiting() const;
    [[nodiscard]] bool touchIsOnControl() const;
    // Recognisers that share a touch with this one.
    [[nodiscard]] std::vector<std::shared_ptr<GestureRecognizer>> competitors() const;

    GestureRecognizerState state_ = GestureRecognizerStatePossible;
    std::weak_ptr<View> view_;
    std::weak_ptr<GestureRecognizerDelegate> delegate_;
    std::vector<Target> targets_;
    TouchSet touches_;
    std::vector<std::weak_ptr<GestureRecognizer>> requiredToFail_;
    std::vector<std::weak_ptr<GestureRecognizer>> waitingOnThis_;
    GestureRecognizerState pendingState_ = GestureRecognizerStatePossible;
    std::optional<Point> lastLocation_;
    std::optional<ns::RunLoop::TimerId> timer_;
    bool tracking_ = false; // has had touches since its last reset
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
    bool delaysTouchesBegan_ = false;
    bool delaysTouchesEnded_ = true;
    std::string name_;
};

} // namespace ui
