#pragma once
// Stand-in of the marketing-cloud push SDK's push manager: configured once with an app id and an access
// token, then given device tokens, notifications, categories and the application's foreground and
// background transitions, each written as a line of its local log (<data>/MarketingCloudPush/push.log);
// the token is never written. It keeps what it was given for tests.

#include "UserNotifications/UserNotificationCenter.h"

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {
class LocalLog;
}

namespace cloudpush {

struct Configuration {
    std::string appId;
    std::string accessToken;
    bool analytics = false;
    bool locationServices = false;
    bool proximityServices = false;
    bool cloudPages = false;
    bool piAnalytics = false;
};

class PushManager {
public:
    [[nodiscard]] static PushManager& shared();

    // Fails (with an error) when the app id is not a UUID text or the token is empty.
    bool configure(const Configuration& configuration, ns::ErrorPtr* error);
    void registerDeviceToken(const std::string& tokenHex);
    void registrationFailed(const ns::Error& error);
    void handleNotification(const ns::Value& userInfo, long applicationState);
    void setCategories(const std::vector<std::string>& categories);
    void setListening(bool listening);
    void handleNotificationResponse(const un::NotificationResponse& response);
    // Held weakly.
    void setNotificationCenterDelegate(const std::shared_ptr<un::UserNotificationCenterDelegate>& delegate);
    [[nodiscard]] std::shared_ptr<un::UserNotificationCenterDelegate> notificationCenterDelegate() const;

    // --- Inspection (tests) ---
    [[nodiscard]] std::optional<Configuration> configuration() const;
    [[nodiscard]] std::vector<std::string> calls() const;
    [[nodiscard]] bool isListening() const;
    void clearForTesting();

private:
    PushManager();
    void note(const std::string& call, const ns::Value& detail);

    std::unique_ptr<standin::LocalLog> log_;
    mutable std::mutex mutex_;
    std::optional<Configuration> configuration_;
    std::vector<std::string> calls_;
    bool listening_ = false;
    std::weak_ptr<un::UserNotificationCenterDelegate> centerDelegate_;
};

} // namespace cloudpush
