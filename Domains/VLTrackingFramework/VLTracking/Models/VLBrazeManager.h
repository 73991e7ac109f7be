#pragma once
// The one place that talks to the marketing-messaging SDK. Class operations only. Here: custom events and
// purchases, forwarded unchanged; set-up, the user and push handling join it with the messaging manager.

#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Data.h"

#include <optional>
#include <string>

class VLBrazeManager {
public:
    VLBrazeManager() = delete;

    // Starts the SDK with the launch's options; the signed-in user's guid and the push token.
    static void startInApplication(const ns::Value& launchOptions);
    static void updateUserGUID(const std::string& guid);
    static void registerDeviceToken(const ns::Data& deviceToken);

    // A notification sent by the marketing-messaging service carries its "ab" dictionary.
    [[nodiscard]] static bool isNotificationFromBraze(const ns::Value& userInfo) { return userInfo["ab"].isObject(); }

    static void logEvent(const std::string& eventName, const std::optional<ns::Value>& properties);
    static void logPurchase(const std::string& productId, const std::string& currency, const ns::Decimal& price,
                            const std::optional<ns::Value>& properties);
    // Tells the SDK whether the user allows push notifications.
    static void updateUserAuthorization(bool authorized);
};
