#pragma once
// One delivery window of a listing: its fulfilment and delivery methods, display name, start and end,
// pick-up location and base cost; fills the bracketed placeholder of the buyer's instructions.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"
#include "UIKit/Core/AttributedString.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class VLDeliveryMethod;
class VLFulfillmentMethod;
class VLLMSLocation;
class VLMoney;
namespace ns {
class KeyedUnarchiver;
}

class VLFulfillmentWindow : public ns::Object, public ns::Coding {
public:
    VLFulfillmentWindow() = default;
    // One element of "fulfillmentWindows"; never fails.
    [[nodiscard]] static std::shared_ptr<VLFulfillmentWindow> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::shared_ptr<VLFulfillmentMethod>& fulfillmentMethod() const { return fulfillmentMethod_; }
    void setFulfillmentMethod(std::shared_ptr<VLFulfillmentMethod> v) { fulfillmentMethod_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLDeliveryMethod>& deliveryMethod() const { return deliveryMethod_; }
    void setDeliveryMethod(std::shared_ptr<VLDeliveryMethod> v) { deliveryMethod_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLLMSLocation>& lmsLocation() const { return lmsLocation_; }
    void setLmsLocation(std::shared_ptr<VLLMSLocation> v) { lmsLocation_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& deliveryMethodDisplayName() const {
        return deliveryMethodDisplayName_;
    }
    void setDeliveryMethodDisplayName(std::optional<std::string> v) { deliveryMethodDisplayName_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Date>& startTime() const { return startTime_; }
    void setStartTime(std::optional<ns::Date> v) { startTime_ = v; }
    [[nodiscard]] const std::optional<ns::Date>& endTime() const { return endTime_; }
    void setEndTime(std::optional<ns::Date> v) { endTime_ = v; }
    [[nodiscard]] const std::shared_ptr<VLMoney>& baseCost() const { return baseCost_; }
    void setBaseCost(std::shared_ptr<VLMoney> v) { baseCost_ = std::move(v); }

    [[nodiscard]] bool requiresShippingAddress() const;
    [[nodiscard]] bool isLMS() const;

    // The delivery method's instructions with the placeholder filled; nullopt without an instruction.
    [[nodiscard]] std::optional<std::string> shortInstruction() const;
    [[nodiscard]] std::optional<std::string> longInstruction() const;
    [[nodiscard]] std::optional<ui::AttributedString> attributedShortInstruction() const;
    [[nodiscard]] std::optional<ui::AttributedString> attributedLongInstruction() const;
    // Everything from the first "[" is replaced by the pick-up address ("lms") or the delivery date
    // ("date"), or dropped.
    [[nodiscard]] std::optional<std::string>
    formatStringWithPlaceHolderWithString(const std::optional<std::string>& text) const;
    [[nodiscard]] std::optional<ui::AttributedString>
    formatAttributedStringWithPlaceHolderWithString(const std::optional<std::string>& text) const;

    [[nodiscard]] std::string className() const override { return "VLFulfillmentWindow"; }
    [[nodiscard]] std::string description() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLFulfillmentWindow> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    std::shared_ptr<VLFulfillmentMethod> fulfillmentMethod_;
    std::shared_ptr<VLDeliveryMethod> deliveryMethod_;
    std::shared_ptr<VLLMSLocation> lmsLocation_;
    std::optional<std::string> deliveryMethodDisplayName_;
    std::optional<ns::Date> startTime_;
    std::optional<ns::Date> endTime_;
    std::shared_ptr<VLMoney> baseCost_;
};
