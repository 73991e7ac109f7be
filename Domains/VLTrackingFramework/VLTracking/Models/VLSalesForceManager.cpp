#include "VLTracking/Models/VLSalesForceManager.h"

#include "VLTracking/Models/VLTrackingNewRelicClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "MarketingCloudPush/PushManager.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Format.h"

std::shared_ptr<VLSalesForceManager> VLSalesForceManager::sharedClient() {
    return vl::shared<VLSalesForceManager>();
}

void VLSalesForceManager::setupSalesForceWithAppId(const std::string& appId, const std::string& token) {
    cloudpush::Configuration configuration;
    configuration.appId = appId;
    configuration.accessToken = token;
    configuration.analytics = true;
    ns::ErrorPtr error;
    if (cloudpush::PushManager::shared().configure(configuration, &error)) {
        return;
    }
    const std::string description = error ? error->localizedDescription() : std::string();
    VLTrackingNewRelicClient::recordCustomEvent(
        "ERROR", ns::Value::object({{kTrackingProp61, ns::format("Error Information: %@:%@", className(), description)},
                                    {kTrackingProp62, description},
                                    {kTrackingProp63, className()}}));
}

void VLSalesForceManager::registerDeviceToken(const ns::Data& deviceToken) {
    cloudpush::PushManager::shared().registerDeviceToken(deviceToken.hexString());
}

void VLSalesForceManager::applicationDidFailToRegisterForRemoteNotificationsWithError(const ns::ErrorPtr& error) {
    if (error) {
        cloudpush::PushManager::shared().registrationFailed(*error);
    }
}

void VLSalesForceManager::handleNotification(const ns::Value& userInfo, long applicationState) {
    cloudpush::PushManager::shared().handleNotification(userInfo, applicationState);
}

void VLSalesForceManager::handleNotificationResponse(const un::NotificationResponse& response) {
    cloudpush::PushManager::shared().handleNotificationResponse(response);
}

void VLSalesForceManager::setUserNotificationCenterDelegate(
    const std::shared_ptr<un::UserNotificationCenterDelegate>& delegate) {
    cloudpush::PushManager::shared().setNotificationCenterDelegate(delegate);
}

void VLSalesForceManager::setUserNotificationCenterCategories(const std::vector<std::string>& categories) {
    cloudpush::PushManager::shared().setCategories(categories);
}

void VLSalesForceManager::startListeningNotifications() {
    cloudpush::PushManager::shared().setListening(true);
}

void VLSalesForceManager::stopListeningNotifications() {
    cloudpush::PushManager::shared().setListening(false);
}
