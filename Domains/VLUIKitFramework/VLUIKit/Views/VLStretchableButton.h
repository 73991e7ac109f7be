#pragma once
// A button drawn from small images: its background images stretch from their middle point only.

#include "UIKit/Controls/Button.h"
#include "UIKit/Core/Nib.h"

class VLStretchableButton : public ui::Button, public ui::NibAwakable {
public:
    VLStretchableButton() : ui::Button(ui::ButtonTypeCustom) {}
    [[nodiscard]] std::string className() const override { return "VLStretchableButton"; }

    // The images the interface file set (normal, highlighted, disabled, selected) go through the setter.
    void awakeFromNib() override;
    // Caps of half the height above and below and half the width on each side.
    void setBackgroundImage(std::shared_ptr<ui::Image> image, ui::ControlState state) override;
};
