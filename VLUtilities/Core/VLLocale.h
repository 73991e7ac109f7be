#pragma once
// Locale helpers of the design's locale category: fixed locales, the device's country (with a test
// override), currencies of countries, number texts, and the locale constants.

#include "Foundation/Core/Decimal.h"
#include "Foundation/Locale/Locale.h"

#include <optional>
#include <string>
#include <string_view>

inline const std::string NSLocaleCountryCode_GreatBritain = "GB";
inline const std::string NSLocaleCountryCode_UnitedStates = "US";
inline const std::string NSLocaleCurrencyCode_US = "USD";
inline const std::string NSLocaleCurrencyCode_US_symbol = "$";

namespace VLLocale {

// en_US_POSIX, for machine-readable texts.
[[nodiscard]] ns::Locale posixLocale();
// The interface locale: the first preferred language, else the current locale. A fallback for display
// names.
[[nodiscard]] ns::Locale apiLocale();
// The device region's two-letter code, or the override of testWithDeviceRegion; empty when the current
// locale has no region.
[[nodiscard]] std::string currentCountryCode();
// Overrides the device region for this process (nullopt removes the override; it does not persist).
void testWithDeviceRegion(const std::optional<std::string>& countryCode);
[[nodiscard]] std::string currentLanguageCode();
// Centre of the current country (from Resources/JSON/VLCountries.json); none for a country not listed.
[[nodiscard]] std::optional<double> currentCountryLatitude();
[[nodiscard]] std::optional<double> currentCountryLongitude();
// The currency of a country ("GB" → "GBP"); none for an unknown code.
[[nodiscard]] std::optional<std::string> currencyCodeFor(std::string_view countryCode);
// The symbol of a currency as the current locale writes it.
[[nodiscard]] std::string currencySymbolForCurrencyCode(std::string_view currencyCode);
// A number in the current locale's decimal style with exactly that many fraction digits.
[[nodiscard]] std::string decimalStringInCurrentLocaleWithFractionDigits(const ns::Decimal& number, long digits);
// An amount as currency in the current locale with the given fraction digits.
[[nodiscard]] std::string currencyStringInCurrentLocale(const ns::Decimal& amount, std::string_view currencyCode,
                                                        long fractionDigits);

} // namespace VLLocale
