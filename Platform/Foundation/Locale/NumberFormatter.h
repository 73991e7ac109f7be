#pragma once
// Turns numbers into text and back through ICU, in a locale's decimal, currency or percent style, with
// fraction digits, rounding, grouping and symbols that may be overridden. Decimals are handed to ICU as
// their exact text, never through double. Parsing is strict unless lenient and must consume the whole
// text. Every method locks the instance, so one formatter may be shared between threads.

#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Locale/Locale.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace ns {

enum NSNumberFormatterStyle : unsigned long {
    NSNumberFormatterNoStyle = 0,
    NSNumberFormatterDecimalStyle = 1,
    NSNumberFormatterCurrencyStyle = 2,
    NSNumberFormatterPercentStyle = 3,
    NSNumberFormatterScientificStyle = 4,
    NSNumberFormatterCurrencyISOCodeStyle = 8,
    NSNumberFormatterCurrencyAccountingStyle = 10,
};

enum NSNumberFormatterRoundingMode : unsigned long {
    NSNumberFormatterRoundCeiling = 0,
    NSNumberFormatterRoundFloor = 1,
    NSNumberFormatterRoundDown = 2,
    NSNumberFormatterRoundUp = 3,
    NSNumberFormatterRoundHalfEven = 4,
    NSNumberFormatterRoundHalfDown = 5,
    NSNumberFormatterRoundHalfUp = 6,
};

class NumberFormatter : public Object {
public:
    // No style (integers, no grouping) in the current locale of this moment, rounding halves to even.
    NumberFormatter();
    ~NumberFormatter() override;
    NumberFormatter(const NumberFormatter&) = delete;
    NumberFormatter& operator=(const NumberFormatter&) = delete;

    [[nodiscard]] std::string className() const override { return "NSNumberFormatter"; }

    [[nodiscard]] static std::string localizedStringFromNumber(double number, NSNumberFormatterStyle style);

    [[nodiscard]] NSNumberFormatterStyle numberStyle() const;
    // Resets digits, grouping, multiplier and affixes to the style's; keeps locale, currency, symbols
    // and rounding mode.
    void setNumberStyle(NSNumberFormatterStyle style);
    [[nodiscard]] Locale locale() const;
    // nullopt: the current locale.
    void setLocale(std::optional<Locale> locale);

    // Unless set, the style's and currency's (0 for JPY, 2 for USD in currency style).
    [[nodiscard]] long minimumFractionDigits() const;
    void setMinimumFractionDigits(long digits);
    [[nodiscard]] long maximumFractionDigits() const;
    void setMaximumFractionDigits(long digits);
    [[nodiscard]] long minimumIntegerDigits() const;
    void setMinimumIntegerDigits(long digits);
    [[nodiscard]] long maximumIntegerDigits() const;
    void setMaximumIntegerDigits(long digits);
    [[nodiscard]] NSNumberFormatterRoundingMode roundingMode() const;
    void setRoundingMode(NSNumberFormatterRoundingMode mode);
    [[nodiscard]] bool usesGroupingSeparator() const;
    void setUsesGroupingSeparator(bool uses);
    // Percent style multiplies by 100 unless told otherwise.
    [[nodiscard]] long multiplier() const;
    void setMultiplier(long multiplier);
    [[nodiscard]] bool isLenient() const;
    void setLenient(bool lenient);

    // ISO 4217 code; the locale's currency until set.
    [[nodiscard]] std::string currencyCode() const;
    void setCurrencyCode(std::string_view code);
    [[nodiscard]] std::string currencySymbol() const;
    void setCurrencySymbol(std::string_view symbol);
    [[nodiscard]] std::string internationalCurrencySymbol() const;
    // Setting the decimal or grouping separator also sets the currency one unless that was set.
    [[nodiscard]] std::string decimalSeparator() const;
    void setDecimalSeparator(std::string_view separator);
    [[nodiscard]] std::string currencyDecimalSeparator() const;
    void setCurrencyDecimalSeparator(std::string_view separator);
    [[nodiscard]] std::string groupingSeparator() const;
    void setGroupingSeparator(std::string_view separator);
    [[nodiscard]] std::string currencyGroupingSeparator() const;
    [[nodiscard]] std::string percentSymbol() const;
    [[nodiscard]] std::string minusSign() const;

    [[nodiscard]] std::string positivePrefix() const;
    void setPositivePrefix(std::string_view prefix);
    [[nodiscard]] std::string positiveSuffix() const;
    void setPositiveSuffix(std::string_view suffix);
    [[nodiscard]] std::string negativePrefix() const;
    void setNegativePrefix(std::string_view prefix);
    [[nodiscard]] std::string negativeSuffix() const;
    void setNegativeSuffix(std::string_view suffix);

    [[nodiscard]] std::string stringFromNumber(double number) const;
    [[nodiscard]] std::string stringFromNumber(long long number) const;
    // Exact: the decimal's digits go to ICU as text; NaN formats as the locale's not-a-number symbol.
    [[nodiscard]] std::string stringFromDecimal(const Decimal& number) const;
    // nullopt unless the whole text reads as a number of this formatter.
    [[nodiscard]] std::optional<double> numberFromString(std::string_view text) const;
    [[nodiscard]] std::optional<Decimal> decimalFromString(std::string_view text) const;

private:
    struct Icu;
    struct Settings;
    void change(const std::function<void(Settings&)>& edit);
    Icu& built() const;

    std::unique_ptr<Settings> settings_;
    mutable std::unique_ptr<Icu> icu_;
    mutable std::mutex mutex_;
};

} // namespace ns
