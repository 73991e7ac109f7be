// Push and local notifications: registration, a payload received while running, presentation in front, the
// user's response, and the maker's own payload ("norvo") turned into a page of the launch router.

#include "Source/VLAppDelegate.h"

#include "Source/Controllers/VLHandleLaunchURL.h"
#include "Source/Controllers/VLVersionedDeepLink.h"

#include "OutsideSDKs/Recorder.h"

#include "VLUIKit/Views/VLAlertView.h"

#include "VLTracking/Models/VLBrazeManager.h"
#include "VLTracking/Models/VLSalesForceManager.h"
#include "VLTracking/Models/VLSwrveManager.h"
#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLString.h"

#include "UIKit/Controllers/Application.h"

#include "UserNotifications/Notification.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/NotificationCenter.h"

namespace {

ns::Value dictionary(const ns::Value& value, const char* key) {
    const ns::Value member = value.isObject() ? value[key] : ns::Value();
    return member.isObject() ? member : ns::Value();
}

std::optional<std::string> text(const ns::Value& value, const char* key) {
    return value.isObject() ? value[key].asString() : std::nullopt;
}

long applicationState() {
    return ui::Application::sharedApplication()->applicationState();
}

// "aps" / "alert" as a title and a message.
std::pair<std::string, std::string> alertTexts(const ns::Value& aps, bool subtitleAndBody) {
    const ns::Value alert = aps.isObject() ? aps["alert"] : ns::Value();
    if (alert.isObject()) {
        std::string title = alert["title"].asString().value_or("");
        const auto subtitle = alert["subtitle"].asString();
        const auto body = alert["body"].asString();
        std::string message;
        if (subtitleAndBody) {
            if (subtitle || body) {
                message = ns::text::trimmingWhitespaceAndNewlines(subtitle.value_or("") + "\n" + body.value_or(""));
            }
        } else {
            message = body.value_or("");
        }
        return {title, message};
    }
    return {"", alert.asString().value_or("")};
}

void routeDictionary(VLAppDelegate& delegate, const ns::Value& norvo) {
    if (norvo.isNull()) {
        return;
    }
    auto router = VLHandleLaunchURL::currentVLHandleLaunchURL();
    router->initWithDictionary(norvo);
    router->setDelegate(std::dynamic_pointer_cast<VLHandleLaunchURLDelegate>(delegate.shared_from_this()));
    if (router->isDictionarySchemeValid()) {
        router->gotoPage(VLLaunchURLTypeNone);
    }
}

bool inboxKillSwitchOn() {
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    return configuration && configuration->inboxKillSwitch();
}

} // namespace

std::string VLAppDelegate::deviceTokenString(const ns::Data& deviceToken) {
    return deviceToken.hexString();
}

void VLAppDelegate::applicationDidRegisterForRemoteNotificationsWithDeviceToken(ui::Application& /*application*/,
                                                                                const ns::Data& deviceToken) {
    VLBrazeManager::registerDeviceToken(deviceToken);
    VLSwrveManager::sharedClient()->updateDeviceToken(deviceToken);
    VLSalesForceManager::sharedClient()->registerDeviceToken(deviceToken);
    VLUser::currentUser()->setDeviceToken(deviceTokenString(deviceToken));
    if (auto waiting = permissionDelegate()) {
        waiting->didRegisterForPushNotifications();
    }
}

void VLAppDelegate::applicationDidFailToRegisterForRemoteNotificationsWithError(ui::Application& /*application*/,
                                                                                const ns::ErrorPtr& error) {
    VLSalesForceManager::sharedClient()->applicationDidFailToRegisterForRemoteNotificationsWithError(error);
    if (auto waiting = permissionDelegate()) {
        waiting->didFailToRegisterForPushNotifications();
    }
}

