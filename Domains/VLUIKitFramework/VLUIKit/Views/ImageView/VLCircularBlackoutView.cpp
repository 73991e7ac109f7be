#include "VLUIKit/Views/ImageView/VLCircularBlackoutView.h"

#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/GraphicsContext.h"
#include "VLUtilities/UI/VLColor.h"

#include <numbers>

VLCircularBlackoutView::VLCircularBlackoutView() {
    setup();
}

VLCircularBlackoutView::VLCircularBlackoutView(const ui::Rect& frame) : ui::View(frame) {
    setup();
}

void VLCircularBlackoutView::setup() {
    setOpaque(false);
    setBackgroundColor(VLColor::whiteClearColor());
}

void VLCircularBlackoutView::setTopPad(double pad) {
    topPad_ = pad;
    setNeedsDisplay();
}

void VLCircularBlackoutView::setHorizontalPad(double pad) {
    horizontalPad_ = pad;
    setNeedsDisplay();
}

void VLCircularBlackoutView::setBorderWidth(double width) {
    borderWidth_ = width;
    setNeedsDisplay();
}

void VLCircularBlackoutView::setBlackoutColor(std::optional<ui::Color> color) {
    blackoutColor_ = std::move(color);
    setNeedsDisplay();
}

void VLCircularBlackoutView::setBorderColor(std::optional<ui::Color> color) {
    borderColor_ = std::move(color);
    setNeedsDisplay();
}

void VLCircularBlackoutView::draw(ui::GraphicsContext& context, const ui::Rect& rect) {
    ui::View::draw(context, rect);
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    const double r = radius();
    const ui::Point centre{horizontalPad_ + r, topPad_ + r};
    auto circle = [&] {
        ui::BezierPath path;
        path.moveToPoint({centre.x + r, centre.y});
        path.addArcWithCenter(centre, r, 0, 2 * std::numbers::pi, true);
        path.closePath();
        return path;
    };
    if (blackoutColor_) {
        ui::BezierPath shade = circle();
        shade.moveToPoint({0, 0});
        shade.addLineToPoint({w, 0});
        shade.addLineToPoint({w, h});
        shade.addLineToPoint({0, h});
        shade.addLineToPoint({0, 0});
        shade.closePath();
        shade.usesEvenOddFillRule = true;
        context.setFillColor(*blackoutColor_);
        context.fillPath(shade);
    }
    if (borderColor_ && borderWidth_ > 0) {
        context.setStrokeColor(*borderColor_);
        context.setLineWidth(borderWidth_);
        context.strokePath(circle());
    }
}
