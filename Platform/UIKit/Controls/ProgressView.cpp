#include "UIKit/Controls/ProgressView.h"

#include "Foundation/Core/Format.h"
#include "UIKit/Core/LayoutTypes.h"

#include <algorithm>
#include <cmath>

namespace ui {

ProgressView::ProgressView(ProgressViewStyle style) : style_(style) {
    setUserInteractionEnabled(false);
}

ProgressView::ProgressView(const Rect& frame) : View(frame), style_(ProgressViewStyleDefault) {
    setUserInteractionEnabled(false);
}

void ProgressView::setProgressViewStyle(ProgressViewStyle style) {
    style_ = style;
    setNeedsDisplay();
}

void ProgressView::setProgress(double progress, bool) {
    progress_ = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
    setNeedsDisplay();
}

void ProgressView::setProgressTintColor(std::optional<Color> c) {
    progressTint_ = std::move(c);
    setNeedsDisplay();
}

void ProgressView::setTrackTintColor(std::optional<Color> c) {
    trackTint_ = std::move(c);
    setNeedsDisplay();
}

Rect ProgressView::progressRect() const {
    const Rect b = bounds();
    return {b.origin.x, b.origin.y, b.size.width * progress_, b.size.height};
}

Size ProgressView::intrinsicContentSize() const {
    return {ViewNoIntrinsicMetric, kHeight};
}

std::string ProgressView::accessibilityValue() const {
    return ns::format("%ld%%", static_cast<long>(std::lround(progress_ * 100)));
}

} // namespace ui
