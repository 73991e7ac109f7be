#pragma once
// The promotion card of the home and discovery screens.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>

class VLConfigurationPromotion : public ns::Object {
public:
    VLConfigurationPromotion() = default;
    explicit VLConfigurationPromotion(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLConfigurationPromotion> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& action() const { return action_; }
    [[nodiscard]] const std::optional<std::string>& imageURL() const { return imageURL_; }
    [[nodiscard]] const std::optional<std::string>& message() const { return message_; }
    [[nodiscard]] const std::optional<std::string>& submessage() const { return submessage_; }
    [[nodiscard]] const std::optional<std::string>& title() const { return title_; }
    [[nodiscard]] const std::optional<std::string>& deeplinkURL() const { return deeplinkURL_; }

    // A card without an image is not shown.
    [[nodiscard]] bool shouldShowPromotionCard() const { return imageURL_ && !imageURL_->empty(); }

    [[nodiscard]] std::string className() const override { return "VLConfigurationPromotion"; }

private:
    struct Fields;

    std::optional<std::string> action_;
    std::optional<std::string> imageURL_;
    std::optional<std::string> message_;
    std::optional<std::string> submessage_;
    std::optional<std::string> title_;
    std::optional<std::string> deeplinkURL_;
};
