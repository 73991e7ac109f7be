#include "Foundation/Locale/Locale.h"
#include "LocaleTestSupport.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace nslocaletest;
using ns::Locale;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

class LocaleTest : public PinnedLocaleTest {};

struct RegionalCase {
    const char* identifier;
    const char* language;
    std::optional<std::string> country;
    std::optional<std::string> currency;
    const char* symbol;
    const char* decimal;
    const char* grouping;
};

TEST_F(LocaleTest, RegionalDataComesFromTheIdentifier) {
    const RegionalCase cases[] = {
        {"en_US", "en", "US", "USD", "$", ".", ","},   {"en_GB", "en", "GB", "GBP", "£", ".", ","},
        {"de_DE", "de", "DE", "EUR", "€", ",", "."},   {"fr_FR", "fr", "FR", "EUR", "€", ",", "\u202f"},
        {"de_CH", "de", "CH", "CHF", "CHF", ".", "’"}, {"en_US_POSIX", "en", "US", "USD", "$", ".", ","},
        {"en-GB", "en", "GB", "GBP", "£", ".", ","},   {"en", "en", std::nullopt, std::nullopt, "¤", ".", ","},
        {"en_IE", "en", "IE", "EUR", "€", ".", ","},
    };
    // Twice over, more identifiers than a thread keeps built: a locale handed out again is the same.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.identifier);
            const Locale locale(c.identifier);
            EXPECT_EQ(locale.localeIdentifier(), c.identifier);
            EXPECT_EQ(locale.languageCode(), c.language);
            EXPECT_EQ(locale.countryCode(), c.country);
            EXPECT_EQ(locale.currencyCode(), c.currency);
            EXPECT_EQ(locale.currencySymbol(), c.symbol);
            EXPECT_EQ(locale.decimalSeparator(), c.decimal);
            EXPECT_EQ(locale.groupingSeparator(), c.grouping);
        }
    }
}

TEST_F(LocaleTest, CurrentLocaleIsReadAtEachCall) {
    EXPECT_EQ(Locale::currentLocale().localeIdentifier(), "en_US");
    pin("de_DE", "Europe/Berlin");
    EXPECT_EQ(Locale::currentLocale().localeIdentifier(), "de_DE");
    EXPECT_EQ(Locale::currentLocale().decimalSeparator(), ",");
    EXPECT_EQ(Locale::posixLocale().localeIdentifier(), "en_US_POSIX");
}

TEST_F(LocaleTest, DisplayNamesInTheLocalesLanguage) {
    const Locale english("en_US");
    const Locale german("de_DE");
    EXPECT_EQ(english.localizedStringForCountryCode("DE"), "Germany");
    EXPECT_EQ(english.localizedStringForCountryCode("GB"), "United Kingdom");
    EXPECT_EQ(german.localizedStringForCountryCode("DE"), "Deutschland");
    EXPECT_EQ(english.localizedStringForLanguageCode("fr"), "French");
    EXPECT_EQ(german.localizedStringForLanguageCode("fr"), "Französisch");
    EXPECT_EQ(english.localizedStringForCurrencyCode("EUR"), "Euro");
    EXPECT_EQ(Locale("en_GB").currencySymbolForCurrencyCode("USD"), "US$");
    // Codes ICU does not know give no name, so callers can fall back.
    EXPECT_EQ(english.localizedStringForCountryCode("QQ"), std::nullopt);
    EXPECT_EQ(english.localizedStringForCountryCode(""), std::nullopt);
    EXPECT_EQ(english.localizedStringForLanguageCode("qqq"), std::nullopt);
}

class EnvironmentGuard {
public:
    EnvironmentGuard() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~EnvironmentGuard() {
        for (const auto& [name, value] : saved_) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(LocaleTest, PreferredLanguagesAsLanguageTags) {
    EnvironmentGuard guard;
    setenv("LANGUAGE", "en_GB:fr:en_GB", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_THAT(Locale::preferredLanguages(), ElementsAre("en-GB", "fr"));
    unsetenv("LANGUAGE");
    EXPECT_THAT(Locale::preferredLanguages(), ElementsAre("de-DE"));
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_THAT(Locale::preferredLanguages(), ElementsAre("en-US"));

    Locale::setPreferredLanguagesForTesting(std::vector<std::string>{"es-MX", "en"});
    EXPECT_THAT(Locale::preferredLanguages(), ElementsAre("es-MX", "en"));
    Locale::setPreferredLanguagesForTesting(std::nullopt);
    EXPECT_EQ(Locale::languageTagFromPosixName("pt_BR@euro"), "pt-BR");
    EXPECT_EQ(Locale::languageTagFromPosixName("POSIX"), "");
}

TEST_F(LocaleTest, Lists) {
    const auto countries = Locale::ISOCountryCodes();
    EXPECT_THAT(countries, Contains("GB"));
    EXPECT_THAT(countries, Contains("US"));
    for (const auto& code : countries) {
        EXPECT_EQ(code.size(), 2u) << code;
    }
    EXPECT_THAT(Locale::availableLocaleIdentifiers(), Contains("en_GB"));
    EXPECT_THAT(Locale::ISOCurrencyCodes(), Contains("JPY"));
}

} // namespace
