#pragma once
// An immutable currency: its ISO 4217 code, its number of fraction digits (from the bundled currency
// table) and the rounding that amounts in it follow.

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

class VLCurrency : public ns::Object, public ns::Coding {
public:
    VLCurrency(std::string currencyCode, unsigned long fractionDigits);

    // The currency of a code from the table; 2 fraction digits when the table has no entry (or the entry
    // no "fractionDigits"). A missing code is the US dollar.
    [[nodiscard]] static std::shared_ptr<VLCurrency>
    initWithCurrencyCode(const std::optional<std::string>& currencyCode);
    // The currency of a code with its configuration object ("fractionDigits", 2 when absent).
    [[nodiscard]] static std::shared_ptr<VLCurrency> initWithCurrencyCode(const std::string& currencyCode,
                                                                          const ns::Value& currencyConfig);
    // The table's configuration object of a code; none for a code the table lacks.
    [[nodiscard]] static std::optional<ns::Value> currencyInfoForCode(const std::optional<std::string>& currencyCode);
    // Fraction digits of a code by the table (2 when unlisted).
    [[nodiscard]] static unsigned long fractionDigitsForCurrencyCode(const std::string& currencyCode);

    [[nodiscard]] const std::string& currencyCode() const { return currencyCode_; }
    [[nodiscard]] unsigned long fractionDigits() const { return fractionDigits_; }
    // Rounds to fractionDigits, halves away from zero; precision loss, overflow, underflow and division
    // by zero raise.
    [[nodiscard]] const ns::RoundingBehavior& decimalBehavior() const { return decimalBehavior_; }

    // Immutable: a copy is the same object.
    [[nodiscard]] std::shared_ptr<const VLCurrency> copy() const { return selfAs<VLCurrency>(); }

    [[nodiscard]] std::string className() const override { return "VLCurrency"; }
    [[nodiscard]] std::string description() const override;
    using ns::Object::isEqual;
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLCurrency> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    std::string currencyCode_;
    unsigned long fractionDigits_;
    ns::RoundingBehavior decimalBehavior_;
};
