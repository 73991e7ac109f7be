#include "RegionalTestSupport.h"

#include "VLUtilities/Core/VLAppInfo.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/Data.h"
#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/Application.h"

#include <atomic>
#include <fstream>

namespace {

using regional::json;

const char* kDocument = R"({
    "base": {"default": {"VLUtilities": {"siteId": "1", "urls": {"BFNVersionKey": "v9"}},
                         "VLLegal": {"legalTermsURL": "https://terms.example"}}},
    "US": {"default": {"VLUtilities": {"siteId": "10"}}, "CA": {"VLUtilities": {"siteId": "11"}}},
    "rest_of_world": {"default": {"VLUtilities": {"siteId": "3"}}}})";

// Counts update notices and the thread they came on while alive.
class UpdateCounter {
public:
    UpdateCounter()
        : token_(ns::NotificationCenter::defaultCenter()->addObserverForName(
              VLI18nConfigurationManagerUpdateNotification, nullptr, nullptr, [this](const ns::Notification&) {
                  ++count;
                  onMain = onMain && ns::DispatchQueue::main()->isCurrent();
              })) {}
    std::atomic<int> count = 0;
    std::atomic<bool> onMain = true;

private:
    ns::ObserverToken token_;
};

void drainMainQueue() {
    bool drained = false;
    ns::DispatchQueue::main()->async([&drained] { drained = true; });
    ns::RunLoop::main().runUntil([&drained] { return drained; });
}

class ConfigurationManagerTest : public regional::RegionalTest {
protected:
    void SetUp() override {
        regional::RegionalTest::SetUp();
        drainMainQueue(); // notices queued by earlier tests
    }
    std::shared_ptr<VLI18nConfigurationManager> manager() { return VLI18nConfigurationManager::sharedInstance(); }
};

TEST_F(ConfigurationManagerTest, CachesPerCountryStateAndRestOfWorld) {
    manager()->setConfigurations(json(kDocument), std::nullopt);
    const auto california = manager()->configurationForCountryCode("US", "CA");
    EXPECT_EQ(california->siteID(), "11");
    EXPECT_EQ(manager()->configurationForCountryCode("US", "CA"), california);
    EXPECT_EQ(manager()->configurationForCountryCode("US", "NY"), manager()->configurationForCountryCode("US"));
    const auto france = manager()->configurationForCountryCode("FR", "75");
    EXPECT_EQ(france->siteID(), "3");
    EXPECT_EQ(manager()->configurationForCountryCode("FR"), france);
    EXPECT_EQ(manager()->supportedCountries(), std::vector<std::string>{"US"});

    // A locale without a region is no country: the rest of the world's record.
    ns::setCurrentLocaleIdentifierForTesting("en");
    EXPECT_EQ(VLLocale::currentCountryCode(), "");
    EXPECT_EQ(manager()->deviceConfiguration(), france);
    ns::setCurrentLocaleIdentifierForTesting("en_US");
    EXPECT_EQ(manager()->deviceConfiguration()->siteID(), "10");
}

TEST_F(ConfigurationManagerTest, NewDocumentIsHeldAtOnceAndAnnouncedOnTheMainThread) {
    UpdateCounter counter;
    const auto before = manager()->deviceConfiguration();
    EXPECT_EQ(before->siteID(), "1"); // the bundled document
    EXPECT_TRUE(manager()->setConfigurations(json(kDocument), "7"));
    const auto after = manager()->deviceConfiguration();
    EXPECT_NE(after, before);
    EXPECT_EQ(after->siteID(), "10");
    EXPECT_EQ(manager()->configFileVersion(), "7");
    EXPECT_EQ(counter.count, 0); // posted later, on the main queue
    drainMainQueue();
    EXPECT_EQ(counter.count, 1);
    EXPECT_TRUE(counter.onMain);
}

