#include "RegionalTestSupport.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Models/VLPartnerConfig.h"

#include "VLUtilities/Core/VLStringsManager.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"
#include "Foundation/Locale/DateFormatter.h"

#include <functional>

namespace {

using regional::json;

// A record from region objects given as JSON text ("" for none).
std::shared_ptr<VLI18nConfiguration> record(std::string_view base, std::string_view country = "",
                                            std::string_view state = "") {
    const auto region = [](std::string_view text) { return text.empty() ? ns::Value() : json(text); };
    return VLI18nConfiguration::initWithDictionary(region(country), region(base), region(state));
}

std::string utcText(double secondsFromNow) {
    ns::DateFormatter formatter;
    formatter.setLocale(ns::Locale::posixLocale());
    formatter.setTimeZone(ns::TimeZone::gmt());
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return formatter.stringFromDate(ns::Date::now().dateByAddingTimeInterval(secondsFromNow));
}

class ConfigurationRecordTest : public regional::RegionalTest {};

TEST_F(ConfigurationRecordTest, LayersBaseCountryAndStateSectionBySection) {
    const auto base = json(R"({"VLBuy": {"a": 1, "b": 2}, "VLSell": {"c": 1}})");
    const auto country = json(R"({"VLBuy": {"b": 3}, "VLAccount": {"showOptIntCheckbox": true}})");
    const auto state = json(R"({"VLBuy": {"a": 4}, "VLSell": {"c": 9}})");
    EXPECT_EQ(VLI18nConfiguration::combinedDictionaryOnKey("VLBuy", country, base, state), json(R"({"a": 4, "b": 3})"));
    // A country without the section: the base combined with the state.
    EXPECT_EQ(VLI18nConfiguration::combinedDictionaryOnKey("VLSell", country, base, state), json(R"({"c": 9})"));
    EXPECT_EQ(VLI18nConfiguration::combinedDictionaryOnKey("VLSell", country, base, ns::Value()), json(R"({"c": 1})"));
    // A section the base lacks does not exist, whatever the country holds.
    EXPECT_TRUE(VLI18nConfiguration::combinedDictionaryOnKey("VLAccount", country, base, state).isNull());
    EXPECT_FALSE(VLI18nConfiguration::initWithDictionary(country, base, state)->showOptIntCheckbox());

    const auto layered =
        record(R"({"VLKillSwitch": {"ios": {"killSell": false}}, "VLUtilities": {"siteId": "1"}})",
               R"({"VLUtilities": {"siteId": "2"}})", R"({"VLKillSwitch": {"ios": {"killSell": true}}})");
    EXPECT_TRUE(layered->sellKillSwitch());
    EXPECT_TRUE(layered->isUKSite());
}

TEST_F(ConfigurationRecordTest, EveryFieldHasItsDefaultWithoutTheDocument) {
    for (const auto& config : {record(""), record(R"({"VLBusinessLogic": {}, "VLHome": {}, "VLKillSwitch": {}})")}) {
        const bool flags[] = {config->showSellerInfo(),
                              config->isGiftCardOptionAvailable(),
                              config->shouldPreselectIncludeFees(),
                              config->showJumbotron(),
                              config->sellKillSwitch(),
                              config->payPalKillSwitch(),
                              config->kill3DView(),
                              config->showAdvisoryCurrency(),
                              config->shouldRedirectBuyFlowToWeb(),
                              config->allowGoBackGesture(),
                              config->isUKSite()};
        for (const bool flag : flags) {
            EXPECT_FALSE(flag);
        }
        // Stored negated: on unless switched off.
        EXPECT_TRUE(config->isPerformanceTrackingEnabled());
        EXPECT_TRUE(config->is3DSAvailable());
        EXPECT_FALSE(config->siteID());
        EXPECT_FALSE(config->blockedEvents());
        EXPECT_FALSE(config->killCreditCardTypes());
        EXPECT_FALSE(config->appKillSwitchVersions());
        EXPECT_FALSE(config->pencilBanner());
        EXPECT_FALSE(config->excludedSourceIds());
        EXPECT_FALSE(config->advisoryCurrencyCurrencies());
        EXPECT_FALSE(config->feesFilterMessage());
        EXPECT_EQ(config->bookOfBusiness(), 0);
        EXPECT_TRUE(config->sportFilters().empty());
        EXPECT_TRUE(config->requiresAcknowledgementToCheckout().empty());
        EXPECT_TRUE(config->jumbotronArray().empty());
        // Always built, with nothing in them.
        ASSERT_TRUE(config->promotionPhone());
        EXPECT_FALSE(config->promotionPhone()->shouldShowPromotionCard());
        ASSERT_TRUE(config->optinNotification());
        EXPECT_FALSE(config->optinNotification()->message());
        EXPECT_FALSE(config->bfnVersion("1.0"));
        EXPECT_FALSE(config->helpCenterUrl());
    }
    // The one list that is empty rather than absent once its section exists.
    EXPECT_FALSE(record("")->showEventsWithSourceIds());
    EXPECT_EQ(record(R"({"VLBusinessLogic": {}})")->showEventsWithSourceIds(), std::vector<std::string>{});
}

TEST_F(ConfigurationRecordTest, ReadsEveryKeyOfTheBundledDocument) {
    const auto manager = VLI18nConfigurationManager::sharedInstance();
    const auto gb = manager->configurationForCountryCode("GB");
    const auto us = manager->configurationForCountryCode("US");
    const auto newYork = manager->configurationForCountryCode("US", "NY");
    const auto de = manager->configurationForCountryCode("DE");

    EXPECT_TRUE(gb->showOptIntCheckbox());
    EXPECT_EQ(gb->parameterValueForAgreementForBookOfBusinessForLogin(), "2");
    EXPECT_TRUE(gb->showSellerInfoAsTrader());
    EXPECT_TRUE(gb->showAdvisoryCurrency());
    EXPECT_EQ(gb->advisoryCurrencyCurrencies(), (std::vector<std::string>{"EUR", "USD"}));
    ASSERT_EQ(gb->requiresAcknowledgementToCheckout().size(), 1u);
    EXPECT_EQ(gb->requiresAcknowledgementToCheckout()[0]->groupingId(), "9001");
    EXPECT_TRUE(gb->showEvertonDisclosure());
    EXPECT_EQ(gb->privacyPolicyURL(), "https://www.velbrin.co.uk/legal/?section=pp");
    EXPECT_EQ(gb->bookOfBusiness(), 2);
    EXPECT_EQ(gb->currencyCode(), "GBP");
    EXPECT_EQ(gb->helpCenterUrl(), "https://help.velbrin.co.uk/");
    EXPECT_EQ(gb->sellURLPath(), "https://www.velbrin.co.uk/sell/");
    EXPECT_TRUE(gb->isUKSite());

    EXPECT_EQ(us->currencyCode(), "USD");
    EXPECT_EQ(us->showEventsWithSourceIds(), (std::vector<std::string>{"1", "31"}));
    EXPECT_EQ(us->killAdyenTypes(), (std::vector<std::string>{"ideal", "sofort"}));
    EXPECT_TRUE(us->showFlashDeals());
    EXPECT_EQ(us->sportFilters(), (std::vector<long>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(us->theaterFilters(), (std::vector<long>{1, 16, 6}));
    EXPECT_EQ(us->facebookPermissionsArray(), (std::vector<std::string>{"public_profile", "email"}));
    EXPECT_EQ(us->botProtectionUrls()->size(), 2u);
    EXPECT_EQ(us->allowedCountryCode()->front(), "US");
    EXPECT_EQ(us->minimumTicketPrice(), "6");
    EXPECT_EQ(us->rowNameEqualExclusion(), (std::vector<std::string>{"row", "n/a"}));
    EXPECT_EQ(us->performerCacheMinutes()->operator[]("1001").integerValue(), 240);
    EXPECT_EQ(us->bfnVersion("1.0"), "v2");
    EXPECT_FALSE(us->shouldPreselectIncludeFees());
    EXPECT_TRUE(newYork->shouldPreselectIncludeFees());
    EXPECT_EQ(newYork->brokerLicenseLegalURL(), "https://www.velbrin.com/legal/ny-broker-licence/");
    EXPECT_EQ(newYork->currencyCode(), "USD");

    EXPECT_TRUE(de->payPalKillSwitch());
    EXPECT_FALSE(us->payPalKillSwitch());
    EXPECT_TRUE(de->needsNationalId());
    EXPECT_EQ(de->imprintURLInAboutUs(), "https://www.velbrin.de/impressum");
    EXPECT_EQ(de->payPalDisclaimer(), VLI18nConfiguration::payPalDisclaimerMapping().at(1));
    EXPECT_EQ(manager->configurationForCountryCode("FR")->bookOfBusiness(), 3);
    EXPECT_TRUE(manager->configurationForCountryCode("FR")->sellKillSwitch());
    EXPECT_EQ(manager->configurationForCountryCode("FR")->buyFlowRedirectionToWebURL(),
              "https://www.velbrin.com/intl/");
    EXPECT_FALSE(us->shouldRedirectBuyFlowToWeb());
}

TEST_F(ConfigurationRecordTest, KillSwitchesPerCountryAndVersion) {
    const auto config = record(R"({"VLKillSwitch": {"ios": {"killAppVersions": ["5.2", "5.2.1"],
        "killCreditCard": ["1", 2], "killPerformanceTracking": true}}})");
    EXPECT_TRUE(config->isAppVersionKilled("5.2.1"));
    EXPECT_FALSE(config->isAppVersionKilled("5.2.10"));
    // A number written as a JSON number is not a card type text.
    EXPECT_EQ(config->killCreditCardTypes(), std::vector<std::string>{"1"});
    EXPECT_FALSE(config->isPerformanceTrackingEnabled());
    // Without the base layer's section no switch takes effect.
    EXPECT_FALSE(
        record(R"({"VLUtilities": {}})", R"({"VLKillSwitch": {"ios": {"killSell": true}}})")->sellKillSwitch());
}

