#include "Foundation/IO/Keychain.h"

#include "Foundation/IO/FileManager.h"
#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using ns::Data;
using ns::Keychain;
using ns::KeychainStatus;

namespace {

class KeychainTest : public ::testing::Test {
protected:
    std::string folder =
        vltest::temporaryRoot() + "/keychain-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    Keychain open() const { return Keychain(folder); }
};

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST_F(KeychainTest, AddUpdateReadDelete) {
    Keychain keychain = open();
    const Data secret = Data::fromString("s3cret-token");
    EXPECT_EQ(keychain.updateItem("svc", "acct", secret), KeychainStatus::ItemNotFound);
    EXPECT_EQ(keychain.addItem("svc", "acct", secret, "AfterFirstUnlock"), KeychainStatus::Success);
    EXPECT_EQ(keychain.addItem("svc", "acct", secret), KeychainStatus::DuplicateItem);
    EXPECT_EQ(keychain.dataForAccount("svc", "acct"), secret);
    EXPECT_FALSE(keychain.dataForAccount("svc", "other"));
    EXPECT_FALSE(keychain.dataForAccount("other", "acct"));

    EXPECT_EQ(keychain.updateItem("svc", "acct", Data::fromString("v2")), KeychainStatus::Success);
    const auto item = keychain.itemForAccount("svc", "acct");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->value, Data::fromString("v2"));
    EXPECT_EQ(item->accessibility, "AfterFirstUnlock") << "kept when the update does not name one";
    EXPECT_LE(item->creationDate, item->modificationDate);

    EXPECT_EQ(keychain.deleteItem("svc", "acct"), KeychainStatus::Success);
    EXPECT_EQ(keychain.deleteItem("svc", "acct"), KeychainStatus::ItemNotFound);
    EXPECT_FALSE(keychain.itemForAccount("svc", "acct"));

    // Text items: nullopt clears.
    EXPECT_EQ(keychain.setString("Ada", "svc", "VelbUserKeyChainFirstNameKey"), KeychainStatus::Success);
    EXPECT_EQ(keychain.stringForAccount("svc", "VelbUserKeyChainFirstNameKey"), "Ada");
    EXPECT_EQ(keychain.setString(std::nullopt, "svc", "VelbUserKeyChainFirstNameKey"), KeychainStatus::Success);
    EXPECT_FALSE(keychain.stringForAccount("svc", "VelbUserKeyChainFirstNameKey"));
}

