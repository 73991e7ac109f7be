#pragma once
// The fulfilment method of a delivery window: id, name, fulfilment type and ticket medium; its type id
// classifies the window as shipping, pick-up, electronic or partner transfer.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <optional>
#include <string>

namespace ns {
class KeyedUnarchiver;
}

class VLFulfillmentMethod : public ns::Object, public ns::Coding {
public:
    VLFulfillmentMethod() = default;
    // The "fulfillmentMethod" object of a window; never fails.
    [[nodiscard]] static std::shared_ptr<VLFulfillmentMethod> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] long long methodId() const { return methodId_; }
    void setMethodId(long long v) { methodId_ = v; }
    [[nodiscard]] const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> v) { name_ = std::move(v); }
    [[nodiscard]] long long typeId() const { return typeId_; }
    void setTypeId(long long v) { typeId_ = v; }
    [[nodiscard]] const std::optional<std::string>& fulfillmentTypeName() const { return fulfillmentTypeName_; }
    void setFulfillmentTypeName(std::optional<std::string> v) { fulfillmentTypeName_ = std::move(v); }
    [[nodiscard]] long long deliveryOption() const { return deliveryOption_; }
    void setDeliveryOption(long long v) { deliveryOption_ = v; }
    [[nodiscard]] const std::optional<ns::Date>& endDate() const { return endDate_; }
    void setEndDate(std::optional<ns::Date> v) { endDate_ = v; }
    [[nodiscard]] const std::optional<ns::Date>& preDeliveryEndDate() const { return preDeliveryEndDate_; }
    void setPreDeliveryEndDate(std::optional<ns::Date> v) { preDeliveryEndDate_ = v; }
    [[nodiscard]] const std::optional<std::string>& ticketMedium() const { return ticketMedium_; }
    void setTicketMedium(std::optional<std::string> v) { ticketMedium_ = std::move(v); }

    [[nodiscard]] bool requireShippingAddress() const { return typeId_ == 3 || typeId_ == 6 || typeId_ == 7; }
    [[nodiscard]] bool isLMS() const { return typeId_ == 4 || typeId_ == 5 || typeId_ == 9; }
    [[nodiscard]] bool isElectronic() const {
        return typeId_ == 1 || typeId_ == 2 || typeId_ == 8 || typeId_ == 10 || typeId_ == 12;
    }
    [[nodiscard]] bool isTMTransfer() const { return typeId_ == 10; }

    [[nodiscard]] std::string className() const override { return "VLFulfillmentMethod"; }
    [[nodiscard]] std::string description() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLFulfillmentMethod> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;

    long long methodId_ = 0;
    std::optional<std::string> name_;
    long long typeId_ = 0;
    std::optional<std::string> fulfillmentTypeName_;
    long long deliveryOption_ = 0;
    std::optional<ns::Date> endDate_;
    std::optional<ns::Date> preDeliveryEndDate_;
    std::optional<std::string> ticketMedium_;
};
