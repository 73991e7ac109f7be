// Preferences and keychain items written by one process are read by the next: this program starts itself
// again as the writer, then reads what that process left behind.

#include "Foundation/IO/Keychain.h"
#include "Foundation/IO/UserDefaults.h"

#include "Foundation/IO/FileManager.h"

#include <gtest/gtest.h>

#include "Support/TestEnvironment.h"

#include <cstdlib>
#include <string>

using ns::PropertyValue;

namespace {

constexpr const char* kWriterDataVariable = "VELBRIN_RESTART_WRITER_DATA";
const ns::Date kWhen(1709317800.5);
const ns::Data kBlob = ns::Data::fromString(std::string("archived\0\x01\xff", 11));

// Runs this test program with only the writer test selected, writing into `dataFolder`; answers its exit status.
int runWriter(const std::string& dataFolder) {
    return vltest::waitForProgram(
        vltest::startThisProgram("RestartWriter.*", {std::string(kWriterDataVariable) + "=" + dataFolder}));
}

} // namespace

// Only does something as the child of Restart.ValuesWrittenByAnotherProcessAreReadBack.
TEST(RestartWriter, WritesThroughTheSharedStores) {
    const char* data = std::getenv(kWriterDataVariable);
    if (!data) {
        GTEST_SKIP() << "runs as the writer process of the restart test";
    }
    setenv("VELBRIN_HOME", data, 1);
    ns::UserDefaults::resetStandardUserDefaults();
    ns::Keychain::resetSharedInstanceForTesting();

    auto defaults = ns::UserDefaults::standardUserDefaults();
    defaults->setBool(true, "VLOnboardingPerformed");
    defaults->setObject(PropertyValue::Dictionary{{"startDate", kWhen}, {"endDate", kWhen}}, "VLSearchDates");
    defaults->setObject(kBlob, "VLUserLocationKey");
    defaults->setObject(PropertyValue::Array{"42", "7"}, "VLRecentlyViewedUserDefaults");
    defaults->setDouble(2.0, "ratio");
    ns::UserDefaults("group.com.velbrin.shared").setInteger(3, "NotiProviderFromSwrve");

    auto keychain = ns::Keychain::sharedInstance();
    ASSERT_EQ(keychain->setString("access-token-0123", "com.velbrin.auth", "VLLoginTokenAccessTokenKey"),
              ns::KeychainStatus::Success);
    ASSERT_EQ(keychain->setItem("com.velbrin.auth", "VLUserGuidKey", kBlob), ns::KeychainStatus::Success);
}

TEST(Restart, ValuesWrittenByAnotherProcessAreReadBack) {
    ASSERT_EQ(runWriter(ns::FileManager::dataDirectory()), 0);

    ns::UserDefaults::resetStandardUserDefaults();
    auto defaults = ns::UserDefaults::standardUserDefaults();
    EXPECT_TRUE(defaults->boolForKey("VLOnboardingPerformed"));
    const auto dates = defaults->dictionaryForKey("VLSearchDates");
    ASSERT_TRUE(dates);
    EXPECT_EQ(dates->at("startDate"), PropertyValue(kWhen));
    EXPECT_EQ(defaults->dataForKey("VLUserLocationKey"), kBlob);
    EXPECT_EQ(defaults->stringArrayForKey("VLRecentlyViewedUserDefaults"), (std::vector<std::string>{"42", "7"}));
    EXPECT_EQ(defaults->objectForKey("ratio"), PropertyValue(2.0));
    EXPECT_EQ(defaults->objectForKey("ratio")->type(), PropertyValue::Type::Double);
    EXPECT_EQ(ns::UserDefaults("group.com.velbrin.shared").integerForKey("NotiProviderFromSwrve"), 3);

    ns::Keychain::resetSharedInstanceForTesting();
    auto keychain = ns::Keychain::sharedInstance();
    EXPECT_EQ(keychain->stringForAccount("com.velbrin.auth", "VLLoginTokenAccessTokenKey"), "access-token-0123");
    EXPECT_EQ(keychain->dataForAccount("com.velbrin.auth", "VLUserGuidKey"), kBlob);
}
