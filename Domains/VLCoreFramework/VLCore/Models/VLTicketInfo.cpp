#include "VLCore/Models/VLTicketInfo.h"

#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Format.h"

namespace {

constexpr std::string_view kMinPriceKey = "minPrice";
constexpr std::string_view kMaxPriceKey = "maxPrice";
constexpr std::string_view kMinListPriceKey = "minListPrice";
constexpr std::string_view kMaxListPriceKey = "maxListPrice";
constexpr std::string_view kTotalTicketsKey = "totalTickets";
constexpr std::string_view kCurrencyCodeKey = "currencyCode";

std::optional<ns::Decimal> priceAt(const ns::Value& dictionary, std::string_view key) {
    const auto number = VLDictionary::numberValueForKeyPath(dictionary, key);
    return number ? VLDictionary::decimalFromValue(*number) : std::nullopt;
}

} // namespace

using VLModelFields::field;
using enum VLModelFields::Flag;

// The archive is keyed by the JSON names.
struct VLTicketInfo::Fields {
    static constexpr auto all = std::tuple{
        field(&VLTicketInfo::minPrice_, {.key = kMinPriceKey}, None, &priceAt),
        field(&VLTicketInfo::maxPrice_, {.key = kMaxPriceKey}, None, &priceAt),
        field(&VLTicketInfo::minPriceWithoutFee_, {.key = kMinListPriceKey}, None, &priceAt),
        field(&VLTicketInfo::maxPriceWithoutFee_, {.key = kMaxListPriceKey}, None, &priceAt),
        field(&VLTicketInfo::totalTickets_, {.key = kTotalTicketsKey}, KeyPath),
        field(&VLTicketInfo::currencyCode_, {.key = kCurrencyCodeKey}),
    };
};

std::shared_ptr<VLTicketInfo> VLTicketInfo::initWithDictionary(const ns::Value& dictionary) {
    auto info = std::make_shared<VLTicketInfo>();
    VLModelFields::readJSON(*info, Fields::all, dictionary);
    return info;
}

std::shared_ptr<VLTicketInfo> VLTicketInfo::initWithDictionaryForSuggestion(const ns::Value& dictionary) {
    auto info = std::make_shared<VLTicketInfo>();
    info->minPrice_ = priceAt(dictionary, kMinPriceKey);
    info->minPriceWithoutFee_ = priceAt(dictionary, kMinListPriceKey);
    info->totalTickets_ = VLModelFields::typedValue<std::optional<long long>>(dictionary, kTotalTicketsKey, true);
    info->currencyCode_ = VLDictionary::stringValueForKey(dictionary, kCurrencyCodeKey);
    return info;
}

std::string VLTicketInfo::description() const {
    return ns::format("<VLTicketInfo: %p> minPrice: %@, maxPrice: %@, minPriceWithoutFee: %@, "
                      "maxPriceWithoutFee: %@, totalTickets: %@, currencyCode: %@",
                      static_cast<const void*>(this), minPrice_, maxPrice_, minPriceWithoutFee_, maxPriceWithoutFee_,
                      totalTickets_, currencyCode_);
}

void VLTicketInfo::encodeWithCoder(ns::KeyedArchiver& coder) const {
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLTicketInfo> VLTicketInfo::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto info = std::make_shared<VLTicketInfo>();
    VLModelFields::decodeFields(*info, coder, Fields::all);
    return info;
}
