#pragma once
// One internal tracking event: a name, its variables and the time it was made, in whole milliseconds.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <optional>
#include <string>

class VLTrackingEvent : public ns::Object {
public:
    // Stamps the creation time.
    VLTrackingEvent(std::optional<std::string> eventName, std::optional<ns::Value> properties);

    [[nodiscard]] const std::optional<std::string>& eventName() const { return eventName_; }
    [[nodiscard]] const std::optional<ns::Value>& properties() const { return properties_; }
    [[nodiscard]] double timeStamp() const { return timeStamp_; }

    // The event's element of a batch: "name", "properties" and "timestamp", never absent.
    [[nodiscard]] ns::Value dictionaryValues() const;

    [[nodiscard]] std::string className() const override { return "VLTrackingEvent"; }

private:
    std::optional<std::string> eventName_;
    std::optional<ns::Value> properties_;
    double timeStamp_ = 0;
};
