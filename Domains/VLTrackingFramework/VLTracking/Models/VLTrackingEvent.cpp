#include "VLTracking/Models/VLTrackingEvent.h"

#include "Foundation/Core/Date.h"

#include <cmath>

VLTrackingEvent::VLTrackingEvent(std::optional<std::string> eventName, std::optional<ns::Value> properties)
    : eventName_(std::move(eventName)), properties_(std::move(properties)),
      timeStamp_(std::floor(ns::Date::now().timeIntervalSince1970() * 1000)) {}

ns::Value VLTrackingEvent::dictionaryValues() const {
    return ns::Value::object({
        {"name", eventName_.value_or("")},
        {"properties", properties_ && properties_->isObject() ? *properties_ : ns::Value::object()},
        {"timestamp", static_cast<long long>(timeStamp_)},
    });
}
