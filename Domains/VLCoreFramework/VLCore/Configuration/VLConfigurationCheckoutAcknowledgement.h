#pragma once
// A message the buyer must accept before checking out, for one event or for every event of a grouping.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>

class VLConfigurationCheckoutAcknowledgement : public ns::Object {
public:
    VLConfigurationCheckoutAcknowledgement() = default;
    explicit VLConfigurationCheckoutAcknowledgement(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLConfigurationCheckoutAcknowledgement>
    initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& eventId() const { return eventId_; }
    [[nodiscard]] const std::optional<std::string>& groupingId() const { return groupingId_; }
    [[nodiscard]] const std::optional<std::string>& message() const { return message_; }

    [[nodiscard]] std::string className() const override { return "VLConfigurationCheckoutAcknowledgement"; }

private:
    std::optional<std::string> eventId_;
    std::optional<std::string> groupingId_;
    std::optional<std::string> message_;
};
