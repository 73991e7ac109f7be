// The five-tab bar: building and installing the tabs, selecting and resetting them for the launch router,
// rebuilding them for sign-in changes, the Profile badge, the tab bar's delegate and the tabs' sign-in screens.

#include "Source/VLAppDelegate.h"

#include "Source/Controllers/VLHandleLaunchURL.h"
#include "Source/Controllers/VLTabBarViewController.h"
#include "Source/Screens/VLPageScreens.h"
#include "Source/Screens/VLTabScreens.h"

#include "VLUIKit/Categories/UIViewController+VLUIKit.h"
#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include "VLTracking/Analytics/VLAnalyticsConstants.h"
#include "VLTracking/Analytics/VLAnalyticsEvent.h"
#include "VLTracking/Analytics/VLAnalyticsManager.h"
#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Controllers/TabBar.h"
#include "UIKit/Controllers/TabBarItem.h"
#include "UIKit/Core/Image.h"

#include "Foundation/Core/Format.h"

#include <algorithm>
#include <map>

namespace {

const std::string kAccountTabPlain = "tab-account-unselected";
const std::string kAccountTabBadge = "tab-account-badge-unselected";

// The image name each tab item was given (the badge state lives only in the Profile item's image; images a
// build lacks are null, so the name is kept beside the item).
std::string& imageNameOf(const ui::TabBarItem& item) {
    static std::map<const ui::TabBarItem*, std::string> names;
    return names[&item];
}

struct SignedInTab {
    const char* titleKey;
    const char* unselected;
    const char* selected;
    const char* flow;
};

constexpr SignedInTab kSignedInTabs[] = {
    {"velbrin_spotlight_my_tickets", "tab-tickets-unselected", "tab-tickets-selected", "My tickets"},
    {"velbrin_explore_sell", "tab-sell-unselected", "tab-sell-selected", "Sell"},
    {"velbrin_profile", "tab-account-unselected", "tab-account-selected", "Profile"},
};

} // namespace

std::string VLAppDelegate::accesibilityIdForTabBarItem(long index) {
    static const char* const ids[] = {"HomeTabBarItem", "ExploreTabBarItem", "MyTicketsTabBarItem", "SellTabBarItem",
                                      "ProfileTabBarItem"};
    return index >= 0 && index < 5 ? ids[index] : "";
}

std::shared_ptr<ui::NavigationController>
VLAppDelegate::navigationControllerWithViewController(const std::shared_ptr<ui::ViewController>& screen,
                                                      const std::string& title, const std::string& unselectedImageName,
                                                      const std::string& selectedImageName, long tabBarIndex) {
    auto navigation = std::make_shared<VLNavigationController>(screen);
    auto item = std::make_shared<ui::TabBarItem>(title, ui::Image::imageNamed(unselectedImageName),
                                                 ui::Image::imageNamed(selectedImageName));
    item->setAccessibilityIdentifier(accesibilityIdForTabBarItem(tabBarIndex));
    imageNameOf(*item) = unselectedImageName;
    navigation->setTabBarItem(item);
    return navigation;
}

std::shared_ptr<ui::NavigationController> VLAppDelegate::homeNavigationController() {
    return HomeExploreFactory::homeNavigationController();
}

std::shared_ptr<ui::NavigationController> VLAppDelegate::exploreNavigationController() {
    return HomeExploreFactory::explorNavigationController();
}

namespace {

std::shared_ptr<ui::NavigationController>
signedInTab(VLAppDelegate& delegate, long index, const std::function<std::shared_ptr<ui::ViewController>()>& make) {
    const SignedInTab& tab = kSignedInTabs[index - VLAppDelegateTabIndexMyTickets];
    const std::string title = VLString::localized(tab.titleKey);
    std::shared_ptr<ui::ViewController> root;
    if (VLUser::currentUser()->isLoggedIn()) {
        root = make();
    } else {
        std::weak_ptr<VLAppDelegate> weak = std::static_pointer_cast<VLAppDelegate>(delegate.shared_from_this());
        auto login = LoginRedesignManager::startWithType(
            static_cast<VLLoginType>(index - VLAppDelegateTabIndexMyTickets), std::nullopt,
            [weak]() -> std::shared_ptr<VLLoginViewControllerDelegate> { return weak.lock(); });
        login->setDelegate(std::static_pointer_cast<VLAppDelegate>(delegate.shared_from_this()));
        if (index == VLAppDelegateTabIndexMyTickets) {
            login->setDisplayGuestCheckoutFooter(true);
        }
        login->setTrackingFlow(tab.flow);
        root = login;
    }
    root->setTitle(title);
    return VLAppDelegate::navigationControllerWithViewController(root, title, tab.unselected, tab.selected, index);
}

} // namespace

std::shared_ptr<ui::NavigationController> VLAppDelegate::myTicketsController() {
    return signedInTab(*this, VLAppDelegateTabIndexMyTickets,
                       [] { return VLOrdersCollectionViewController::viewControllerWithScrollDirection(0); });
}

