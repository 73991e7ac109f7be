#pragma once
// A layer property animation and its delegate. The model applies the end value when the animation is added
// and reports start at once and stop (finished = true) on a later run-loop turn after beginTime + duration ×
// repeats; removing or replacing it first stops it with finished = false.

#include "Foundation/Core/Object.h"
#include "UIKit/Core/AnimationValue.h"
#include "UIKit/Core/MediaTimingFunction.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

class Animation;
class Layer;

class AnimationDelegate {
public:
    virtual ~AnimationDelegate() = default;
    virtual void animationDidStart(const std::shared_ptr<Animation>& animation) {}
    virtual void animationDidStop(const std::shared_ptr<Animation>& animation, bool finished) {}
};

inline const std::string kCAFillModeRemoved = "removed";
inline const std::string kCAFillModeForwards = "forwards";
inline const std::string kCAFillModeBackwards = "backwards";
inline const std::string kCAFillModeBoth = "both";

class Animation : public ns::Object {
public:
    [[nodiscard]] std::string className() const override { return "CAAnimation"; }

    double duration = 0.25;
    double beginTime = 0; // seconds after adding (relative)
    double speed = 1;
    double timeOffset = 0;
    double repeatCount = 0; // HUGE_VALF or infinity: repeats until removed
    double repeatDuration = 0;
    bool autoreverses = false;
    bool removedOnCompletion = true;
    std::string fillMode = kCAFillModeRemoved;
    MediaTimingFunction timingFunction;
    std::string keyPath; // for property animations

    // Delegates are held strongly, as the platform does for this one.
    std::shared_ptr<AnimationDelegate> delegate;
    // Convenience completion (after the delegate's stop).
    std::function<void(bool finished)> completion;

    // The value it ends on (applied when added); monostate for none.
    [[nodiscard]] virtual AnimationValue endValue(const AnimationValue& current) const { return current; }
    // Total active time: (duration × max(1, repeatCount)) × (autoreverses ? 2 : 1) / speed; infinite repeats
    // return nullopt.
    [[nodiscard]] std::optional<double> activeDuration() const;

private:
    friend class Layer;
    std::uint64_t timer_ = 0;
    bool running_ = false;
};

using AnimationPtr = std::shared_ptr<Animation>;

} // namespace ui
