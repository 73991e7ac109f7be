#include "RegionalTestSupport.h"

#include "VLCore/Data/FirebaseI18nConfigurationDataStore.h"
#include "VLCore/Data/NotifCenterCurrentUserDataStore.h"
#include "VLCore/User/Credentials.h"
#include "VLCore/User/VLCommonUtil.h"
#include "VLCore/User/VLUser.h"

#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/NotificationCenter.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

class UserTest : public regional::RegionalTest {
protected:
    std::shared_ptr<VLUser> user() { return VLUser::currentUser(); }
    void signIn(const std::string& guid, const std::string& token) {
        user()->setGuid(guid);
        user()->setAccessToken(token);
    }
    // What the account session clears at log-out.
    void logOut() {
        user()->setAccessToken(std::nullopt);
        user()->setGuid(std::nullopt);
        user()->setRefreshToken(std::nullopt);
        user()->setTokenExpiration(std::nullopt);
        user()->setEmail(std::nullopt);
        user()->setFirstName(std::nullopt);
        user()->setLastName(std::nullopt);
    }
};

TEST_F(UserTest, SurvivesARestartInTheKeychainAndIsWipedAtLogOut) {
    signIn("guid-1", "token-1");
    user()->setRefreshToken("refresh-1");
    user()->setEmail("ann@example.com");
    user()->setPassword("secret");
    user()->setDeviceToken("device-1");
    user()->setTokenExpiration(ns::Date::dateWithTimeIntervalSince1970(1700000000.5));

    // Nothing the user keeps lands on disk in the clear.
    const char* home = std::getenv("VELBRIN_HOME");
    ASSERT_TRUE(home);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            for (const char* secret : {"token-1", "refresh-1", "secret"}) {
                EXPECT_EQ(bytes.find(secret), std::string::npos) << secret << " in " << entry.path();
            }
        }
    }

    // A new keychain manager reads what the previous process wrote.
    VLKeychainManager::resetSharedInstanceForTesting();
    EXPECT_TRUE(user()->isLoggedIn());
    EXPECT_EQ(user()->guid(), "guid-1");
    EXPECT_EQ(user()->refreshToken(), "refresh-1");
    EXPECT_EQ(user()->tokenExpiration().timeIntervalSince1970(), 1700000000.5);

    logOut();
    VLKeychainManager::resetSharedInstanceForTesting();
    EXPECT_FALSE(user()->isLoggedIn());
    EXPECT_FALSE(user()->email());
    EXPECT_FALSE(user()->refreshToken());
    EXPECT_EQ(user()->tokenExpiration().timeIntervalSince1970(), 0);
    EXPECT_EQ(user()->password(), "secret");
    EXPECT_EQ(user()->deviceToken(), "device-1");

    user()->setGuid("guid-only");
    EXPECT_FALSE(user()->isLoggedIn());
    user()->setAccessToken("");
    EXPECT_FALSE(user()->isLoggedIn());
}

TEST_F(UserTest, NamesAndInitials) {
    struct Case {
        std::optional<std::string> first, last;
        std::string fullName, initials;
    };
    const Case cases[] = {{"Ann", "Lee", "Ann Lee", "AL"},
                          {std::nullopt, "lee", "lee", "L"},
                          {"ann", "", "ann", "A"},
                          {"Émile", "zola", "Émile zola", "ÉZ"},
                          {std::nullopt, std::nullopt, "", ""}};
    for (const auto& c : cases) {
        user()->setFirstName(c.first);
        user()->setLastName(c.last);
        EXPECT_EQ(user()->fullName(), c.fullName);
        EXPECT_EQ(user()->nameAbbreviation(), c.initials);
    }
}

TEST_F(UserTest, NewUserFacebookFlagAndRecentRecipients) {
    EXPECT_FALSE(user()->isNewUser());
    user()->setSignupDate(ns::Date::now().dateByAddingTimeInterval(-10));
    EXPECT_TRUE(user()->isNewUser());
    user()->setSignupDate(ns::Date::now().dateByAddingTimeInterval(-400));
    EXPECT_FALSE(user()->isNewUser());

    // Signed out: no flag, and none can be set without a guid.
    user()->setIsFacebookUser(true);
    EXPECT_FALSE(user()->isFacebookUser());
    signIn("guid-2", "token-2");
    EXPECT_EQ(user()->isFacebookUserKey(), "VLUserIsFacebookUser:guid-2");
    // The older store's flag moves into the keychain on the first read.
    ns::UserDefaults::standardUserDefaults()->setBool(true, user()->isFacebookUserKey());
    EXPECT_TRUE(user()->isFacebookUser());
    EXPECT_EQ(VLKeychainManager::manager()->stringForKey("VLUserIsFacebookUser:guid-2"), "true");
    user()->setIsFacebookUser(false);
    EXPECT_FALSE(user()->isFacebookUser());

    EXPECT_FALSE(user()->recentTransferRecipients());
    for (const auto* recipient : {"a@example.com", "b@example.com", "a@example.com"}) {
        user()->addRecentTransferRecipient(recipient);
    }
    EXPECT_EQ(user()->recentTransferRecipients(), (std::vector<std::string>{"a@example.com", "b@example.com"}));
    EXPECT_EQ(VLUser::recentRecipientsKey(), "VLRecentTransferUsersguid-2");

    user()->setEmail("staff" + VLVelbrinEmailDomain);
    EXPECT_TRUE(VLCommonUtil::isVelbriner());
    logOut();
    EXPECT_FALSE(VLCommonUtil::isVelbriner());
}

