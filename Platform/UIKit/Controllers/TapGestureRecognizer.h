#pragma once
// Recognises one or more quick taps of a number of fingers that stay near where they went down.

#include "UIKit/Controllers/GestureRecognizer.h"

namespace ui {

class TapGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    [[nodiscard]] std::string className() const override { return "UITapGestureRecognizer"; }

    [[nodiscard]] long numberOfTapsRequired() const { return tapsRequired_; }
    void setNumberOfTapsRequired(long taps) { tapsRequired_ = taps; }
    [[nodiscard]] long numberOfTouchesRequired() const { return touchesRequired_; }
    void setNumberOfTouchesRequired(long touches) { touchesRequired_ = touches; }

    // How far a finger may move and still tap, and how long to wait for the next tap of a multi-tap.
    static constexpr double kAllowableMovement = 10;
    static constexpr double kMaximumTapInterval = 0.35;

protected:
    void touchesBegan(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesMoved(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void reset() override;
    [[nodiscard]] bool isDiscrete() const override { return true; }
    [[nodiscard]] bool isWaitingForMoreTouches() const override { return hasTimer(); }
    [[nodiscard]] bool yieldsToControls() const override { return tapsRequired_ == 1 && touchesRequired_ == 1; }

private:
    long tapsRequired_ = 1;
    long touchesRequired_ = 1;
    long taps_ = 0;
    long maxTouches_ = 0;
    Point start_;
};

} // namespace ui
