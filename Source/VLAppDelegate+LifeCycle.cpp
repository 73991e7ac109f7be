// The life cycle after start-up: activation, background and foreground, termination, reachability and the
// offline screen, sign-in changes, the icon badge, the store review after a delivered order, orientations.

#include "Source/VLAppDelegate.h"

#include "Source/Controllers/VLOfflineScreenVC.h"
#include "Source/Controllers/VLTabBarViewController.h"
#include "Source/Services/VLAppServices.h"
#include "Source/Services/VLFacebookManager.h"
#include "Source/Utilities/VLLocalNotificationManager.h"
#include "Source/VLPermissionManager.h"
#include "Source/VLSpotlightSearchManager.h"

#include "OutsideSDKs/Recorder.h"

#include "VLUIKit/Categories/UIViewController+VLUIKit.h"

#include "VLTracking/Models/VLSalesForceManager.h"
#include "VLTracking/Models/VLTrackingClient.h"

#include "VLCore/Managers/VLCacheManager.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLAppInfo.h"
#include "VLUtilities/Core/VLFileCacheManager.h"
#include "VLUtilities/Core/VLKeychainManager.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLViewController.h"

#include "HTTP/ReachabilityManager.h"

#include "UIKit/Controllers/Application.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/Window.h"

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Text.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/ProcessInfo.h"
#include "Foundation/IO/UserDefaults.h"

#include <algorithm>

void VLAppDelegate::applicationDidBecomeActive(ui::Application& /*application*/) {
    updateBadgeCount(VLInboxListViewController::unviewedNotificationsAppBadgeCount());
    VLSalesForceManager::sharedClient()->startListeningNotifications();
    VLPermissionManager::refreshRemoteNotificationStatusWithCompletionBlock(nullptr);
    VLLocalNotificationManager::sharedInstance()->cancelLocalNotificationWithCategory(
        VLLocalNotificationTicketReminderCategory, false);
    trackingForAppBecomeActive();
    VLFacebookManager::sharedInstance()->trackStandardEvent(0, std::nullopt);
}

void VLAppDelegate::applicationDidEnterBackground(ui::Application& application) {
    VLSalesForceManager::sharedClient()->stopListeningNotifications();
    VLSpotlightSearchManager::sharedManager()->addSearchableItems();
    const auto task = application.beginBackgroundTask("removeExpiredFiles");
    removeExpiredFiles(task);
    // There is no GL drawing in this process to finish.
}

void VLAppDelegate::removeExpiredFiles(unsigned long backgroundTask) {
    const ns::Date before = ns::Date::now().dateByAddingTimeInterval(-172800.0);
    const auto guid = VLUser::currentUser()->guid();
    ns::DispatchQueue::global()->async([before, guid, backgroundTask] {
        auto cache = VLFileCacheManager::sharedFileCacheManager();
        cache->purgeAllDataBeforeDate(before, guid);
        cache->purgeAllDataBeforeDate(before, std::string("thumbnails"));
        ns::DispatchQueue::main()->async(
            [backgroundTask] { ui::Application::sharedApplication()->endBackgroundTask(backgroundTask); });
    });
}

void VLAppDelegate::applicationWillEnterForeground(ui::Application& /*application*/) {
    VL_LOG_INFO("applicationWillEnterForeground");
    trackLocale();
}

void VLAppDelegate::applicationWillTerminate(ui::Application& /*application*/) {
    ns::NotificationCenter::defaultCenter()->removeObserver(this);
    VLKeychainManager::keychainQueue()->sync([] {});
}

void VLAppDelegate::reachabilityStateChanged(const ns::Notification& notification) {
    const auto status = notification.userInfo()[http::kReachabilityNotificationStatusItem].asInteger();
    switch (status.value_or(-2)) {
    case http::ReachabilityStatusUnknown:
    case http::ReachabilityStatusReachableViaWWAN:
    case http::ReachabilityStatusReachableViaWiFi:
        VL_LOG_WARNING("Network reachable");
        if (offlineVC_) {
            if (auto navigation = offlineVC_->navigationController()) {
                navigation->dismiss(true);
            }
        }
        offlineVC_ = nullptr;
        break;
    case http::ReachabilityStatusNotReachable: {
        VL_LOG_WARNING("Network unreachable");
        if (offlineVC_) {
            break;
        }
        auto root = root_.lock();
        if (!root) {
            break;
        }
        offlineVC_ = std::make_shared<VLOfflineScreenVC>();
        auto navigation = std::make_shared<VLNavigationController>(offlineVC_);
        navigation->view()->setBackgroundColor(ui::Color::whiteColor());
        navigation->setModalPresentationStyle(ui::ModalPresentationFullScreen);
        if (auto presenter = VLViewController::viewControllerForPresenting(*root)) {
            presenter->present(navigation, true);
        }
        break;
    }
    default:
        VL_LOG_WARNING("Unknown status!");
        break;
    }
}

