#include "Source/Screens/VLTabScreens.h"

#include "Source/VLAppDelegate.h"

#include "VLUIKit/Categories/UIViewController+VLUIKit.h"

#include "VLUtilities/Core/VLString.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controls/CollectionView.h"
#include "UIKit/Controls/CollectionViewFlowLayout.h"

namespace Velbrin {

HomeViewController::HomeViewController() : VLPendingScreen("Home") {}

ExploreViewController::ExploreViewController() : VLPendingScreen("Explore") {
    setDetail("Categories, nearby events and search open from here once the explore pages are built.");
}

} // namespace Velbrin

std::shared_ptr<ui::NavigationController> HomeExploreFactory::homeNavigationController() {
    auto screen = std::make_shared<Velbrin::HomeViewController>();
    return VLAppDelegate::navigationControllerWithViewController(screen, VLString::localized("velbrin_home"),
                                                                 "tab-home-unselected", "tab-home-selected",
                                                                 VLAppDelegateTabIndexHome);
}

std::shared_ptr<ui::NavigationController> HomeExploreFactory::explorNavigationController() {
    auto screen = std::make_shared<Velbrin::ExploreViewController>();
    return VLAppDelegate::navigationControllerWithViewController(screen, VLString::localized("velbrin_explore"),
                                                                 "tab-explore-unselected", "tab-explore-selected",
                                                                 VLAppDelegateTabIndexExplore);
}

// MARK: Orders

VLOrdersCollectionViewController::VLOrdersCollectionViewController() : VLPendingScreen("Your tickets") {
    setDetail("Orders and their tickets show here once the orders list is built.");
}

std::shared_ptr<VLOrdersCollectionViewController>
VLOrdersCollectionViewController::viewControllerWithScrollDirection(long direction) {
    auto screen = std::make_shared<VLOrdersCollectionViewController>();
    screen->scrollDirection_ = direction;
    return screen;
}

const std::shared_ptr<ui::CollectionView>& VLOrdersCollectionViewController::collectionView() {
    if (!collectionView_) {
        collectionView_ =
            std::make_shared<ui::CollectionView>(ui::Rect{}, std::make_shared<ui::CollectionViewFlowLayout>());
    }
    return collectionView_;
}

void VLOrdersCollectionViewController::scrollToTop() {
    ++scrollToTopCount_;
    collectionView()->setContentOffset({0, 0});
}

// MARK: Seller's account

VLMyAccountViewController::VLMyAccountViewController() : VLPendingScreen("Sell tickets") {
    setDetail("Listings, sales and payouts show here once the seller's account is built.");
}

void VLMyAccountViewController::sell(const std::shared_ptr<ns::Object>& /*sender*/) {
    ++sellCount_;
}

std::shared_ptr<ui::ViewController> VLMyAccountViewController::getViewControllerForListingType(long type) {
    static const char* const names[] = {"Active listings", "Pending listings", "Inactive listings", "Expired listings",
                                        "Sales",           "Payments"};
    if (type < 0 || type > 5) {
        return nullptr;
    }
    auto screen = std::make_shared<VLPendingScreen>(names[type]);
    screen->setTitle(names[type]);
    return screen;
}

void VLMyAccountViewController::loadController(long type, bool animated) {
    if (auto screen = getViewControllerForListingType(type); screen && navigationController()) {
        navigationController()->pushViewController(screen, animated);
    }
}

// MARK: Profile

VLProfileViewController::VLProfileViewController() : VLPendingScreen("Profile") {
    setDetail("Favourites, notifications, price alerts and settings show here once the profile is built.");
}

std::string VLProfileViewController::titleForProfileRowType(long type) {
    static const char* const titles[] = {"Favorites",   "Notifications", "Price alerts",
                                         "Help center", "Fan codes",     "Contacts"};
    return type >= 0 && type < 6 ? titles[type] : std::string();
}

std::shared_ptr<ui::ViewController> VLProfileViewController::viewControllerForProfileRowType(long type) {
    const std::string title = titleForProfileRowType(type);
    if (title.empty()) {
        return nullptr;
    }
    auto screen = std::make_shared<VLPendingScreen>(title);
    screen->setTitle(title);
    return screen;
}

void VLProfileViewController::selectType(long type) {
    selectedType_ = type;
    if (auto screen = viewControllerForProfileRowType(type); screen && navigationController()) {
        navigationController()->pushViewController(screen, false);
    }
}
