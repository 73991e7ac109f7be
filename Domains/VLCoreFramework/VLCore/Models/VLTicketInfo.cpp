#include "VLCore/Models/VLTicketInfo.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

namespace {

const std::string kMinPriceKey = "minPrice";
const std::string kMaxPriceKey = "maxPrice";
const std::string kMinListPriceKey = "minListPrice";
const std::string kMaxListPriceKey = "maxListPrice";
const std::string kTotalTicketsKey = "totalTickets";
const std::string kCurrencyCodeKey = "currencyCode";

std::optional<ns::Decimal> priceAt(const ns::Value& dictionary, std::string_view key) {
    const auto number = VLDictionary::numberValueForKeyPath(dictionary, key);
    return number ? VLDictionary::decimalFromValue(*number) : std::nullopt;
}

std::optional<long long> countAt(const ns::Value& dictionary, std::string_view key) {
    const auto number = VLDictionary::numberValueForKeyPath(dictionary, key);
    return number ? std::optional<long long>(number->integerValue()) : std::nullopt;
}

std::string describe(const std::optional<ns::Decimal>& value) {
    return value ? value->stringValue() : std::string("(null)");
}

} // namespace

std::shared_ptr<VLTicketInfo> VLTicketInfo::initWithDictionary(const ns::Value& dictionary) {
    auto info = std::make_shared<VLTicketInfo>();
    info->minPrice_ = priceAt(dictionary, kMinPriceKey);
    info->maxPrice_ = priceAt(dictionary, kMaxPriceKey);
    info->minPriceWithoutFee_ = priceAt(dictionary, kMinListPriceKey);
    info->maxPriceWithoutFee_ = priceAt(dictionary, kMaxListPriceKey);
    info->totalTickets_ = countAt(dictionary, kTotalTicketsKey);
    info->currencyCode_ = VLDictionary::stringValueForKey(dictionary, kCurrencyCodeKey);
    return info;
}

std::shared_ptr<VLTicketInfo> VLTicketInfo::initWithDictionaryForSuggestion(const ns::Value& dictionary) {
    auto info = std::make_shared<VLTicketInfo>();
    info->minPrice_ = priceAt(dictionary, kMinPriceKey);
    info->minPriceWithoutFee_ = priceAt(dictionary, kMinListPriceKey);
    info->totalTickets_ = countAt(dictionary, kTotalTicketsKey);
    info->currencyCode_ = VLDictionary::stringValueForKey(dictionary, kCurrencyCodeKey);
    return info;
}

std::string VLTicketInfo::description() const {
    return ns::format("<VLTicketInfo: %p> minPrice: %@, maxPrice: %@, minPriceWithoutFee: %@, "
                      "maxPriceWithoutFee: %@, totalTickets: %@, currencyCode: %@",
                      static_cast<const void*>(this), describe(minPrice_), describe(maxPrice_),
                      describe(minPriceWithoutFee_), describe(maxPriceWithoutFee_),
                      totalTickets_ ? std::to_string(*totalTickets_) : std::string("(null)"), currencyCode_);
}

void VLTicketInfo::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeDecimal(minPrice_, kMinPriceKey);
    coder.encodeDecimal(maxPrice_, kMaxPriceKey);
    coder.encodeDecimal(minPriceWithoutFee_, kMinListPriceKey);
    coder.encodeDecimal(maxPriceWithoutFee_, kMaxListPriceKey);
    if (totalTickets_) {
        coder.encodeInt64(*totalTickets_, kTotalTicketsKey);
    }
    coder.encodeString(currencyCode_, kCurrencyCodeKey);
}

std::shared_ptr<VLTicketInfo> VLTicketInfo::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto info = std::make_shared<VLTicketInfo>();
    info->minPrice_ = coder.decodeDecimalForKey(kMinPriceKey);
    info->maxPrice_ = coder.decodeDecimalForKey(kMaxPriceKey);
    info->minPriceWithoutFee_ = coder.decodeDecimalForKey(kMinListPriceKey);
    info->maxPriceWithoutFee_ = coder.decodeDecimalForKey(kMaxListPriceKey);
    if (coder.containsValueForKey(kTotalTicketsKey)) {
        info->totalTickets_ = coder.decodeInt64ForKey(kTotalTicketsKey);
    }
    info->currencyCode_ = coder.decodeStringForKey(kCurrencyCodeKey);
    return info;
}
