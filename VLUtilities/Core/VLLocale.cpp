#include "VLUtilities/Core/VLLocale.h"

#include "VLUtilities/Core/VLResources.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/Core/Text.h"
#include "Foundation/Locale/NumberFormatter.h"

#include <algorithm>
#include <mutex>

namespace VLLocale {

namespace {
std::mutex& overrideMutex() {
    static std::mutex mutex;
    return mutex;
}
std::optional<std::string>& regionOverride() {
    static std::optional<std::string> region;
    return region;
}

std::optional<double> countryCentre(const char* coordinate) {
    const auto countries = VLResources::jsonResource("VLCountries");
    const auto entry = countries ? (*countries)[currentCountryCode()] : ns::Value();
    const auto value = entry[coordinate];
    return value.isNumber() ? std::optional<double>(value.doubleValue()) : std::nullopt;
}
} // namespace

ns::Locale posixLocale() {
    return ns::Locale::posixLocale();
}

ns::Locale apiLocale() {
    const auto languages = ns::Locale::preferredLanguages();
    if (!languages.empty() && !languages.front().empty()) {
        return ns::Locale(languages.front());
    }
    return ns::Locale::currentLocale();
}

std::string currentCountryCode() {
    {
        std::lock_guard lock(overrideMutex());
        if (regionOverride()) {
            return *regionOverride();
        }
    }
    // A locale without a region has no country: callers fall back to their own default (the
    // configuration to "rest_of_world") rather than to the United States.
    return ns::Locale::currentLocale().countryCode().value_or(std::string());
}

static void resetDeviceRegion() {
    testWithDeviceRegion(std::nullopt);
}

void testWithDeviceRegion(const std::optional<std::string>& countryCode) {
    ns::enlistSharedState<&resetDeviceRegion>("VLLocale::deviceRegion");
    std::lock_guard lock(overrideMutex());
    if (countryCode) {
        regionOverride() = ns::text::uppercased(*countryCode);
    } else {
        regionOverride().reset();
    }
}

std::string currentLanguageCode() {
    return ns::Locale::currentLocale().languageCode();
}

std::optional<double> currentCountryLatitude() {
    return countryCentre("latitude");
}
std::optional<double> currentCountryLongitude() {
    return countryCentre("longitude");
}

std::optional<std::string> currencyCodeFor(std::string_view countryCode) {
    if (countryCode.size() != 2) {
        return std::nullopt;
    }
    const std::string region = ns::text::uppercased(countryCode);
    const auto known = ns::Locale::ISOCountryCodes();
    if (std::find(known.begin(), known.end(), region) == known.end()) {
        return std::nullopt;
    }
    return ns::Locale("en_" + region).currencyCode();
}

std::string currencySymbolForCurrencyCode(std::string_view currencyCode) {
    return ns::Locale::currentLocale().currencySymbolForCurrencyCode(currencyCode);
}

std::string decimalStringInCurrentLocaleWithFractionDigits(const ns::Decimal& number, long digits) {
    ns::NumberFormatter formatter;
    formatter.setNumberStyle(ns::NSNumberFormatterDecimalStyle);
    formatter.setMinimumFractionDigits(digits);
    formatter.setMaximumFractionDigits(digits);
    formatter.setRoundingMode(ns::NSNumberFormatterRoundHalfUp);
    return formatter.stringFromDecimal(number);
}

std::string currencyStringInCurrentLocale(const ns::Decimal& amount, std::string_view currencyCode,
                                          long fractionDigits) {
    ns::NumberFormatter formatter;
    formatter.setNumberStyle(ns::NSNumberFormatterCurrencyStyle);
    formatter.setCurrencyCode(currencyCode);
    formatter.setMinimumFractionDigits(fractionDigits);
    formatter.setMaximumFractionDigits(fractionDigits);
    formatter.setRoundingMode(ns::NSNumberFormatterRoundHalfUp);
    return formatter.stringFromDecimal(amount);
}

} // namespace VLLocale
