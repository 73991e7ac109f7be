#include "VLUIKit/Views/VLCurvedProgressView.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "Foundation/Core/Format.h"
#include "UIKit/Core/Layer.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kSeparatorLength = 0.005;
} // namespace

VLCurvedProgressView::VLCurvedProgressView(const ui::Rect& frame, const ui::Color& progressColor,
                                           const ui::Color& fillColor, double thickness, double startingProgress)
    : ui::View(frame) {
    setupWithProgressColor(progressColor, fillColor, thickness, startingProgress);
}

void VLCurvedProgressView::setupWithProgressColor(const ui::Color& progressColor, const ui::Color& fillColor,
                                                  double thickness, double startingProgress) {
    progressColor_ = progressColor;
    fillColor_ = fillColor;
    progress_ = startingProgress;
    thickness_ = thickness;
    showPercentLabel_ = true;
    setupMainCircle();
    setupTailCircle();
    setupSeparator();
    setupLabel();
}

ui::Point VLCurvedProgressView::arcCenter() const {
    const ui::Rect b = bounds();
    return {b.size.width / 2, b.size.height};
}

ui::BezierPath VLCurvedProgressView::halfCirclePath() const {
    // The upper half circle from the bottom edge's left end over the top to its right end.
    return ui::BezierPath::bezierPathWithArcCenter(arcCenter(), bounds().size.width / 2, kPi, 2 * kPi, true);
}

std::shared_ptr<ui::ShapeLayer>
VLCurvedProgressView::progressLayerWithPath(const ui::BezierPath& path, const ui::Color& strokeColor,
                                            const ui::Color& fillColor, double startPercent, double endPercent) const {
    auto layer = ui::ShapeLayer::layer();
    layer->setPath(path);
    layer->setStrokeColor(strokeColor);
    layer->setFillColor(fillColor);
    layer->setLineWidth(thickness_);
    layer->setStrokeStart(startPercent);
    layer->setStrokeEnd(endPercent);
    return layer;
}

void VLCurvedProgressView::setupMainCircle() {
    auto main = progressLayerWithPath(halfCirclePath(), progressColor_.value_or(ui::Color::clearColor()),
                                      ui::Color::clearColor(), 0, progress_);
    layer()->addSublayer(main);
    mainProgressLayer_ = main;
}

void VLCurvedProgressView::setupTailCircle() {
    auto tail = progressLayerWithPath(halfCirclePath(), fillColor_.value_or(ui::Color::clearColor()),
                                      ui::Color::clearColor(), progress_, 1);
    layer()->addSublayer(tail);
    tailProgressLayer_ = tail;
}

void VLCurvedProgressView::setupSeparator() {
    auto separator = progressLayerWithPath(halfCirclePath(), VLColor::velBrinPurpleColorWithAlpha(1),
                                           ui::Color::clearColor(), progress_, progress_ + kSeparatorLength);
    layer()->addSublayer(separator);
    separatorLayer_ = separator;
}

void VLCurvedProgressView::setupLabel() {
    auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, 45, 14});
    label->setTextColor(ui::Color::whiteColor());
    label->setFont(VLFont::boldVelBrinFontOfSize(12));
    label->setTextAlignment(ui::TextAlignmentCenter);
    label->setHidden(true);
    label->setText(ns::format("%.0f%%", progress_ * 100));
    addSubview(label);
    progressLabel_ = label;
    label->setCenter(percentLabelCenterForProgress(progress_));
}

ui::Point VLCurvedProgressView::percentLabelCenterForProgress(double progress) {
    auto label = progressLabel();
    double labelWidth = 0;
    if (label) {
        label->setText(ns::format("%.0f%%", progress * 100));
        label->sizeToFit();
        labelWidth = label->frame().size.width;
    }
    const double distance = bounds().size.width / 2 + labelWidth + 10;
    const double angle = progress * kPi - kPi;
    const ui::Point center = arcCenter();
    return {center.x + distance * std::cos(angle), center.y + distance * std::sin(angle)};
}

void VLCurvedProgressView::setShowPercentLabel(bool show) {
    showPercentLabel_ = show;
    if (auto label = progressLabel()) {
        label->setHidden(!show);
    }
}

void VLCurvedProgressView::setProgress(double progress) {
    progress_ = progress;
    if (auto label = progressLabel()) {
        label->setHidden(progress == 0 || progress == 1 ? true : !showPercentLabel_);
    }
    std::weak_ptr<VLCurvedProgressView> weak = selfAs<VLCurvedProgressView>();
    ui::View::animateWithDuration(0.3, [weak, progress] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (auto tail = self->tailProgressLayer()) {
            tail->setStrokeStart(progress);
        }
        if (auto main = self->mainProgressLayer()) {
            main->setStrokeEnd(progress);
        }
        if (auto separator = self->separatorLayer()) {
            separator->setStrokeStart(progress);
            separator->setStrokeEnd(progress + kSeparatorLength);
        }
        if (self->showPercentLabel_) {
            if (auto label = self->progressLabel()) {
                label->setCenter(self->percentLabelCenterForProgress(progress));
            }
        }
    });
}