TEST_F(ConfigurationRecordTest, CodedTextsAndFilterLists) {
    const auto config = record(R"({"VLReviewOrderPage": {"pricingDisclosure": 2},
        "VLExplore": {"sportFilters": ["nfl", "curling", "mlb"], "musicFilters": ["classical"],
                      "theaterFilters": ["classical", 4]}})");
    const auto bundle = VLStringsManager::sharedManager()->stringsBundle();
    EXPECT_EQ(config->pricingDisclosureInReviewOrderPage(),
              bundle->textForKey("velbrin_core_fee_includes_delivery_vat").value_or(""));
    EXPECT_FALSE(record(R"({"VLReviewOrderPage": {"pricingDisclosure": 3}})")->pricingDisclosureInReviewOrderPage());
    EXPECT_EQ(config->sportFilters(), (std::vector<long>{3, 2}));
    EXPECT_EQ(config->musicFilters(), std::vector<long>{3});
    EXPECT_EQ(config->theaterFilters(), std::vector<long>{5});
    EXPECT_EQ(VLI18nConfiguration::sportFilterMapping().size(), 23u);
    EXPECT_EQ(VLI18nConfiguration::musicFilterMapping().size(), 11u);
    EXPECT_EQ(VLI18nConfiguration::theaterFilterMapping().size(), 24u);
    // Built once: the same table every time.
    EXPECT_EQ(&VLI18nConfiguration::feesFilterMessageMapping(), &VLI18nConfiguration::feesFilterMessageMapping());
}