void VLAppDelegate::applicationDidReceiveRemoteNotification(ui::Application& /*application*/, const ns::Value& userInfo,
                                                            std::function<void(ui::BackgroundFetchResult)> completion) {
    VLSwrveManager::sharedClient()->handleNotification(userInfo);
    // The marketing-messaging service owns the fetch completion (its stand-in has no fetch to wait for).
    if (completion) {
        completion(ui::BackgroundFetchResultNoData);
    }
    const ns::Value aps = dictionary(userInfo, "aps");
    const ns::Value deeplink = dictionary(userInfo, "deeplink");
    if (!deeplink.isNull()) {
        const auto link = text(deeplink, "link");
        const auto gcid = text(deeplink, "GCID");
        if (link && gcid) {
            const auto [title, message] = alertTexts(aps, false);
            if (applicationState() != ui::ApplicationStateBackground && (!title.empty() || !message.empty())) {
                std::weak_ptr<VLAppDelegate> weak = std::static_pointer_cast<VLAppDelegate>(shared_from_this());
                VLAlertView::showAlertWithTitle(
                    title, message, VLString::localized("velbrin_generic_close"),
                    VLString::localized("velbrin_generic_view"), nullptr,
                    [weak, link = *link, gcid] {
                        if (auto self = weak.lock()) {
                            self->handleNotificationWithDeeplink(link, gcid);
                        }
                    },
                    nullptr);
            }
        }
    } else {
        handleNotificationWithPayload(userInfo);
    }
    if (applicationState() == ui::ApplicationStateInactive) {
        VLTrackingClient::sharedClient()->queueImpressionByKey(
            "open app with RemoteNotification", ns::Value::object({{kTrackingProp11, "push notification"}}));
    }
    VLSalesForceManager::sharedClient()->handleNotification(userInfo, applicationState());
    if (!inboxKillSwitchOn()) {
        ns::NotificationCenter::defaultCenter()->postNotificationName(kVLPushNotificationReceived);
        if (VLUser::currentUser()->isLoggedIn()) {
            showBadgedViewForAccountTab();
        }
    }
    sdks::attribution().handlePushNotification(userInfo);
}

void VLAppDelegate::willPresentNotification(const VLDeliveredNotification& notification,
                                            const std::function<void(unsigned long options)>& completionHandler) {
    VLSalesForceManager::sharedClient()->handleNotification(notification.userInfo, applicationState());
    unsigned long options = VLNotificationPresentationOptionAlert;
    if (notification.deliveredByPush && !VLBrazeManager::isNotificationFromBraze(notification.userInfo)) {
        handleNotificationWithPayload(notification.userInfo);
        if (!inboxKillSwitchOn()) {
            ns::NotificationCenter::defaultCenter()->postNotificationName(kVLPushNotificationReceived);
            if (VLUser::currentUser()->isLoggedIn()) {
                showBadgedViewForAccountTab();
            }
        }
        options = VLNotificationPresentationOptionNone;
    }
    if (completionHandler) {
        completionHandler(options);
    }
}

void VLAppDelegate::didReceiveNotificationResponse(const VLDeliveredNotification& notification,
                                                   const std::string& actionIdentifier,
                                                   const std::function<void()>& completionHandler) {
    const ns::Value& userInfo = notification.userInfo;
    ns::Value tracking = ns::Value::object();
    ns::Value launch = ns::Value::object();
    auto trackingFrom = [&] {
        const ns::Value given = dictionary(userInfo, VLLocalNotificationInfoKeyTracking.c_str());
        if (given.isNull()) {
            return;
        }
        tracking = given;
        if (given.contains(kTrackingProp62) && !given.contains(kTrackingProp61)) {
            tracking.set(kTrackingProp61, ns::format("click: %@", given[kTrackingProp62].asString().value_or("")));
        }
    };
    const bool defaultAction = actionIdentifier == un::NotificationDefaultActionIdentifier ||
                               actionIdentifier == VLNotificationDefaultActionIdentifier;
    if (VLSwrveManager::isSwrveButtonClicked(actionIdentifier, userInfo)) {
        if (const auto link = VLSwrveManager::deeplinkFromNotificationButtonAction(actionIdentifier, userInfo)) {
            handleNotificationWithDeeplink(link->absoluteString(), text(userInfo, "GCID"));
        }
    } else if (notification.categoryIdentifier == VLLocalNotificationGeoFenceReminderCategory) {
        if (defaultAction || actionIdentifier == VLLocalNotificationSeeEventAction) {
            launch = ns::Value::object({{"gcid", "chPN-_-geoUS-_-cmpGeofencingVenue-_-typLocal"},
                                        {"venueid", notification.requestIdentifier}});
            trackingFrom();
        }
    } else if (notification.categoryIdentifier == VLLocalNotificationTicketReminderCategory) {
        if (defaultAction) {
            launch = ns::Value::object(
                {{"gcid", "chPN-_-geoUS-_-cmpAbandonCart-_-typLocal"}, {"ticketid", notification.requestIdentifier}});
            trackingFrom();
        }
    } else if (notification.deliveredByPush) {
        if (!VLBrazeManager::isNotificationFromBraze(userInfo)) {
            handleNotificationWithPayload(userInfo);
        }
        if (!inboxKillSwitchOn()) {
            ns::NotificationCenter::defaultCenter()->postNotificationName(kVLPushNotificationReceived);
            if (VLUser::currentUser()->isLoggedIn()) {
                showBadgedViewForAccountTab();
            }
        }
    }
    if (tracking.size() > 0) {
        VLTrackingClient::sharedClient()->queueImpressionByKey("open app with LocalNotification", tracking);
    }
    if (launch.size() > 0) {
        VLHandleLaunchURL::currentVLHandleLaunchURL()->setDelegate(
            std::dynamic_pointer_cast<VLHandleLaunchURLDelegate>(shared_from_this()));
        VLHandleLaunchURL::launchWithInfo(launch);
    }
    if (completionHandler) {
        completionHandler();
    }
}

