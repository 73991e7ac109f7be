#pragma once
// The push opt-in card of the home screen.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>

class VLConfigurationOptinNotification : public ns::Object {
public:
    VLConfigurationOptinNotification() = default;
    explicit VLConfigurationOptinNotification(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLConfigurationOptinNotification>
    initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& imageURL() const { return imageURL_; }
    [[nodiscard]] const std::optional<std::string>& message() const { return message_; }

    [[nodiscard]] std::string className() const override { return "VLConfigurationOptinNotification"; }

private:
    std::optional<std::string> imageURL_;
    std::optional<std::string> message_;
};
