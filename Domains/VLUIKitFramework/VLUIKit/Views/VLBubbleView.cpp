#include "VLUIKit/Views/VLBubbleView.h"

#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/GraphicsContext.h"

#include <algorithm>
#include <numbers>

namespace {
constexpr double kRadius = 3;
constexpr double kPi = std::numbers::pi;
} // namespace

void VLBubbleView::draw(ui::GraphicsContext& context, const ui::Rect&) {
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    const double tip = w / 2 + trianglePosition_;
    ui::BezierPath path;
    path.moveToPoint({1.5 + kRadius + 1, 1.5});
    path.addLineToPoint({w - 1.5 - kRadius, 1.5});
    path.addArcWithCenter({w - 1.5 - kRadius, 1.5 + kRadius}, kRadius, -kPi / 2, 0, true);
    path.addLineToPoint({w - 1.5, h - 11.5 - kRadius});
    path.addArcWithCenter({w - 1.5 - kRadius, h - 11.5 - kRadius}, kRadius, 0, kPi / 2, true);
    path.addLineToPoint({tip + 7.5, h - 11.5});
    path.addLineToPoint({tip, h - 1.5});
    path.addLineToPoint({tip - 7.5, h - 11.5});
    path.addLineToPoint({1.5 + kRadius, h - 11.5});
    path.addArcWithCenter({1.5 + kRadius, h - 11.5 - kRadius}, kRadius, kPi / 2, kPi, true);
    path.addLineToPoint({1.5, 1.5 + kRadius});
    path.addArcWithCenter({1.5 + kRadius, 1.5 + kRadius}, kRadius, kPi, 3 * kPi / 2, true);
    path.closePath();
    context.setFillColor(ui::Color::whiteColor());
    context.setStrokeColor(VLColor::velbrinTealColor());
    context.setLineWidth(1);
    context.fillPath(path);
    context.strokePath(path);
}

void VLBubbleView::setTrianglePosition(double position) {
    const double limit = bounds().size.width / 2 - 15;
    trianglePosition_ = position > 0 ? std::min(position, limit) : std::max(position, -limit);
}