void VLAppDelegate::handleNotificationWithPayload(const ns::Value& payload) {
    const ns::Value norvo = dictionary(payload, "norvo");
    const ns::Value aps = dictionary(payload, "aps");
    const ns::Value type = norvo.isNull() ? ns::Value() : norvo["type"];
    const long long kind =
        type.asString() ? VLHandleLaunchURL::integerValueFromParam(type) : type.asInteger().value_or(0);
    switch (kind) {
    case 1:
        handlePriceAlertNotificationWithPayload(aps, norvo);
        break;
    case 2:
        handleOrderLifeCycleNotificationWithPayload(aps, norvo);
        break;
    case 11:
        handleMultipleEventsNotificationWithPayload(aps, norvo);
        break;
    default:
        launchFromNotification(payload);
        break;
    }
}

void VLAppDelegate::launchFromNotification(const ns::Value& payload) {
    ns::Value variables = ns::Value::object({{"Page Name", "Alert Page"},
                                             {"c61", "Alert : open App : Alert page"},
                                             {"c62", "open App"},
                                             {"c63", "Alert Page"}});
    if (payload.isObject() && payload.contains("LNF")) {
        variables.set("c63", "Cart Abandoned");
        variables.set("eVar1", "LN_Abandoned_Cart");
    }
    VLTrackingClient::sharedClient()->queueImpressionByKey("App Launcheded From Remote Notification", variables);
    const auto [title, message] = alertTexts(dictionary(payload, "aps"), true);
    if (applicationState() != ui::ApplicationStateActive) {
        handleNotificationAlertViewWithPayload(payload);
        return;
    }
    if (const auto link = text(dictionary(payload, "norvo"), "url")) {
        if (const auto url = ns::URL::URLWithString(*link); url && VLVersionedDeepLink::launchURL(*url)) {
            return;
        }
    }
    std::weak_ptr<VLAppDelegate> weak = std::static_pointer_cast<VLAppDelegate>(shared_from_this());
    VLAlertView::showAlertWithTitle(
        title, message, VLString::localized("velbrin_generic_close"), VLString::localized("velbrin_generic_view"),
        nullptr,
        [weak, payload] {
            if (auto self = weak.lock()) {
                self->handleNotificationAlertViewWithPayload(payload);
            }
        },
        nullptr);
}

void VLAppDelegate::handleNotificationAlertViewWithPayload(const ns::Value& payload) {
    const ns::Value deeplink = dictionary(payload, "deeplink");
    if (const auto link = text(deeplink, "link")) {
        if (!link->empty()) {
            handleNotificationWithDeeplink(*link, text(deeplink, "GCID"));
        }
        return;
    }
    const ns::Value norvo = dictionary(payload, "norvo");
    if (!norvo.isNull()) {
        if (const auto link = text(norvo, "url")) {
            if (const auto url = ns::URL::URLWithString(*link)) {
                (void)VLVersionedDeepLink::launchURL(*url);
            }
        } else {
            routeDictionary(*this, norvo);
        }
        return;
    }
    if (const auto link = VLSwrveManager::deeplinkFromRichNotificationPayload(payload)) {
        handleNotificationWithDeeplink(link->absoluteString(), text(payload, "GCID"));
    }
}

