#pragma once
// The campaign SDK's part as the user-notification centre's delegate: from its start on it hears whether a
// notification in front is shown and what the user did with one, and hands both to the application
// delegate (its push-response delegate).

#include "UserNotifications/UserNotificationCenter.h"

#include <memory>

class VLAppDelegate;

class VLSwrvePushResponseForwarder : public un::UserNotificationCenterDelegate {
public:
    explicit VLSwrvePushResponseForwarder(const std::shared_ptr<VLAppDelegate>& pushDelegate)
        : delegate_(pushDelegate) {}

    // Makes a forwarder to `pushDelegate` the current centre's delegate (kept for the process).
    static void install(const std::shared_ptr<VLAppDelegate>& pushDelegate);

    void willPresentNotification(un::UserNotificationCenter& center, const un::Notification& notification,
                                 std::function<void(unsigned long options)> completion) override;
    void didReceiveNotificationResponse(un::UserNotificationCenter& center, const un::NotificationResponse& response,
                                        std::function<void()> completion) override;

private:
    std::weak_ptr<VLAppDelegate> delegate_;
};
