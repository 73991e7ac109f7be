#pragma once
// Recognises two fingers moving apart or together; scale is the ratio of their distance to the distance
// when the pinch began.

#include "UIKit/Controllers/GestureRecognizer.h"

namespace ui {

class PinchGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    [[nodiscard]] std::string className() const override { return "UIPinchGestureRecognizer"; }

    [[nodiscard]] double scale() const { return scale_; }
    // Clients reset the scale to 1 to read increments.
    void setScale(double scale);
    // Scale per second.
    [[nodiscard]] double velocity() const { return velocity_; }

protected:
    void touchesBegan(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesMoved(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void reset() override;

private:
    [[nodiscard]] double span() const;

    double initialSpan_ = 0;
    double base_ = 1; // scale at the last setScale
    double scale_ = 1;
    double velocity_ = 0;
    double lastTime_ = 0;
};

} // namespace ui