TEST_F(KeychainTest, ItemsSurviveRestartInPrivateSealedFiles) {
    const std::string secret = "refresh-token-0123456789";
    {
        Keychain keychain = open();
        ASSERT_EQ(keychain.setString(secret, "com.velbrin.auth", "VLLoginTokenRefreshTokenKey"),
                  KeychainStatus::Success);
        ASSERT_EQ(keychain.setString("x", "com.velbrin.device", "VLNetworkDeviceIdentifierKey"),
                  KeychainStatus::Success);
    }
    Keychain restarted = open();
    EXPECT_EQ(restarted.stringForAccount("com.velbrin.auth", "VLLoginTokenRefreshTokenKey"), secret);
    EXPECT_EQ(restarted.services(), (std::vector<std::string>{"com.velbrin.auth", "com.velbrin.device"}));
    EXPECT_EQ(restarted.accounts("com.velbrin.auth"), (std::vector<std::string>{"VLLoginTokenRefreshTokenKey"}));

    const std::string path = restarted.pathForService("com.velbrin.auth");
    EXPECT_EQ(path, folder + "/com.velbrin.auth.json");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((folder + "/.sealing-key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string stored = fileText(path);
    EXPECT_EQ(stored.find(secret), std::string::npos);
    EXPECT_EQ(stored.find(Data::fromString(secret).base64EncodedString()), std::string::npos);
}

// On a fresh machine nothing has made the data folder: the keychain makes its whole path, private, and
// clears what an interrupted write left there.
TEST_F(KeychainTest, WritesOnAFreshMachineIntoAPrivateFolder) {
    namespace fs = std::filesystem;
    const std::string fresh = folder + "/data/velbrin/Keychain";
    Keychain keychain(fresh);
    ASSERT_EQ(keychain.setString("token", "com.velbrin.auth", "VLLoginTokenAccessTokenKey"), KeychainStatus::Success);
    EXPECT_EQ(keychain.stringForAccount("com.velbrin.auth", "VLLoginTokenAccessTokenKey"), "token");
    for (const auto& path : {fresh, folder + "/data/velbrin", folder + "/data"}) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << path;
    }

    const std::string stale = fresh + "/.com.velbrin.auth.json.q1W2e3";
    std::ofstream(stale) << "{";
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
    Keychain reopened(fresh);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(reopened.stringForAccount("com.velbrin.auth", "VLLoginTokenAccessTokenKey"), "token");
}

TEST_F(KeychainTest, DeleteAllAndWipe) {
    Keychain keychain = open();
    keychain.setString("1", "a", "x");
    keychain.setString("2", "a", "y");
    keychain.setString("3", "b", "x");
    EXPECT_EQ(keychain.deleteAllItems("a"), KeychainStatus::Success);
    EXPECT_EQ(keychain.deleteAllItems("a"), KeychainStatus::ItemNotFound);
    EXPECT_FALSE(keychain.stringForAccount("a", "y"));
    EXPECT_EQ(keychain.stringForAccount("b", "x"), "3");
    keychain.wipe();
    EXPECT_FALSE(keychain.stringForAccount("b", "x"));
    EXPECT_TRUE(keychain.services().empty());
    EXPECT_EQ(keychain.setString("4", "b", "x"), KeychainStatus::Success);
    EXPECT_EQ(keychain.stringForAccount("b", "x"), "4");
}

TEST_F(KeychainTest, DamagedFilesNeverYieldWrongSecrets) {
    Keychain keychain = open();
    keychain.setString("one", "svc", "a");
    keychain.setString("two", "svc", "b");
    const std::string path = keychain.pathForService("svc");

    // Swapping sealed values between accounts is detected.
    const auto a = keychain.itemForAccount("svc", "a");
    ASSERT_TRUE(a);
    {
        auto json = fileText(path);
        const auto first = json.find("\"value\":\"");
        const auto firstEnd = json.find('"', first + 9);
        const auto second = json.find("\"value\":\"", firstEnd);
        const auto secondEnd = json.find('"', second + 9);
        const std::string v1 = json.substr(first + 9, firstEnd - first - 9);
        const std::string v2 = json.substr(second + 9, secondEnd - second - 9);
        json.replace(second + 9, v2.size(), v1);
        std::ofstream(path, std::ios::trunc) << json;
    }
    EXPECT_EQ(keychain.stringForAccount("svc", "a"), "one");
    EXPECT_FALSE(keychain.stringForAccount("svc", "b"));

    // An unreadable file is set aside and the service starts empty.
    std::ofstream(path, std::ios::trunc) << "{ not json";
    EXPECT_FALSE(keychain.stringForAccount("svc", "a"));
    EXPECT_EQ(keychain.addItem("svc", "a", Data::fromString("fresh")), KeychainStatus::Success);
    EXPECT_EQ(keychain.stringForAccount("svc", "a"), "fresh");
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        setAside += entry.path().filename().string().starts_with("svc.json.corrupt-");
    }
    EXPECT_EQ(setAside, 1);
}

TEST(Keychain, SharedInstanceLivesUnderTheDataFolder) {
    EXPECT_EQ(Keychain::sharedInstance()->directory(), ns::FileManager::dataDirectory() + "/Keychain");
    EXPECT_EQ(Keychain::sharedInstance(), Keychain::sharedInstance());
}
