#pragma once
// A pair of minus/plus buttons that step a value within a range; each step sends value-changed.

#include "UIKit/Controls/Control.h"

namespace ui {

class Stepper : public Control {
public:
    Stepper();
    explicit Stepper(const Rect& frame);

    [[nodiscard]] std::string className() const override { return "UIStepper"; }

    [[nodiscard]] double value() const { return value_; }
    // Clamped (or wrapped) into range; sends nothing.
    void setValue(double value);
    [[nodiscard]] double minimumValue() const { return minimumValue_; }
    void setMinimumValue(double value);
    [[nodiscard]] double maximumValue() const { return maximumValue_; }
    void setMaximumValue(double value);
    [[nodiscard]] double stepValue() const { return stepValue_; }
    void setStepValue(double value);
    [[nodiscard]] bool wraps() const { return wraps_; }
    void setWraps(bool wraps) { wraps_ = wraps; }
    [[nodiscard]] bool autorepeat() const { return autorepeat_; }
    void setAutorepeat(bool value) { autorepeat_ = value; }
    [[nodiscard]] bool isContinuous() const { return continuous_; }
    void setContinuous(bool value) { continuous_ = value; }

    // One step as a tap on the plus (or minus) half does: moves the value and sends value-changed when it moved.
    void increment();
    void decrement();

    // The half under a touch being tracked (drawn pressed): -1 minus, +1 plus, 0 none.
    [[nodiscard]] int highlightedStep() const { return highlightedStep_; }

    static constexpr Size kSize{94, 32};
    [[nodiscard]] Size intrinsicContentSize() const override { return kSize; }
    [[nodiscard]] Size sizeThatFits(Size) const override { return kSize; }

protected:
    bool beginTracking(Point location) override;
    bool continueTracking(Point location) override;
    void endTracking(Point location) override;
    void cancelTracking() override;

private:
    void step(double delta);
    void setHighlightedStep(int step);

    double value_ = 0;
    double minimumValue_ = 0;
    double maximumValue_ = 100;
    double stepValue_ = 1;
    bool wraps_ = false;
    bool autorepeat_ = true;
    bool continuous_ = true;
    int highlightedStep_ = 0;
};

} // namespace ui
