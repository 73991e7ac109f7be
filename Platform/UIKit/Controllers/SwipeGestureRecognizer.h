#pragma once
// Recognises a quick stroke in one of the allowed directions; discrete.

#include "UIKit/Controllers/GestureRecognizer.h"

namespace ui {

enum SwipeGestureRecognizerDirection : unsigned long {
    SwipeGestureRecognizerDirectionRight = 1 << 0,
    SwipeGestureRecognizerDirectionLeft = 1 << 1,
    SwipeGestureRecognizerDirectionUp = 1 << 2,
    SwipeGestureRecognizerDirectionDown = 1 << 3,
};

class SwipeGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    [[nodiscard]] std::string className() const override { return "UISwipeGestureRecognizer"; }

    // Travel needed, and the time it must take at most.
    static constexpr double kMinimumDistance = 50;
    static constexpr double kMaximumDuration = 0.5;

    [[nodiscard]] unsigned long direction() const { return direction_; }
    void setDirection(unsigned long direction) { direction_ = direction; }
    [[nodiscard]] long numberOfTouchesRequired() const { return touchesRequired_; }
    void setNumberOfTouchesRequired(long touches) { touchesRequired_ = touches; }

protected:
    void touchesBegan(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesMoved(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    [[nodiscard]] bool isDiscrete() const override { return true; }

private:
    void evaluate(double timestamp, bool lifted);

    unsigned long direction_ = SwipeGestureRecognizerDirectionRight;
    long touchesRequired_ = 1;
    Point start_;
    double startTime_ = 0;
};

} // namespace ui
