#include "Engagement/SDK.h"

#include "StandIn/LocalLog.h"

#include "Foundation/Core/Date.h"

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

std::vector<SentEvent> SDK::sentEvents() const {
    std::lock_guard lock(mutex_);
    return events_;
}

void SDK::clearForTesting() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

} // namespace engagement
