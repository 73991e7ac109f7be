#pragma once
// An on/off control. A tap (touch up inside) flips it and sends value-changed; setOn from code sends
// nothing.

#include "UIKit/Controls/Control.h"

namespace ui {

class Switch : public Control {
public:
    Switch();
    explicit Switch(const Rect& frame);

    [[nodiscard]] std::string className() const override { return "UISwitch"; }

    [[nodiscard]] bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);
    [[nodiscard]] const std::optional<Color>& onTintColor() const { return onTintColor_; }
    void setOnTintColor(std::optional<Color> color);
    [[nodiscard]] const std::optional<Color>& thumbTintColor() const { return thumbTintColor_; }
    void setThumbTintColor(std::optional<Color> color);

    // The platform's fixed size.
    static constexpr Size kSize{51, 31};
    [[nodiscard]] Size intrinsicContentSize() const override { return kSize; }
    [[nodiscard]] Size sizeThatFits(Size) const override { return kSize; }
    [[nodiscard]] std::string accessibilityValue() const override { return on_ ? "1" : "0"; }

protected:
    void endTracking(Point location) override;

private:
    bool on_ = false;
    std::optional<Color> onTintColor_;
    std::optional<Color> thumbTintColor_;
};

} // namespace ui
