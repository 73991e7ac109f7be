#pragma once
// A price as the server sends it: an amount in major units with its ISO 4217 currency code, plus the
// full (two fraction digits) and short (no fraction digits) display forms through formatters cached per
// currency code. Mutable; no arithmetic (that is VLCurrencyAmount's).

#include "Foundation/Core/ComparisonResult.h"
#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"
#include "Foundation/Locale/Locale.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ns {
class KeyedUnarchiver;
class NumberFormatter;
} // namespace ns

class VLMoney : public ns::Object, public ns::Coding {
public:
    VLMoney() = default;
    // A price object of a response ("amount", "currency"); never fails.
    explicit VLMoney(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLMoney> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] static std::shared_ptr<VLMoney> moneyWithAmount(std::optional<ns::Decimal> amount,
                                                                  std::optional<std::string> currency);
    // The amount read from typed text: grouping separators of the locale removed, then read as a plain
    // number with "." (0 when nothing reads). Without a locale the system locale is used.
    [[nodiscard]] static std::shared_ptr<VLMoney> moneyWithStringAmount(std::string_view amount,
                                                                        std::optional<std::string> currency,
                                                                        const std::optional<ns::Locale>& locale);
    // Grouping separators removed from all but the last three UTF-16 units.
    [[nodiscard]] static std::string
    stringByRemovingThousandsSeparatorsFromString(std::string_view text, const std::optional<ns::Locale>& locale);

    [[nodiscard]] const std::optional<ns::Decimal>& amount() const { return amount_; }
    void setAmount(std::optional<ns::Decimal> amount) { amount_ = std::move(amount); }
    [[nodiscard]] const std::optional<std::string>& currency() const { return currency_; }
    void setCurrency(std::optional<std::string> currency) { currency_ = std::move(currency); }

    // Same currency code; a money without a currency matches nothing.
    [[nodiscard]] bool hasSameCurrencyAs(const VLMoney* other) const;
    [[nodiscard]] bool canCompare(const VLMoney* other) const { return hasSameCurrencyAs(other); }
    // Numeric order of the amounts; nullptr gives same. Different currencies raise
    // NSInternalInconsistencyException "Can't compare VLMoney instances". A missing amount orders first.
    [[nodiscard]] ns::ComparisonResult compare(const VLMoney* other) const;
    [[nodiscard]] ns::ComparisonResult compare(const std::shared_ptr<const VLMoney>& other) const {
        return compare(other.get());
    }

    [[nodiscard]] virtual std::shared_ptr<VLMoney> copy() const;

    [[nodiscard]] std::string className() const override { return "VLMoney"; }
    [[nodiscard]] std::string description() const override;
    using ns::Object::isEqual;
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLMoney> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

    // --- Format ---
    // The cached formatter of a code and form (full: 2 fraction digits; short: none), in the user's
    // locale of the moment it was made; nullptr without a code. Safe from any thread.
    [[nodiscard]] static std::shared_ptr<ns::NumberFormatter>
    numberFormatterForCurrency(const std::optional<std::string>& currencyCode, bool useShortForm);
    // nullopt without a currency (or without an amount).
    [[nodiscard]] std::optional<std::string> formattedStringByUsingShortForm(bool useShortForm) const;
    [[nodiscard]] std::optional<std::string> integralFormattedString() const {
        return formattedStringByUsingShortForm(true);
    }
    // A missing code formats in US dollars.
    [[nodiscard]] static std::optional<std::string> formatCurrency(const std::optional<ns::Decimal>& number,
                                                                   const std::optional<std::string>& currencyCode,
                                                                   bool useShortForm);
    [[nodiscard]] static std::optional<std::string> formatCurrency(const std::optional<ns::Decimal>& number,
                                                                   const std::optional<std::string>& currencyCode) {
        return formatCurrency(number, currencyCode, false);
    }
    [[nodiscard]] static std::optional<std::string>
    veryShortFormatCurrency(const std::optional<ns::Decimal>& number, const std::optional<std::string>& currencyCode) {
        return formatCurrency(number, currencyCode, true);
    }
    // Drops every cached formatter (tests that switch the locale).
    static void resetFormatterCachesForTesting();

private:
    std::optional<ns::Decimal> amount_;
    std::optional<std::string> currency_;
};
