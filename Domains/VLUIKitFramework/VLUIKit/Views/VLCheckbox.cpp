#include "VLUIKit/Views/VLCheckbox.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/GraphicsContext.h"
#include "UIKit/Core/Image.h"
#include "VLUtilities/UI/VLColor.h"

namespace {

// Drawn when the bundle has no artwork: a rounded box, filled and ticked when on.
std::shared_ptr<ui::Image> drawnBox(bool ticked) {
    return ui::Image::imageWithSize({24, 24}, 2, false, [ticked](ui::GraphicsContext& context) {
        auto box = ui::BezierPath::bezierPathWithRoundedRect({2, 2, 20, 20}, 4);
        if (ticked) {
            context.setFillColor(VLColor::velbrinPinkColor());
            context.fillPath(box);
            ui::BezierPath tick;
            tick.moveToPoint({7, 12.5});
            tick.addLineToPoint({10.5, 16});
            tick.addLineToPoint({17, 8.5});
            context.setLineWidth(2.5);
            context.setStrokeColor(ui::Color::whiteColor());
            context.strokePath(tick);
        } else {
            context.setLineWidth(2);
            context.setStrokeColor(VLColor::velbrinGray50Color());
            context.strokePath(box);
        }
    });
}

std::shared_ptr<ui::Image> boxImage(bool ticked) {
    if (auto art = VLUIKit::imageNamed(ticked ? "checkbox_on" : "checkbox_off")) {
        return art;
    }
    return drawnBox(ticked);
}

} // namespace

VLCheckbox::VLCheckbox() : ui::Button(ui::ButtonTypeCustom) {
    setAccessibilityIdentifier("VLCheckbox");
    updateImage();
}

void VLCheckbox::setOn(bool on) {
    on_ = on;
    updateImage();
}

void VLCheckbox::toggle() {
    setOn(!on_);
    if (auto d = delegate()) {
        d->checkboxDidToggleWithState(*this, on_);
    }
}

std::shared_ptr<ui::Image> VLCheckbox::activatedImage() {
    if (!activatedImage_) {
        activatedImage_ = boxImage(true);
    }
    return activatedImage_;
}

std::shared_ptr<ui::Image> VLCheckbox::deactivatedImage() {
    if (!deactivatedImage_) {
        deactivatedImage_ = boxImage(false);
    }
    return deactivatedImage_;
}

void VLCheckbox::sendActionsForControlEvents(ui::ControlEvents events) {
    if ((events & ui::ControlEventTouchUpInside) != 0) {
        toggle();
    }
    Button::sendActionsForControlEvents(events);
}

void VLCheckbox::updateImage() {
    setImage(on_ ? activatedImage() : deactivatedImage(), ui::ControlStateNormal);
}
