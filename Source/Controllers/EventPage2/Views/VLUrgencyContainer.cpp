#include "Source/Controllers/EventPage2/Views/VLUrgencyContainer.h"

#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLImage.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <map>

bool VLUrgencyContainer::setupCommon(const std::string& text, const ui::Color& backgroundColor) {
    if (textLabel_.lock()) {
        return false;
    }
    // Sized by its content and its owner's pins, never by its frame: set up before it is placed, a
    // zero-size frame would fight the formats' minimum sizes.
    setTranslatesAutoresizingMaskIntoConstraints(false);
    auto background = std::make_shared<ui::View>();
    addSubview(background);
    VLView::pinEdgesToSuperView(*background);
    backgroundView_ = background;

    auto label = std::make_shared<ui::Label>();
    label->setNumberOfLines(0);
    label->setText(text);
    label->setFont(VLFont::boldVelbrinFontOfSize(13));
    label->setTextColor(ui::Color::whiteColor());
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setAccessibilityIdentifier("UrgencyTextLabel");
    addSubview(label);
    textLabel_ = label;

    auto close = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    close->setImage(VLImage::closeButtonImageDarkTheme(), ui::ControlStateNormal);
    ui::onTap(*close, this, [](VLUrgencyContainer& self) { self.closeButtonPressed(); });
    close->setTranslatesAutoresizingMaskIntoConstraints(false);
    close->setAccessibilityIdentifier("UrgencyCloseButton");
    addSubview(close);
    closeButton_ = close;

    background->setBackgroundColor(backgroundColor);
    return true;
}

void VLUrgencyContainer::activateFormats(std::initializer_list<const char*> formats) {
    std::map<std::string, std::shared_ptr<ui::View>> views;
    if (auto v = textLabel_.lock()) {
        views["_textLabel"] = v;
    }
    if (auto v = iconView_.lock()) {
        views["_iconView"] = v;
    }
    if (auto v = closeButton_.lock()) {
        views["_closeButton"] = v;
    }
    if (auto v = applyCodeButton_.lock()) {
        views["_applyCodeButton"] = v;
    }
    for (const char* format : formats) {
        ui::LayoutConstraint::activateConstraints(
            ui::LayoutConstraint::constraintsWithVisualFormat(format, 0, {}, views));
    }
}

void VLUrgencyContainer::setupWithText(const std::string& text, const ui::Color& backgroundColor) {
    setupWithText(text, std::shared_ptr<ui::Image>(), backgroundColor);
}

void VLUrgencyContainer::setupWithText(const std::string& text, std::shared_ptr<ui::Image> icon,
                                       const ui::Color& backgroundColor) {
    if (!setupCommon(text, backgroundColor)) {
        return;
    }
    if (icon) {
        auto iconView = std::make_shared<ui::ImageView>(std::move(icon));
        iconView->setContentMode(ui::ViewContentModeScaleAspectFit);
        iconView->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(iconView);
        iconView_ = iconView;
    }
    if (iconView_.lock()) {
        activateFormats({"V:|-8-[_iconView(20)]",
                         "H:|-20-[_iconView(20)]-10-[_textLabel(>=10)]-10-[_closeButton(25)]-10-|",
                         "V:|-10-[_textLabel(>=16)]-9-|", "V:|-7-[_closeButton(25)]"});
    } else {
        activateFormats({"H:|-20-[_textLabel(>=10)]-10-[_closeButton(25)]-10-|", "V:|-10-[_textLabel(>=16)]-9-|",
                         "V:|-7-[_closeButton(25)]"});
    }
}

void VLUrgencyContainer::setupWithText(const std::string& text, const std::string& applyCodeButtonText,
                                       const ui::Color& backgroundColor) {
    if (!setupCommon(text, backgroundColor)) {
        return;
    }
    auto apply = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    apply->setTitle(applyCodeButtonText, ui::ControlStateNormal);
    apply->titleLabel()->setFont(VLFont::boldVelbrinFontOfSize(13));
    apply->layer()->setBorderColor(ui::Color::whiteColor());
    apply->layer()->setBorderWidth(1);
    apply->layer()->setCornerRadius(5);
    apply->setTranslatesAutoresizingMaskIntoConstraints(false);
    apply->setAccessibilityIdentifier("UrgencyApplyCodeButton");
    addSubview(apply);
    applyCodeButton_ = apply;
    activateFormats({"H:|-20-[_textLabel(>=10)]-10-[_closeButton(25)]-10-|", "H:|-20-[_applyCodeButton(120)]",
                     "V:|-10-[_textLabel(>=16)]-8-[_applyCodeButton(25)]-9-|", "V:|-7-[_closeButton(25)]"});
}

void VLUrgencyContainer::animateIn() {
    auto background = backgroundView_.lock();
    auto icon = iconView_.lock();
    if (background) {
        background->setTransform(ui::AffineTransform::makeScale(0.01, 1));
    }
    setAlpha(0);
    if (icon) {
        icon->setTransform(ui::AffineTransform::makeScale(0.01, 0.01));
    }
    std::weak_ptr<VLUrgencyContainer> weak = std::static_pointer_cast<VLUrgencyContainer>(shared_from_this());
    ui::View::animate(0.6, 0.6, 0, [weak, background] {
        if (background) {
            background->setTransform(ui::AffineTransform::identity());
        }
        if (auto self = weak.lock()) {
            self->setAlpha(1);
        }
    });
    if (icon) {
        ui::View::animate(0.4, 1.0, 0, [icon] { icon->setTransform(ui::AffineTransform::identity()); });
    }
}

void VLUrgencyContainer::closeButtonPressed() {
    if (auto d = delegate()) {
        d->closeUrgencyContainer(*this);
    }
}
