#include "VLCore/Models/VLFees.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <array>

namespace {

const std::string kBuyFee = "buyFees.buyFee";
const std::string kVatBuyFee = "buyFees.vatBuyFee";
const std::string kTotalBuyFee = "buyFees.totalBuyFee";
const std::string kDeliveryFee = "deliveryFees.deliveryFee";
const std::string kVatDeliveryFee = "deliveryFees.vatDeliveryFee";
const std::string kTotalDeliveryFee = "deliveryFees.totalDeliveryFee";
const std::string kSellFee = "sellFees.sellFee";
const std::string kVatSellFee = "sellFees.vatSellFee";
const std::string kTotalSellFee = "sellFees.totalSellFee";
const std::string kAdditionalSellFees = "sellFees.additionalSellFees";
const std::string kAdditionalSellFee = "additionalSellFee";

// The dotted keys are paths into the fee group objects.
std::shared_ptr<VLMoney> moneyAt(const ns::Value& dictionary, std::string_view keyPath) {
    const auto object = VLDictionary::dictionaryValueForKeyPath(dictionary, keyPath);
    return object ? VLMoney::initWithDictionary(*object) : nullptr;
}

} // namespace

VLFees::VLFees(const ns::Value& dictionary) {
    buyFee_ = moneyAt(dictionary, kBuyFee);
    vatBuyFee_ = moneyAt(dictionary, kVatBuyFee);
    totalBuyFee_ = moneyAt(dictionary, kTotalBuyFee);
    deliveryFee_ = moneyAt(dictionary, kDeliveryFee);
    vatDeliveryFee_ = moneyAt(dictionary, kVatDeliveryFee);
    totalDeliveryFee_ = moneyAt(dictionary, kTotalDeliveryFee);
    sellFee_ = moneyAt(dictionary, kSellFee);
    vatSellFee_ = moneyAt(dictionary, kVatSellFee);
    totalSellFee_ = moneyAt(dictionary, kTotalSellFee);
    if (const auto list = VLDictionary::arrayValueForKeyPath(dictionary, kAdditionalSellFees)) {
        std::vector<MoneyPtr> fees;
        for (const auto& element : list->elements()) {
            const ns::Value fee = VLDictionary::dictionaryValueForKeyPath(element, kAdditionalSellFee, ns::Value());
            if (fee.isObject()) {
                fees.push_back(VLMoney::initWithDictionary(fee));
            }
        }
        if (!fees.empty()) {
            additionalSellFees_ = std::move(fees);
        }
    }
}

std::shared_ptr<VLFees> VLFees::initWithDictionary(const ns::Value& dictionary) {
    return std::make_shared<VLFees>(dictionary);
}

std::string VLFees::description() const {
    auto text = [](const MoneyPtr& money) { return money ? money->description() : std::string("(null)"); };
    std::string additional = "(null)";
    if (additionalSellFees_) {
        additional = "(";
        for (const auto& fee : *additionalSellFees_) {
            additional += "\n    " + text(fee);
        }
        additional += "\n)";
    }
    return ns::format("<VLFees: %p> buyFee: %@, vatBuyFee: %@, totalBuyFee: %@, deliveryFee: %@, vatDeliveryFee: %@, "
                      "totalDeliveryFee: %@, sellFee: %@, vatSellFee: %@, totalSellFee: %@, additionalSellFees: %@",
                      static_cast<const void*>(this), text(buyFee_), text(vatBuyFee_), text(totalBuyFee_),
                      text(deliveryFee_), text(vatDeliveryFee_), text(totalDeliveryFee_), text(sellFee_),
                      text(vatSellFee_), text(totalSellFee_), additional);
}

void VLFees::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeObject(buyFee_, kBuyFee);
    coder.encodeObject(vatBuyFee_, kVatBuyFee);
    coder.encodeObject(totalBuyFee_, kTotalBuyFee);
    coder.encodeObject(deliveryFee_, kDeliveryFee);
    coder.encodeObject(vatDeliveryFee_, kVatDeliveryFee);
    coder.encodeObject(totalDeliveryFee_, kTotalDeliveryFee);
    coder.encodeObject(sellFee_, kSellFee);
    coder.encodeObject(vatSellFee_, kVatSellFee);
    coder.encodeObject(totalSellFee_, kTotalSellFee);
    if (additionalSellFees_) {
        coder.encodeObjects(*additionalSellFees_, kAdditionalSellFees);
    }
}

std::shared_ptr<VLFees> VLFees::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto fees = std::make_shared<VLFees>();
    fees->buyFee_ = coder.decodeObjectOfClass<VLMoney>(kBuyFee);
    fees->vatBuyFee_ = coder.decodeObjectOfClass<VLMoney>(kVatBuyFee);
    fees->totalBuyFee_ = coder.decodeObjectOfClass<VLMoney>(kTotalBuyFee);
    fees->deliveryFee_ = coder.decodeObjectOfClass<VLMoney>(kDeliveryFee);
    fees->vatDeliveryFee_ = coder.decodeObjectOfClass<VLMoney>(kVatDeliveryFee);
    fees->totalDeliveryFee_ = coder.decodeObjectOfClass<VLMoney>(kTotalDeliveryFee);
    fees->sellFee_ = coder.decodeObjectOfClass<VLMoney>(kSellFee);
    fees->vatSellFee_ = coder.decodeObjectOfClass<VLMoney>(kVatSellFee);
    fees->totalSellFee_ = coder.decodeObjectOfClass<VLMoney>(kTotalSellFee);
    fees->additionalSellFees_ = coder.decodeArrayOfObjectsOfClass<VLMoney>(kAdditionalSellFees);
    return fees;
}
