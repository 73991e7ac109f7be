#include "UIKit/Core/KeyframeAnimation.h"

namespace ui {

std::shared_ptr<KeyframeAnimation> KeyframeAnimation::animationWithKeyPath(std::string_view keyPath) {
    auto a = std::make_shared<KeyframeAnimation>();
    a->keyPath = keyPath;
    return a;
}

AnimationValue KeyframeAnimation::endValue(const AnimationValue& current) const {
    if (path && !path->isEmpty()) {
        if (autoreverses) {
            return path->elements().front().points[0];
        }
        return path->currentPoint();
    }
    if (values.empty()) {
        return current;
    }
    return autoreverses ? values.front() : values.back();
}

} // namespace ui
