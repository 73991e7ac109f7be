#include "VLLocation/Controllers/LocationPicker/VLLocationPickerBlackoutView.h"

#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/GraphicsContext.h"

VLLocationPickerBlackoutView::VLLocationPickerBlackoutView() {
    setOpaque(false);
    setUserInteractionEnabled(false);
}

double VLLocationPickerBlackoutView::radius() const {
    return bounds().size.width / 2 - horizontalPad_;
}

void VLLocationPickerBlackoutView::setTopPad(double v) {
    topPad_ = v;
    setNeedsDisplay();
}

void VLLocationPickerBlackoutView::setHorizontalPad(double v) {
    horizontalPad_ = v;
    setNeedsDisplay();
}

void VLLocationPickerBlackoutView::setBorderWidth(double v) {
    borderWidth_ = v;
    setNeedsDisplay();
}

void VLLocationPickerBlackoutView::setBlackoutColor(const ui::Color& v) {
    blackoutColor_ = v;
    setNeedsDisplay();
}

void VLLocationPickerBlackoutView::setBorderColor(const ui::Color& v) {
    borderColor_ = v;
    setNeedsDisplay();
}

void VLLocationPickerBlackoutView::draw(ui::GraphicsContext& context, const ui::Rect& rect) {
    (void)rect;
    const double r = radius();
    if (r <= 0) {
        return;
    }
    const ui::Rect circle{{bounds().size.width / 2 - r, topPad_}, {2 * r, 2 * r}};
    auto shade = ui::BezierPath::bezierPathWithRect(bounds());
    shade.appendPath(ui::BezierPath::bezierPathWithOvalInRect(circle));
    shade.usesEvenOddFillRule = true;
    context.setFillColor(blackoutColor_);
    context.fillPath(shade);
    if (borderWidth_ > 0) {
        context.setStrokeColor(borderColor_);
        context.setLineWidth(borderWidth_);
        context.strokePath(ui::BezierPath::bezierPathWithOvalInRect(circle));
    }
}