std::shared_ptr<ui::NavigationController> VLAppDelegate::sellController() {
    return signedInTab(*this, VLAppDelegateTabIndexSell, [] { return std::make_shared<VLMyAccountViewController>(); });
}

std::shared_ptr<ui::NavigationController> VLAppDelegate::profileController() {
    return signedInTab(*this, VLAppDelegateTabIndexProfile, [] { return std::make_shared<VLProfileViewController>(); });
}

std::vector<std::shared_ptr<ui::ViewController>> VLAppDelegate::arrayOfTabControllers() {
    if (!tabList_) {
        tabList_ = std::vector<std::shared_ptr<ui::ViewController>>{
            homeNavigationController(), exploreNavigationController(), myTicketsController(), sellController(),
            profileController()};
    }
    return *tabList_;
}

void VLAppDelegate::setupTabs() {
    auto root = root_.lock();
    if (root) {
        const auto tabs = arrayOfTabControllers();
        if (root->viewControllers().size() < tabs.size()) {
            root->setViewControllers(tabs);
            root->setDelegate(std::static_pointer_cast<VLAppDelegate>(shared_from_this()));
            root->tabBar()->setTintColor(VLColor::velbrinSlateColor());
        }
    }
    hasSetupTabs_ = true;
}

std::shared_ptr<ui::ViewController> VLAppDelegate::selectTab(long index) {
    const bool wasSetUp = hasSetupTabs_;
    setupTabs();
    auto root = root_.lock();
    if (!root) {
        return nullptr;
    }
    trackOpenTab(index, static_cast<long>(root->selectedIndex().value_or(0)), true, !wasSetUp);
    if (index >= 0 && static_cast<std::size_t>(index) < root->viewControllers().size()) {
        root->setSelectedIndex(static_cast<std::size_t>(index));
    }
    return root->selectedViewController();
}

void VLAppDelegate::selectAndResetTab(long index) {
    (void)selectTab(index);
    if (auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(viewControllerForType(index))) {
        navigation->popToRootViewControllerAnimated(false);
    }
}

std::shared_ptr<ui::ViewController> VLAppDelegate::viewControllerForType(long index) const {
    auto root = root_.lock();
    if (!root || index < 0 || static_cast<std::size_t>(index) >= root->viewControllers().size()) {
        return nullptr;
    }
    return root->viewControllers()[static_cast<std::size_t>(index)];
}

void VLAppDelegate::replaceTabs(
    const std::vector<std::pair<std::size_t, std::function<std::shared_ptr<ui::ViewController>()>>>& replacements) {
    auto root = root_.lock();
    if (!root) {
        return;
    }
    auto list = root->viewControllers();
    const auto selected = root->selectedIndex();
    for (const auto& [position, make] : replacements) {
        if (list.size() > position) {
            list[position] = make();
        }
    }
    root->setViewControllers(list);
    if (selected && *selected < list.size()) {
        root->setSelectedIndex(*selected);
    }
}

void VLAppDelegate::updateHomeAndExploreViewController() {
    replaceTabs(
        {{0, [this] { return homeNavigationController(); }}, {1, [this] { return exploreNavigationController(); }}});
}

void VLAppDelegate::updateMyTicketsAndProfileViewController() {
    replaceTabs({{2, [this] { return myTicketsController(); }},
                 {3, [this] { return sellController(); }},
                 {4, [this] { return profileController(); }}});
}

void VLAppDelegate::setupAccountTabImage(const std::string& name) {
    auto controller = viewControllerForType(VLAppDelegateTabIndexProfile);
    if (!controller) {
        return;
    }
    auto item = controller->tabBarItem();
    auto image = ui::Image::imageNamed(name);
    if (image && name == kAccountTabBadge) {
        image = image->imageWithRenderingMode(ui::ImageRenderingModeAlwaysOriginal);
    }
    imageNameOf(*item) = name;
    item->setImage(image);
}

void VLAppDelegate::showBadgedViewForAccountTab() {
    setupAccountTabImage(kAccountTabBadge);
}

void VLAppDelegate::hideBadgedViewForAccountTab() {
    setupAccountTabImage(kAccountTabPlain);
}

std::string VLAppDelegate::profileTabImageName() const {
    auto controller = viewControllerForType(VLAppDelegateTabIndexProfile);
    return controller ? imageNameOf(*controller->tabBarItem()) : std::string();
}

// MARK: Tab bar controller delegate

