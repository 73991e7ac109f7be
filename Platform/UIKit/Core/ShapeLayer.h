#pragma once
// A layer that draws a path: fill and stroke colours, line settings and the stroked part (strokeStart…End).

#include "UIKit/Core/Layer.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

inline const std::string kCAFillRuleNonZero = "non-zero";
inline const std::string kCAFillRuleEvenOdd = "even-odd";
inline const std::string kCALineCapButt = "butt";
inline const std::string kCALineCapRound = "round";
inline const std::string kCALineCapSquare = "square";
inline const std::string kCALineJoinMiter = "miter";
inline const std::string kCALineJoinRound = "round";
inline const std::string kCALineJoinBevel = "bevel";

class ShapeLayer : public Layer {
public:
    [[nodiscard]] static std::shared_ptr<ShapeLayer> layer() { return std::make_shared<ShapeLayer>(); }
    [[nodiscard]] std::string className() const override { return "CAShapeLayer"; }

    [[nodiscard]] const std::optional<BezierPath>& path() const { return path_; }
    void setPath(std::optional<BezierPath> path);
    // Default black fill, no stroke.
    [[nodiscard]] const std::optional<Color>& fillColor() const { return fillColor_; }
    void setFillColor(std::optional<Color> color);
    [[nodiscard]] const std::optional<Color>& strokeColor() const { return strokeColor_; }
    void setStrokeColor(std::optional<Color> color);
    [[nodiscard]] double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);
    [[nodiscard]] const std::string& fillRule() const { return fillRule_; }
    void setFillRule(std::string_view rule);
    [[nodiscard]] const std::string& lineCap() const { return lineCap_; }
    void setLineCap(std::string_view cap);
    [[nodiscard]] const std::string& lineJoin() const { return lineJoin_; }
    void setLineJoin(std::string_view join);
    [[nodiscard]] double miterLimit() const { return miterLimit_; }
    void setMiterLimit(double limit);
    [[nodiscard]] const std::vector<double>& lineDashPattern() const { return lineDashPattern_; }
    void setLineDashPattern(std::vector<double> pattern);
    [[nodiscard]] double lineDashPhase() const { return lineDashPhase_; }
    void setLineDashPhase(double phase);
    [[nodiscard]] double strokeStart() const { return strokeStart_; }
    void setStrokeStart(double value);
    [[nodiscard]] double strokeEnd() const { return strokeEnd_; }
    void setStrokeEnd(double value);
    // Whether `p` (in the layer's coordinates) lies inside the path's fill under the layer's fill rule;
    // false without a path.
    [[nodiscard]] bool pathContainsPoint(Point p) const;

    bool setValueForKeyPath(std::string_view keyPath, const AnimationValue& value) override;
    [[nodiscard]] AnimationValue valueForKeyPath(std::string_view keyPath) const override;

private:
    std::optional<BezierPath> path_;
    std::optional<Color> fillColor_ = Color::blackColor();
    std::optional<Color> strokeColor_;
    double lineWidth_ = 1;
    std::string fillRule_ = kCAFillRuleNonZero;
    std::string lineCap_ = kCALineCapButt;
    std::string lineJoin_ = kCALineJoinMiter;
    double miterLimit_ = 10;
    std::vector<double> lineDashPattern_;
    double lineDashPhase_ = 0;
    double strokeStart_ = 0;
    double strokeEnd_ = 1;
};

} // namespace ui
