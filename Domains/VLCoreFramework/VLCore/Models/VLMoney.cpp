#include "VLCore/Models/VLMoney.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/Core/Format.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"
#include "Foundation/Locale/NumberFormatter.h"

#include <functional>
#include <map>
#include <mutex>

namespace {

const std::string kAmountKey = "amount";
const std::string kCurrencyKey = "currency";

// One formatter per currency code and form for the life of the process.
struct FormatterCache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<ns::NumberFormatter>, std::less<>> formatters;
};

FormatterCache& formatterCache(bool useShortForm) {
    ns::enlistSharedState<&VLMoney::resetFormatterCachesForTesting>("VLMoney::formatters");
    static FormatterCache fullForm;
    static FormatterCache shortForm;
    return useShortForm ? shortForm : fullForm;
}

// Removes `unit` from the first `count` units of `text`.
void removeUnits(std::u16string& text, std::u16string_view unit, std::size_t count) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (i < count && i + unit.size() <= count && text.compare(i, unit.size(), unit) == 0) {
            i += unit.size();
            continue;
        }
        out.push_back(text[i]);
        ++i;
    }
    text.swap(out);
}

} // namespace

VLMoney::VLMoney(const ns::Value& dictionary) {
    if (const auto number = VLDictionary::numberValueForKeyPath(dictionary, kAmountKey)) {
        amount_ = VLDictionary::decimalFromValue(*number);
    }
    currency_ = VLDictionary::stringValueForKey(dictionary, kCurrencyKey);
}

std::shared_ptr<VLMoney> VLMoney::initWithDictionary(const ns::Value& dictionary) {
    return std::make_shared<VLMoney>(dictionary);
}

std::shared_ptr<VLMoney> VLMoney::moneyWithAmount(std::optional<ns::Decimal> amount,
                                                  std::optional<std::string> currency) {
    auto money = std::make_shared<VLMoney>();
    money->setAmount(std::move(amount));
    money->setCurrency(std::move(currency));
    return money;
}

std::string VLMoney::stringByRemovingThousandsSeparatorsFromString(std::string_view text,
                                                                   const std::optional<ns::Locale>& locale) {
    const ns::Locale effective = locale ? *locale : ns::Locale::systemLocale();
    const std::u16string separator = ns::text::toUTF16(effective.groupingSeparator());
    if (separator.empty()) {
        return std::string(text);
    }
    std::u16string units = ns::text::toUTF16(text);
    const std::size_t length = units.size();
    if (length <= 3) {
        return std::string(text);
    }
    // The last three units are never touched: a lone separator there is a decimal point.
    removeUnits(units, separator, length - 3);
    if (separator == u"\u00A0") {
        // Typed text often carries ordinary spaces where the locale groups with a no-break space.
        removeUnits(units, u" ", std::min(length - 3, units.size()));
    }
    return ns::text::fromUTF16(units);
}

std::shared_ptr<VLMoney> VLMoney::moneyWithStringAmount(std::string_view amount, std::optional<std::string> currency,
                                                        const std::optional<ns::Locale>& locale) {
    const std::string cleaned = stringByRemovingThousandsSeparatorsFromString(amount, locale);
    ns::Decimal value;
    if (!cleaned.empty()) {
        // Read with "." whatever the locale, stopping where the number ends; nothing readable gives 0.
        value = ns::Decimal::fromString(cleaned, ".");
        if (value.isNaN()) {
            value = ns::Decimal();
        }
    }
    return moneyWithAmount(value, std::move(currency));
}

bool VLMoney::hasSameCurrencyAs(const VLMoney* other) const {
    return other && currency_ && other->currency_ && *currency_ == *other->currency_;
}

ns::ComparisonResult VLMoney::compare(const VLMoney* other) const {
    if (!other) {
        return ns::NSOrderedSame;
    }
    if (!canCompare(other)) {
        throw ns::Exception(ns::NSInternalInconsistencyException, "Can't compare VLMoney instances");
    }
    if (!amount_ || !other->amount_) {
        if (!amount_ && !other->amount_) {
            return ns::NSOrderedSame;
        }
        return amount_ ? ns::NSOrderedDescending : ns::NSOrderedAscending;
    }
    return amount_->compare(*other->amount_);
}

std::shared_ptr<VLMoney> VLMoney::copy() const {
    return std::make_shared<VLMoney>(*this);
}

std::string VLMoney::description() const {
    return ns::format("<VLMoney: %p> amount: %@, currency: %@, formatted: %@", static_cast<const void*>(this), amount_,
                      currency_, formattedStringByUsingShortForm(false));
}

bool VLMoney::isEqual(const ns::Object* other) const {
    const auto* money = dynamic_cast<const VLMoney*>(other);
    return money && canCompare(money) && compare(money) == ns::NSOrderedSame;
}

std::size_t VLMoney::hash() const {
    return VLModelFields::combinedHash(currency_, amount_);
}

void VLMoney::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeDecimal(amount_, kAmountKey);
    coder.encodeString(currency_, kCurrencyKey);
}

std::shared_ptr<VLMoney> VLMoney::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto money = std::make_shared<VLMoney>();
    money->setAmount(coder.decodeDecimalForKey(kAmountKey));
    money->setCurrency(coder.decodeStringForKey(kCurrencyKey));
    return money;
}

// --- Format ---

std::shared_ptr<ns::NumberFormatter> VLMoney::numberFormatterForCurrency(const std::optional<std::string>& currencyCode,
                                                                         bool useShortForm) {
    auto& cache = formatterCache(useShortForm);
    std::lock_guard lock(cache.mutex);
    if (!currencyCode) {
        return nullptr;
    }
    if (const auto found = cache.formatters.find(*currencyCode); found != cache.formatters.end()) {
        return found->second;
    }
    auto formatter = std::make_shared<ns::NumberFormatter>();
    formatter->setLocale(ns::Locale::currentLocale());
    formatter->setNumberStyle(ns::NSNumberFormatterCurrencyStyle);
    formatter->setCurrencyCode(*currencyCode);
    const long digits = useShortForm ? 0 : 2;
    formatter->setMinimumFractionDigits(digits);
    formatter->setMaximumFractionDigits(digits);
    cache.formatters.emplace(*currencyCode, formatter);
    return formatter;
}

std::optional<std::string> VLMoney::formattedStringByUsingShortForm(bool useShortForm) const {
    const auto formatter = numberFormatterForCurrency(currency_, useShortForm);
    if (!formatter || !amount_) {
        return std::nullopt;
    }
    return formatter->stringFromDecimal(*amount_);
}

std::optional<std::string> VLMoney::formatCurrency(const std::optional<ns::Decimal>& number,
                                                   const std::optional<std::string>& currencyCode, bool useShortForm) {
    return moneyWithAmount(number, currencyCode ? *currencyCode : NSLocaleCurrencyCode_US)
        ->formattedStringByUsingShortForm(useShortForm);
}

void VLMoney::resetFormatterCachesForTesting() {
    for (const bool shortForm : {false, true}) {
        auto& cache = formatterCache(shortForm);
        std::lock_guard lock(cache.mutex);
        cache.formatters.clear();
    }
}
