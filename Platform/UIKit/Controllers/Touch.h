#pragma once
// One finger on the screen: where it is in its window, its phase, tap count and the view it began in.
// The window creates and updates touches; recognisers and views read them.

#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/ReferenceType.h"
#include "UIKit/Core/Responder.h"

#include <memory>
#include <vector>

namespace ui {

class GestureRecognizer;
class Window;

enum TouchPhase : long {
    TouchPhaseBegan = 0,
    TouchPhaseMoved = 1,
    TouchPhaseStationary = 2,
    TouchPhaseEnded = 3,
    TouchPhaseCancelled = 4,
};

class Touch : public ns::Object, private ReferenceType {
public:
    [[nodiscard]] std::string className() const override { return "UITouch"; }

    [[nodiscard]] TouchPhase phase() const { return phase_; }
    [[nodiscard]] double timestamp() const { return timestamp_; }
    [[nodiscard]] long tapCount() const { return tapCount_; }
    [[nodiscard]] std::shared_ptr<View> view() const { return view_.lock(); }
    [[nodiscard]] std::shared_ptr<Window> window() const { return window_.lock(); }
    [[nodiscard]] std::vector<std::shared_ptr<GestureRecognizer>> gestureRecognizers() const;

    // Location in `view`'s coordinates; nullptr gives window coordinates.
    [[nodiscard]] Point locationInView(const std::shared_ptr<View>& view) const;
    [[nodiscard]] Point previousLocationInView(const std::shared_ptr<View>& view) const;

    // Set by the window as the finger moves.
    void setPhase(TouchPhase phase) { phase_ = phase; }
    void setTimestamp(double timestamp) { timestamp_ = timestamp; }
    void setTapCount(long count) { tapCount_ = count; }
    void setView(const std::shared_ptr<View>& view) { view_ = view; }
    void setWindow(const std::shared_ptr<Window>& window);
    void setWindowLocation(Point location);
    [[nodiscard]] Point windowLocation() const { return location_; }
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    void removeGestureRecognizer(const GestureRecognizer* recognizer);
    // Set once a recogniser took the touch over: the view got touchesCancelled and hears no more of it.
    [[nodiscard]] bool isCancelledForView() const { return cancelledForView_; }
    void setCancelledForView(bool cancelled) { cancelledForView_ = cancelled; }
    // Whether the view has been sent touchesBegan (delayed touches have not).
    [[nodiscard]] bool hasBeganInView() const { return beganInView_; }
    void setBeganInView(bool began) { beganInView_ = began; }

private:
    TouchPhase phase_ = TouchPhaseBegan;
    double timestamp_ = 0;
    long tapCount_ = 1;
    std::weak_ptr<View> view_;
    std::weak_ptr<Window> window_;
    std::vector<std::weak_ptr<GestureRecognizer>> recognizers_;
    Point location_;
    Point previousLocation_;
    bool cancelledForView_ = false;
    bool beganInView_ = false;
};

} // namespace ui
