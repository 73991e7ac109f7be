#include "VLUtilities/Core/VLCountryAddressManager.h"
#include "VLUtilities/Core/VLFirebaseManager.h"
#include "VLUtilities/Core/VLPhoneFormat.h"
#include "VLUtilities/Core/VLPhoneUtilities.h"

#include "UtilitiesTestSupport.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/FileManager.h"

#include <gtest/gtest.h>

namespace {
class VLCountryAddressTest : public vlutiltest::PinnedTest {};
} // namespace

TEST_F(VLCountryAddressTest, ShipsRulesForTheMarketplaceCountries) {
    auto manager = VLCountryAddressManager::sharedManager();
    for (const char* code : {"US", "GB", "DE", "CA", "AU", "FR", "IE", "NL", "ES", "IT", "MX"}) {
        SCOPED_TRACE(code);
        auto rules = manager->countryAddressWithCountryCode(code);
        ASSERT_TRUE(rules);
        EXPECT_EQ(rules->address1Status(), VLAddressFieldStatusRequired);
        EXPECT_EQ(rules->cityStatus(), VLAddressFieldStatusRequired);
    }
    EXPECT_EQ(manager->countryAddressWithCountryCode("us"), manager->countryAddressWithCountryCode("US"));
    EXPECT_FALSE(manager->countryAddressWithCountryCode("ZZ"));
    EXPECT_EQ(manager->availableCountries().front(), "US");
}

TEST_F(VLCountryAddressTest, StatesAndFieldRulesDifferByCountry) {
    auto manager = VLCountryAddressManager::sharedManager();
    auto us = manager->countryAddressWithCountryCode("US");
    ASSERT_TRUE(us->stateList());
    EXPECT_TRUE(us->shouldShowState());
    EXPECT_TRUE(us->abbreviatedState());
    EXPECT_EQ(us->stateStatus(), VLAddressFieldStatusRequired);
    EXPECT_EQ(us->stateNameForAbbreviation("ny"), "New York");
    EXPECT_EQ(us->stateAbbreviationFromState("california"), "CA");
    EXPECT_EQ(us->stateAbbreviationFromState("Nowhere", "Texas"), "TX");
    EXPECT_FALSE(us->stateAbbreviationFromState("Nowhere"));
    EXPECT_EQ(us->statePlaceholder(), "State");

    auto gb = manager->countryAddressWithCountryCode("GB");
    EXPECT_FALSE(gb->stateList());
    EXPECT_TRUE(gb->shouldShowState());
    EXPECT_EQ(gb->stateStatus(), VLAddressFieldStatusOptional);
    EXPECT_TRUE(gb->prefersLettersKeyboard());

    auto de = manager->countryAddressWithCountryCode("DE");
    EXPECT_FALSE(de->stateList());
    EXPECT_FALSE(de->shouldShowState());
    EXPECT_EQ(de->postalCodeStatus(), VLAddressFieldStatusRequired);
    EXPECT_FALSE(de->prefersLettersKeyboard());

    auto ie = manager->countryAddressWithCountryCode("IE");
    EXPECT_EQ(ie->postalCodeStatus(), VLAddressFieldStatusOptional);
}