TEST_F(ConfigurationManagerTest, DamagedFilesNeverReplaceTheDocumentInUse) {
    UpdateCounter counter;
    ASSERT_EQ(manager()->setConfigurationsWithData(ns::Data::fromString(kDocument), "2"), nullptr);
    const auto good = manager()->deviceConfiguration();
    const auto gzipped = ns::Data::fromString(kDocument).gzipped();
    const auto truncated = ns::Data(gzipped.bytes(), gzipped.length() / 2);
    struct Case {
        ns::Data data;
        std::string version;
        long code;
    };
    const Case cases[] = {
        {ns::Data::fromString("{\"base\": {\"default\": "), "3", VLI18nConfigurationErrorUnreadable},
        {truncated, "3", VLI18nConfigurationErrorUnreadable},
        {ns::Data::fromString("[1, 2]"), "3", VLI18nConfigurationErrorNotADocument},
        {ns::Data::fromString(R"({"US": {"default": {}}})"), "3", VLI18nConfigurationErrorNotADocument},
        {ns::Data::fromString(kDocument), "", VLI18nConfigurationErrorUnknownVersion},
        {ns::Data::fromString(kDocument), "3-beta", VLI18nConfigurationErrorUnknownVersion},
    };
    for (const auto& c : cases) {
        const auto error = manager()->setConfigurationsWithData(c.data, c.version);
        ASSERT_TRUE(error) << c.version;
        EXPECT_EQ(error->code(), c.code);
        EXPECT_EQ(manager()->deviceConfiguration(), good);
        EXPECT_EQ(manager()->configFileVersion(), "2");
    }
    EXPECT_FALSE(manager()->setConfigurations(json("[1]"), "4"));
    EXPECT_EQ(manager()->deviceConfiguration(), good);
    // Wrong types inside a document that has a base layer read as missing values, never as a crash.
    ASSERT_EQ(manager()->setConfigurationsWithData(ns::Data::fromString(R"({
        "base": {"default": {"VLKillSwitch": {"ios": "x"}, "VLUtilities": 5, "VLLegal": [],
                             "VLHome": {"VLHomeJumbotron": {"VLHomeJumbotronItems": [1, "x", null]},
                                        "promotionCard": "x"},
                             "VLBusinessLogic": {"pencilBanner": {"linkRangeInMessage": ["a", -3]},
                                                 "redirectEventToWeb": [1]},
                             "VLBuy": {"requiresAcknowledgementToCheckout": "x"},
                             "VLExplore": {"sportFilters": [null, 7, "nfl"]}},
                 "NY": 3},
        "US": 7, "GB": {"default": [], "LDN": "x"}, "rest_of_world": []})"),
                                                   "2.1"),
              nullptr);
    for (const auto& [country, state] : std::vector<std::pair<std::string, std::optional<std::string>>>{
             {"US", "NY"}, {"GB", "LDN"}, {"FR", std::nullopt}}) {
        const auto hostile = manager()->configurationForCountryCode(country, state);
        ASSERT_TRUE(hostile) << country;
        EXPECT_FALSE(hostile->sellKillSwitch());
        EXPECT_FALSE(hostile->siteID());
        EXPECT_TRUE(hostile->jumbotronArray().empty());
        EXPECT_EQ(hostile->sportFilters(), std::vector<long>{3});
    }
    // A whole gzip file is taken.
    EXPECT_EQ(manager()->setConfigurationsWithData(gzipped, "5"), nullptr);
    EXPECT_EQ(manager()->configFileVersion(), "5");
    drainMainQueue();
    EXPECT_EQ(counter.count, 3);
}

