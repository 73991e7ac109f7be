#pragma once
// A half-circle gauge over the view's width: the arc coloured up to the progress point and in a second
// colour after it, a thin mark at the point and a percentage label travelling around the outside.
// The geometry is fixed from the bounds at set-up.

#include "UIKit/Controls/Label.h"
#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/ShapeLayer.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <optional>

class VLCurvedProgressView : public ui::View {
public:
    VLCurvedProgressView() = default;
    VLCurvedProgressView(const ui::Rect& frame, const ui::Color& progressColor, const ui::Color& fillColor,
                         double thickness, double startingProgress);
    [[nodiscard]] std::string className() const override { return "VLCurvedProgressView"; }

    // For a view from an interface file: builds the arcs, the mark and the label from the bounds of now.
    void setupWithProgressColor(const ui::Color& progressColor, const ui::Color& fillColor, double thickness,
                                double startingProgress);
    // Not clamped; animated over 0.3 s. The label hides at exactly 0 and exactly 1.
    void setProgress(double progress);
    [[nodiscard]] double progress() const { return progress_; }
    [[nodiscard]] ui::Point arcCenter() const;
    // Also sets the label's text ("%.0f%%" of progress × 100) and size.
    [[nodiscard]] ui::Point percentLabelCenterForProgress(double progress);
    void setShowPercentLabel(bool show);
    [[nodiscard]] bool showPercentLabel() const { return showPercentLabel_; }

    void setupLabel();
    void setupMainCircle();
    void setupTailCircle();
    void setupSeparator();
    [[nodiscard]] std::shared_ptr<ui::ShapeLayer> progressLayerWithPath(const ui::BezierPath& path,
                                                                        const ui::Color& strokeColor,
                                                                        const ui::Color& fillColor, double startPercent,
                                                                        double endPercent) const;

    // Only stored: layers already built keep their look.
    [[nodiscard]] const std::optional<ui::Color>& progressColor() const { return progressColor_; }
    void setProgressColor(std::optional<ui::Color> color) { progressColor_ = std::move(color); }
    [[nodiscard]] const std::optional<ui::Color>& fillColor() const { return fillColor_; }
    void setFillColor(std::optional<ui::Color> color) { fillColor_ = std::move(color); }
    [[nodiscard]] double thickness() const { return thickness_; }
    void setThickness(double thickness) { thickness_ = thickness; }

    [[nodiscard]] std::shared_ptr<ui::ShapeLayer> mainProgressLayer() const { return mainProgressLayer_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::ShapeLayer> tailProgressLayer() const { return tailProgressLayer_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::ShapeLayer> separatorLayer() const { return separatorLayer_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> progressLabel() const { return progressLabel_.lock(); }

private:
    [[nodiscard]] ui::BezierPath halfCirclePath() const;

    double progress_ = 0;
    bool showPercentLabel_ = false;
    std::optional<ui::Color> progressColor_;
    std::optional<ui::Color> fillColor_;
    double thickness_ = 0;
    std::weak_ptr<ui::ShapeLayer> mainProgressLayer_;
    std::weak_ptr<ui::ShapeLayer> tailProgressLayer_;
    std::weak_ptr<ui::ShapeLayer> separatorLayer_;
    std::weak_ptr<ui::Label> progressLabel_;
};