TEST_F(ConfigurationRecordTest, ConditionalKeysAndRecords) {
    const auto config =
        record(ns::format(R"({
        "VLBuy": {"redirectToInternational": {"title": "t", "message": "m", "url": ""},
                  "requiresAcknowledgementToCheckout": [{"eventId": "1", "message": "a"}, "text", {"groupingId": "2"}]},
        "VLBusinessLogic": {"redirectEventToWeb": {}, "advisoryCurrency": {"show": true},
                            "pencilBanner": {"message": "Save now on tickets", "linkRangeInMessage": [5, 12],
                                             "bgColor": "", "home": true}},
        "VLHome": {"VLHomeJumbotron": {"VLHomeJumbotronEnabledIOS": true, "VLHomeJumbotronItems": [
            {"id": "running", "startDate": "%@"},
            {"id": "later", "startDate": "%@"},
            {"id": "ended", "startDate": "%@", "endDate": "%@"},
            {"id": "only-end", "endDate": "%@"},
            {"id": "unreadable", "startDate": "soon"}]}}})",
                          utcText(-86400), utcText(86400), utcText(-86400), utcText(-3600), utcText(-3600)));
    EXPECT_FALSE(config->shouldRedirectBuyFlowToWeb());
    EXPECT_FALSE(config->buyFlowRedirectionToWebURL());
    EXPECT_FALSE(config->buyFlowRedirectionToWebAlertTitle());
    EXPECT_EQ(config->requiresAcknowledgementToCheckout().size(), 2u);
    EXPECT_FALSE(config->excludedSourceIds());
    EXPECT_FALSE(config->shouldRedirectToPrimaryWeb("12", "1.0"));
    EXPECT_TRUE(config->showAdvisoryCurrency());
    EXPECT_EQ(config->advisoryCurrencyCurrencies(), std::vector<std::string>{});
    ASSERT_TRUE(config->pencilBanner());
    EXPECT_EQ(config->pencilBanner()->linkRangeInMessage(), (ns::Range{5, 7}));
    EXPECT_FALSE(config->pencilBanner()->bgColor());
    EXPECT_TRUE(config->pencilBanner()->showOnHome());
    EXPECT_FALSE(config->pencilBanner()->showOnExplore());
    std::vector<std::string> kept;
    for (const auto& item : config->jumbotronArray()) {
        kept.push_back(item->genreId().value_or(""));
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"running", "only-end", "unreadable"}));

    for (const auto* range : {"[12, 5]", "[5, 5]", "[1, 2, 3]"}) {
        const auto banner = PencilBanner::initWithDictionary(json(ns::format(R"({"linkRangeInMessage": %s})", range)));
        EXPECT_EQ(banner->linkRangeInMessage(), (ns::Range{0, 0})) << range;
    }
    EXPECT_FALSE(record(R"({"VLBusinessLogic": {"pencilBanner": {}}})")->pencilBanner());

    const auto url = record(R"({"VLBuy": {"redirectToInternational": {"title": "t", "url": "https://intl.example"}}})");
    EXPECT_TRUE(url->shouldRedirectBuyFlowToWeb());
    EXPECT_EQ(url->buyFlowRedirectionToWebAlertTitle(), "t");
}

