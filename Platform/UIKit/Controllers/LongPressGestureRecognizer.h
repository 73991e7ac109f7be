#pragma once
// Recognises a finger held still for a minimum duration; continuous: began when the time is up, changed
// as the finger moves, ended when it lifts. Time comes from ns::Clock through the main run loop's timers.

#include "UIKit/Controllers/GestureRecognizer.h"

namespace ui {

class LongPressGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    [[nodiscard]] std::string className() const override { return "UILongPressGestureRecognizer"; }

    [[nodiscard]] double minimumPressDuration() const { return minimumPressDuration_; }
    void setMinimumPressDuration(double seconds) { minimumPressDuration_ = seconds; }
    [[nodiscard]] double allowableMovement() const { return allowableMovement_; }
    void setAllowableMovement(double points) { allowableMovement_ = points; }
    [[nodiscard]] long numberOfTouchesRequired() const { return touchesRequired_; }
    void setNumberOfTouchesRequired(long touches) { touchesRequired_ = touches; }

protected:
    void touchesBegan(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesMoved(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>& event) override;

private:
    double minimumPressDuration_ = 0.5;
    double allowableMovement_ = 10;
    long touchesRequired_ = 1;
    Point start_;
};

} // namespace ui
