#pragma once
// One tax line of an order or a sale: an amount, a rate (0.13 is 13 %) and a title already localised.

#include "VLCore/Models/VLCurrencyAmount.h"

#include "Foundation/Core/Object.h"

#include <memory>
#include <optional>
#include <string>

class VLTax : public ns::Object {
public:
    VLTax() = default;
    VLTax(std::shared_ptr<const VLCurrencyAmount> taxAmount, float amountPercent, std::string title);
    [[nodiscard]] static std::shared_ptr<VLTax> initWithAmount(std::shared_ptr<const VLCurrencyAmount> taxAmount,
                                                               float amountPercent, std::string title);

    [[nodiscard]] const std::shared_ptr<const VLCurrencyAmount>& taxAmount() const { return taxAmount_; }
    void setTaxAmount(std::shared_ptr<const VLCurrencyAmount> v) { taxAmount_ = std::move(v); }
    [[nodiscard]] float amountPercent() const { return amountPercent_; }
    void setAmountPercent(float v) { amountPercent_ = v; }
    [[nodiscard]] const std::string& title() const { return title_; }
    void setTitle(std::string v) { title_ = std::move(v); }

    // The amount with its currency's fraction digits in the user's locale ("" without an amount).
    [[nodiscard]] std::string formattedAmount() const;
    // The rate as a percentage with two fraction digits ("13.00%").
    [[nodiscard]] std::string formattedPercentage() const;
    // Zero in the currency (USD for none or empty).
    [[nodiscard]] static std::string
    noTaxFormattedAmountWithCurrencyCode(const std::optional<std::string>& currencyCode);
    [[nodiscard]] static std::string noTaxFormattedPercentage();

    [[nodiscard]] std::string className() const override { return "VLTax"; }

private:
    std::shared_ptr<const VLCurrencyAmount> taxAmount_;
    float amountPercent_ = 0;
    std::string title_;
};
