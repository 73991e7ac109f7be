#include "ModelsATestSupport.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLCurrency.h"
#include "VLCore/Models/VLDateHelpers.h"
#include "VLCore/Models/VLPartnerConfig.h"
#include "VLCore/Search/VLSearchQueryExtension.h"

#include "Support/TestEnvironment.h"

#include "VLUtilities/Core/VLLocale.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"
#include "Foundation/Locale/DateFormatter.h"
#include "Foundation/Locale/TimeZone.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class I18nConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager_ = VLI18nConfigurationManager::sharedInstance();
        manager_->setConfigurations(*ns::Value::parseJSON(vltest::readFixture("VLCore/i18n_layers.json")), "1");
    }
    std::shared_ptr<VLI18nConfigurationManager> manager_;
};

TEST_F(I18nConfigurationTest, LayersBaseCountryAndStateSectionBySection) {
    const auto us = manager_->configurationForCountryCode("US", std::nullopt);
    EXPECT_EQ(us->siteID(), "1");
    EXPECT_EQ(us->velBrinWebpageURL(), "https://us.example");
    // The country's "urls" object replaces the base's whole: the later layer's value of a key wins.
    EXPECT_EQ(us->venueURLPath(), std::nullopt);
    EXPECT_TRUE(us->shouldPreselectIncludeFees());
    EXPECT_EQ(us->instantDeliveryTypes(), (std::vector<std::string>{"2", "5"}));
    // A section the base lacks is not read, whatever the country holds.
    EXPECT_FALSE(us->requireTicketFaceValueInSellFlow());

    const auto california = manager_->configurationForCountryCode("US", "CA");
    EXPECT_EQ(california->siteID(), "7");
    EXPECT_EQ(california->velBrinWebpageURL(), "https://us.example");
}

TEST_F(I18nConfigurationTest, CachesByCountryStateAndRestOfWorld) {
    const auto california = manager_->configurationForCountryCode("US", "CA");
    EXPECT_EQ(manager_->configurationForCountryCode("US", "CA"), california);
    // A state without an entry shares its country's record.
    EXPECT_EQ(manager_->configurationForCountryCode("US", "NY"), manager_->configurationForCountryCode("US"));
    const auto france = manager_->configurationForCountryCode("FR", "75");
    EXPECT_EQ(france->siteID(), "3");
    EXPECT_EQ(manager_->configurationForCountryCode("JP"), france);
    EXPECT_EQ(manager_->configurationForCountryCode(std::nullopt), france);

    VLLocale::testWithDeviceRegion("US");
    EXPECT_EQ(manager_->deviceConfiguration(), manager_->configurationForCountryCode("US"));

    // A new document drops the built records.
    const auto before = manager_->configurationForCountryCode("US");
    manager_->setConfigurations(ns::Value::object(), std::nullopt);
    const auto empty = manager_->configurationForCountryCode("US");
    EXPECT_NE(empty, before);
    EXPECT_EQ(empty->siteID(), std::nullopt);
    EXPECT_FALSE(empty->isUKSite());
}

TEST_F(I18nConfigurationTest, RedirectionRulesByVersion) {
    const auto us = manager_->configurationForCountryCode("US");
    EXPECT_TRUE(us->shouldRedirectToPrimaryWeb("12", "1.0"));
    EXPECT_TRUE(us->shouldRedirectToPrimaryWeb("14", "5.9.9"));
    EXPECT_FALSE(us->shouldRedirectToPrimaryWeb("14", "5.10.0"));
    EXPECT_FALSE(us->shouldRedirectToPrimaryWeb("14", "6.0"));
    EXPECT_FALSE(us->shouldRedirectToPrimaryWeb("13", "1.0"));
    EXPECT_TRUE(us->shouldRedirectToSecondaryWeb("CN", "5.0"));
    EXPECT_FALSE(us->shouldRedirectToSecondaryWeb("DE", "5.0"));
}

