#pragma once
// The update-message pop-up of the home screen and its pages.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLConfigurationUpdateMessageItem : public ns::Object {
public:
    VLConfigurationUpdateMessageItem() = default;
    explicit VLConfigurationUpdateMessageItem(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& deeplinkURL() const { return deeplinkURL_; }
    [[nodiscard]] const std::optional<std::string>& imageURL() const { return imageURL_; }
    [[nodiscard]] const std::optional<std::string>& subtitle() const { return subtitle_; }
    [[nodiscard]] const std::optional<std::string>& title() const { return title_; }

    [[nodiscard]] std::string className() const override { return "VLConfigurationUpdateMessageItem"; }

private:
    struct Fields;

    std::optional<std::string> deeplinkURL_;
    std::optional<std::string> imageURL_;
    std::optional<std::string> subtitle_;
    std::optional<std::string> title_;
};

class VLConfigurationUpdateMessage : public ns::Object {
public:
    VLConfigurationUpdateMessage() = default;
    explicit VLConfigurationUpdateMessage(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLConfigurationUpdateMessage> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& appVersion() const { return appVersion_; }
    [[nodiscard]] const std::optional<std::string>& buttonTitle() const { return buttonTitle_; }
    [[nodiscard]] const std::optional<std::string>& messageVersion() const { return messageVersion_; }
    [[nodiscard]] const std::optional<std::string>& title() const { return title_; }
    [[nodiscard]] bool showAfterUpgradeOnly() const { return showAfterUpgradeOnly_; }
    [[nodiscard]] const std::vector<std::shared_ptr<VLConfigurationUpdateMessageItem>>& messages() const {
        return messages_;
    }

    [[nodiscard]] std::string className() const override { return "VLConfigurationUpdateMessage"; }

private:
    struct Fields;

    std::optional<std::string> appVersion_;
    std::optional<std::string> buttonTitle_;
    std::optional<std::string> messageVersion_;
    std::optional<std::string> title_;
    bool showAfterUpgradeOnly_ = false;
    std::vector<std::shared_ptr<VLConfigurationUpdateMessageItem>> messages_;
};
