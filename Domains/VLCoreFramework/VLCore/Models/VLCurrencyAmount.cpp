#include "VLCore/Models/VLCurrencyAmount.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"
#include "Foundation/Locale/NumberFormatter.h"

#include <mutex>

namespace {

const std::string kAmountKey = "amount";
const std::string kCurrencyKey = "currency";

const std::u16string& acceptedAmountCharacters() {
    static const std::u16string characters = u"-0123456789";
    return characters;
}

void assertGoodArgument(const std::optional<ns::Decimal>& amount) {
    VL_ASSERT(amount && !amount->isNaN(), "amount must be a good argument");
}

// Guards reconfiguring and using the one shared display formatter as a single step.
std::mutex& displayMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

VLCurrencyAmount::VLCurrencyAmount(std::shared_ptr<const VLCurrency> currency, ns::Decimal amount)
    : currency_(std::move(currency)), amount_(amount) {
    VL_PARAMETER_ASSERT(currency_);
}

std::shared_ptr<VLCurrencyAmount> VLCurrencyAmount::initWithDictionary(const ns::Value& dictionary) {
    const auto amount = VLDictionary::stringValueForKey(dictionary, kAmountKey);
    const auto currency = VLDictionary::stringValueForKey(dictionary, kCurrencyKey);
    if (!amount || !currency) {
        return nullptr;
    }
    return initWithCurrencyCode(currency, amount, VLLocale::posixLocale());
}

std::shared_ptr<VLCurrencyAmount>
VLCurrencyAmount::initWithCurrencyCode(const std::optional<std::string>& currencyCode,
                                       const std::optional<std::string>& amountString) {
    return initWithCurrencyCode(currencyCode, amountString, VLLocale::posixLocale());
}

std::shared_ptr<VLCurrencyAmount> VLCurrencyAmount::initWithCurrencyCode(const std::optional<std::string>& currencyCode,
                                                                         const std::optional<std::string>& amountString,
                                                                         const ns::Locale& fromLocale) {
    VL_PARAMETER_ASSERT(currencyCode);
    VL_PARAMETER_ASSERT(amountString);
    auto currency = VLCurrency::initWithCurrencyCode(currencyCode);
    const std::string cleaned = sanitizeAmountString(*amountString, fromLocale);
    // Unrounded: the amount keeps every digit given; an empty or unreadable text is NaN.
    const ns::Decimal amount = ns::Decimal::fromString(cleaned, fromLocale.decimalSeparator());
    return initWithCurrency(std::move(currency), amount);
}

std::shared_ptr<VLCurrencyAmount> VLCurrencyAmount::initWithCurrency(std::shared_ptr<const VLCurrency> currency,
                                                                     const std::optional<ns::Decimal>& amount) {
    VL_PARAMETER_ASSERT(currency);
    VL_PARAMETER_ASSERT(amount);
    return std::make_shared<VLCurrencyAmount>(std::move(currency), *amount);
}

std::shared_ptr<VLCurrencyAmount> VLCurrencyAmount::zeroMoneyWithCurrencyCode(const std::string& currencyCode) {
    return initWithCurrencyCode(currencyCode, std::string("0"));
}

std::string VLCurrencyAmount::sanitizeAmountString(std::string_view amountString, const ns::Locale& fromLocale) {
    std::u16string accepted = acceptedAmountCharacters();
    accepted += ns::text::toUTF16(fromLocale.decimalSeparator());
    std::u16string out;
    for (const char16_t unit : ns::text::toUTF16(amountString)) {
        if (accepted.find(unit) == std::u16string::npos) {
            continue;
        }
        if (unit == u'-' && !out.empty()) {
            continue;
        }
        out.push_back(unit);
    }
    return ns::text::fromUTF16(out);
}

std::string VLCurrencyAmount::description() const {
    return ns::format("<VLCurrencyAmount: %p> amount: %@, currency: %@", static_cast<const void*>(this),
                      amount_.stringValue(), currency_->currencyCode());
}

bool VLCurrencyAmount::isEqual(const ns::Object* other) const {
    const auto* amount = dynamic_cast<const VLCurrencyAmount*>(other);
    return amount && currency_->isEqual(amount->currency_.get()) &&
           amount_.compare(amount->amount_) == ns::NSOrderedSame;
}

std::size_t VLCurrencyAmount::hash() const {
    return VLModelFields::combinedHash(currency_, amount_);
}

void VLCurrencyAmount::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeObject(currency_, kCurrencyKey);
    coder.encodeDecimal(amount_, kAmountKey);
}

std::shared_ptr<VLCurrencyAmount> VLCurrencyAmount::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto currency = coder.decodeObjectOfClass<VLCurrency>(kCurrencyKey);
    const auto amount = coder.decodeDecimalForKey(kAmountKey);
    if (!currency || !amount) {
        return nullptr;
    }
    return std::make_shared<VLCurrencyAmount>(std::move(currency), *amount);
}

// --- Math ---

std::shared_ptr<VLCurrencyAmount>
VLCurrencyAmount::moneyByAddingAmount(const std::optional<ns::Decimal>& amount) const {
    assertGoodArgument(amount);
    return std::make_shared<VLCurrencyAmount>(currency_, amount_.adding(*amount, currency_->decimalBehavior()));
}

std::shared_ptr<VLCurrencyAmount>
VLCurrencyAmount::moneyBySubtractingAmount(const std::optional<ns::Decimal>& amount) const {
    assertGoodArgument(amount);
    return std::make_shared<VLCurrencyAmount>(currency_, amount_.subtracting(*amount, currency_->decimalBehavior()));
}

std::shared_ptr<VLCurrencyAmount>
VLCurrencyAmount::moneyByMultiplyingAmount(const std::optional<ns::Decimal>& amount) const {
    assertGoodArgument(amount);
    return std::make_shared<VLCurrencyAmount>(currency_, amount_.multiplying(*amount, currency_->decimalBehavior()));
}

std::shared_ptr<VLCurrencyAmount> VLCurrencyAmount::moneyByNegating() const {
    return moneyByMultiplyingAmount(ns::Decimal::fromMantissa(1, 0, true));
}

// --- Display ---

std::shared_ptr<ns::NumberFormatter> VLCurrencyAmount::numberFormatter() {
    static const std::shared_ptr<ns::NumberFormatter> formatter = [] {
        auto f = std::make_shared<ns::NumberFormatter>();
        f->setNumberStyle(ns::NSNumberFormatterCurrencyStyle);
        return f;
    }();
    return formatter;
}

std::string VLCurrencyAmount::formatInLocale(const std::optional<ns::Locale>& locale) const {
    std::lock_guard lock(displayMutex());
    const auto formatter = numberFormatter();
    formatter->setLocale(locale ? *locale : ns::Locale::currentLocale());
    formatter->setCurrencyCode(currency_->currencyCode());
    const auto digits = static_cast<long>(currency_->fractionDigits());
    formatter->setMinimumFractionDigits(digits);
    formatter->setMaximumFractionDigits(digits);
    return formatter->stringFromDecimal(amount_);
}

std::string VLCurrencyAmount::shortFormatInLocale(const std::optional<ns::Locale>& locale) const {
    std::lock_guard lock(displayMutex());
    const auto formatter = numberFormatter();
    formatter->setLocale(locale ? *locale : ns::Locale::currentLocale());
    formatter->setCurrencyCode(currency_->currencyCode());
    formatter->setMinimumFractionDigits(0);
    formatter->setMaximumFractionDigits(0);
    return formatter->stringFromDecimal(amount_);
}

std::string VLCurrencyAmount::apiAmountString() const {
    return amount_.stringValue();
}
