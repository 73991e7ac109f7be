#include "VLCore/Models/VLCurrency.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLLogger.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Format.h"
#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/Data.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <functional>

namespace {

constexpr unsigned long kDefaultFractionDigits = 2;
const std::string kCurrencyCodeKey = "currencyCode";
const std::string kCurrencyConfigKey = "currencyConfig";
const std::string kFractionDigitsKey = "fractionDigits";

// The bundled currency table, read once per process; an empty object when it cannot be read.
const ns::Value& currencyConfig() {
    static const ns::Value config = [] {
        const auto path = ns::Bundle::mainBundle()->pathForResource("CurrencyConfig", "json");
        if (!path) {
            VL_LOG_ERROR("CurrencyConfig.json is missing from the resources");
            return ns::Value::object();
        }
        const auto data = ns::Data::contentsOfFile(*path);
        auto parsed = data ? ns::Value::parseJSON(data->toString()) : std::nullopt;
        if (!parsed || !parsed->isObject()) {
            VL_LOG_ERROR("CurrencyConfig.json could not be read");
            return ns::Value::object();
        }
        return *parsed;
    }();
    return config;
}

} // namespace

VLCurrency::VLCurrency(std::string currencyCode, unsigned long fractionDigits)
    : currencyCode_(std::move(currencyCode)), fractionDigits_(fractionDigits),
      decimalBehavior_(ns::RoundingBehavior::withScale(static_cast<short>(fractionDigits), ns::NSRoundPlain)) {
    decimalBehavior_.raiseOnExactness = true;
    decimalBehavior_.raiseOnOverflow = true;
    decimalBehavior_.raiseOnUnderflow = true;
    decimalBehavior_.raiseOnDivideByZero = true;
}

namespace {
unsigned long fractionDigitsOfConfig(const ns::Value& config) {
    const auto digits = VLDictionary::numberValueForKey(config, kFractionDigitsKey);
    if (!digits) {
        return kDefaultFractionDigits;
    }
    const long long value = digits->integerValue();
    // A table entry outside what a currency can have is a broken table, not a currency.
    return value >= 0 && value <= 10 ? static_cast<unsigned long>(value) : kDefaultFractionDigits;
}
} // namespace

std::optional<ns::Value> VLCurrency::currencyInfoForCode(const std::optional<std::string>& currencyCode) {
    return currencyCode ? VLDictionary::dictionaryValueForKey(currencyConfig(), *currencyCode) : std::nullopt;
}

unsigned long VLCurrency::fractionDigitsForCurrencyCode(const std::string& currencyCode) {
    return fractionDigitsOfConfig(currencyInfoForCode(currencyCode).value_or(ns::Value()));
}

std::shared_ptr<VLCurrency> VLCurrency::initWithCurrencyCode(const std::string& currencyCode,
                                                             const ns::Value& currencyConfig) {
    return std::make_shared<VLCurrency>(currencyCode, fractionDigitsOfConfig(currencyConfig));
}

std::shared_ptr<VLCurrency> VLCurrency::initWithCurrencyCode(const std::optional<std::string>& currencyCode) {
    const std::string code = currencyCode.value_or(NSLocaleCurrencyCode_US);
    return std::make_shared<VLCurrency>(code, fractionDigitsForCurrencyCode(code));
}

std::string VLCurrency::description() const {
    return ns::format("<%@: %p> %@", className(), static_cast<const void*>(this), currencyCode_);
}

bool VLCurrency::isEqual(const ns::Object* other) const {
    const auto* currency = dynamic_cast<const VLCurrency*>(other);
    return currency && currency->currencyCode_ == currencyCode_;
}

std::size_t VLCurrency::hash() const {
    return std::hash<std::string>{}(currencyCode_);
}

void VLCurrency::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(currencyCode_, kCurrencyCodeKey);
    coder.encodeValue(ns::Value::object({{kFractionDigitsKey, ns::Value(fractionDigits_)}}), kCurrencyConfigKey);
}

std::shared_ptr<VLCurrency> VLCurrency::initWithCoder(ns::KeyedUnarchiver& coder) {
    const auto code = coder.decodeStringForKey(kCurrencyCodeKey);
    if (!code) {
        return nullptr;
    }
    // The archived digits win: a currency read back keeps them even when this build's table lacks the code.
    return initWithCurrencyCode(*code, coder.decodeValueForKey(kCurrencyConfigKey).value_or(ns::Value()));
}
