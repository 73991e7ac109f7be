#pragma once
// The price summary of an event: lowest and highest price with and without fees, the number of tickets
// on sale and the currency code of the prices.

#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <optional>
#include <string>

namespace ns {
class KeyedUnarchiver;
}

class VLTicketInfo : public ns::Object, public ns::Coding {
public:
    // An empty summary; callers set single fields.
    VLTicketInfo() = default;
    // The "ticketInfo" object of an event, or a whole catalogue event object.
    [[nodiscard]] static std::shared_ptr<VLTicketInfo> initWithDictionary(const ns::Value& dictionary);
    // The price part of a search suggestion; the highest prices stay unset.
    [[nodiscard]] static std::shared_ptr<VLTicketInfo> initWithDictionaryForSuggestion(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<ns::Decimal>& minPrice() const { return minPrice_; }
    void setMinPrice(std::optional<ns::Decimal> v) { minPrice_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Decimal>& maxPrice() const { return maxPrice_; }
    void setMaxPrice(std::optional<ns::Decimal> v) { maxPrice_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Decimal>& minPriceWithoutFee() const { return minPriceWithoutFee_; }
    void setMinPriceWithoutFee(std::optional<ns::Decimal> v) { minPriceWithoutFee_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Decimal>& maxPriceWithoutFee() const { return maxPriceWithoutFee_; }
    void setMaxPriceWithoutFee(std::optional<ns::Decimal> v) { maxPriceWithoutFee_ = std::move(v); }
    [[nodiscard]] const std::optional<long long>& totalTickets() const { return totalTickets_; }
    void setTotalTickets(std::optional<long long> v) { totalTickets_ = v; }
    [[nodiscard]] const std::optional<std::string>& currencyCode() const { return currencyCode_; }
    void setCurrencyCode(std::optional<std::string> v) { currencyCode_ = std::move(v); }

    [[nodiscard]] std::string className() const override { return "VLTicketInfo"; }
    [[nodiscard]] std::string description() const override;

    // Archive keys are the JSON key names ("minListPrice" for minPriceWithoutFee).
    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLTicketInfo> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;

    std::optional<ns::Decimal> minPrice_;
    std::optional<ns::Decimal> maxPrice_;
    std::optional<ns::Decimal> minPriceWithoutFee_;
    std::optional<ns::Decimal> maxPriceWithoutFee_;
    std::optional<long long> totalTickets_;
    std::optional<std::string> currencyCode_;
};
