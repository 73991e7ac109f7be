#include "UIKit/Core/ShapeLayer.h"

#include <algorithm>

namespace ui {

void ShapeLayer::setPath(std::optional<BezierPath> path) {
    path_ = std::move(path);
    noteContentChange();
}
bool ShapeLayer::pathContainsPoint(Point p) const {
    return path_ && path_->containsPoint(p, fillRule_ == kCAFillRuleEvenOdd);
}
void ShapeLayer::setFillColor(std::optional<Color> color) {
    fillColor_ = color;
    noteContentChange();
}
void ShapeLayer::setStrokeColor(std::optional<Color> color) {
    strokeColor_ = color;
    noteContentChange();
}
void ShapeLayer::setLineWidth(double width) {
    lineWidth_ = width;
    noteContentChange();
}
void ShapeLayer::setFillRule(std::string_view rule) {
    fillRule_ = rule;
    noteContentChange();
}
void ShapeLayer::setLineCap(std::string_view cap) {
    lineCap_ = cap;
    noteContentChange();
}
void ShapeLayer::setLineJoin(std::string_view join) {
    lineJoin_ = join;
    noteContentChange();
}
void ShapeLayer::setMiterLimit(double limit) {
    miterLimit_ = limit;
    noteContentChange();
}
void ShapeLayer::setLineDashPattern(std::vector<double> pattern) {
    lineDashPattern_ = std::move(pattern);
    noteContentChange();
}
void ShapeLayer::setLineDashPhase(double phase) {
    lineDashPhase_ = phase;
    noteContentChange();
}
void ShapeLayer::setStrokeStart(double value) {
    strokeStart_ = std::clamp(value, 0.0, 1.0);
    noteContentChange();
}
void ShapeLayer::setStrokeEnd(double value) {
    strokeEnd_ = std::clamp(value, 0.0, 1.0);
    noteContentChange();
}

bool ShapeLayer::setValueForKeyPath(std::string_view key, const AnimationValue& value) {
    if (const double* d = std::get_if<double>(&value)) {
        if (key == "strokeEnd")
            return setStrokeEnd(*d), true;
        if (key == "strokeStart")
            return setStrokeStart(*d), true;
        if (key == "lineWidth")
            return setLineWidth(*d), true;
        if (key == "lineDashPhase")
            return setLineDashPhase(*d), true;
    }
    if (const Color* c = std::get_if<Color>(&value)) {
        if (key == "fillColor")
            return setFillColor(*c), true;
        if (key == "strokeColor")
            return setStrokeColor(*c), true;
    }
    if (const BezierPath* p = std::get_if<BezierPath>(&value); p && key == "path") {
        return setPath(*p), true;
    }
    return Layer::setValueForKeyPath(key, value);
}

AnimationValue ShapeLayer::valueForKeyPath(std::string_view key) const {
    if (key == "strokeEnd")
        return strokeEnd_;
    if (key == "strokeStart")
        return strokeStart_;
    if (key == "lineWidth")
        return lineWidth_;
    if (key == "lineDashPhase")
        return lineDashPhase_;
    if (key == "fillColor")
        return fillColor_ ? AnimationValue(*fillColor_) : AnimationValue{};
    if (key == "strokeColor")
        return strokeColor_ ? AnimationValue(*strokeColor_) : AnimationValue{};
    if (key == "path")
        return path_ ? AnimationValue(*path_) : AnimationValue{};
    return Layer::valueForKeyPath(key);
}

} // namespace ui
