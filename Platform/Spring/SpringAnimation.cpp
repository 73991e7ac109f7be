#include "Spring/SpringAnimation.h"

#include "UIKit/Core/Transform3D.h"

#include <algorithm>

namespace spring {

double SpringAnimation::runningTime() const {
    // The spring's settling time: shorter for a faster spring, longer the more it bounces.
    const double speed = std::clamp(springSpeed, 0.0, 20.0);
    const double bounciness = std::clamp(springBounciness, 0.0, 20.0);
    return 0.25 + 3.0 / (speed + 10) + bounciness * 0.03;
}

void addAnimation(ui::Layer& layer, const std::shared_ptr<Animation>& animation, std::string_view key) {
    const ui::Transform3D current = layer.transform();
    animation->keyPath = "transform.scale";
    animation->fromValue = ui::Size{current.m11, current.m22};
    animation->toValue = animation->targetValue;
    animation->duration = animation->runningTime();
    animation->timingFunction = ui::MediaTimingFunction::functionWithName(ui::kCAMediaTimingFunctionEaseOut);
    std::weak_ptr<Animation> weak = animation;
    animation->completion = [weak](bool finished) {
        if (auto self = weak.lock(); self && self->completionBlock) {
            // Once: a completion may add the next animation under the same key.
            auto block = std::move(self->completionBlock);
            self->completionBlock = nullptr;
            block(self, finished);
        }
    };
    // What shows once it ends: the target.
    layer.setTransform(ui::Transform3D::makeScale(animation->targetValue.width, animation->targetValue.height, 1));
    layer.addAnimation(animation, key);
}

void removeAllAnimations(ui::Layer& layer) {
    for (const auto& key : layer.animationKeys()) {
        if (std::dynamic_pointer_cast<Animation>(layer.animationForKey(key))) {
            layer.removeAnimationForKey(key);
        }
    }
}

} // namespace spring
