#include "Foundation/Locale/Locale.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Locale/IcuSupport.h"

#include <unicode/dcfmtsym.h>
#include <unicode/strenum.h>
#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/ulocdata.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>

namespace ns {

struct Locale::Impl {
    std::string identifier;
    icu::Locale icu;
};

namespace {

icu::Locale makeIcuLocale(std::string_view identifier) {
    std::string id(identifier);
    // A BCP-47 tag ("en-GB", "zh-Hant-TW") goes through the tag parser; everything else is an ICU or
    // POSIX name, whose encoding suffix ICU's canonicaliser drops.
    if (id.find('-') != std::string::npos && id.find('_') == std::string::npos && id.find('@') == std::string::npos) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale tagged = icu::Locale::forLanguageTag(id, status);
        if (U_SUCCESS(status) && !tagged.isBogus()) {
            return tagged;
        }
    }
    icu::Locale locale = icu::Locale::createCanonical(id.c_str());
    return locale.isBogus() ? icu::Locale::getRoot() : locale;
}

std::optional<std::string> nonEmpty(const char* text) {
    if (!text || !*text) {
        return std::nullopt;
    }
    return std::string(text);
}

icu::DecimalFormatSymbols symbolsFor(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(locale, status);
    return symbols;
}

std::vector<std::string> listOf(const char* const* codes) {
    std::vector<std::string> out;
    for (; codes && *codes; ++codes) {
        out.emplace_back(*codes);
    }
    return out;
}

std::mutex& preferredMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<std::vector<std::string>>& preferredOverride() {
    static std::optional<std::vector<std::string>> languages;
    return languages;
}

} // namespace

const icu::Locale& detail::IcuAccess::locale(const Locale& locale) {
    return locale.impl_->icu;
}

Locale::Locale(std::string_view identifier) {
    // Models build locales per entry they read (the current one, an answer's "locale", each language of the
    // strings tables), and building the ICU locale cost more than reading the entry. A locale never
    // changes, so each thread keeps the last few it built and hands them out again.
    struct Recent {
        std::string identifier;
        std::shared_ptr<const Impl> impl;
    };
    thread_local std::array<Recent, 8> recent;
    thread_local std::size_t next = 0;
    for (const auto& entry : recent) {
        if (entry.impl && entry.identifier == identifier) {
            impl_ = entry.impl;
            return;
        }
    }
    auto impl = std::make_shared<Impl>();
    impl->identifier = std::string(identifier);
    impl->icu = makeIcuLocale(identifier);
    recent[next] = Recent{impl->identifier, impl};
    next = (next + 1) % recent.size();
    impl_ = std::move(impl);
}

Locale Locale::currentLocale() {
    return Locale(currentLocaleIdentifier());
}

Locale Locale::posixLocale() {
    static const Locale posix("en_US_POSIX");
    return posix;
}

const std::string& Locale::localeIdentifier() const {
    return impl_->identifier;
}

std::string Locale::languageCode() const {
    return impl_->icu.getLanguage();
}

std::optional<std::string> Locale::countryCode() const {
    return nonEmpty(impl_->icu.getCountry());
}

std::optional<std::string> Locale::scriptCode() const {
    return nonEmpty(impl_->icu.getScript());
}

std::optional<std::string> Locale::variantCode() const {
    return nonEmpty(impl_->icu.getVariant());
}

std::optional<std::string> Locale::currencyCode() const {
    UChar code[4] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucurr_forLocale(impl_->icu.getName(), code, 4, &status);
    if (U_FAILURE(status) || length != 3) {
        return std::nullopt;
    }
    return detail::toUtf8(icu::UnicodeString(code, length));
}

