#include "UIKit/Core/BasicAnimation.h"

namespace ui {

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

} // namespace ui
