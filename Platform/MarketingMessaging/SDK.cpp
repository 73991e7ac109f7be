#include "MarketingMessaging/SDK.h"

#include "StandIn/Journal.h"
#include "StandIn/LocalLog.h"

#include "Foundation/Core/Date.h"
#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/Data.h"

namespace messaging {

SDK::SDK() : log_(std::make_unique<standin::LocalLog>("MarketingMessaging", "events")) {}

namespace {
void resetShared() {
    SDK::shared().clearForTesting();
}
} // namespace

SDK& SDK::shared() {
    static ns::NeverDestroyed<SDK> sdk; // delegates' background work may outlive exit()
    ns::enlistSharedState<&resetShared>("messaging::SDK");
    return *sdk;
}

void SDK::note(ns::Value record) {
    record.set("timestamp", ns::Date::now().timeIntervalSince1970());
    log_->append(record);
}

void SDK::start(const std::string& apiKey, const ns::Value& launchOptions, const ns::Value& options) {
    standin::Journal::note("MarketingMessaging", "start");
    {
        std::lock_guard lock(mutex_);
        if (state_.starts++ > 0) {
            return;
        }
        state_.apiKey = apiKey;
        state_.options = options;
    }
    // The key identifies the app to the service; it is not a secret, but the log keeps only its length.
    note(ns::Value::object({{"type", "start"},
                            {"apiKeyLength", static_cast<long long>(apiKey.size())},
                            {"options", options},
                            {"launchOptions", launchOptions}}));
}

void SDK::setPushAuthorization(bool granted) {
    {
        std::lock_guard lock(mutex_);
        state_.pushAuthorization = granted;
    }
    note(ns::Value::object({{"type", "pushAuthorization"}, {"granted", granted}}));
}

void SDK::registerDeviceToken(const ns::Data& token) {
    standin::Journal::note("MarketingMessaging", "registerDeviceToken");
    std::lock_guard lock(mutex_);
    state_.deviceToken = token.hexString();
}

void SDK::handleRemoteNotification(const ns::Value& payload, const std::function<void(FetchResult)>& completion) {
    {
        std::lock_guard lock(mutex_);
        state_.notifications.push_back(payload);
    }
    if (completion) {
        completion(FetchResult::NoData);
    }
}

void SDK::handleNotificationResponse(const ns::Value& payload, const std::string& actionIdentifier,
                                     const std::function<void()>& completion) {
    {
        std::lock_guard lock(mutex_);
        state_.notifications.push_back(ns::Value::object({{"payload", payload}, {"action", actionIdentifier}}));
    }
    note(ns::Value::object({{"type", "notificationResponse"}, {"action", actionIdentifier}}));
    if (completion) {
        completion();
    }
}

void SDK::changeUser(const std::string& userId) {
    standin::Journal::note("MarketingMessaging", "changeUser");
    {
        std::lock_guard lock(mutex_);
        state_.userId = userId;
    }
    note(ns::Value::object({{"type", "changeUser"}, {"userId", userId}}));
}

SDK::State SDK::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void SDK::take(Logged entry) {
    ns::Value line = ns::Value::object({{"type", entry.kind == Logged::Kind::Purchase ? "purchase" : "event"},
                                        {"name", entry.name},
                                        {"timestamp", ns::Date::now().timeIntervalSince1970()}});
    if (entry.kind == Logged::Kind::Purchase) {
        line.set("currency", entry.currency);
        line.set("price", entry.price.stringValue());
    }
    if (entry.properties) {
        line.set("properties", *entry.properties);
    }
    {
        std::lock_guard lock(mutex_);
        logged_.push_back(std::move(entry));
    }
    log_->append(line);
}

void SDK::logCustomEvent(const std::string& name, const std::optional<ns::Value>& properties) {
    take({Logged::Kind::CustomEvent, name, properties, {}, {}});
}

void SDK::logPurchase(const std::string& productId, const std::string& currency, const ns::Decimal& price,
                      const std::optional<ns::Value>& properties) {
    take({Logged::Kind::Purchase, productId, properties, currency, price});
}

std::vector<Logged> SDK::logged() const {
    std::lock_guard lock(mutex_);
    return logged_;
}

void SDK::clearForTesting() {
    {
        std::lock_guard lock(mutex_);
        logged_.clear();
        state_ = {};
    }
    inAppMessages_.reset();
    contentCards_.reset();
}

} // namespace messaging
