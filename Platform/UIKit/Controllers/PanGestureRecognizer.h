#pragma once
// Recognises a drag: begins once the fingers move past a small distance, then reports translation and
// velocity until they lift.

#include "UIKit/Controllers/GestureRecognizer.h"

namespace ui {

class PanGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
    [[nodiscard]] std::string className() const override { return "UIPanGestureRecognizer"; }

    // Distance the fingers travel before the pan begins.
    static constexpr double kHysteresis = 10;

    [[nodiscard]] long minimumNumberOfTouches() const { return minimumTouches_; }
    void setMinimumNumberOfTouches(long touches) { minimumTouches_ = touches; }
    [[nodiscard]] long maximumNumberOfTouches() const { return maximumTouches_; }
    void setMaximumNumberOfTouches(long touches) { maximumTouches_ = touches; }

    // Movement since the gesture began (or since the last setTranslation), in points.
    [[nodiscard]] Point translationInView(const std::shared_ptr<View>& view) const;
    void setTranslation(Point translation, const std::shared_ptr<View>& view);
    // Points per second over the most recent movement.
    [[nodiscard]] Point velocityInView(const std::shared_ptr<View>& view) const;

protected:
    void touchesBegan(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesMoved(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void reset() override;
    // Whether the gesture may begin with this movement (screen-edge pans add their rule).
    [[nodiscard]] virtual bool shouldBeginWith(Point start, Point current) const;
    [[nodiscard]] Point startLocation() const { return start_; }

private:
    void sample(double timestamp);

    long minimumTouches_ = 1;
    long maximumTouches_ = 1000;
    Point start_;
    Point origin_; // location that translation is measured from
    Point offset_; // translation set by the client
    Point last_;
    double lastTime_ = 0;
    Point velocity_;
};

} // namespace ui