TEST_F(UserTest, CredentialsArchiveEveryKey) {
    const auto credentials = Credentials::credentialsWithName("ann@example.com", std::nullopt, "g", "fb");
    const auto data = credentials->archivedData();
    const auto back = Credentials::credentialsFromArchivedData(data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name(), "ann@example.com");
    EXPECT_EQ(back->password(), ""); // a missing password is written as the empty text
    EXPECT_EQ(back->fbAccessToken(), "fb");
    EXPECT_EQ(Credentials::credentials(*back, "g2")->guid(), "g2");
    EXPECT_FALSE(Credentials::credentialsFromArchivedData(ns::Data::fromString("not an archive")));
    const auto other = ns::KeyedArchiver::archivedDataWithRootObject(VLUser::currentUser());
    EXPECT_FALSE(other && Credentials::credentialsFromArchivedData(*other));
    EXPECT_EQ(credentials->description().find("fb"), std::string::npos);
}

TEST_F(UserTest, CurrentUserStreamGivesSnapshotsAtSignInAndOut) {
    const auto center = std::make_shared<ns::NotificationCenter>();
    NotifCenterCurrentUserDataStore store(center);
    std::vector<std::shared_ptr<VLUser>> values;
    auto subscription = store.observe().subscribe([&values](const std::shared_ptr<VLUser>& u) { values.push_back(u); });
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], VLUser::currentUser());
    EXPECT_FALSE(values[0]->isLoggedIn());

    signIn("guid-3", "token-3");
    center->postNotificationName(VLNotificationUserLoggedIn);
    logOut();
    center->postNotificationName(VLNotificationUserLoggedOut);
    center->postNotificationName("VLNotificationUserInfoUpdated");
    ASSERT_EQ(values.size(), 3u);
    EXPECT_TRUE(values[1]->isLoggedIn());
    EXPECT_EQ(values[1]->guid(), "guid-3");
    EXPECT_FALSE(values[2]->isLoggedIn());
    EXPECT_FALSE(values[2]->guid());
    // A snapshot keeps what it saw; the shared user reads the keychain.
    signIn("guid-4", "token-4");
    EXPECT_EQ(values[1]->guid(), "guid-3");
    EXPECT_EQ(values[0]->guid(), "guid-4");

    subscription.dispose();
    center->postNotificationName(VLNotificationUserLoggedIn);
    EXPECT_EQ(values.size(), 3u);
    EXPECT_EQ(center->observerCount(), 0u);
}

TEST_F(UserTest, ConfigurationStreamReadsAtObserveAndAfterEveryNotice) {
    const auto center = std::make_shared<ns::NotificationCenter>();
    const auto manager = VLI18nConfigurationManager::sharedInstance();
    FirebaseI18nConfigurationDataStore store(manager, center);
    const auto stream = store.observe();
    const auto first = manager->deviceConfiguration();
    manager->setConfigurations(regional::json(R"({"base": {"default": {"VLUtilities": {"siteId": "5"}}}})"), "9");

    std::vector<std::shared_ptr<VLI18nConfiguration>> a, b;
    auto subA = stream.subscribe([&a](const auto& c) { a.push_back(c); });
    auto subB = stream.subscribe([&b](const auto& c) { b.push_back(c); });
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0], first); // read when observe() was called
    EXPECT_EQ(b[0], first);
    center->postNotificationName(VLI18nConfigurationManagerUpdateNotification, std::make_shared<ns::Object>());
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1]->siteID(), "5");
    center->postNotificationName(VLI18nConfigurationManagerUpdateNotification);
    EXPECT_EQ(a[2], a[1]); // the same record again: no change is suppressed
    subA.dispose();
    subB.dispose();
    center->postNotificationName(VLI18nConfigurationManagerUpdateNotification);
    EXPECT_EQ(a.size(), 3u);
}

} // namespace
