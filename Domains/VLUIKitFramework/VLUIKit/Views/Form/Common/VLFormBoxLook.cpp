#include "VLUIKit/Views/Form/Common/VLFormBoxLook.h"

#include "UIKit/Core/Layer.h"

void VLFormBoxLook::readStyle(const VLFormStyle& style, ui::View& box, ui::TextField& text, TextColors textColors) {
    for (const auto& [key, value] : style) {
        read(key, value, box, text, textColors);
    }
}

bool VLFormBoxLook::read(long key, const VLFormStyleValue& value, ui::View& box, ui::TextField& text,
                         TextColors textColors) {
    if (key == VLFormStyleAttributeTextFont) {
        if (auto font = VLFormStyles::font(value)) {
            text.setFont(*font);
            return true;
        }
        return false;
    }
    const auto color = VLFormStyles::color(value);
    if (!color) {
        return false;
    }
    switch (key) {
    case VLFormStyleAttributeDeselectedBackgroundColor:
        deselectedBackgroundColor = color;
        box.setBackgroundColor(color);
        return true;
    case VLFormStyleAttributeDeselectedBorderColor:
        deselectedBorderColor = color;
        box.layer()->setBorderColor(*color);
        return true;
    case VLFormStyleAttributeSelectedBackgroundColor:
        selectedBackgroundColor = color;
        return true;
    case VLFormStyleAttributeSelectedBorderColor:
        selectedBorderColor = color;
        return true;
    case VLFormStyleAttributeSelectedTextColor:
        if (textColors == TextColors::Single) {
            text.setTextColor(color);
        } else {
            selectedTextColor = color;
        }
        return true;
    case VLFormStyleAttributeDeselectedTextColor:
        if (textColors == TextColors::Single) {
            return false;
        }
        deselectedTextColor = color;
        text.setTextColor(color);
        return true;
    default:
        return false;
    }
}

void VLFormBoxLook::apply(ui::View& box, ui::TextField& text, const std::optional<ui::Color>& background,
                          const std::optional<ui::Color>& border, const std::optional<ui::Color>& textColor) {
    if (background) {
        box.setBackgroundColor(background);
    }
    if (border) {
        box.layer()->setBorderColor(*border);
    }
    if (textColor) {
        text.setTextColor(textColor);
    }
}