TEST(I18nBundledConfigurationTest, ReadsTheBundledDocument) {
    const auto manager = VLI18nConfigurationManager::sharedInstance();
    const auto gb = manager->configurationForCountryCode("GB");
    EXPECT_TRUE(gb->isUKSite());
    EXPECT_TRUE(gb->showTicketFaceValueInBuyFlow());
    EXPECT_TRUE(gb->requireTicketFaceValueInSellFlow());
    ASSERT_TRUE(gb->velBrinWebpageURL());
    const auto us = manager->configurationForCountryCode("US");
    EXPECT_EQ(us->siteID(), "1");
    EXPECT_FALSE(us->isUKSite());
    EXPECT_TRUE(manager->configurationForCountryCode("US", "NY")->shouldPreselectIncludeFees());
    EXPECT_FALSE(us->shouldPreselectIncludeFees());
    EXPECT_EQ(manager->configurationForCountryCode("DE")->siteID(), "4");
    EXPECT_EQ(manager->configurationForCountryCode("ZZ")->siteID(), "3");
}

TEST(CurrencyTest, FractionDigitsFromTheTableAndArchive) {
    VLCore::registerLibraryHooks();
    EXPECT_EQ(VLCurrency::initWithCurrencyCode("USD")->fractionDigits(), 2u);
    EXPECT_EQ(VLCurrency::initWithCurrencyCode("JPY")->fractionDigits(), 0u);
    EXPECT_EQ(VLCurrency::initWithCurrencyCode("KWD")->fractionDigits(), 3u);
    EXPECT_EQ(VLCurrency::initWithCurrencyCode("XYZ")->fractionDigits(), 2u);
    EXPECT_EQ(VLCurrency::initWithCurrencyCode(std::nullopt)->currencyCode(), "USD");

    const auto usd = VLCurrency::initWithCurrencyCode("USD");
    EXPECT_TRUE(usd->isEqual(VLCurrency::initWithCurrencyCode("USD")));
    EXPECT_EQ(usd->hash(), VLCurrency::initWithCurrencyCode("USD")->hash());
    EXPECT_FALSE(usd->isEqual(VLCurrency::initWithCurrencyCode("EUR")));
    EXPECT_EQ(usd->copy().get(), usd.get());

    const auto data = ns::KeyedArchiver::archivedDataWithRootObject(usd);
    ASSERT_TRUE(data);
    const auto back = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLCurrency>(*data);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isEqual(usd.get()));
    EXPECT_EQ(back->fractionDigits(), 2u);
}

TEST(DateHelpersTest, ReadsTheFirstNineteenCharactersInGMT) {
    modelsa::PinnedLocale pinned("de_DE", "Europe/Berlin");
    struct Case {
        std::string text;
        std::optional<double> seconds;
    };
    const Case cases[] = {
        {"2021-03-01T19:30:00", 1614627000},   {"2021-03-01T19:30:00.000-0500", 1614627000},
        {"2021-03-01T19:30", std::nullopt},    {"2021-13-01T19:30:00", std::nullopt},
        {"not a date at all!!", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto date = VLDateHelpers::dateFromDateTimeStringNoTimezone(std::string_view(c.text));
        ASSERT_EQ(date.has_value(), c.seconds.has_value()) << c.text;
        if (date) {
            EXPECT_EQ(date->timeIntervalSince1970(), *c.seconds) << c.text;
        }
    }
    const auto zoned = VLDateHelpers::dateFromDateTimeStringWithTimezone("2021-03-01T19:30:00-0500");
    ASSERT_TRUE(zoned);
    EXPECT_EQ(zoned->timeIntervalSince1970(), 1614645000);
    EXPECT_EQ(VLDateHelpers::apiDateWithTimeZoneFormatter(), VLDateHelpers::apiDateWithTimeZoneFormatter());
}

// The common shape is read without ICU; it must agree with the strict formatter it stands in for.
TEST(DateHelpersTest, AgreesWithTheStrictFormatter) {
    modelsa::PinnedLocale pinned("de_DE", "Europe/Berlin");
    ns::DateFormatter strict;
    strict.setLocale(VLLocale::posixLocale());
    strict.setTimeZone(ns::TimeZone::gmt());
    strict.setDateFormat("yyyy-MM-dd'T'HH:mm:ss");
    std::vector<std::string> texts = {"1599-12-31T23:59:59", "1600-01-01T00:00:00", "1900-02-29T00:00:00",
                                      "2000-02-29T12:00:00", "2021-02-29T00:00:00", "2024-02-29T23:59:59",
                                      "2021-04-31T00:00:00", "2021-12-31T24:00:00", "2021-12-31T23:60:00",
                                      "2021-12-31T23:59:60", "2021-00-10T00:00:00", "2021-01-00T00:00:00",
                                      "9999-12-31T23:59:59", "0001-01-01T00:00:00", "2021-1-01T00:00:000",
                                      " 2021-01-01T00:00:0", "2021-01-01 00:00:00", "2021-01-01T00:00:00Z"};
    char text[32];
    for (int year = 1600; year <= 2400; year += 7) {
        for (int month = 1; month <= 12; ++month) {
            std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, 1 + (year * month) % 31,
                          (year + month) % 24, (year * 7) % 60, month * 4);
            texts.emplace_back(text);
        }
    }
    for (const auto& text : texts) {
        const auto expected = strict.dateFromString(text.substr(0, 19));
        const auto date = VLDateHelpers::dateFromDateTimeStringNoTimezone(std::string_view(text));
        ASSERT_EQ(date.has_value(), expected.has_value()) << text;
        if (date) {
            EXPECT_EQ(date->timeIntervalSince1970(), expected->timeIntervalSince1970()) << text;
        }
    }
}

