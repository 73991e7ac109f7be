#include "VLUIKit/Views/VLStretchableButton.h"

#include "UIKit/Core/Image.h"

#include <cmath>

void VLStretchableButton::awakeFromNib() {
    for (const auto state :
         {ui::ControlStateNormal, ui::ControlStateHighlighted, ui::ControlStateDisabled, ui::ControlStateSelected}) {
        setBackgroundImage(backgroundImageForState(state), state);
    }
}

void VLStretchableButton::setBackgroundImage(std::shared_ptr<ui::Image> image, ui::ControlState state) {
    if (image) {
        const ui::Size size = image->size();
        const double vertical = std::floor(size.height / 2);
        const double horizontal = std::floor(size.width / 2);
        image = image->resizableImageWithCapInsets({vertical, horizontal, vertical, horizontal});
    }
    ui::Button::setBackgroundImage(std::move(image), state);
}
