#pragma once
// A layer property animation and its delegate. Nothing moves between values: an animation that stays on
// screen after it ends (removedOnCompletion false with fill mode forwards/both) sets its end value when added;
// others leave the model value, which is what shows once they end. The delegate hears start on the next
// run-loop turn and stop (finished = true) after beginTime + active duration of the current clock (at once
// when animations are off); removing or replacing it first reports finished = false.

#include "Foundation/Core/Object.h"
#include "UIKit/Core/AnimationValue.h"
#include "UIKit/Core/MediaTimingFunction.h"
#include "UIKit/Core/ReferenceType.h"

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

class Animation : public ns::Object, private ReferenceType {
public:
    [[nodiscard]] std::string className() const override { return "CAAnimation"; }

    double duration = 0.25;
    double beginTime = 0; // seconds after adding (relative)
    double speed = 1;
    double timeOffset = 0;
    double repeatCount = 0; // HUGE_VALF or infinity: repeats until removed
    double repeatDuration = 0;
    bool autoreverses = false;
    // Each repeat starts where the last ended (endless spinners); recorded for callers, the end value is
    // applied as for any other animation.
    bool cumulative = false;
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