void VLAppDelegate::userStateChanged() {
    updateMyTicketsAndProfileViewController();
    auto user = VLUser::currentUser();
    if (user->isLoggedIn()) {
        VLOrdersManager::sharedInstance()->downloadTicketsForOfflineCache();
        if (!inboxKillSwitch() && !ns::UserDefaults::standardUserDefaults()->objectForKey(
                                      VLInboxListViewController::inboxUserDefaultsWelcomeCreationDateKey)) {
            showBadgedViewForAccountTab();
        }
        sdks::attribution().setIdentity(user->guid().value_or(""));
    } else {
        if (!inboxKillSwitch()) {
            auto application = ui::Application::sharedApplication();
            const long badge = application->applicationIconBadgeNumber() -
                               VLInboxListViewController::unviewedNotificationsAppBadgeCount();
            VLInboxListViewController::setUnviewedNotificationsAppBadgeCount(0);
            updateBadgeCount(badge > 0 ? badge : 0);
        }
        sdks::attribution().logout();
    }
}

void VLAppDelegate::updateBadgeCount(long count) {
    ui::Application::sharedApplication()->setApplicationIconBadgeNumber(count);
}

void VLAppDelegate::ordersCacheTaskDone() {
    const auto orders = VLCacheManager::sharedInstance()->getActiveOrdersForUserGuid(VLUser::currentUser()->guid());
    const long long count = orders ? (*orders)["numFound"].asInteger().value_or(0) : 0;
    if (ui::Application::sharedApplication()->applicationState() != ui::ApplicationStateActive || count == 0 ||
        !shouldValidateStoreReviewAlertRequest()) {
        return;
    }
    const ns::Value list = (*orders)["orders"];
    for (std::size_t i = 0; list.isArray() && i < list.size(); ++i) {
        const ns::Value items = list[i]["items"];
        if (!items.isArray() || items.size() == 0) {
            continue;
        }
        const auto status = items[std::size_t{0}]["saleStatus"].asString();
        if (status && (VLString::isEqualToCaselessString(*status, "Delivered") ||
                       VLString::isEqualToCaselessString(*status, "Fulfilled"))) {
            requestAppReviewAlert();
            return;
        }
    }
}

bool VLAppDelegate::shouldValidateStoreReviewAlertRequest() const {
    const auto stored = ns::UserDefaults::standardUserDefaults()->stringForKey(kVLAppVersionReviewed);
    if (!stored) {
        return true;
    }
    return ns::text::compare(*stored, VLAppInfo::appVersion(), ns::NSNumericSearch) == ns::NSOrderedAscending;
}

void VLAppDelegate::requestAppReviewAlert() {
    const auto arguments = ns::ProcessInfo::processInfo()->arguments();
    if (std::find(arguments.begin(), arguments.end(), "disableSystemAlertsDisplay") != arguments.end()) {
        return;
    }
    // The platform's rating prompt: this desktop has no store, so the request is only counted.
    ++storeReviewRequests_;
    ns::UserDefaults::standardUserDefaults()->setObject(ns::PropertyValue(VLAppInfo::appVersion()),
                                                        kVLAppVersionReviewed);
}

std::optional<unsigned long>
VLAppDelegate::applicationSupportedInterfaceOrientationsForWindow(ui::Application& /*application*/,
                                                                  const std::shared_ptr<ui::Window>& /*window*/) {
    const auto top = topViewController();
    if (const auto* rotating = dynamic_cast<const VLAutoRotating*>(top.get())) {
        if (rotating->canAutoRotate().value_or(false)) {
            return ui::InterfaceOrientationMaskAll;
        }
    }
    return ui::InterfaceOrientationMaskPortrait;
}

std::shared_ptr<ui::ViewController> VLAppDelegate::topViewController() const {
    auto key = ui::Application::sharedApplication()->keyWindow();
    return topViewControllerWithRootViewController(key ? key->rootViewController() : nullptr);
}

std::shared_ptr<ui::ViewController>
VLAppDelegate::topViewControllerWithRootViewController(const std::shared_ptr<ui::ViewController>& root) {
    if (auto tabs = std::dynamic_pointer_cast<ui::TabBarController>(root)) {
        // A screen presented over the tab bar is the one its selected tab shows as visible on the phone.
        if (tabs->presentedViewController()) {
            return topViewControllerWithRootViewController(tabs->presentedViewController());
        }
        return topViewControllerWithRootViewController(tabs->selectedViewController());
    }
    if (auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(root)) {
        return topViewControllerWithRootViewController(navigation->visibleViewController());
    }
    if (root && root->presentedViewController()) {
        return topViewControllerWithRootViewController(root->presentedViewController());
    }
    return root;
}
