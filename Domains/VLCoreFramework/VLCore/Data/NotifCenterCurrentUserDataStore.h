#pragma once
// The user stream over a notification centre: the shared user at each subscription, then a snapshot of
// guid and token at every sign-in and sign-out notice.

#include "VLCore/Data/CurrentUserDataStore.h"

#include "Foundation/IO/NotificationCenter.h"

#include <memory>
#include <string>

class NotifCenterCurrentUserDataStore : public CurrentUserDataStore {
public:
    explicit NotifCenterCurrentUserDataStore(
        std::shared_ptr<ns::NotificationCenter> notificationCenter = ns::NotificationCenter::defaultCenter());

    [[nodiscard]] rx::Observable<std::shared_ptr<VLUser>> observe() override;

    [[nodiscard]] const std::string& loggedInName() const { return loggedInName_; }
    [[nodiscard]] const std::string& loggedOutName() const { return loggedOutName_; }

private:
    std::string loggedInName_ = VLNotificationUserLoggedIn;
    std::string loggedOutName_ = VLNotificationUserLoggedOut;
    std::shared_ptr<ns::NotificationCenter> notificationCenter_;
};
