#pragma once
// The fee breakdown of a seller's price: buyer, delivery and seller fees, each with its VAT and total,
// and further seller fees.

#include "VLCore/Models/VLMoney.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLFees : public ns::Object, public ns::Coding {
public:
    using MoneyPtr = std::shared_ptr<VLMoney>;

    VLFees() = default;
    // The sell-price response object; absent fees stay null.
    explicit VLFees(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLFees> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const MoneyPtr& buyFee() const { return buyFee_; }
    void setBuyFee(MoneyPtr v) { buyFee_ = std::move(v); }
    [[nodiscard]] const MoneyPtr& vatBuyFee() const { return vatBuyFee_; }
    void setVatBuyFee(MoneyPtr v) { vatBuyFee_ = std::move(v); }
    [[nodiscard]] const MoneyPtr& totalBuyFee() const { return totalBuyFee_; }
    void setTotalBuyFee(MoneyPtr v) { totalBuyFee_ = std::move(v); }
    [[nodiscard]] const MoneyPtr& deliveryFee() const { return deliveryFee_; }
    void setDeliveryFee(MoneyPtr v) { deliveryFee_ = std::move(v); }
    [[nodiscard]] const MoneyPtr& vatDeliveryFee() const { return vatDeliveryFee_; }
    void setVatDeliveryFee(MoneyPtr v) { vatDeliveryFee_ = std::move(v); }
    [[nodiscard]] const MoneyPtr& totalDeliveryFee() const { return totalDeliveryFee_; }
    void setTotalDeliveryFee(MoneyPtr v) { totalDeliveryFee_ = std::move(v); }
    [[nodiscard]] const MoneyPtr& sellFee() const { return sellFee_; }
    void setSellFee(MoneyPtr v) { sellFee_ = std::move(v); }
    [[nodiscard]] const MoneyPtr& vatSellFee() const { return vatSellFee_; }
    void setVatSellFee(MoneyPtr v) { vatSellFee_ = std::move(v); }
    [[nodiscard]] const MoneyPtr& totalSellFee() const { return totalSellFee_; }
    void setTotalSellFee(MoneyPtr v) { totalSellFee_ = std::move(v); }
    // nullopt rather than empty.
    [[nodiscard]] const std::optional<std::vector<MoneyPtr>>& additionalSellFees() const { return additionalSellFees_; }
    void setAdditionalSellFees(std::optional<std::vector<MoneyPtr>> v) { additionalSellFees_ = std::move(v); }

    [[nodiscard]] std::string className() const override { return "VLFees"; }
    [[nodiscard]] std::string description() const override;

    // The ten fields under their dotted JSON keys ("buyFees.buyFee" ...).
    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLFees> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;

    MoneyPtr buyFee_, vatBuyFee_, totalBuyFee_;
    MoneyPtr deliveryFee_, vatDeliveryFee_, totalDeliveryFee_;
    MoneyPtr sellFee_, vatSellFee_, totalSellFee_;
    std::optional<std::vector<MoneyPtr>> additionalSellFees_;
};
