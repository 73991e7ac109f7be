#include "VLCore/Models/VLDiscount.h"

#include "VLCore/Models/VLDateHelpers.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLStringsManager.h"
#include "VLUtilities/Core/VLTimeZone.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/Core/Format.h"
#include "Foundation/Locale/DateFormatter.h"

#include <functional>

namespace {

const std::string kNeverKey = "velbrin_core_never";
const std::string kPercentageOffKey = "core_discount_percentage_off";

std::string localized(const std::string& key) {
    return VLStringsManager::sharedManager()->stringsBundle()->localizedStringForKey(key, "");
}

VLDiscount::AmountPtr amountAt(const ns::Value& dictionary, std::string_view key) {
    const auto object = VLDictionary::dictionaryValueForKey(dictionary, key);
    return object ? VLCurrencyAmount::initWithDictionary(*object) : nullptr;
}

// The total of the "amount" texts of the used-discount elements; elements without a readable amount add
// nothing, so one bad element cannot turn the whole total into NaN.
ns::Decimal sumOfUsedDiscounts(const ns::Value& list) {
    ns::Decimal total;
    for (const auto& element : list.elements()) {
        const auto object = VLDictionary::dictionaryValueForKey(element, "amount");
        const auto text = object ? VLDictionary::stringValueForKey(*object, "amount") : std::nullopt;
        if (!text) {
            continue;
        }
        const ns::Decimal amount = ns::Decimal::fromString(*text, ".");
        if (amount.isNaN()) {
            continue;
        }
        try {
            total = total.adding(amount);
        } catch (const ns::Exception&) {
            // Beyond what a decimal holds: the element is left out rather than failing the discount.
        }
    }
    return total;
}

} // namespace

std::shared_ptr<ns::DateFormatter> VLDiscount::apiDateFormatter() {
    static const std::shared_ptr<ns::DateFormatter> formatter = [] {
        auto f = std::make_shared<ns::DateFormatter>();
        f->setLocale(VLLocale::posixLocale());
        f->setTimeZone(VLTimeZone::gmtTimeZone());
        // Reads real fractional seconds and zone designators.
        f->setDateFormat("yyyy-MM-dd'T'HH:mm:ss.SSSZ");
        return f;
    }();
    return formatter;
}

std::shared_ptr<ns::DateFormatter> VLDiscount::displayDateFormatter() {
    static const std::shared_ptr<ns::DateFormatter> formatter = [] {
        auto f = std::make_shared<ns::DateFormatter>();
        f->setDateFormat(VLDateHelpers::monthDayAndYearFormat());
        return f;
    }();
    return formatter;
}

std::optional<ns::Date> VLDiscount::expiryDateFromString(std::string_view text) {
    if (auto date = apiDateFormatter()->dateFromString(text)) {
        return date;
    }
    return VLDateHelpers::dateFromDateTimeStringWithTimezone(text);
}

std::shared_ptr<VLDiscount> VLDiscount::initWithDictionary(const ns::Value& dictionary) {
    const auto userDiscountId = VLDictionary::stringValueForKey(dictionary, "userDiscountId");
    const auto identifier = VLDictionary::stringValueForKey(dictionary, "id");
    if (!userDiscountId && !identifier) {
        return nullptr;
    }
    auto discount = std::make_shared<VLDiscount>();
    if (!identifier) {
        discount->discountId_ = userDiscountId;
        discount->expiryDateDescription_ = localized(kNeverKey);
        discount->setAmountDescription();
        return discount;
    }
    discount->discountId_ = identifier;
    discount->valueUsed_ =
        sumOfUsedDiscounts(VLDictionary::arrayValueForKey(dictionary, "usedDiscounts").value_or(ns::Value()));
    discount->value_ = amountAt(dictionary, "value");
    discount->remainingValue_ = amountAt(dictionary, "remainingValue");
    discount->discountType_ = VLDictionary::integerValueForKeyPath(dictionary, "type");
    discount->discountGroupType_ =
        converDiscountGroupTypeWithString(VLDictionary::stringValueForKey(dictionary, "promoCodeGroupName"));
    discount->customerContactId_ = VLDictionary::stringValueForKey(dictionary, "userGuid");
    discount->discountDescription_ = VLDictionary::stringValueForKey(dictionary, "description");
    discount->discountCode_ = VLDictionary::stringValueForKey(dictionary, "promoCode");
    const auto expiry = VLDictionary::stringValueForKey(dictionary, "expiryDate");
    discount->expiryDate_ = expiry ? expiryDateFromString(*expiry) : std::nullopt;
    discount->expiryDateDescription_ =
        discount->expiryDate_ ? displayDateFormatter()->stringFromDate(*discount->expiryDate_) : localized(kNeverKey);
    discount->stackable_ = VLDictionary::boolValueForKeyPath(dictionary, "stackable");
    discount->active_ = VLDictionary::boolValueForKeyPath(dictionary, "active");
    discount->terms_ = VLDictionary::stringValueForKey(dictionary, "terms");
    discount->setAmountDescription();
    return discount;
}

std::shared_ptr<VLDiscount> VLDiscount::initWithDictionaryForOrderDetails(const ns::Value& dictionary) {
    auto discount = std::make_shared<VLDiscount>();
    discount->usedDiscount_ = amountAt(dictionary, "usedDiscount");
    if (discount->usedDiscount_) {
        discount->valueUsed_ = discount->usedDiscount_->amount();
    }
    discount->discountType_ = VLDictionary::integerValueForKeyPath(dictionary, "type");
    discount->discountDescription_ = VLDictionary::stringValueForKey(dictionary, "description");
    discount->setAmountDescription();
    return discount;
}

long long VLDiscount::converDiscountGroupTypeWithString(const std::optional<std::string>& groupName) {
    if (groupName == "giftcertificate") {
        return VLDiscountGroupTypeGiftCertificate;
    }
    if (groupName == "giftcard") {
        return VLDiscountGroupTypeGiftCard;
    }
    return VLDiscountGroupTypeNone;
}

void VLDiscount::setAmountDescription() {
    switch (discountType_) {
    case 1:
    case 2:
    case 5:
    case 6:
        if (remainingValue_) {
            amountDescription_ = remainingValue_->formattedValue();
        } else if (value_) {
            // What was used is unknown or unreadable: show the whole value rather than fail.
            const bool usable = valueUsed_ && !valueUsed_->isNaN();
            try {
                amountDescription_ =
                    value_->moneyBySubtractingAmount(usable ? *valueUsed_ : ns::Decimal())->formattedValue();
            } catch (const ns::Exception&) {
                // The currency's rounding cannot hold the difference: show nothing rather than fail.
                amountDescription_ = std::nullopt;
            }
        } else {
            amountDescription_ = std::nullopt;
        }
        break;
    case 3:
    case 4:
        amountDescription_ =
            value_ ? ns::format(localized(kPercentageOffKey), value_->amount().stringValue()) : std::string();
        break;
    default:
        amountDescription_ = std::string();
        break;
    }
}

bool VLDiscount::isStackable() const {
    return discountGroupType_ == VLDiscountGroupTypeGiftCard ||
           discountGroupType_ == VLDiscountGroupTypeGiftCertificate || stackable_;
}

bool VLDiscount::isEqual(const ns::Object* other) const {
    const auto* discount = dynamic_cast<const VLDiscount*>(other);
    return discount && discountId_ && discount->discountId_ && *discountId_ == *discount->discountId_;
}

std::size_t VLDiscount::hash() const {
    return discountId_ ? std::hash<std::string>{}(*discountId_) : 0;
}
