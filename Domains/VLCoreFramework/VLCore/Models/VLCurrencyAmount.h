#pragma once
// An exact decimal amount bound to a VLCurrency. Immutable; arithmetic gives new amounts rounded by the
// currency's rules. Display uses one shared formatter that belongs to the main thread.

#include "VLCore/Models/VLCurrency.h"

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

class VLCurrencyAmount : public ns::Object, public ns::Coding {
public:
    VLCurrencyAmount(std::shared_ptr<const VLCurrency> currency, ns::Decimal amount);

    // An amount object ("amount" text, "currency" code); nullptr when either key is missing.
    [[nodiscard]] static std::shared_ptr<VLCurrencyAmount> initWithDictionary(const ns::Value& dictionary);
    // The text read in the POSIX locale.
    [[nodiscard]] static std::shared_ptr<VLCurrencyAmount>
    initWithCurrencyCode(const std::optional<std::string>& currencyCode,
                         const std::optional<std::string>& amountString);
    // The text sanitised and read with the locale's decimal separator, unrounded; NaN when unreadable.
    [[nodiscard]] static std::shared_ptr<VLCurrencyAmount>
    initWithCurrencyCode(const std::optional<std::string>& currencyCode, const std::optional<std::string>& amountString,
                         const ns::Locale& fromLocale);
    // Missing currency or amount is a programming error.
    [[nodiscard]] static std::shared_ptr<VLCurrencyAmount> initWithCurrency(std::shared_ptr<const VLCurrency> currency,
                                                                            const std::optional<ns::Decimal>& amount);
    [[nodiscard]] static std::shared_ptr<VLCurrencyAmount> zeroMoneyWithCurrencyCode(const std::string& currencyCode);
    // Keeps digits, the locale's decimal separator and one leading "-".
    [[nodiscard]] static std::string sanitizeAmountString(std::string_view amountString, const ns::Locale& fromLocale);

    [[nodiscard]] const std::shared_ptr<const VLCurrency>& currency() const { return currency_; }
    [[nodiscard]] const std::string& currencyCode() const { return currency_->currencyCode(); }
    [[nodiscard]] const ns::Decimal& amount() const { return amount_; }

    // Immutable: a copy is the same object.
    [[nodiscard]] std::shared_ptr<const VLCurrencyAmount> copy() const { return selfAs<VLCurrencyAmount>(); }

    [[nodiscard]] std::string className() const override { return "VLCurrencyAmount"; }
    [[nodiscard]] std::string description() const override;
    using ns::Object::isEqual;
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLCurrencyAmount> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

    // --- Math: exact, then rounded with the currency's decimalBehavior. A NaN argument asserts. ---
    [[nodiscard]] std::shared_ptr<VLCurrencyAmount> moneyByAddingAmount(const std::optional<ns::Decimal>& amount) const;
    [[nodiscard]] std::shared_ptr<VLCurrencyAmount>
    moneyBySubtractingAmount(const std::optional<ns::Decimal>& amount) const;
    [[nodiscard]] std::shared_ptr<VLCurrencyAmount>
    moneyByMultiplyingAmount(const std::optional<ns::Decimal>& amount) const;
    [[nodiscard]] std::shared_ptr<VLCurrencyAmount> moneyByNegating() const;

    // --- Display (main thread) ---
    [[nodiscard]] static std::shared_ptr<ns::NumberFormatter> numberFormatter();
    // The currency's fraction digits (or none for the short form), in the locale (nullopt: the user's).
    [[nodiscard]] std::string formatInLocale(const std::optional<ns::Locale>& locale) const;
    [[nodiscard]] std::string shortFormatInLocale(const std::optional<ns::Locale>& locale) const;
    [[nodiscard]] std::string formattedValue() const { return formatInLocale(std::nullopt); }
    [[nodiscard]] std::string shortFormattedValue() const { return shortFormatInLocale(std::nullopt); }
    // Plain POSIX decimal text: "-1234.5".
    [[nodiscard]] std::string apiAmountString() const;

private:
    std::shared_ptr<const VLCurrency> currency_;
    ns::Decimal amount_;
};