std::optional<bool>
VLAppDelegate::tabBarControllerShouldSelectViewController(ui::TabBarController& tabBarController,
                                                          const std::shared_ptr<ui::ViewController>& controller) {
    const auto& tabs = tabBarController.viewControllers();
    const long target = static_cast<long>(std::find(tabs.begin(), tabs.end(), controller) - tabs.begin());
    const long current = static_cast<long>(tabBarController.selectedIndex().value_or(0));
    trackOpenTab(target, current, false, false);
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(controller);
    std::shared_ptr<ui::ViewController> screen =
        navigation && !navigation->viewControllers().empty() ? navigation->viewControllers().back() : controller;
    if (auto old = std::dynamic_pointer_cast<VLLoginViewController>(screen)) {
        const auto remembered = old->delegate();
        std::weak_ptr<VLAppDelegate> weak = std::static_pointer_cast<VLAppDelegate>(shared_from_this());
        const auto type = target >= 2 ? static_cast<VLLoginType>(target - 2) : VLLoginTypeMyTickets;
        auto fresh = LoginRedesignManager::startWithType(
            type, std::nullopt, [weak]() -> std::shared_ptr<VLLoginViewControllerDelegate> { return weak.lock(); });
        if (target >= 2) {
            fresh->setDisplayGuestCheckoutFooter(target == 2);
        }
        fresh->setDelegate(remembered);
        fresh->setTitle(old->title());
        if (navigation) {
            auto stack = navigation->viewControllers();
            stack.back() = fresh;
            navigation->setViewControllers(stack);
        }
        screen = fresh;
    }
    if (auto orders = std::dynamic_pointer_cast<VLOrdersCollectionViewController>(screen);
        orders && target == current) {
        orders->scrollToTop();
    }
    if (auto tabAware = std::dynamic_pointer_cast<VLTabBarDelegate>(screen)) {
        tabAware->setAppearFromTab(true);
    }
    return true;
}

void VLAppDelegate::tabBarControllerDidSelectViewController(ui::TabBarController& tabBarController,
                                                            const std::shared_ptr<ui::ViewController>& controller) {
    trackTabBarController(tabBarController, controller);
}

void VLAppDelegate::trackOpenTab(long target, long current, bool /*isByDeepLink*/, bool hasJustOpenApp) {
    if (target == current && !hasJustOpenApp) {
        return;
    }
    static const std::string* const tags[] = {&kAnalyticsTagMenuHome, &kAnalyticsTagMenuExplore,
                                              &kAnalyticsTagMenuMyTickets, &kAnalyticsTagMenuSell,
                                              &kAnalyticsTagMenuProfile};
    if (target < 0 || target > 4) {
        return;
    }
    std::optional<ns::Value> extra;
    if (target == VLAppDelegateTabIndexHome && hasJustOpenApp) {
        extra = ns::Value::object({{kAnalyticsTagMenuHomeKeySource, kAnalyticsTagMenuHomeKeySourceValueOpenApp}});
    }
    VLAnalytics::log(VLAnalyticsEvent::eventWithTag(*tags[target], extra));
}

std::string VLAppDelegate::trackingPageNameFor(const std::shared_ptr<ui::ViewController>& screen) {
    if (auto base = std::dynamic_pointer_cast<VLBaseViewController>(screen)) {
        return base->trackingPageName();
    }
    return screen ? screen->className() : std::string();
}

void VLAppDelegate::trackTabBarController(ui::TabBarController& tabBarController,
                                          const std::shared_ptr<ui::ViewController>& controller) {
    auto shown = tabBarController.selectedViewController();
    if (auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(shown)) {
        shown = navigation->topViewController();
    }
    const std::string pageName = trackingPageNameFor(shown);
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        "", ns::Value::object({{kTrackingProp11, pageName},
                               {kTrackingProp61, ns::format("Click: %@ Tab", controller->tabBarItem()->title())},
                               {kTrackingProp62, "Navigation"},
                               {kTrackingProp63, pageName},
                               {kTrackingPageName, pageName}}));
}

// MARK: Sign-in screens of the tabs

void VLAppDelegate::didCompleteLogin() {
    updateMyTicketsAndProfileViewController();
}

void VLAppDelegate::didTapTopLink(ui::ViewController& /*loginScreen*/) {
    auto profile =
        std::dynamic_pointer_cast<ui::NavigationController>(viewControllerForType(VLAppDelegateTabIndexProfile));
    if (!profile) {
        return;
    }
    // The settings screen's contact-us form is not built: a screen of its kind says so.
    auto settings =
        std::make_shared<VLRoutedPage>("VLSettingsViewController", VLString::localized("velbrin_contact_us"));
    settings->setModalInPresentation(true);
    settings->setModalPresentationStyle(ui::ModalPresentationFormSheet);
    profile->present(settings, true);
}

void VLAppDelegate::didRequestBrowseEvents() {
    VLHandleLaunchURL::currentVLHandleLaunchURL()->gotoPage(VLLaunchURLTypeHome);
}

void VLAppDelegate::didTapUrl(const ns::URL& url) {
    auto router = VLHandleLaunchURL::currentVLHandleLaunchURL();
    router->initWithParseLaunchURL(url);
    router->gotoPage(router->launchURLType());
}