TEST(DateHelpersTest, MonthDayAndYearFormatFollowsTheCurrentLocale) {
    {
        modelsa::PinnedLocale pinned("en_US");
        EXPECT_EQ(VLDateHelpers::monthDayAndYearFormat(), "MMM d, yyyy");
    }
    {
        modelsa::PinnedLocale pinned("en_GB");
        EXPECT_EQ(VLDateHelpers::monthDayAndYearFormat(), "d MMM yyyy");
    }
}

TEST(SearchQueryExtensionTest, ValueForms) {
    using namespace VLSearchQueryExtension;
    EXPECT_EQ(queryWithValue(std::nullopt), std::nullopt);
    EXPECT_EQ(queryWithValue("a b"), "a b");
    EXPECT_EQ(queryWithExactValue("a b"), "\"a b\"");
    EXPECT_EQ(orValue("", "x"), "x");
    EXPECT_EQ(orValue("a", "x"), "a |x");
    EXPECT_EQ(andValue("", "x"), "x");
    EXPECT_EQ(andValue("a", "x"), "a +x");
    EXPECT_EQ(commaValue("", "x"), "x");
    EXPECT_EQ(commaValue("a", "x"), "a,x");
    EXPECT_EQ(notValue("", "x"), " -x");
    EXPECT_EQ(notValue("a", "x"), "a -x");
}

TEST(PartnerConfigTest, ColoursAndAlternateLogo) {
    const auto config = VLPartnerConfig::initWithDictionary(*ns::Value::parseJSON(
        R"({"baseURL":"cdn.example","name":"mlb","primaryColor":"#102030","alternateLogo":"square"})"));
    ASSERT_TRUE(config->primaryColor());
    EXPECT_EQ(config->primaryColor()->hexString().substr(0, 7), "#102030");
    EXPECT_FALSE(config->secondaryColor());
    ASSERT_TRUE(config->alternateSquareLogoURL());
    EXPECT_EQ(config->alternateSquareLogoURL()->absoluteString(), "https://cdn.example/mlb/square.png");

    EXPECT_FALSE(VLPartnerConfig::initWithDictionary(*ns::Value::parseJSON(R"({"baseURL":"cdn.example"})"))
                     ->alternateSquareLogoURL());
    EXPECT_FALSE(VLPartnerConfig::initWithDictionary(*ns::Value::parseJSON(R"({"baseURL":"","alternateLogo":"x"})"))
                     ->alternateSquareLogoURL());
    EXPECT_FALSE(VLPartnerConfig::initWithDictionary(ns::Value())->primaryColor());
}

} // namespace
