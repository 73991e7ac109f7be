#pragma once
// The thin wrapper of the engagement-campaign SDK: starting it, the push device token, remote
// notifications, user attributes and purchases, and the campaign service's push payloads (rich-notification
// deep links, notification buttons, which service sent a notification).

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Data.h"
#include "Foundation/IO/URL.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The platform's action identifiers of a notification opened without a button, and of a dismissal.
inline const std::string VLNotificationDefaultActionIdentifier = "notification.action.default";
inline const std::string VLNotificationDismissActionIdentifier = "notification.action.dismiss";

// Counters of the application group shared with the notification service extension.
inline const std::string kNotiProviderFromSwrve = "NotiProviderFromSwrve";
inline const std::string kNotiProviderNotFromSwrve = "NotiProviderNotFromSwrve";

class VLSwrveManager : public ns::Object {
public:
    [[nodiscard]] static std::shared_ptr<VLSwrveManager> sharedClient();
    static void resetSharedInstanceForTesting();

    // Starts the SDK on the EU stack with push on and the SDK's own token collection off (the application
    // passes the token); no permission prompts while the application is not registered for remote
    // notifications; categories only when there are some.
    void initializeSwrve(long appId, const std::string& apiKey, const std::vector<std::string>& notificationCategories,
                         bool isRegisteredForRemoteNotifications);
    [[nodiscard]] std::string swrveUserID() const;
    void userUpdate(const ns::Value& attributes);
    void updateDeviceToken(const ns::Data& deviceToken);
    void handleNotification(const ns::Value& userInfo);
    // An unvalidated purchase: product "IOS", quantity 1.
    void trackPurchaseWithRevenue(double revenue, const std::string& currencyCode);

    [[nodiscard]] const std::optional<std::string>& apiKey() const { return apiKey_; }
    void setApiKey(std::optional<std::string> apiKey) { apiKey_ = std::move(apiKey); }

    // The address under "_sd", when it parses.
    [[nodiscard]] static std::optional<ns::URL> deeplinkFromRichNotificationPayload(const ns::Value& payload);
    // The button of "_sw" "buttons" whose index the action identifier gives; none for the default and
    // dismiss actions.
    [[nodiscard]] static std::optional<ns::Value>
    selectedSwrveButtonForActionIdentifier(const std::string& actionIdentifier, const ns::Value& payload);
    [[nodiscard]] static bool isSwrveButtonClicked(const std::string& actionIdentifier, const ns::Value& userInfo);
    // The chosen button's "action" address when its "action_type" is "open_url".
    [[nodiscard]] static std::optional<ns::URL>
    deeplinkFromNotificationButtonAction(const std::string& actionIdentifier, const ns::Value& payload);
    // Counts the notification under the provider that sent it, in the application group's defaults.
    static void trackNotificationProvider(const ns::Value& userInfo);
    // For notifications the extension could not count (not mutable): a "Notification provider" event in
    // the performance-monitoring client.
    static void trackNotificationProviderWithImmutableContent(const ns::Value& userInfo);
    // The application group shared with the notification service extension (VELBRIN_APP_GROUP, else the
    // build's group).
    [[nodiscard]] static std::string applicationGroupIdentifier();

    [[nodiscard]] std::string className() const override { return "VLSwrveManager"; }

private:
    std::optional<std::string> apiKey_;
};
