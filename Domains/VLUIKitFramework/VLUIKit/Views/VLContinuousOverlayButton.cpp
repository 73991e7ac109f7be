#include "VLUIKit/Views/VLContinuousOverlayButton.h"

#include "VLUIKit/Views/VLViewTap.h"

#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/GraphicsContext.h"

#include <numbers>

VLContinuousOverlayButton::VLContinuousOverlayButton() {
    setup();
}

VLContinuousOverlayButton::VLContinuousOverlayButton(const ui::Rect& frame) : ui::Label(frame) {
    setup();
}

void VLContinuousOverlayButton::setup() {
    setOpaque(false);
    setUserInteractionEnabled(true);
    setTextAlignment(ui::TextAlignmentCenter);
}

void VLContinuousOverlayButton::didMoveToSuperview() {
    ui::Label::didMoveToSuperview();
    addEndedTapOnFirstMove(*this, tapGesture_,
                           [](VLContinuousOverlayButton& button, ui::GestureRecognizer&) { button.pressedSelf(); });
}

void VLContinuousOverlayButton::setOverlayType(VLContinuousOverlayType type) {
    overlayType_ = type;
    setNeedsDisplay();
}

void VLContinuousOverlayButton::setInset(double inset) {
    inset_ = inset;
    setNeedsDisplay();
}

void VLContinuousOverlayButton::setOverlayColor(const ui::Color& color) {
    overlayColor_ = color;
    setNeedsDisplay();
}

void VLContinuousOverlayButton::pressedSelf() {
    if (auto d = delegate()) {
        d->userDidSelectButton(*this);
    }
}

void VLContinuousOverlayButton::draw(ui::GraphicsContext& context, const ui::Rect& rect) {
    ui::Label::draw(context, rect);
    if (overlayType_ == VLContinuousOverlayTypeNone || overlayType_ > VLContinuousOverlayTypeEnd) {
        return;
    }
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    const double i = inset_;
    const double r = (w - 2 * i) / 2;
    const ui::Point centre{w / 2, h / 2};
    constexpr double pi = std::numbers::pi;
    context.saveGState();
    // The phone screens the mark into the label's own transparent backing store, so the white text stays
    // white on top of it; drawn straight onto what lies below, the mark is painted plainly and the text
    // drawn again over it, which looks the same.
    context.setFillColor(overlayColor_);
    switch (overlayType_) {
    case VLContinuousOverlayTypeSingle:
        context.fillEllipseInRect({{i, i}, {w - 2 * i, h - 2 * i}});
        break;
    case VLContinuousOverlayTypeStart: {
        ui::BezierPath path;
        path.moveToPoint({w, i});
        path.addLineToPoint({w / 2, i});
        path.addArcWithCenter(centre, r, pi / 2, 3 * pi / 2, true);
        path.addLineToPoint({w / 2, h - i});
        path.addLineToPoint({w, h - i});
        path.closePath();
        context.fillPath(path);
        break;
    }
    case VLContinuousOverlayTypeMiddle:
        context.fillRect({{0, i}, {w, h - 2 * i}});
        break;
    case VLContinuousOverlayTypeEnd: {
        ui::BezierPath path;
        path.moveToPoint({0, i});
        path.addLineToPoint({w / 2, i});
        path.addArcWithCenter(centre, r, pi / 2, 3 * pi / 2, false);
        path.addLineToPoint({w / 2, h - i});
        path.addLineToPoint({0, h - i});
        path.addLineToPoint({0, i});
        path.closePath();
        context.fillPath(path);
        break;
    }
    default:
        break;
    }
    context.restoreGState();
    if (!text().empty()) {
        ui::ParagraphStyle centred;
        centred.alignment = ui::TextAlignmentCenter;
        const ui::Rect textRect = textRectForBounds(bounds(), numberOfLines());
        context.drawAttributedString(
            ui::AttributedString(text(), {.font = font(), .foregroundColor = textColor(), .paragraphStyle = centred}),
            {{0, (h - textRect.size.height) / 2}, {w, textRect.size.height}});
    }
}