std::string Locale::currencySymbol() const {
    return detail::toUtf8(symbolsFor(impl_->icu).getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
}

std::string Locale::currencySymbolForCurrencyCode(std::string_view currencyCode) const {
    icu::UnicodeString code = detail::toUnicode(currencyCode);
    if (code.length() != 3) {
        return std::string(currencyCode);
    }
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    const UChar* name =
        ucurr_getName(code.getTerminatedBuffer(), impl_->icu.getName(), UCURR_SYMBOL_NAME, nullptr, &length, &status);
    if (U_FAILURE(status) || !name) {
        return std::string(currencyCode);
    }
    return detail::toUtf8(icu::UnicodeString(name, length));
}

std::string Locale::decimalSeparator() const {
    return detail::toUtf8(symbolsFor(impl_->icu).getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

std::string Locale::groupingSeparator() const {
    return detail::toUtf8(symbolsFor(impl_->icu).getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
}

bool Locale::usesMetricSystem() const {
    UErrorCode status = U_ZERO_ERROR;
    const UMeasurementSystem system = ulocdata_getMeasurementSystem(impl_->icu.getName(), &status);
    return U_FAILURE(status) || system == UMS_SI;
}

namespace {

using DisplayFunction = int32_t (*)(const char*, const char*, UChar*, int32_t, UErrorCode*);

// ICU answers an unknown code with the code itself and a fallback warning; that counts as no name.
std::optional<std::string> displayName(DisplayFunction function, const std::string& subject, std::string_view code,
                                       const char* displayLocale) {
    UChar buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = function(subject.c_str(), displayLocale, buffer, 256, &status);
    if (U_FAILURE(status) || length <= 0) {
        return std::nullopt;
    }
    std::string name = detail::toUtf8(icu::UnicodeString(buffer, std::min(length, int32_t{256})));
    if (status == U_USING_DEFAULT_WARNING && name == code) {
        return std::nullopt;
    }
    return name;
}

} // namespace

std::optional<std::string> Locale::localizedStringForCountryCode(std::string_view countryCode) const {
    if (countryCode.empty()) {
        return std::nullopt;
    }
    return displayName(uloc_getDisplayCountry, "und_" + std::string(countryCode), countryCode, impl_->icu.getName());
}

std::optional<std::string> Locale::localizedStringForLanguageCode(std::string_view languageCode) const {
    if (languageCode.empty()) {
        return std::nullopt;
    }
    return displayName(uloc_getDisplayLanguage, std::string(languageCode), languageCode, impl_->icu.getName());
}

std::optional<std::string> Locale::localizedStringForLocaleIdentifier(std::string_view identifier) const {
    if (identifier.empty()) {
        return std::nullopt;
    }
    return displayName(uloc_getDisplayName, makeIcuLocale(identifier).getName(), identifier, impl_->icu.getName());
}

std::optional<std::string> Locale::localizedStringForCurrencyCode(std::string_view currencyCode) const {
    icu::UnicodeString code = detail::toUnicode(currencyCode);
    if (code.length() != 3) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    const UChar* name =
        ucurr_getName(code.getTerminatedBuffer(), impl_->icu.getName(), UCURR_LONG_NAME, nullptr, &length, &status);
    if (U_FAILURE(status) || !name || status == U_USING_DEFAULT_WARNING) {
        return std::nullopt;
    }
    return detail::toUtf8(icu::UnicodeString(name, length));
}

std::string Locale::languageTagFromPosixName(std::string_view name) {
    std::string text(name.substr(0, name.find_first_of(".@")));
    if (text.empty() || text == "C" || text == "POSIX") {
        return {};
    }
    std::replace(text.begin(), text.end(), '_', '-');
    return text;
}

std::vector<std::string> Locale::preferredLanguages() {
    {
        std::lock_guard lock(preferredMutex());
        if (preferredOverride()) {
            return *preferredOverride();
        }
    }
    std::vector<std::string> languages;
    auto add = [&](std::string_view name) {
        std::string tag = languageTagFromPosixName(name);
        if (!tag.empty() && std::find(languages.begin(), languages.end(), tag) == languages.end()) {
            languages.push_back(std::move(tag));
        }
    };
    if (const char* list = std::getenv("LANGUAGE"); list && *list) {
        std::string_view rest(list);
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            add(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    if (languages.empty()) {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* value = std::getenv(variable); value && *value) {
                add(value);
                if (!languages.empty()) {
                    break;
                }
            }
        }
    }
    if (languages.empty()) {
        add(currentLocaleIdentifier());
    }
    if (languages.empty()) {
        languages.emplace_back("en-US");
    }
    return languages;
}

static void resetPreferredLanguages() {
    Locale::setPreferredLanguagesForTesting(std::nullopt);
}

void Locale::setPreferredLanguagesForTesting(std::optional<std::vector<std::string>> languages) {
    enlistSharedState<&resetPreferredLanguages>("ns::Locale::preferredLanguages");
    std::lock_guard lock(preferredMutex());
    preferredOverride() = std::move(languages);
}

std::vector<std::string> Locale::availableLocaleIdentifiers() {
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        out.emplace_back(locales[i].getName());
    }
    return out;
}

std::vector<std::string> Locale::ISOCountryCodes() {
    return listOf(icu::Locale::getISOCountries());
}

std::vector<std::string> Locale::ISOLanguageCodes() {
    return listOf(icu::Locale::getISOLanguages());
}

std::vector<std::string> Locale::ISOCurrencyCodes() {
    std::vector<std::string> out;
    UErrorCode status = U_ZERO_ERROR;
    UEnumeration* codes = ucurr_openISOCurrencies(UCURR_COMMON | UCURR_NON_DEPRECATED, &status);
    if (U_FAILURE(status)) {
        return out;
    }
    while (const char* code = uenum_next(codes, nullptr, &status)) {
        out.emplace_back(code);
    }
    uenum_close(codes);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace ns
