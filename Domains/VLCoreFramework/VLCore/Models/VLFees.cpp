#include "VLCore/Models/VLFees.h"

#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Format.h"

namespace {

constexpr std::string_view kBuyFee = "buyFees.buyFee";
constexpr std::string_view kVatBuyFee = "buyFees.vatBuyFee";
constexpr std::string_view kTotalBuyFee = "buyFees.totalBuyFee";
constexpr std::string_view kDeliveryFee = "deliveryFees.deliveryFee";
constexpr std::string_view kVatDeliveryFee = "deliveryFees.vatDeliveryFee";
constexpr std::string_view kTotalDeliveryFee = "deliveryFees.totalDeliveryFee";
constexpr std::string_view kSellFee = "sellFees.sellFee";
constexpr std::string_view kVatSellFee = "sellFees.vatSellFee";
constexpr std::string_view kTotalSellFee = "sellFees.totalSellFee";
constexpr std::string_view kAdditionalSellFees = "sellFees.additionalSellFees";
constexpr std::string_view kAdditionalSellFee = "additionalSellFee";

// Each element of the list holds its money under "additionalSellFee"; a list without any is no list.
std::optional<std::vector<VLFees::MoneyPtr>> additionalFeesAt(const ns::Value& dictionary, std::string_view keyPath) {
    const auto list = VLDictionary::arrayValueForKeyPath(dictionary, keyPath);
    if (!list) {
        return std::nullopt;
    }
    std::vector<VLFees::MoneyPtr> fees;
    for (const auto& element : list->elements()) {
        const ns::Value fee = VLDictionary::dictionaryValueForKeyPath(element, kAdditionalSellFee, ns::Value());
        if (fee.isObject()) {
            fees.push_back(VLMoney::initWithDictionary(fee));
        }
    }
    return fees.empty() ? std::nullopt : std::optional(std::move(fees));
}

} // namespace

using VLModelFields::field;
using enum VLModelFields::Flag;

// The dotted keys are paths into the fee group objects, in JSON and in the archive alike.
struct VLFees::Fields {
    static constexpr auto all = std::tuple{
        field(&VLFees::buyFee_, {.key = kBuyFee}, KeyPath),
        field(&VLFees::vatBuyFee_, {.key = kVatBuyFee}, KeyPath),
        field(&VLFees::totalBuyFee_, {.key = kTotalBuyFee}, KeyPath),
        field(&VLFees::deliveryFee_, {.key = kDeliveryFee}, KeyPath),
        field(&VLFees::vatDeliveryFee_, {.key = kVatDeliveryFee}, KeyPath),
        field(&VLFees::totalDeliveryFee_, {.key = kTotalDeliveryFee}, KeyPath),
        field(&VLFees::sellFee_, {.key = kSellFee}, KeyPath),
        field(&VLFees::vatSellFee_, {.key = kVatSellFee}, KeyPath),
        field(&VLFees::totalSellFee_, {.key = kTotalSellFee}, KeyPath),
        field(&VLFees::additionalSellFees_, {.key = kAdditionalSellFees}, None, &additionalFeesAt),
    };
};

VLFees::VLFees(const ns::Value& dictionary) {
    VLModelFields::readJSON(*this, Fields::all, dictionary);
}

std::shared_ptr<VLFees> VLFees::initWithDictionary(const ns::Value& dictionary) {
    return std::make_shared<VLFees>(dictionary);
}

std::string VLFees::description() const {
    std::string additional = "(null)";
    if (additionalSellFees_) {
        additional = "(";
        for (const auto& fee : *additionalSellFees_) {
            additional += ns::format("\n    %@", fee);
        }
        additional += "\n)";
    }
    return ns::format("<VLFees: %p> buyFee: %@, vatBuyFee: %@, totalBuyFee: %@, deliveryFee: %@, vatDeliveryFee: %@, "
                      "totalDeliveryFee: %@, sellFee: %@, vatSellFee: %@, totalSellFee: %@, additionalSellFees: %@",
                      static_cast<const void*>(this), buyFee_, vatBuyFee_, totalBuyFee_, deliveryFee_, vatDeliveryFee_,
                      totalDeliveryFee_, sellFee_, vatSellFee_, totalSellFee_, additional);
}

void VLFees::encodeWithCoder(ns::KeyedArchiver& coder) const {
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLFees> VLFees::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto fees = std::make_shared<VLFees>();
    VLModelFields::decodeFields(*fees, coder, Fields::all);
    return fees;
}
