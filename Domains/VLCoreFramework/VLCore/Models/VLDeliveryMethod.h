#pragma once
// One way the tickets of a listing reach the buyer (download, carrier, pick-up, transfer ...): method and
// type ids, the server's name, estimated date, price and the buyer's instructions, with localised names.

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

class VLDeliveryMethod : public ns::Object, public ns::Coding {
public:
    VLDeliveryMethod() = default;
    // A delivery method object of the listing responses and of delivery windows; never fails.
    [[nodiscard]] static std::shared_ptr<VLDeliveryMethod> initWithDictionary(const ns::Value& dictionary);
    // The generic delivery method object; nullptr only when ingesting refuses (it never does).
    [[nodiscard]] static std::shared_ptr<VLDeliveryMethod> deliveryMethodWithData(const ns::Value& dictionary);
    bool ingestVelbrinDeliveryMethod(const ns::Value& dictionary);
    // One element of a delivery-expectation answer.
    [[nodiscard]] static std::shared_ptr<VLDeliveryMethod>
    initWithDictionaryForEstimatedDeliveryDate(const ns::Value& dictionary);
    // One entry of the event page's delivery filter list.
    [[nodiscard]] static std::shared_ptr<VLDeliveryMethod>
    initWithDictionaryForEventFilterPage(const ns::Value& dictionary);

    [[nodiscard]] long long methodID() const { return methodID_; }
    void setMethodID(long long v) { methodID_ = v; }
    [[nodiscard]] long long typeID() const { return typeID_; }
    void setTypeID(long long v) { typeID_ = v; }
    // The delivery price as the server sends it; only compared to pick the cheapest method.
    [[nodiscard]] double amount() const { return amount_; }
    void setAmount(double v) { amount_ = v; }
    [[nodiscard]] const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> v) { name_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Date>& date() const { return date_; }
    void setDate(std::optional<ns::Date> v) { date_ = v; }
    [[nodiscard]] const std::optional<std::string>& shortInstruction() const { return shortInstruction_; }
    void setShortInstruction(std::optional<std::string> v) { shortInstruction_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& longInstruction() const { return longInstruction_; }
    void setLongInstruction(std::optional<std::string> v) { longInstruction_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& iconKey() const { return iconKey_; }
    void setIconKey(std::optional<std::string> v) { iconKey_ = std::move(v); }

    [[nodiscard]] std::string deliveryMethodName() const;
    [[nodiscard]] std::string deliveryTypeName() const;
    // Fixed English names for analytics; never localised.
    [[nodiscard]] std::string trackingDeliveryTypeName() const;
    [[nodiscard]] std::string localizedSeatInfo() const { return localizedSeatInfoForMethodId(methodID_, date_); }
    [[nodiscard]] static std::string localizedSeatInfoForMethodId(long long methodId,
                                                                  const std::optional<ns::Date>& deliveryDate);
    // The date in the current locale's "MMM d yyyy" arrangement; empty for no date.
    [[nodiscard]] static std::string stringForDeliveryMethodDate(const std::optional<ns::Date>& date);

    [[nodiscard]] std::string className() const override { return "VLDeliveryMethod"; }
    [[nodiscard]] std::string description() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLDeliveryMethod> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    long long methodID_ = 0;
    long long typeID_ = 0;
    double amount_ = 0;
    std::optional<std::string> name_;
    std::optional<ns::Date> date_;
    std::optional<std::string> shortInstruction_;
    std::optional<std::string> longInstruction_;
    std::optional<std::string> iconKey_;
};
