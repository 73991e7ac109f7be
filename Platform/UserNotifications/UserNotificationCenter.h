#pragma once
// The app's notification centre. Pending requests and the authorisation decision live on disk
// (<data>/UserNotifications/state.json) and survive restarts; answers arrive on the centre's own queue,
// not the main thread, as the system's do. The "user" side (what a prompt is answered, refusing requests,
// the clock and position at which requests fire, taps on delivered notifications) is driven by tests and
// the program's options.

#include "UserNotifications/Notification.h"

#include "Foundation/Core/Error.h"

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace ns {
class DispatchQueue;
}

namespace un {

class UserNotificationCenter;

class UserNotificationCenterDelegate {
public:
    virtual ~UserNotificationCenterDelegate() = default;
    virtual void willPresentNotification(UserNotificationCenter& center, const Notification& notification,
                                         std::function<void(unsigned long options)> completion) {
        completion(NotificationPresentationOptionNone);
    }
    virtual void didReceiveNotificationResponse(UserNotificationCenter& center, const NotificationResponse& response,
                                                std::function<void()> completion) {
        completion();
    }
};

class UserNotificationCenter : public ns::Object {
public:
    UserNotificationCenter();
    [[nodiscard]] static std::shared_ptr<UserNotificationCenter> currentNotificationCenter();
    static void resetSharedInstanceForTesting();
    [[nodiscard]] std::string className() const override { return "UNUserNotificationCenter"; }

    [[nodiscard]] std::shared_ptr<UserNotificationCenterDelegate> delegate() const;
    void setDelegate(const std::shared_ptr<UserNotificationCenterDelegate>& delegate);

    // Shows the prompt while undecided (answered with promptAnswer), else answers the decision at once.
    void requestAuthorizationWithOptions(unsigned long options,
                                         std::function<void(bool granted, ns::ErrorPtr error)> completion);
    void getNotificationSettingsWithCompletionHandler(
        std::function<void(std::shared_ptr<NotificationSettings> settings)> completion);

    void setNotificationCategories(std::set<NotificationCategory> categories);
    [[nodiscard]] std::set<NotificationCategory> notificationCategories() const;

    // A request with an identifier already pending replaces it.
    void addNotificationRequest(NotificationRequest request, std::function<void(ns::ErrorPtr error)> completion);
    void getPendingNotificationRequestsWithCompletionHandler(
        std::function<void(std::vector<NotificationRequest> requests)> completion);
    void removePendingNotificationRequestsWithIdentifiers(const std::vector<std::string>& identifiers);
    void removeAllPendingNotificationRequests();

    // ---- The system and user side ----
    [[nodiscard]] AuthorizationStatus authorizationStatus() const;
    void setAuthorizationStatus(AuthorizationStatus status);
    // What the user answers the next prompts (refuses unless set).
    void setPromptAnswer(bool grant);
    [[nodiscard]] int promptCount() const;
    [[nodiscard]] unsigned long lastRequestedOptions() const;
    // Requests are refused with this error while it is set (nullptr accepts again).
    void setAddRequestError(ns::ErrorPtr error);
    // The pending requests as they are now (no queue hop).
    [[nodiscard]] std::vector<NotificationRequest> pendingRequests() const;
    // Delivers what is due at `now` and, with a position, the region triggers it lies in; non-repeating ones
    // leave the pending list. Returns the delivered notifications in pending order.
    std::vector<Notification>
    deliverDueRequests(const ns::Date& now, const std::optional<cl::LocationCoordinate2D>& position = std::nullopt);
    [[nodiscard]] std::vector<Notification> deliveredNotifications() const;
    // The user taps a notification (or one of its actions): the delegate hears it on the main queue.
    void respondToNotification(const Notification& notification,
                               const std::string& actionIdentifier = NotificationDefaultActionIdentifier);
    // A payload arriving while the app is in front: the delegate decides how to present it (main queue).
    void presentNotification(const Notification& notification);
    // A notification carrying only a payload (a push, or a test's), delivered now with no trigger.
    [[nodiscard]] static Notification notificationWithPayload(const ns::Value& userInfo,
                                                              const std::string& identifier = "payload",
                                                              const std::string& categoryIdentifier = {});

    [[nodiscard]] static std::string storePath();

private:
    void load();
    void save() const; // with mutex_ held

    mutable std::mutex mutex_;
    std::shared_ptr<ns::DispatchQueue> queue_;
    std::weak_ptr<UserNotificationCenterDelegate> delegate_;
    AuthorizationStatus status_ = AuthorizationStatusNotDetermined;
    bool promptAnswer_ = false;
    int promptCount_ = 0;
    unsigned long lastOptions_ = 0;
    ns::ErrorPtr addError_;
    std::set<NotificationCategory> categories_;
    std::vector<NotificationRequest> pending_;
    std::vector<Notification> delivered_;
};

} // namespace un
