#include "Source/Controllers/EventPage2/InfoPage/VLFavoriteButton.h"

#include "VLTracking/Models/VLTrackingClient.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"

VLFavoriteButton::VLFavoriteButton() : ui::Button(ui::ButtonTypeCustom) {
    setAccessibilityIdentifier("FavoriteButton");
}

std::shared_ptr<VLFavoriteButton> VLFavoriteButton::initWithEntity(std::shared_ptr<ns::Object> entity,
                                                                   unsigned long style) {
    auto button = std::make_shared<VLFavoriteButton>();
    button->setButtonStyle(style);
    button->setEntity(std::move(entity));
    return button;
}

// Wired once owned: the tap needs the button's shared pointer.
void VLFavoriteButton::didMoveToSuperview() {
    if (wired_) {
        return;
    }
    wired_ = true;
    ui::onTap(*this, this, [](VLFavoriteButton& self) { self.toggleState(); });
}

void VLFavoriteButton::setEntity(std::shared_ptr<ns::Object> entity) {
    entity_ = std::move(entity);
    if (!entity_) {
        setSelected(false);
    }
}

void VLFavoriteButton::setButtonStyle(unsigned long style) {
    buttonStyle_ = style;
    setImage(ui::Image::imageNamed("favorite-empty"), ui::ControlStateNormal);
    setImage(ui::Image::imageNamed("favorite-filled"), ui::ControlStateSelected);
    if (style == 1) {
        setBackgroundColor(ui::Color::whiteColor());
        layer()->setCornerRadius(20);
        layer()->setShadowOpacity(0.15);
        layer()->setShadowOffset({0, 2});
    } else {
        setBackgroundColor(ui::Color::clearColor());
        layer()->setShadowOpacity(0);
    }
}

void VLFavoriteButton::toggleState() {
    if (!entity_) {
        VL_LOG_ERROR("Entity Not Set For Favorite Button");
        return;
    }
    setSelected(!isSelected());
    VLTrackingClient::trackWithPageName(pageNameForTracking_, VLTrackingInteractionTypeClick,
                                        applicationInteractionTypeForTracking_, isSelected() ? "follow" : "unfollow");
}
