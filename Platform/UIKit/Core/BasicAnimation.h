#pragma once
// Animates one key path from a value to a value (or by an amount).

#include "UIKit/Core/Animation.h"

namespace ui {

class BasicAnimation : public Animation {
public:
    [[nodiscard]] static std::shared_ptr<BasicAnimation> animationWithKeyPath(std::string_view keyPath);
    [[nodiscard]] std::string className() const override { return "CABasicAnimation"; }

    AnimationValue fromValue;
    AnimationValue toValue;
    AnimationValue byValue;

    // toValue, else current + byValue (numbers), else the current value; autoreversing ones end where they began.
    [[nodiscard]] AnimationValue endValue(const AnimationValue& current) const override;
};

} // namespace ui
