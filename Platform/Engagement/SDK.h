#pragma once
// Stand-in of the engagement-campaign SDK's shared instance: takes named events with an optional payload
// and writes each as a line of its local log (<data>/Engagement/events.log), as the SDK would send it. It
// keeps what it took for tests.

#include "UserNotifications/Notification.h"

#include "Foundation/Core/Value.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {
class LocalLog;
}

namespace engagement {

struct SentEvent {
    std::string name;
    std::optional<ns::Value> payload;
};

// Told of pushes the SDK handles, while the app shows (will present) or when the person acts on one.
class PushResponseDelegate {
public:
    virtual ~PushResponseDelegate() = default;
    virtual void willPresentNotification(const un::Notification& notification,
                                         std::function<void(unsigned long options)> completion) = 0;
    virtual void didReceiveNotificationResponse(const un::NotificationResponse& response,
                                                std::function<void()> completion) = 0;
};

// How the SDK is started.
struct Config {
    int stack = 0; // 0 US, 1 EU
    bool pushEnabled = false;
    bool autoCollectDeviceToken = true;
    std::vector<std::string> notificationCategories;
    // None: the SDK's own prompt events; an empty list: never prompt.
    std::optional<std::vector<std::string>> pushPermissionEvents;
    std::weak_ptr<PushResponseDelegate> pushResponseDelegate;
};

struct Purchase {
    double localCost = 0;
    std::string localCurrency;
    std::string productId;
    int quantity = 0;
};

class SDK {
public:
    [[nodiscard]] static SDK& shared();

    // Starts the shared instance; the key is a secret and is never written anywhere.
    void start(long appId, const std::string& apiKey, Config config);
    void event(const std::string& name, const std::optional<ns::Value>& payload);
    void userUpdate(const ns::Value& attributes);
    void setDeviceToken(const std::string& tokenHex);
    void handleRemoteNotification(const ns::Value& userInfo);
    void unvalidatedIap(const Purchase& purchase);
    // The system hands the SDK a push to present, or the person's response to one: the SDK passes them to
    // its push-response delegate (nothing happens without one).
    void presentNotification(const un::Notification& notification, std::function<void(unsigned long)> completion);
    void receiveNotificationResponse(const un::NotificationResponse& response, std::function<void()> completion);
    // The notification service extension's rich content: the SDK adds its media and buttons (the stand-in
    // has none to add) and calls back once with the content to show.
    void handleNotificationContent(un::NotificationContent content, const std::string& appGroupIdentifier,
                                   const std::function<void(un::NotificationContent)>& callback);
    // A stable id of this installation's user (made at start).
    [[nodiscard]] std::string userID() const;

    // --- Inspection (tests) ---
    [[nodiscard]] std::vector<SentEvent> sentEvents() const;
    [[nodiscard]] std::optional<Config> startedConfig() const;
    [[nodiscard]] long appId() const;
    [[nodiscard]] std::vector<ns::Value> userUpdates() const;
    [[nodiscard]] std::vector<std::string> deviceTokens() const;
    [[nodiscard]] std::vector<ns::Value> remoteNotifications() const;
    [[nodiscard]] std::vector<Purchase> purchases() const;
    void clearForTesting();

private:
    SDK();

    std::unique_ptr<standin::LocalLog> log_;
    mutable std::mutex mutex_;
    std::vector<SentEvent> events_;
    std::optional<Config> config_;
    long appId_ = 0;
    std::string userID_;
    std::vector<ns::Value> userUpdates_;
    std::vector<std::string> deviceTokens_;
    std::vector<ns::Value> remoteNotifications_;
    std::vector<Purchase> purchases_;
};

} // namespace engagement
