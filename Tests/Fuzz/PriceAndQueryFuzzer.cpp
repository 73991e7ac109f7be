// Feeds arbitrary bytes, as text and as JSON, to the price, discount, location, search-query and regional
// configuration readers: none of them may crash or throw on bad input.

#include "FuzzSupport.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Models/VLCurrencyAmount.h"
#include "VLCore/Models/VLDiscount.h"
#include "VLCore/Models/VLFees.h"
#include "VLCore/Models/VLLocationModel.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLTicketInfo.h"
#include "VLCore/Search/VLEventSearchQuery.h"
#include "VLCore/Search/VLSearchQuery.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void readAsJSON(const ns::Value& value) {
    const auto money = VLMoney::initWithDictionary(value);
    (void)money->formattedStringByUsingShortForm(false);
    (void)money->isEqual(money->copy());

    if (const auto amount = VLCurrencyAmount::initWithDictionary(value)) {
        (void)amount->formattedValue();
        (void)amount->apiAmountString();
        try {
            (void)amount->moneyByAddingAmount(ns::Decimal(1));
        } catch (const ns::Exception&) {
            // Arithmetic beyond the currency's precision raises by design.
        } catch (const ns::AssertionFailure&) {
            // Only for NaN arguments, which this is not.
            __builtin_trap();
        }
    }
    (void)VLFees::initWithDictionary(value)->description();
    (void)VLTicketInfo::initWithDictionary(value)->description();
    if (const auto discount = VLDiscount::initWithDictionary(value)) {
        (void)discount->isStackable();
    }
    (void)VLDiscount::initWithDictionaryForOrderDetails(value);

    const auto location = VLLocationModel::initWithDictionary(value);
    (void)location->locationString();
    (void)location->extendedLocationString();
    if (const auto data = ns::KeyedArchiver::archivedDataWithRootObject(location)) {
        (void)ns::KeyedUnarchiver::unarchivedObjectOfClass<VLLocationModel>(*data);
    }

    (void)VLSearchQuery::initWithRules(value)->encodedQueryString();
    (void)VLEventSearchQuery::initWithRules(value)->encodedQueryString();

    const VLI18nConfiguration configuration(value, value, value);
    (void)configuration.shouldRedirectToPrimaryWeb("1", "5.0");
    (void)configuration.shouldRedirectToSecondaryWeb("US", "5.0");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = vlfuzz::setUp();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    (void)VLMoney::moneyWithStringAmount(text, "USD", ns::Locale("en_US"));
    (void)VLMoney::stringByRemovingThousandsSeparatorsFromString(text, ns::Locale("de_DE"));
    (void)VLCurrencyAmount::sanitizeAmountString(text, ns::Locale("de_DE"));

    if (const auto value = ns::Value::parseJSON(text, true)) {
        readAsJSON(*value);
    }
    return 0;
}