void VLAppDelegate::handlePriceAlertNotificationWithPayload(const ns::Value& aps, const ns::Value& norvo) {
    std::weak_ptr<VLAppDelegate> weak = std::static_pointer_cast<VLAppDelegate>(shared_from_this());
    auto open = [weak, norvo] {
        VLTrackingClient::sharedClient()->queueImpressionByKey(
            "My Account Price Alert click", ns::Value::object({{kTrackingProp11, "Price Alert Listing"},
                                                               {kTrackingProp61, "pageView: price alert listing"},
                                                               {kTrackingProp62, "pageView"},
                                                               {kTrackingProp63, "price alert listing"}}));
        if (auto self = weak.lock()) {
            routeDictionary(*self, norvo);
        }
    };
    if (applicationState() != ui::ApplicationStateActive) {
        open();
        return;
    }
    const std::string eventId = text(norvo, "eventId").value_or("");
    const std::string message = aps.isObject() ? aps["alert"].asString().value_or("") : std::string();
    VLAlertView::showAlertWithTitle(
        "", message, VLString::localized("velbrin_generic_close"), VLString::localized("velbrin_generic_view"), nullptr,
        open, [eventId] {
            VLTrackingClient::sharedClient()->queueImpressionByKey(
                "Price Alert Dismiss",
                ns::Value::object({
                    {kTrackingProp11, "Price Alert Listing"},
                    {kTrackingProp61, ns::format("pageView: delete alert confirm : price alert %@", eventId)},
                    {kTrackingProp62, "delete alert confirm"},
                    {kTrackingProp63, ns::format("price alert : %@", eventId)},
                    {kTrackingProducts, ns::format(";%@", eventId)},
                }));
        });
}

void VLAppDelegate::handleOrderLifeCycleNotificationWithPayload(const ns::Value& aps, const ns::Value& norvo) {
    std::weak_ptr<VLAppDelegate> weak = std::static_pointer_cast<VLAppDelegate>(shared_from_this());
    auto open = [weak, norvo] {
        if (auto self = weak.lock()) {
            routeDictionary(*self, norvo);
        }
    };
    if (applicationState() != ui::ApplicationStateActive) {
        open();
        return;
    }
    const std::string message = aps.isObject() ? aps["alert"].asString().value_or("") : std::string();
    VLAlertView::showAlertWithTitle("", message, VLString::localized("velbrin_generic_close"),
                                    VLString::localized("velbrin_generic_view"), nullptr, open, nullptr);
}

void VLAppDelegate::handleMultipleEventsNotificationWithPayload(const ns::Value& aps, const ns::Value& norvo) {
    handleOrderLifeCycleNotificationWithPayload(aps, norvo);
}

void VLAppDelegate::handleNotificationWithDeeplink(const std::string& link, const std::optional<std::string>& gcid) {
    const auto url = ns::URL::URLWithString(link);
    if (!url) {
        return;
    }
    auto router = VLHandleLaunchURL::currentVLHandleLaunchURL();
    router->initWithParseLaunchURL(*url);
    router->setDelegate(std::dynamic_pointer_cast<VLHandleLaunchURLDelegate>(shared_from_this()));
    router->gotoPage(VLLaunchURLTypeNone);
    if (gcid) {
        router->saveOmnitureTrackingInfo(ns::Value(*gcid));
    }
}

void VLAppDelegate::handleNotificationWithVideoDeeplink(const std::optional<std::string>& gcid) {
    auto router = VLHandleLaunchURL::currentVLHandleLaunchURL();
    router->setDelegate(std::dynamic_pointer_cast<VLHandleLaunchURLDelegate>(shared_from_this()));
    router->gotoPage(VLLaunchURLTypeVideosCategory);
    if (gcid) {
        router->saveOmnitureTrackingInfo(ns::Value(*gcid));
    }
}
