#pragma once
// One discount a user holds or may apply at checkout (promotion code, gift card or certificate,
// percentage or amount off) with its value, what is left, its expiry and the texts the screens show.

#include "VLCore/Models/VLCurrencyAmount.h"

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>

namespace ns {
class DateFormatter;
}

enum VLDiscountGroupType : long long {
    VLDiscountGroupTypeNone = 0,
    VLDiscountGroupTypeGiftCard = 1,
    VLDiscountGroupTypeGiftCertificate = 2,
};

class VLDiscount : public ns::Object {
public:
    using AmountPtr = std::shared_ptr<const VLCurrencyAmount>;

    VLDiscount() = default;
    // An element of the discounts list or an available discount of a price; nullptr without "id" and
    // "userDiscountId".
    [[nodiscard]] static std::shared_ptr<VLDiscount> initWithDictionary(const ns::Value& dictionary);
    // The discount of an order detail; always a discount.
    [[nodiscard]] static std::shared_ptr<VLDiscount> initWithDictionaryForOrderDetails(const ns::Value& dictionary);

    // "giftcertificate" 2, "giftcard" 1, anything else 0 (exact, case-sensitive).
    [[nodiscard]] static long long converDiscountGroupTypeWithString(const std::optional<std::string>& groupName);
    // Computes amountDescription from the type, the value, what is left and what was used.
    void setAmountDescription();

    // Shared formatters: server dates (POSIX, GMT) and the user's "MMM d yyyy" arrangement.
    [[nodiscard]] static std::shared_ptr<ns::DateFormatter> apiDateFormatter();
    [[nodiscard]] static std::shared_ptr<ns::DateFormatter> displayDateFormatter();
    // A server date-time: with fractional seconds and a zone ("2021-03-01T12:00:00.000-0500"), or without
    // the fraction.
    [[nodiscard]] static std::optional<ns::Date> expiryDateFromString(std::string_view text);

    [[nodiscard]] const std::optional<std::string>& discountId() const { return discountId_; }
    void setDiscountId(std::optional<std::string> v) { discountId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& customerContactId() const { return customerContactId_; }
    void setCustomerContactId(std::optional<std::string> v) { customerContactId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& discountCode() const { return discountCode_; }
    void setDiscountCode(std::optional<std::string> v) { discountCode_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& discountDescription() const { return discountDescription_; }
    void setDiscountDescription(std::optional<std::string> v) { discountDescription_ = std::move(v); }
    [[nodiscard]] const AmountPtr& value() const { return value_; }
    void setValue(AmountPtr v) { value_ = std::move(v); }
    [[nodiscard]] const AmountPtr& remainingValue() const { return remainingValue_; }
    void setRemainingValue(AmountPtr v) { remainingValue_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Decimal>& valueUsed() const { return valueUsed_; }
    void setValueUsed(std::optional<ns::Decimal> v) { valueUsed_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Date>& expiryDate() const { return expiryDate_; }
    void setExpiryDate(std::optional<ns::Date> v) { expiryDate_ = v; }
    [[nodiscard]] const std::optional<std::string>& terms() const { return terms_; }
    void setTerms(std::optional<std::string> v) { terms_ = std::move(v); }
    // Gift cards and certificates always stack; others by their stored flag.
    [[nodiscard]] bool isStackable() const;
    void setIsStackable(bool v) { stackable_ = v; }
    [[nodiscard]] bool active() const { return active_; }
    void setActive(bool v) { active_ = v; }
    // 1, 2, 5, 6: amounts; 3, 4: percentages; 0 when absent.
    [[nodiscard]] long long discountType() const { return discountType_; }
    void setDiscountType(long long v) { discountType_ = v; }
    [[nodiscard]] long long discountGroupType() const { return discountGroupType_; }
    void setDiscountGroupType(long long v) { discountGroupType_ = v; }
    [[nodiscard]] const std::optional<std::string>& amountDescription() const { return amountDescription_; }
    [[nodiscard]] const std::optional<std::string>& expiryDateDescription() const { return expiryDateDescription_; }
    void setExpiryDateDescription(std::optional<std::string> v) { expiryDateDescription_ = std::move(v); }
    [[nodiscard]] const AmountPtr& usedDiscount() const { return usedDiscount_; }
    void setUsedDiscount(AmountPtr v) { usedDiscount_ = std::move(v); }

    [[nodiscard]] std::string className() const override { return "VLDiscount"; }
    using ns::Object::isEqual;
    // Same discountId; two discounts without an id are never equal.
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

private:
    std::optional<std::string> discountId_;
    std::optional<std::string> customerContactId_;
    std::optional<std::string> discountCode_;
    std::optional<std::string> discountDescription_;
    AmountPtr value_;
    AmountPtr remainingValue_;
    std::optional<ns::Decimal> valueUsed_;
    std::optional<ns::Date> expiryDate_;
    std::optional<std::string> terms_;
    bool stackable_ = false;
    bool active_ = false;
    long long discountType_ = 0;
    long long discountGroupType_ = VLDiscountGroupTypeNone;
    std::optional<std::string> amountDescription_;
    std::optional<std::string> expiryDateDescription_;
    AmountPtr usedDiscount_;
};
