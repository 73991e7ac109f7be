#pragma once
// Stand-in of the spring animation engine, for a layer's scale in x and y (a size: width the x scale, height
// the y scale). Adding an animation starts it at once from the layer's current scale and leaves the target on
// the layer; the completion runs once on the main thread when the animation ends (finished false when it was
// removed first).

#include "UIKit/Core/BasicAnimation.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/Layer.h"

#include <functional>
#include <memory>
#include <string_view>

namespace spring {

class Animation : public ui::BasicAnimation {
public:
    using Completion = std::function<void(const std::shared_ptr<Animation>& animation, bool finished)>;
    [[nodiscard]] std::string className() const override { return "POPAnimation"; }

    ui::Size targetValue{1, 1};
    Completion completionBlock;
    // How long it runs.
    [[nodiscard]] virtual double runningTime() const = 0;
};

class SpringAnimation : public Animation {
public:
    [[nodiscard]] std::string className() const override { return "POPSpringAnimation"; }
    double springSpeed = 12;     // 0...20: faster settles sooner
    double springBounciness = 4; // 0...20: more overshoot, longer settling
    [[nodiscard]] double runningTime() const override;
};

class TimedAnimation : public Animation {
public:
    [[nodiscard]] std::string className() const override { return "POPBasicAnimation"; }
    double seconds = 0.4;
    [[nodiscard]] double runningTime() const override { return seconds; }
};

// Replaces an engine animation under the same key.
void addAnimation(ui::Layer& layer, const std::shared_ptr<Animation>& animation, std::string_view key);
// The engine's animations only; the layer's others stay.
void removeAllAnimations(ui::Layer& layer);

} // namespace spring
