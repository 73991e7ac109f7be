#include "VLTracking/Models/VLSwrveManager.h"

#include "VLTracking/Models/VLTrackingNewRelicClient.h"

#include "Engagement/SDK.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Text.h"
#include "Foundation/IO/UserDefaults.h"

#include <cstdlib>

std::shared_ptr<VLSwrveManager> VLSwrveManager::sharedClient() {
    return vl::shared<VLSwrveManager>();
}

void VLSwrveManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLSwrveManager>();
}

void VLSwrveManager::initializeSwrve(long appId, const std::string& apiKey,
                                     const std::vector<std::string>& notificationCategories,
                                     bool isRegisteredForRemoteNotifications) {
    initializeSwrveWithLaunchOptions(ns::Value(), appId, apiKey, pushResponseDelegate(), notificationCategories,
                                     isRegisteredForRemoteNotifications);
}

void VLSwrveManager::initializeSwrveWithLaunchOptions(
    const ns::Value&, long appId, const std::string& apiKey,
    const std::shared_ptr<VLSwrveManagerPushResponseDelegate>& pushResponseDelegate,
    const std::vector<std::string>& notificationCategories, bool isRegisteredForRemoteNotifications) {
    engagement::Config config;
    config.pushResponseDelegate = std::static_pointer_cast<VLSwrveManager>(shared_from_this());
    pushResponseDelegate_ = pushResponseDelegate;
    config.stack = 1;
    config.pushEnabled = true;
    config.autoCollectDeviceToken = false;
    if (!notificationCategories.empty()) {
        config.notificationCategories = notificationCategories;
    }
    if (!isRegisteredForRemoteNotifications) {
        config.pushPermissionEvents = std::vector<std::string>{};
    }
    apiKey_ = apiKey;
    engagement::SDK::shared().start(appId, apiKey, std::move(config));
}

void VLSwrveManager::willPresentNotification(const un::Notification& notification,
                                             std::function<void(unsigned long options)> completionHandler) {
    VL_LOG_INFO("#*******received willPresentNotification from Swrve");
    trackNotificationProviderWithImmutableContent(notification.request.content.userInfo);
    const auto delegate = pushResponseDelegate();
    if (!delegate) {
        VL_LOG_INFO("#*******willPresentNotification not sent because delegate is nil");
    } else if (!delegate->willPresentNotification(notification, completionHandler)) {
        VL_LOG_INFO("#*******willPresentNotification not sent because it does not responds to it");
    }
}

void VLSwrveManager::didReceiveNotificationResponse(const un::NotificationResponse& response,
                                                    std::function<void()> completionHandler) {
    VL_LOG_INFO("#*******received didReceiveNotificationResponse from Swrve");
    trackNotificationProviderWithImmutableContent(response.notification.request.content.userInfo);
    const auto delegate = pushResponseDelegate();
    if (!delegate) {
        VL_LOG_INFO("#*******didReceiveNotificationResponse not sent because delegate is nil");
    } else if (!delegate->didReceiveNotificationResponse(response, completionHandler)) {
        VL_LOG_INFO("#*******didReceiveNotificationResponse not sent because it does not responds to it");
    }
}

void VLSwrveManager::handleNotificationContent(const un::NotificationContent& content,
                                               const std::function<void(un::NotificationContent)>& callback) {
    trackNotificationProvider(content.userInfo);
    engagement::SDK::shared().handleNotificationContent(content, applicationGroupIdentifier(), callback);
}

std::string VLSwrveManager::swrveUserID() const {
    return engagement::SDK::shared().userID();
}

void VLSwrveManager::userUpdate(const ns::Value& attributes) {
    engagement::SDK::shared().userUpdate(attributes);
}

void VLSwrveManager::updateDeviceToken(const ns::Data& deviceToken) {
    engagement::SDK::shared().setDeviceToken(deviceToken.hexString());
}

void VLSwrveManager::handleNotification(const ns::Value& userInfo) {
    engagement::SDK::shared().handleRemoteNotification(userInfo);
}

void VLSwrveManager::trackPurchaseWithRevenue(double revenue, const std::string& currencyCode) {
    engagement::SDK::shared().unvalidatedIap({revenue, currencyCode, "IOS", 1});
}

std::optional<ns::URL> VLSwrveManager::deeplinkFromRichNotificationPayload(const ns::Value& payload) {
    const auto text = payload["_sd"].asString();
    return text ? ns::URL::URLWithString(*text) : std::nullopt;
}

std::optional<ns::Value> VLSwrveManager::selectedSwrveButtonForActionIdentifier(const std::string& actionIdentifier,
                                                                                const ns::Value& payload) {
    if (actionIdentifier == VLNotificationDefaultActionIdentifier ||
        actionIdentifier == VLNotificationDismissActionIdentifier) {
        return std::nullopt;
    }
    const ns::Value buttons = payload["_sw"]["buttons"];
    if (!buttons.isArray()) {
        return std::nullopt;
    }
    const long index = ns::text::integerValue(actionIdentifier); // not a number reads as 0
    if (index < 0 || static_cast<std::size_t>(index) >= buttons.size()) {
        return std::nullopt;
    }
    return buttons[index];
}

bool VLSwrveManager::isSwrveButtonClicked(const std::string& actionIdentifier, const ns::Value& userInfo) {
    return selectedSwrveButtonForActionIdentifier(actionIdentifier, userInfo).has_value();
}

std::optional<ns::URL> VLSwrveManager::deeplinkFromNotificationButtonAction(const std::string& actionIdentifier,
                                                                            const ns::Value& payload) {
    const auto button = selectedSwrveButtonForActionIdentifier(actionIdentifier, payload);
    if (!button || (*button)["action_type"].asString() != "open_url") {
        return std::nullopt;
    }
    const auto action = (*button)["action"].asString();
    return action ? ns::URL::URLWithString(*action) : std::nullopt;
}

std::string VLSwrveManager::applicationGroupIdentifier() {
    const char* group = std::getenv("VELBRIN_APP_GROUP");
    return group && *group ? group : "group.com.velbrin.Velbrin.notificationserviceext";
}

void VLSwrveManager::trackNotificationProvider(const ns::Value& userInfo) {
    ns::UserDefaults defaults(applicationGroupIdentifier());
    const std::string key = userInfo.contains("_p") ? kNotiProviderFromSwrve : kNotiProviderNotFromSwrve;
    defaults.setInteger(defaults.integerForKey(key) + 1, key);
    (void)defaults.synchronize();
}

void VLSwrveManager::trackNotificationProviderWithImmutableContent(const ns::Value& userInfo) {
    const ns::Value aps = userInfo["aps"];
    if (!aps.isObject()) {
        return;
    }
    const ns::Value mutableContent = aps["mutable-content"];
    if (mutableContent.isNumber() && mutableContent.doubleValue() == 1) {
        return; // the extension counted it
    }
    const std::string key = userInfo.contains("_p") ? kNotiProviderFromSwrve : kNotiProviderNotFromSwrve;
    VLTrackingNewRelicClient::recordCustomEvent("Notification provider", ns::Value::object({{key, 1}}));
}
