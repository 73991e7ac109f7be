#include "UIKit/Core/Animation.h"

#include "UIKit/Core/BasicAnimation.h"
#include "UIKit/Core/KeyframeAnimation.h"

#include <algorithm>
#include <cmath>

namespace ui {

std::optional<double> Animation::activeDuration() const {
    if (std::isinf(repeatCount) || repeatCount >= 1e30) {
        return std::nullopt;
    }
    double total = repeatDuration > 0 ? repeatDuration : duration * std::max(1.0, repeatCount);
    if (autoreverses) {
        total *= 2;
    }
    return speed > 0 ? total / speed : total;
}

std::shared_ptr<BasicAnimation> BasicAnimation::animationWithKeyPath(std::string_view keyPath) {
    auto a = std::make_shared<BasicAnimation>();
    a->keyPath = keyPath;
    return a;
}

namespace {
AnimationValue add(const AnimationValue& a, const AnimationValue& b) {
    if (auto x = std::get_if<double>(&a); x && std::holds_alternative<double>(b)) {
        return *x + std::get<double>(b);
    }
    if (auto p = std::get_if<Point>(&a); p && std::holds_alternative<Point>(b)) {
        return Point{p->x + std::get<Point>(b).x, p->y + std::get<Point>(b).y};
    }
    if (auto s = std::get_if<Size>(&a); s && std::holds_alternative<Size>(b)) {
        return Size{s->width + std::get<Size>(b).width, s->height + std::get<Size>(b).height};
    }
    return b;
}
bool isSet(const AnimationValue& v) {
    return !std::holds_alternative<std::monostate>(v);
}
} // namespace

AnimationValue BasicAnimation::endValue(const AnimationValue& current) const {
    if (autoreverses) {
        return isSet(fromValue) ? fromValue : current;
    }
    if (isSet(toValue)) {
        return toValue;
    }
    if (isSet(byValue)) {
        return add(isSet(fromValue) ? fromValue : current, byValue);
    }
    return current;
}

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
