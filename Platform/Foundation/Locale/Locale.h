#pragma once
// A locale: an identifier ("en_US", "de_DE", "en_US_POSIX") and the regional data ICU holds for it
// (language, country, currency, separators, display names). Immutable and cheap to copy; the current
// locale is read afresh at every call of currentLocale() so tests can switch it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

namespace detail {
struct IcuAccess;
}

class Locale {
public:
    // A locale for an identifier as given ("en_GB", "en-GB" and "de_DE@currency=CHF" are understood).
    explicit Locale(std::string_view identifier);

    [[nodiscard]] static Locale localeWithLocaleIdentifier(std::string_view identifier) { return Locale(identifier); }
    // The user's locale of this moment (currentLocaleIdentifier()).
    [[nodiscard]] static Locale currentLocale();
    [[nodiscard]] static Locale autoupdatingCurrentLocale() { return currentLocale(); }
    // "en_US_POSIX": fixed formats for machine-readable text.
    [[nodiscard]] static Locale posixLocale();
    [[nodiscard]] static Locale systemLocale() { return posixLocale(); }

    // The identifier exactly as the locale was made with.
    [[nodiscard]] const std::string& localeIdentifier() const;
    [[nodiscard]] const std::string& identifier() const { return localeIdentifier(); }
    // "en" of "en_GB".
    [[nodiscard]] std::string languageCode() const;
    // "GB" of "en_GB"; nullopt for a locale without a region ("en").
    [[nodiscard]] std::optional<std::string> countryCode() const;
    [[nodiscard]] std::optional<std::string> regionCode() const { return countryCode(); }
    [[nodiscard]] std::optional<std::string> scriptCode() const;
    [[nodiscard]] std::optional<std::string> variantCode() const;
    // ISO 4217 code of the locale's currency; nullopt without a region.
    [[nodiscard]] std::optional<std::string> currencyCode() const;
    // The local symbol of the locale's currency ("$", "£", "€"; "¤" when the locale has none).
    [[nodiscard]] std::string currencySymbol() const;
    // Symbol of any currency as this locale writes it ("US$" for USD in en_GB).
    [[nodiscard]] std::string currencySymbolForCurrencyCode(std::string_view currencyCode) const;
    // Separators as ICU's number symbols give them (U+00A0 and U+202F kept).
    [[nodiscard]] std::string decimalSeparator() const;
    [[nodiscard]] std::string groupingSeparator() const;
    [[nodiscard]] bool usesMetricSystem() const;

    // Names in this locale's language; nullopt for codes ICU does not know.
    [[nodiscard]] std::optional<std::string> localizedStringForCountryCode(std::string_view countryCode) const;
    [[nodiscard]] std::optional<std::string> localizedStringForLanguageCode(std::string_view languageCode) const;
    [[nodiscard]] std::optional<std::string> localizedStringForLocaleIdentifier(std::string_view identifier) const;
    [[nodiscard]] std::optional<std::string> localizedStringForCurrencyCode(std::string_view currencyCode) const;

    // The user's languages, most preferred first, as BCP-47 tags ("en-GB"): the test override, else
    // LANGUAGE (colon-separated), else LC_ALL, LC_MESSAGES or LANG, else the current locale.
    [[nodiscard]] static std::vector<std::string> preferredLanguages();
    // nullopt goes back to the environment.
    static void setPreferredLanguagesForTesting(std::optional<std::vector<std::string>> languages);

    [[nodiscard]] static std::vector<std::string> availableLocaleIdentifiers();
    // Two-letter ISO 3166 region codes, as ICU lists them.
    [[nodiscard]] static std::vector<std::string> ISOCountryCodes();
    [[nodiscard]] static std::vector<std::string> ISOLanguageCodes();
    [[nodiscard]] static std::vector<std::string> ISOCurrencyCodes();
    // "en_GB.UTF-8", "en_GB" or "en-GB" → "en-GB"; empty for "C", "POSIX" and empty text.
    [[nodiscard]] static std::string languageTagFromPosixName(std::string_view name);

    [[nodiscard]] std::string description() const { return localeIdentifier(); }
    friend bool operator==(const Locale& a, const Locale& b) { return a.localeIdentifier() == b.localeIdentifier(); }

private:
    friend struct detail::IcuAccess;
    struct Impl;
    std::shared_ptr<const Impl> impl_;
};

} // namespace ns
