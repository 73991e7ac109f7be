#pragma once
// Animates one key path through a list of values (or along a path for positions).

#include "UIKit/Core/Animation.h"
#include "UIKit/Core/BezierPath.h"

#include <optional>
#include <vector>

namespace ui {

class KeyframeAnimation : public Animation {
public:
    [[nodiscard]] static std::shared_ptr<KeyframeAnimation> animationWithKeyPath(std::string_view keyPath);
    [[nodiscard]] std::string className() const override { return "CAKeyframeAnimation"; }

    std::vector<AnimationValue> values;
    std::vector<double> keyTimes;
    std::vector<MediaTimingFunction> timingFunctions;
    std::optional<BezierPath> path;

    // The last value (or the path's end point); autoreversing ones end on the first.
    [[nodiscard]] AnimationValue endValue(const AnimationValue& current) const override;
};

} // namespace ui
