#include "MarketingMessaging/SDK.h"

#include "StandIn/Journal.h"
#include "StandIn/LocalLog.h"

#include "Foundation/Core/Date.h"

namespace messaging {

SDK::SDK() : log_(std::make_unique<standin::LocalLog>("MarketingMessaging", "events")) {}

SDK& SDK::shared() {
    static SDK sdk;
    return sdk;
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

void SDK::start(const ns::Value& launchOptions) {
    standin::Journal::note("MarketingMessaging", "start");
    std::lock_guard lock(mutex_);
    started_ = true;
}

void SDK::changeUser(const std::string& userId) {
    standin::Journal::note("MarketingMessaging", "changeUser");
    std::lock_guard lock(mutex_);
    userId_ = userId;
}

void SDK::registerDeviceToken(const std::string& tokenHex) {
    standin::Journal::note("MarketingMessaging", "registerDeviceToken");
    std::lock_guard lock(mutex_);
    deviceToken_ = tokenHex;
}

bool SDK::isStarted() const {
    std::lock_guard lock(mutex_);
    return started_;
}

std::string SDK::userId() const {
    std::lock_guard lock(mutex_);
    return userId_;
}

void SDK::setPushAuthorization(bool authorized) {
    {
        std::lock_guard lock(mutex_);
        pushAuthorization_ = authorized;
    }
    log_->append(ns::Value::object({{"type", "pushAuthorization"},
                                    {"authorized", authorized},
                                    {"timestamp", ns::Date::now().timeIntervalSince1970()}}));
}

std::optional<bool> SDK::pushAuthorization() const {
    std::lock_guard lock(mutex_);
    return pushAuthorization_;
}

std::vector<Logged> SDK::logged() const {
    std::lock_guard lock(mutex_);
    return logged_;
}

void SDK::clearForTesting() {
    std::lock_guard lock(mutex_);
    logged_.clear();
    started_ = false;
    userId_.clear();
    deviceToken_.clear();
    pushAuthorization_.reset();
}

} // namespace messaging