TEST_F(VLCountryAddressTest, PostalCodesAreShownAndCheckedInTheCountrysForm) {
    auto manager = VLCountryAddressManager::sharedManager();
    struct Case {
        const char* country;
        const char* typed;
        const char* shown;
        bool valid;
    } cases[] = {
        {"US", "12345", "12345", true},      {"US", "123456789", "12345", true}, {"US", "1234", "1234", false},
        {"GB", "sw1a1aa", "SW1A 1AA", true}, {"GB", "W1 1AA", "W1 1AA", true},   {"GB", "SW1", "SW1", false},
        {"CA", "k1a0b1", "K1A 0B1", true},   {"CA", "K1A0", "K1A 0", false},     {"DE", "10115", "10115", true},
        {"DE", "1011a", "1011", false},      {"NL", "1234ab", "1234 AB", true},  {"AU", "2000", "2000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.typed);
        auto rules = manager->countryAddressWithCountryCode(c.country);
        EXPECT_EQ(rules->displayStringForPostalCode(c.typed, false), c.shown);
        // Shown text stays the same when formatted again, as it is on every keystroke.
        EXPECT_EQ(rules->displayStringForPostalCode(c.shown, false), c.shown);
        EXPECT_EQ(rules->isValidPostalCode(c.typed), c.valid);
    }
    EXPECT_EQ(manager->countryAddressWithCountryCode("US")->displayStringForPostalCode("123456789", true),
              "12345-6789");
}

TEST_F(VLCountryAddressTest, NewerRulesComeFromCloudStorageOrSayWhyNot) {
    auto manager = VLCountryAddressManager::sharedManager();
    auto load = [&](std::string_view version) {
        auto result = std::make_shared<std::optional<ns::ErrorPtr>>();
        manager->loadAddressFileFromFirebaseWithVersion(version, [result](ns::ErrorPtr error) { *result = error; });
        EXPECT_TRUE(ns::RunLoop::main().runUntil([result] { return result->has_value(); }, 10.0));
        return result->value_or(nullptr);
    };
    // No storage set up: the shipped rules stay and the error says why.
    auto error = load("v3");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), VLCountryAddressErrorRemoteUnavailable);
    EXPECT_EQ(error->underlyingError()->code(), VLFirebaseErrorNotConfigured);

    const std::string root = std::string(std::getenv("VELBRIN_HOME")) + "/bucket";
    auto files = ns::FileManager::defaultManager();
    ASSERT_TRUE(files->createFileAtPath(root + "/" + VLCountryAddressManager::addressStoragePath("bad"),
                                        ns::Data::fromString(R"({"countries": ["JP"]})")));
    ASSERT_TRUE(files->createFileAtPath(
        root + "/" + VLCountryAddressManager::addressStoragePath("v3"),
        ns::Data::fromString(R"({"countries": [{"countryCode": "JP"}, {"countryCode": "US"}]})")));
    VLFirebaseManager::initializeStorageWithURLString("file://" + root);

    for (const char* version : {"bad", "v9"}) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(error = load(version));
        EXPECT_EQ(error->code(), std::string(version) == "bad" ? VLCountryAddressErrorMalformedRules
                                                               : VLCountryAddressErrorRemoteUnavailable);
        EXPECT_TRUE(manager->countryAddressWithCountryCode("GB"));
    }
    EXPECT_FALSE(load("v3"));
    EXPECT_EQ(manager->availableCountries(), (std::vector<std::string>{"JP", "US"}));
    EXPECT_FALSE(manager->countryAddressWithCountryCode("GB"));
}

TEST_F(VLCountryAddressTest, PhoneNumbersOfUSGBAndDE) {
    struct Case {
        const char* country;
        const char* typed;
        const char* shown;
        bool valid;
    } cases[] = {
        {"us", "2025550123", "(202) 555-0123", true},
        {"us", "202555", "202-555", false},
        {"us", "+44 20 7946 0958", "+44 20 7946 0958", true},
        {"gb", "02079460958", "020 7946 0958", true},
        {"gb", "07400123456", "07400 123456", true},
        {"gb", "0207946", "020 7946", false},
        {"de", "030123456", "030 123456", true},
        {"de", "015112345678", "01511 2345678", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.typed);
        VLPhoneFormat format(c.country);
        EXPECT_EQ(format.format(c.typed), c.shown);
        EXPECT_EQ(format.isPhoneNumberValid(c.typed), c.valid);
    }
    EXPECT_EQ(VLPhoneFormat("gb").e164("020 7946 0958"), "+442079460958");
    EXPECT_EQ(VLPhoneUtilities::phoneNumberDigits("+1 (202) 555-0123"), "+12025550123");
    EXPECT_EQ(VLPhoneUtilities::phoneNumberDigits("202.555.0123 ext"), "2025550123");

    const auto codes = VLCountryAddressManager::sharedManager()->getCountryPhoneCodes();
    EXPECT_EQ(codes.at("US"), "1");
    EXPECT_EQ(codes.at("GB"), "44");
    EXPECT_EQ(codes.at("DE"), "49");
}
