#include "Source/Controllers/VLOfflineScreenVC.h"

#include "Source/Screens/VLTabScreens.h"

#include "VLNetwork/VLConnectionManager.h"

#include "VLCore/Managers/VLCacheManager.h"
#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutAnchor.h"

namespace {

std::shared_ptr<ui::Label> label(std::string_view key, const ui::Font& font, const ui::Color& colour,
                                 std::string_view identifier) {
    auto l = std::make_shared<ui::Label>();
    l->setText(VLString::localized(key));
    l->setNumberOfLines(0);
    l->setLineBreakMode(ui::LineBreakByWordWrapping);
    l->setFont(font);
    l->setTextColor(colour);
    l->setTextAlignment(ui::TextAlignmentCenter);
    l->setAccessibilityIdentifier(identifier);
    return l;
}

std::shared_ptr<ui::Button> button(long style, std::string_view key, std::string_view identifier) {
    auto b = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    VLButton::setButtonType(*b, style);
    b->setTitle(VLString::localized(key), ui::ControlStateNormal);
    b->titleLabel()->setFont(VLFont::boldVelbrinFontOfSize(16));
    b->setAccessibilityIdentifier(identifier);
    return b;
}

} // namespace

void VLOfflineScreenVC::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::whiteColor());
    root->setAccessibilityIdentifier("OfflineScreen");
    setView(root);
    setTitle(VLString::localized("velbrin_offline"));

    auto message = label("velbrin_connect_to_internet_discover_events", VLFont::mediumVelbrinFontOfSize(14),
                         VLColor::velbrinGray50Color(), "OfflineMessageLabel");
    auto heading = label("velbrin_you_offline", VLFont::mediumVelbrinFontOfSize(16), VLColor::velbrinSlateColor(),
                         "OfflineTitleLabel");
    auto picture = std::make_shared<ui::ImageView>(ui::Image::imageNamed("offline-header-large"));
    picture->setContentMode(ui::ViewContentModeScaleAspectFit);
    picture->setUserInteractionEnabled(false);
    viewTicketsButton_ = button(0, "velbrin_view_tickets", "OfflineViewTicketsButton");
    retryButton_ = button(1, "velbrin_retry", "OfflineRetryButton");
    ui::onTap(*viewTicketsButton_, this, [](VLOfflineScreenVC& self) { self.viewOrders(); });
    ui::onTap(*retryButton_, this, [](VLOfflineScreenVC& self) { self.retry(); });

    // The message is the anchor: title and picture stack upwards from it, the buttons downwards.
    ui::Layout()
        .add(root, {message, heading, picture, viewTicketsButton_, retryButton_})
        .center(message, root)
        .width(message, 280)
        .pin(heading, root, ui::LayoutEdgesHorizontal, {0, 10, 0, 10})
        .add(heading->bottomAnchor().constraintEqualToAnchor(message->topAnchor(), -10))
        .centerX(picture, root)
        .add(picture->bottomAnchor().constraintEqualToAnchor(heading->topAnchor(), -40))
        .centerX(viewTicketsButton_, root)
        .below(viewTicketsButton_, message, 30)
        .size(viewTicketsButton_, {280, 40})
        .centerX(retryButton_, root)
        .below(retryButton_, viewTicketsButton_, 15)
        .size(retryButton_, {280, 40})
        .activate();
}

void VLOfflineScreenVC::viewWillAppear(bool animated) {
    VLBaseViewController::viewWillAppear(animated);
    auto user = VLUser::currentUser();
    bool show = false;
    if (user->isLoggedIn()) {
        if (const auto cached = VLCacheManager::sharedInstance()->getActiveOrdersForUserGuid(user->guid())) {
            show = (*cached)["numFound"].asInteger().value_or(0) >= 1;
        }
    }
    viewTicketsButton_->setHidden(!show);
}

void VLOfflineScreenVC::viewOrders() {
    auto orders = VLOrdersCollectionViewController::viewControllerWithScrollDirection(0);
    orders->setTitle(VLString::localized("velbrin_spotlight_my_tickets"));
    if (auto navigation = navigationController()) {
        navigation->pushViewController(orders, true);
    }
}

void VLOfflineScreenVC::retry() {
    VLConnectionManager::sharedInstance()->getNetworkConnectivity(nullptr);
}
