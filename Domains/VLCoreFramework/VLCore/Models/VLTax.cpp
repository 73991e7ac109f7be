#include "VLCore/Models/VLTax.h"

#include "Foundation/Locale/NumberFormatter.h"

namespace {
const std::string kDefaultTaxCurrencyCode = "USD";
}

VLTax::VLTax(std::shared_ptr<const VLCurrencyAmount> taxAmount, float amountPercent, std::string title)
    : taxAmount_(std::move(taxAmount)), amountPercent_(amountPercent), title_(std::move(title)) {}

std::shared_ptr<VLTax> VLTax::initWithAmount(std::shared_ptr<const VLCurrencyAmount> taxAmount, float amountPercent,
                                             std::string title) {
    return std::make_shared<VLTax>(std::move(taxAmount), amountPercent, std::move(title));
}

std::string VLTax::formattedAmount() const {
    return taxAmount_ ? taxAmount_->formattedValue() : std::string();
}

std::string VLTax::formattedPercentage() const {
    ns::NumberFormatter formatter;
    formatter.setLocale(ns::Locale::currentLocale());
    formatter.setNumberStyle(ns::NSNumberFormatterPercentStyle);
    formatter.setMinimumFractionDigits(2);
    formatter.setMaximumFractionDigits(2);
    formatter.setMultiplier(1);
    return formatter.stringFromNumber(static_cast<double>(amountPercent_) * 100.0);
}

std::string VLTax::noTaxFormattedAmountWithCurrencyCode(const std::optional<std::string>& currencyCode) {
    const std::string code = currencyCode && !currencyCode->empty() ? *currencyCode : kDefaultTaxCurrencyCode;
    const VLTax tax(VLCurrencyAmount::initWithCurrencyCode(code, std::string("0")), 0, std::string());
    return tax.formattedAmount();
}

std::string VLTax::noTaxFormattedPercentage() {
    const VLTax tax(VLCurrencyAmount::initWithCurrencyCode(kDefaultTaxCurrencyCode, std::string("0")), 0,
                    std::string());
    return tax.formattedPercentage();
}