TEST_F(ConfigurationRecordTest, DerivedOperations) {
    const auto config = record(R"({
        "VLUtilities": {"siteId": "02", "urls": {"BFNVersionKey": "v2", "BFNVersionMapping": {"5.1.0": "v1"},
            "helpCenterUrlByLanguage": {"en-US": "url1", "en": "url2", "default": "url3"}}},
        "VLEventPage": {"feesMessage": {"default": {"ribbonWithFee": "d-with", "ribbonWithoutFee": "d-without"},
                                        "GB": {"ribbonWithFee": "gb-with"}}},
        "VLBusinessLogic": {"redirectEventToWeb": {"excludedSourceIds": {"12": "", "14": "5.10.0"}}}})");
    EXPECT_FALSE(config->isUKSite());
    EXPECT_EQ(config->bfnVersion("5.1.0"), "v1");
    EXPECT_EQ(config->bfnVersion("5.2.0"), "v2");

    struct LanguageCase {
        std::vector<std::string> preferred;
        const char* locale;
        std::optional<std::string> url;
    };
    const LanguageCase languages[] = {
        {{"en-US"}, "en_US", "url1"}, {{"en-GB"}, "en_GB", "url2"}, {{"fr-FR"}, "fr_FR", "url3"}};
    for (const auto& c : languages) {
        ns::Locale::setPreferredLanguagesForTesting(c.preferred);
        ns::setCurrentLocaleIdentifierForTesting(c.locale);
        EXPECT_EQ(config->helpCenterUrl(), c.url) << c.locale;
    }
    const auto withoutDefault = record(R"({"VLUtilities": {"urls": {"helpCenterUrlByLanguage": {"en": "url2"}}}})");
    EXPECT_FALSE(withoutDefault->helpCenterUrl());

    EXPECT_EQ(config->ribbonFeesIncludedTitleWithEventCountry("GB"), "gb-with");
    EXPECT_FALSE(config->ribbonFeesNotIncludedTitleWithEventCountry("GB"));
    EXPECT_EQ(config->ribbonFeesNotIncludedTitleWithEventCountry("US"), "d-without");
    EXPECT_FALSE(config->filterPillWithFeeTitleWithEventCountry("US"));

    EXPECT_TRUE(config->shouldRedirectToPrimaryWeb("12", "99.0"));
    EXPECT_TRUE(config->shouldRedirectToPrimaryWeb("14", "5.9.9"));
    EXPECT_FALSE(config->shouldRedirectToPrimaryWeb("14", "5.10.0"));
    EXPECT_FALSE(config->shouldRedirectToPrimaryWeb("13", "1.0"));
    EXPECT_FALSE(config->shouldRedirectToSecondaryWeb("CN", "1.0"));
    EXPECT_TRUE(record(R"({"VLUtilities": {"siteId": "2"}})")->isUKSite());
}

TEST_F(ConfigurationRecordTest, PartnerConfigLogosAndArchive) {
    const auto config = VLPartnerConfig::initWithDictionary(json(R"({"baseURL": "img.example", "name": "club",
        "primaryHeaderLogo": "crest", "alternateRectangleLogo": "", "primaryColor": "#3FA9FF", "secondaryLogoL": "l"})"));
    ASSERT_TRUE(config->leagueLogoURL());
    EXPECT_EQ(config->leagueLogoURL()->absoluteString(), "https://img.example/club/crest.png");
    EXPECT_FALSE(config->alternateRectangleLogoURL());
    EXPECT_FALSE(config->fontColor());

    const auto data = ns::KeyedArchiver::archivedDataWithRootObject(config);
    ASSERT_TRUE(data);
    const auto back = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLPartnerConfig>(*data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->primaryHeaderLogo(), "crest");
    EXPECT_EQ(back->secondaryLogoL(), "l");
    ASSERT_TRUE(back->primaryColor());
    EXPECT_EQ(back->primaryColor()->hexString(), config->primaryColor()->hexString());
    EXPECT_FALSE(back->secondaryColor());
    EXPECT_EQ(back->leagueLogoURL()->absoluteString(), "https://img.example/club/crest.png");
}

} // namespace
