#include "Engagement/SDK.h"
#include "StandIn/Journal.h"

#include "StandIn/LocalLog.h"

#include "Foundation/Core/Date.h"
#include "Foundation/IO/UUID.h"

namespace engagement {

SDK::SDK() : log_(std::make_unique<standin::LocalLog>("Engagement", "events")) {}

SDK& SDK::shared() {
    static SDK sdk;
    return sdk;
}

void SDK::event(const std::string& name, const std::optional<ns::Value>& payload) {
    {
        std::lock_guard lock(mutex_);
        events_.push_back({name, payload});
    }
    ns::Value line = ns::Value::object({{"name", name}, {"timestamp", ns::Date::now().timeIntervalSince1970()}});
    if (payload) {
        line.set("payload", *payload);
    }
    log_->append(line);
}

void SDK::start(long appId, const std::string& apiKey, Config config) {
    standin::Journal::note("Engagement", "start");
    {
        std::lock_guard lock(mutex_);
        appId_ = appId;
        config_ = std::move(config);
        if (userID_.empty()) {
            userID_ = ns::UUID().UUIDString();
        }
    }
    log_->append(ns::Value::object({{"start", appId}, {"keyLength", apiKey.size()}}));
}

void SDK::presentNotification(const un::Notification& notification, std::function<void(unsigned long)> completion) {
    std::shared_ptr<PushResponseDelegate> delegate;
    {
        std::lock_guard lock(mutex_);
        delegate = config_ ? config_->pushResponseDelegate.lock() : nullptr;
    }
    if (delegate) {
        delegate->willPresentNotification(notification, std::move(completion));
    }
}

void SDK::receiveNotificationResponse(const un::NotificationResponse& response, std::function<void()> completion) {
    std::shared_ptr<PushResponseDelegate> delegate;
    {
        std::lock_guard lock(mutex_);
        delegate = config_ ? config_->pushResponseDelegate.lock() : nullptr;
    }
    if (delegate) {
        delegate->didReceiveNotificationResponse(response, std::move(completion));
    }
}

void SDK::handleNotificationContent(un::NotificationContent content, const std::string& appGroupIdentifier,
                                    const std::function<void(un::NotificationContent)>& callback) {
    log_->append(ns::Value::object({{"richContent", appGroupIdentifier}}));
    if (callback) {
        callback(std::move(content));
    }
}

void SDK::userUpdate(const ns::Value& attributes) {
    standin::Journal::note("Engagement", "userUpdate");
    {
        std::lock_guard lock(mutex_);
        userUpdates_.push_back(attributes);
    }
    log_->append(ns::Value::object({{"userUpdate", attributes}}));
}

void SDK::setDeviceToken(const std::string& tokenHex) {
    std::lock_guard lock(mutex_);
    deviceTokens_.push_back(tokenHex);
}

void SDK::handleRemoteNotification(const ns::Value& userInfo) {
    std::lock_guard lock(mutex_);
    remoteNotifications_.push_back(userInfo);
}

void SDK::unvalidatedIap(const Purchase& purchase) {
    {
        std::lock_guard lock(mutex_);
        purchases_.push_back(purchase);
    }
    log_->append(ns::Value::object({{"iap", ns::Value::object({{"localCost", purchase.localCost},
                                                               {"localCurrency", purchase.localCurrency},
                                                               {"productId", purchase.productId},
                                                               {"quantity", purchase.quantity}})}}));
}

std::string SDK::userID() const {
    std::lock_guard lock(mutex_);
    return userID_;
}

std::optional<Config> SDK::startedConfig() const {
    std::lock_guard lock(mutex_);
    return config_;
}

long SDK::appId() const {
    std::lock_guard lock(mutex_);
    return appId_;
}

std::vector<ns::Value> SDK::userUpdates() const {
    std::lock_guard lock(mutex_);
    return userUpdates_;
}

std::vector<std::string> SDK::deviceTokens() const {
    std::lock_guard lock(mutex_);
    return deviceTokens_;
}

std::vector<ns::Value> SDK::remoteNotifications() const {
    std::lock_guard lock(mutex_);
    return remoteNotifications_;
}

std::vector<Purchase> SDK::purchases() const {
    std::lock_guard lock(mutex_);
    return purchases_;
}

std::vector<SentEvent> SDK::sentEvents() const {
    std::lock_guard lock(mutex_);
    return events_;
}

void SDK::clearForTesting() {
    std::lock_guard lock(mutex_);
    events_.clear();
    config_.reset();
    appId_ = 0;
    userUpdates_.clear();
    deviceTokens_.clear();
    remoteNotifications_.clear();
    purchases_.clear();
}

} // namespace engagement
