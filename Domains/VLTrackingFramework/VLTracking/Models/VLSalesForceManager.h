#pragma once
// The thin wrapper of the marketing-cloud push SDK: set-up, device token, registration failures,
// notifications, categories, and listening while the application is in the foreground.

#include "UserNotifications/UserNotificationCenter.h"

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Data.h"

#include <memory>
#include <string>
#include <vector>

class VLSalesForceManager : public ns::Object {
public:
    [[nodiscard]] static std::shared_ptr<VLSalesForceManager> sharedClient();

    // Analytics on; location, proximity, cloud pages and personalisation analytics off. A failure is
    // recorded as the "ERROR" event of the performance-monitoring client; the caller is not told.
    void setupSalesForceWithAppId(const std::string& appId, const std::string& token);
    void registerDeviceToken(const ns::Data& deviceToken);
    void applicationDidFailToRegisterForRemoteNotificationsWithError(const ns::ErrorPtr& error);
    void handleNotification(const ns::Value& userInfo, long applicationState);
    void handleNotificationResponse(const un::NotificationResponse& response);
    void setUserNotificationCenterDelegate(const std::shared_ptr<un::UserNotificationCenterDelegate>& delegate);
    void setUserNotificationCenterCategories(const std::vector<std::string>& categories);
    void startListeningNotifications();
    void stopListeningNotifications();

    [[nodiscard]] std::string className() const override { return "VLSalesForceManager"; }
};