TEST_F(ConfigurationManagerTest, SavesOnlyVersionedDocumentsAndLoadsThemAtTheNextStart) {
    const auto defaults = ns::UserDefaults::standardUserDefaults();
    manager()->setConfigurations(json(kDocument), std::nullopt);
    ns::NotificationCenter::defaultCenter()->postNotificationName(ui::UIApplicationWillTerminateNotification);
    EXPECT_FALSE(defaults->stringForKey(VLI18nConfigurationManagerKeyFileVersion));

    manager()->setConfigurations(json(kDocument), "8");
    ns::NotificationCenter::defaultCenter()->postNotificationName(ui::UIApplicationWillTerminateNotification);
    EXPECT_EQ(defaults->stringForKey(VLI18nConfigurationManagerKeyFileVersion), "8");
    EXPECT_EQ(defaults->stringForKey(VLI18nConfigurationManagerKeyVersion), VLAppInfo::appVersion());

    // The next start of the same application version loads the saved copy.
    VLI18nConfigurationManager::resetSharedInstanceForTesting();
    EXPECT_EQ(manager()->deviceConfiguration()->siteID(), "10");
    EXPECT_FALSE(manager()->configFileVersion());

    // After an application update the bundled document serves.
    defaults->setObject(ns::PropertyValue("0.0.1"), VLI18nConfigurationManagerKeyVersion);
    VLI18nConfigurationManager::resetSharedInstanceForTesting();
    EXPECT_EQ(manager()->deviceConfiguration()->siteID(), "1");
    EXPECT_EQ(manager()->deviceConfiguration()->currencyCode(), "USD");
}

TEST_F(ConfigurationManagerTest, DamagedSavedCopyFallsBackToTheBundledDocument) {
    manager()->setConfigurations(json(kDocument), "8");
    manager()->saveConfiguration();
    const auto path = VLDiskUtilities::sharedInstance()->pathForKey(VLI18nConfigurationManagerKeyConfigurations);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "\x1f\x8b garbage";
    VLI18nConfigurationManager::resetSharedInstanceForTesting();
    const auto config = manager()->deviceConfiguration();
    EXPECT_EQ(config->siteID(), "1");
    EXPECT_EQ(config->currencyCode(), "USD");
}

TEST_F(ConfigurationManagerTest, RemoteSourcePivotsTheSectionFirstDocument) {
    const auto sectionFirst = json(R"({
        "VLBuy": {"base": {"default": {"x": 1}}, "US": {"default": {"x": 2}, "CA": {"x": 3}}},
        "VLSell": {"US": {"default": {"y": 1}}, "junk": 4},
        "VLUtilities": {"base": {"default": {"siteId": "1"}}, "US": {"default": {"siteId": "20"}, "TX": 5}}})");
    const auto pivoted = VLI18nConfigurationManager::mapToTheOldSchema(sectionFirst);
    EXPECT_EQ(pivoted, json(R"({
        "base": {"default": {"VLBuy": {"x": 1}, "VLUtilities": {"siteId": "1"}}},
        "US": {"default": {"VLBuy": {"x": 2}, "VLSell": {"y": 1}, "VLUtilities": {"siteId": "20"}},
               "CA": {"VLBuy": {"x": 3}}}})"));
    EXPECT_EQ(VLI18nConfigurationManager::mapToTheOldSchema(VLI18nConfigurationManager::mapToTheNewSchema(pivoted)),
              pivoted);

    // No remote data yet: nothing is held and the source is asked again at the next use.
    manager()->setRemoteConfigAsSource();
    EXPECT_FALSE(manager()->configurationForCountryCode("US")->siteID());
    VLFirebaseManager::sharedManager()->setRemoteConfigData(sectionFirst);
    EXPECT_EQ(manager()->configurationForCountryCode("US")->siteID(), "20");
    EXPECT_TRUE(manager()->remoteConfigAsSource());
}

TEST_F(ConfigurationManagerTest, LegalURLsFallBackToTheWebSite) {
    manager()->setConfigurations(json(kDocument), std::nullopt);
    EXPECT_EQ(VLI18nConfigurationUtil::legalTermsURL(), "https://terms.example");
    EXPECT_EQ(VLI18nConfigurationUtil::privacyPolicyURL(), VLProductionWebsiteURL + "/legal/?section=pp");
    EXPECT_EQ(VLI18nConfigurationUtil::userAgreementURL(), VLProductionWebsiteURL + "/legal/?section=ua");
    EXPECT_EQ(VLI18nConfigurationUtil::helpCenterURL(), VLHelpCenterWebsiteURL);
}

} // namespace
