#pragma once
// The thin wrapper of the engagement-campaign SDK: starting it, the push device token, remote
// notifications, user attributes and purchases, and the campaign service's push payloads (rich-notification
// deep links, notification buttons, which service sent a notification).

#include "Engagement/SDK.h"
#include "UserNotifications/Notification.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Data.h"
#include "Foundation/IO/URL.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The platform's action identifiers of a notification opened without a button, and of a dismissal.
inline const std::string& VLNotificationDefaultActionIdentifier = un::NotificationDefaultActionIdentifier;
inline const std::string& VLNotificationDismissActionIdentifier = un::NotificationDismissActionIdentifier;

// The campaign SDK's push callbacks, passed on to the application. Both operations are optional: the
// defaults answer false ("not implemented"), and an implementation answers true once it has taken the call
// (and with it the duty to call the completion).
class VLSwrveManagerPushResponseDelegate {
public:
    virtual ~VLSwrveManagerPushResponseDelegate() = default;
    virtual bool willPresentNotification(const un::Notification& notification,
                                         const std::function<void(unsigned long options)>& completionHandler) {
        return false;
    }
    virtual bool didReceiveNotificationResponse(const un::NotificationResponse& response,
                                                const std::function<void()>& completionHandler) {
        return false;
    }
};

// Counters of the application group shared with the notification service extension.
inline const std::string kNotiProviderFromSwrve = "NotiProviderFromSwrve";
inline const std::string kNotiProviderNotFromSwrve = "NotiProviderNotFromSwrve";

class VLSwrveManager : public ns::Object, public engagement::PushResponseDelegate {
public:
    [[nodiscard]] static std::shared_ptr<VLSwrveManager> sharedClient();
    static void resetSharedInstanceForTesting();

    // Starts the SDK on the EU stack with push on and the SDK's own token collection off (the application
    // passes the token); no permission prompts while the application is not registered for remote
    // notifications; categories only when there are some.
    // This manager becomes the SDK's push-response delegate; `pushResponseDelegate` (held weakly) hears
    // the callbacks from it. The launch options are not read.
    void initializeSwrveWithLaunchOptions(const ns::Value& launchOptions, long appId, const std::string& apiKey,
                                          const std::shared_ptr<VLSwrveManagerPushResponseDelegate>& pushResponseDelegate,
                                          const std::vector<std::string>& notificationCategories,
                                          bool isRegisteredForRemoteNotifications);
    void initializeSwrve(long appId, const std::string& apiKey, const std::vector<std::string>& notificationCategories,
                         bool isRegisteredForRemoteNotifications);

    [[nodiscard]] std::shared_ptr<VLSwrveManagerPushResponseDelegate> pushResponseDelegate() const {
        return pushResponseDelegate_.lock();
    }
    void setPushResponseDelegate(const std::shared_ptr<VLSwrveManagerPushResponseDelegate>& delegate) {
        pushResponseDelegate_ = delegate;
    }

    // The SDK's push callbacks: logged, counted when not mutable, then passed on unchanged to the delegate
    // when it takes them; otherwise the completion is not called.
    void willPresentNotification(const un::Notification& notification,
                                 std::function<void(unsigned long options)> completionHandler) override;
    void didReceiveNotificationResponse(const un::NotificationResponse& response,
                                        std::function<void()> completionHandler) override;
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
    // The notification service extension's rich content: counts the provider, then lets the SDK complete
    // the content with the application group and call back.
    static void handleNotificationContent(const un::NotificationContent& content,
                                          const std::function<void(un::NotificationContent)>& callback);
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
    std::weak_ptr<VLSwrveManagerPushResponseDelegate> pushResponseDelegate_;
};
