#include "MarketingCloudPush/PushManager.h"
#include "StandIn/Journal.h"

#include "StandIn/LocalLog.h"

#include "Foundation/IO/UUID.h"

namespace cloudpush {

PushManager::PushManager() : log_(std::make_unique<standin::LocalLog>("MarketingCloudPush", "push")) {}

PushManager& PushManager::shared() {
    static PushManager manager;
    return manager;
}

void PushManager::note(const std::string& call, const ns::Value& detail) {
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
    }
    log_->append(ns::Value::object({{"call", call}, {"detail", detail}}));
}

bool PushManager::configure(const Configuration& configuration, ns::ErrorPtr* error) {
    standin::Journal::note("MarketingCloudPush", "configure");
    if (!ns::UUID::fromString(configuration.appId) || configuration.accessToken.empty()) {
        if (error) {
            *error = ns::Error::make("cloudpush", 1,
                                     ns::Value::object({{"NSLocalizedDescription", "Invalid app id or access token"}}));
        }
        note("configureFailed", ns::Value::object());
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        configuration_ = configuration;
    }
    note("configure", ns::Value::object({{"appId", configuration.appId},
                                         {"analytics", configuration.analytics},
                                         {"locationServices", configuration.locationServices},
                                         {"proximityServices", configuration.proximityServices},
                                         {"cloudPages", configuration.cloudPages},
                                         {"piAnalytics", configuration.piAnalytics}}));
    return true;
}

void PushManager::registerDeviceToken(const std::string& tokenHex) {
    note("registerDeviceToken", ns::Value::object({{"token", tokenHex}}));
}

void PushManager::registrationFailed(const ns::Error& error) {
    note("registrationFailed", ns::Value::object({{"domain", error.domain()}, {"code", error.code()}}));
}

void PushManager::handleNotification(const ns::Value& userInfo, long applicationState) {
    note("handleNotification", ns::Value::object({{"userInfo", userInfo}, {"state", applicationState}}));
}

void PushManager::setCategories(const std::vector<std::string>& categories) {
    ns::Value list = ns::Value::array();
    for (const auto& category : categories) {
        list.append(category);
    }
    note("setCategories", list);
}

void PushManager::setListening(bool listening) {
    {
        std::lock_guard lock(mutex_);
        listening_ = listening;
    }
    note(listening ? "startListening" : "stopListening", ns::Value::object());
}

void PushManager::handleNotificationResponse(const un::NotificationResponse& response) {
    note("handleNotificationResponse", ns::Value::object({{"action", response.actionIdentifier},
                                                          {"request", response.notification.request.identifier}}));
}

void PushManager::setNotificationCenterDelegate(const std::shared_ptr<un::UserNotificationCenterDelegate>& delegate) {
    {
        std::lock_guard lock(mutex_);
        centerDelegate_ = delegate;
    }
    note("setNotificationCenterDelegate", ns::Value::object());
}

std::shared_ptr<un::UserNotificationCenterDelegate> PushManager::notificationCenterDelegate() const {
    std::lock_guard lock(mutex_);
    return centerDelegate_.lock();
}

std::optional<Configuration> PushManager::configuration() const {
    std::lock_guard lock(mutex_);
    return configuration_;
}

std::vector<std::string> PushManager::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

bool PushManager::isListening() const {
    std::lock_guard lock(mutex_);
    return listening_;
}

void PushManager::clearForTesting() {
    std::lock_guard lock(mutex_);
    configuration_.reset();
    calls_.clear();
    listening_ = false;
}

} // namespace cloudpush
