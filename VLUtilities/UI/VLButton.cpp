#include "VLUtilities/UI/VLButton.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLImage.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/AffineTransform.h"
#include "UIKit/Core/Layer.h"

namespace VLButton {

namespace {
void look(ui::Button& button, std::optional<ui::Color> fill, const ui::Color& text, std::optional<ui::Color> border,
          const ui::Font& font) {
    button.setBackgroundImage(fill ? VLImage::imageFromColor(*fill) : nullptr, ui::ControlStateNormal);
    button.setBackgroundImage(fill ? VLImage::imageFromColor(fill->withAlpha(0.8)) : nullptr,
                              ui::ControlStateHighlighted);
    button.setBackgroundImage(fill ? VLImage::imageFromColor(VLColor::velbrinGray20Color()) : nullptr,
                              ui::ControlStateDisabled);
    button.setTitleColor(text, ui::ControlStateNormal);
    button.setTitleColor(text.withAlpha(0.6), ui::ControlStateHighlighted);
    button.setTitleColor(VLColor::velbrinGray50Color(), ui::ControlStateDisabled);
    button.titleLabel()->setFont(font);
    button.layer()->setCornerRadius(4);
    button.layer()->setMasksToBounds(true);
    button.layer()->setBorderWidth(border ? 1 : 0);
    if (border) {
        button.layer()->setBorderColor(*border);
    }
}
} // namespace

std::shared_ptr<ui::Button> buttonWithVelbrinType(long type) {
    auto button = std::make_shared<ui::Button>(ui::ButtonTypeCustom);
    setButtonType(*button, type);
    return button;
}

void setButtonType(ui::Button& button, long type) {
    using namespace VLColor;
    switch (type) {
    case VLButtonTypePlain:
        look(button, std::nullopt, velbrinPinkColor(), std::nullopt, VLFont::mediumVelbrinFontOfSize(15));
        break;
    case VLButtonTypePrimary:
        look(button, velbrinPinkColor(), velbrinWhiteColor(), std::nullopt, VLFont::semiboldVelbrinFontOfSize(15));
        break;
    case VLButtonTypeSecondary:
        look(button, std::nullopt, velbrinPinkColor(), velbrinPinkColor(), VLFont::semiboldVelbrinFontOfSize(15));
        break;
    case VLButtonTypeSlateText:
        look(button, std::nullopt, velbrinSlateColor(), std::nullopt, VLFont::mediumVelbrinFontOfSize(15));
        break;
    case VLButtonTypeGhost:
        look(button, velbrinGhostColor(), velbrinSlateColor(), std::nullopt, VLFont::semiboldVelbrinFontOfSize(15));
        break;
    case VLButtonTypeCallToAction:
        look(button, velbrinPinkColor(), velbrinWhiteColor(), std::nullopt, VLFont::semiboldVelbrinFontOfSize(17));
        button.setContentEdgeInsets({14, 20, 14, 20});
        break;
    case VLButtonTypeDestructive:
        look(button, velbrinRedErrorColor(), velbrinWhiteColor(), std::nullopt, VLFont::semiboldVelbrinFontOfSize(15));
        break;
    case VLButtonTypeWhiteOutlined:
        look(button, velbrinWhiteColor(), velbrinSlateColor(), velbrinGray30Color(),
             VLFont::semiboldVelbrinFontOfSize(15));
        break;
    default:
        break;
    }
}

void setBackgroundColor(ui::Button& button, const ui::Color& color, ui::ControlState state) {
    button.setBackgroundImage(VLImage::imageFromColor(color), state);
}

void sizeToFitTitle(ui::Button& button) {
    button.sizeToFit();
}

void animateFadeOutAndRotate(ui::Button& button, double fromRadians, double toRadians, double duration,
                             std::shared_ptr<ui::Image> newImage) {
    auto imageView = button.imageView();
    if (imageView) {
        imageView->setTransform(ui::AffineTransform::makeRotation(fromRadians));
    }
    std::weak_ptr<ns::Object> weakButton = button.weakSelf();
    ui::View::animateWithDuration(
        duration,
        [imageView, toRadians] {
            if (imageView) {
                imageView->setTransform(ui::AffineTransform::makeRotation(toRadians));
                imageView->setAlpha(0);
            }
        },
        [weakButton, imageView, newImage](bool) {
            if (auto target = std::dynamic_pointer_cast<ui::Button>(weakButton.lock())) {
                target->setImage(newImage, ui::ControlStateNormal);
            }
            if (imageView) {
                imageView->setAlpha(1);
            }
        });
}

} // namespace VLButton
