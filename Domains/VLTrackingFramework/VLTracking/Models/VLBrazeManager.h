#pragma once
// The one place that talks to the marketing-messaging SDK: set-up, the user, push notifications and logged
// events. Class operations only, forwarding to the SDK's shared instance; called on the main thread.

#include "MarketingMessaging/SDK.h"
#include "UserNotifications/Notification.h"

#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Data.h"

#include <functional>
#include <optional>
#include <string>

class VLBrazeManager {
public:
    VLBrazeManager() = delete;

    // Starts the SDK with the service's API key and endpoint (settings of the main bundle), then makes the
    // content-card manager so that it exists from launch on.
    static void startInApplication(const ns::Value& launchOptions);
    static void updateUserAuthorization(bool granted);
    static void registerDeviceToken(const ns::Data& deviceToken);
    static void registerApplicationDidReceiveRemoteNotification(
        const ns::Value& payload, const std::function<void(messaging::FetchResult)>& completionHandler);
    static void userNotificationCenterDidReceiveNotificationResponse(const ns::Value& payload,
                                                                     const std::string& actionIdentifier,
                                                                     const std::function<void()>& completionHandler);
    static void updateUserGUID(const std::string& guid);
    // Whether the payload comes from the marketing-messaging service: "ab" a dictionary holding a text "c".
    [[nodiscard]] static bool isNotificationFromBraze(const ns::Value& payload);

    // A rich push's media ("ab" "att" "url" and "type"): downloaded, attached under the empty identifier
    // and handed to the callback, exactly once; without media, or when any step fails, the content
    // unchanged. The callback may run on a background thread.
    static void toHandleNotificationContent(const un::NotificationContent& content,
                                            std::function<void(un::NotificationContent)> callback);

    static void logEvent(const std::string& eventName, const std::optional<ns::Value>& properties);
    static void logPurchase(const std::string& productId, const std::string& currency, const ns::Decimal& price,
                            const std::optional<ns::Value>& properties);

    // The settings' keys in the main bundle's information.
    static constexpr const char* kAPIKeySetting = "VLMarketingMessagingAPIKey";
    static constexpr const char* kEndpointSetting = "VLMarketingMessagingEndpoint";
};
