#include "VLUtilities/Core/VLDiskUtilities.h"
#include "VLUtilities/Core/VLFileCacheManager.h"
#include "VLUtilities/Core/VLFirebaseManager.h"
#include "VLUtilities/Core/VLGuestCredentialManager.h"
#include "VLUtilities/Core/VLKeychainManager.h"

#include "UtilitiesTestSupport.h"

#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/Coding.h"
#include "Foundation/IO/FileManager.h"
#include "Foundation/IO/KeyedArchiver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>

using vlutiltest::utc;

namespace {

class StoredOrder : public ns::Object, public ns::Coding {
public:
    std::string orderId;
    std::string className() const override { return "StoredOrder"; }
    static bool supportsSecureCoding() { return true; }
    void encodeWithCoder(ns::KeyedArchiver& coder) const override { coder.encodeString(orderId, "orderId"); }
    static std::shared_ptr<StoredOrder> initWithCoder(ns::KeyedUnarchiver& coder) {
        auto order = std::make_shared<StoredOrder>();
        order->orderId = coder.decodeStringForKey("orderId").value_or("");
        return order;
    }
};

class VLStorageTest : public vlutiltest::PinnedTest {
protected:
    void SetUp() override {
        PinnedTest::SetUp();
        ns::KeyedUnarchiver::registerClass<StoredOrder>("StoredOrder");
    }
};

} // namespace

TEST_F(VLStorageTest, KeychainManagerKeepsTextsAndClearsWithNothing) {
    auto keychain = VLKeychainManager::manager();
    EXPECT_FALSE(keychain->stringForKey(VLLoginTokenAccessTokenKey));
    EXPECT_TRUE(keychain->setString("token-1", VLLoginTokenAccessTokenKey));
    // A fresh manager reads the same store, as after a restart.
    VLKeychainManager::resetSharedInstanceForTesting();
    EXPECT_EQ(VLKeychainManager::manager()->stringForKey(VLLoginTokenAccessTokenKey), "token-1");
    EXPECT_TRUE(VLKeychainManager::manager()->setString(std::nullopt, VLLoginTokenAccessTokenKey));
    EXPECT_FALSE(VLKeychainManager::manager()->stringForKey(VLLoginTokenAccessTokenKey));
    EXPECT_TRUE(VLKeychainManager::manager()->setString(std::nullopt, "never-set"));

    keychain->setJSONObject(ns::Value::object({{"a", 1}}), VLSellLastSavedListingData);
    EXPECT_EQ(keychain->JSONObjectForKey(VLSellLastSavedListingData), ns::Value::object({{"a", 1}}));
    auto order = std::make_shared<StoredOrder>();
    order->orderId = "o-1";
    EXPECT_TRUE(keychain->setCodeable(order, "order"));
    auto read = std::dynamic_pointer_cast<StoredOrder>(keychain->codeableForKey("order", {"StoredOrder"}));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->orderId, "o-1");
    EXPECT_FALSE(keychain->codeableForKey("order", {"SomethingElse"}));
    keychain->wipeAllData();
    EXPECT_FALSE(keychain->dataForKey("order"));
    EXPECT_FALSE(VLKeychainManager::touchIdManager()->stringForKey("order"));
}

TEST_F(VLStorageTest, DiskUtilitiesStoresObjectsAndDocuments) {
    auto disk = VLDiskUtilities::sharedInstance();
    auto order = std::make_shared<StoredOrder>();
    order->orderId = "o-2";
    EXPECT_TRUE(disk->setObject(order, "orders/osec.data"));
    auto read = std::dynamic_pointer_cast<StoredOrder>(disk->objectForKey("orders/osec.data", {"StoredOrder"}));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->orderId, "o-2");
    // Only allowed classes are decoded.
    EXPECT_FALSE(disk->objectForKey("orders/osec.data", {"OtherClass"}));
    EXPECT_TRUE(disk->setObject(nullptr, "orders/osec.data"));
    EXPECT_FALSE(disk->objectForKey("orders/osec.data", {"StoredOrder"}));
    EXPECT_FALSE(disk->objectForKey("absent", {"StoredOrder"}));

    const auto document = *ns::Value::parseJSON(R"({"sections":[{"a":null}],"n":1.5})");
    EXPECT_TRUE(disk->setValue(document, "config"));
    EXPECT_EQ(disk->valueForKey("config"), document);
    // A key can never name a file outside the store.
    EXPECT_EQ(std::filesystem::path(disk->pathForKey("../../escape")).parent_path(), disk->directory());
    EXPECT_EQ(std::filesystem::path(disk->pathForKey("..")).parent_path(), disk->directory());
}

TEST_F(VLStorageTest, DamagedArchiveReadsAsNothingAndIsSetAside) {
    auto disk = VLDiskUtilities::sharedInstance();
    ASSERT_TRUE(ns::FileManager::defaultManager()->createFileAtPath(disk->pathForKey("broken"),
                                                                    ns::Data::fromString("not an archive")));
    EXPECT_FALSE(disk->objectForKey("broken", {"StoredOrder"}));
    EXPECT_FALSE(disk->valueForKey("broken"));
    EXPECT_FALSE(ns::FileManager::defaultManager()->fileExistsAtPath(disk->pathForKey("broken")));
}

TEST_F(VLStorageTest, FileCacheKeepsFilesPerUserAndEventDate) {
    auto cache = VLFileCacheManager::sharedFileCacheManager();
    const auto pdf = ns::Data::fromString("%PDF");
    EXPECT_TRUE(cache->saveData(pdf, std::string("user-1"), utc(2026, 1, 10, 20), "ticket.pdf"));
    EXPECT_TRUE(cache->saveData(pdf, std::string("user-1"), utc(2026, 3, 10, 20), "later.pdf"));
    EXPECT_TRUE(cache->saveData(pdf, std::nullopt, utc(2026, 1, 10), "thumb.png"));
    EXPECT_EQ(cache->fileContentsForGUID(std::string("user-1"), "ticket.pdf"), pdf);
    EXPECT_EQ(cache->fileContentsForGUID(std::string("user-1"), utc(2026, 1, 10, 20), "ticket.pdf"), pdf);
    EXPECT_FALSE(cache->fileContentsForGUID(std::string("user-2"), "ticket.pdf"));
    EXPECT_EQ(cache->fileContentsForGUID(std::nullopt, "thumb.png"), pdf);
    for (const char* bad : {"../x", "", "..", "a/b"}) {
        EXPECT_FALSE(cache->saveData(pdf, std::string("user-1"), utc(2026, 1, 10), bad)) << bad;
    }

    std::atomic<bool> done{false};
    cache->purgeInBackgroundAllDataBeforeDate(utc(2026, 2, 1), std::string("user-1"), [&] { done = true; });
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return done.load(); }, 10.0));
    EXPECT_FALSE(cache->fileContentsForGUID(std::string("user-1"), "ticket.pdf"));
    EXPECT_EQ(cache->fileContentsForGUID(std::string("user-1"), "later.pdf"), pdf);
    EXPECT_EQ(cache->fileContentsForGUID(std::nullopt, "thumb.png"), pdf);
    cache->purgeAllForGUID(std::string("user-1"));
    EXPECT_FALSE(cache->fileContentsForGUID(std::string("user-1"), "later.pdf"));
}

// Opening a store clears what interrupted writes left in it (the file cache's files sit in day folders).
TEST_F(VLStorageTest, StoresClearLeftoversOfInterruptedWritesWhenOpened) {
    namespace fs = std::filesystem;
    const fs::path disk = ns::FileManager::cachesDirectory() + "/stale-disk";
    const fs::path cache = ns::FileManager::cachesDirectory() + "/stale-cache";
    const fs::path leftovers[] = {disk / ".config.archive.Ab12Cd", cache / "thumbnails" / "20260110" / ".a.png.Ef34Gh"};
    for (const auto& path : leftovers) {
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(ns::Data::fromString("partial").writeToFile(path.string(), false));
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    (void)std::make_shared<VLDiskUtilities>(disk.string());
    (void)std::make_shared<VLFileCacheManager>(cache.string());
    for (const auto& path : leftovers) {
        EXPECT_FALSE(fs::exists(path)) << path;
    }
}

TEST_F(VLStorageTest, GuestSessionIsValidWhileItsTokenLasts) {
    ns::setNowProviderForTesting([] { return utc(2026, 12, 17).timeIntervalSince1970(); });
    auto guest = VLGuestCredentialManager::sharedInstance();
    guest->clearGuestSession();
    EXPECT_FALSE(guest->isValid());
    guest->setGuestSession(std::string("guid-1"), std::string("guest-token"), utc(2026, 12, 18));
    EXPECT_TRUE(guest->isValid());
    EXPECT_EQ(guest->accessToken(), "guest-token");
    EXPECT_EQ(guest->guid(), "guid-1");
    guest->setExpirationDate(utc(2026, 12, 16));
    EXPECT_FALSE(guest->isValid());
    guest->setExpirationDate(std::nullopt);
    EXPECT_TRUE(guest->isValid());
    guest->setAccessToken(std::string(""));
    EXPECT_FALSE(guest->isValid());
    guest->clearGuestSession();
    EXPECT_FALSE(guest->guid());
}

TEST_F(VLStorageTest, CloudStorageReadsObjectsOrSaysWhyNot) {
    struct Result {
        bool done = false;
        std::optional<ns::Data> data;
        ns::ErrorPtr error;
    };
    auto fetch = [](std::string_view child, std::size_t maxSize) {
        auto result = std::make_shared<Result>();
        VLFirebaseManager::sharedManager()->storageReferenceForChild(
            child, maxSize, [result](const std::optional<ns::Data>& data, const ns::ErrorPtr& error) {
                EXPECT_TRUE(ns::DispatchQueue::isMainThread());
                result->data = data;
                result->error = error;
                result->done = true;
            });
        EXPECT_TRUE(ns::RunLoop::main().runUntil([result] { return result->done; }, 10.0));
        return result;
    };
    EXPECT_EQ(fetch("shared/a.json", 10)->error->code(), VLFirebaseErrorNotConfigured);

    const std::string root = std::string(std::getenv("VELBRIN_HOME")) + "/bucket";
    ASSERT_TRUE(ns::FileManager::defaultManager()->createFileAtPath(root + "/shared/seatmap/1-2.json.gz",
                                                                    ns::Data::fromString("0123456789")));
    VLFirebaseManager::initializeStorageWithURLString("file://" + root);
    EXPECT_EQ(fetch("shared/seatmap/1-2.json.gz", 1048576)->data, ns::Data::fromString("0123456789"));
    EXPECT_EQ(fetch("shared/seatmap/1-2.json.gz", 5)->error->code(), VLFirebaseErrorObjectTooLarge);
    EXPECT_EQ(fetch("shared/seatmap/9-9.json.gz", 100)->error->code(), VLFirebaseErrorObjectNotFound);
    EXPECT_EQ(fetch("../bucket/shared/seatmap/1-2.json.gz", 100)->error->code(), VLFirebaseErrorObjectNotFound);

    VLFirebaseManager::initializeStorageWithURLString("gs://velbrin-app.bucket.example");
    EXPECT_EQ(fetch("shared/seatmap/1-2.json.gz", 100)->error->code(), VLFirebaseErrorUnreachable);

    EXPECT_FALSE(VLFirebaseManager::sharedManager()->remoteConfigData());
    EXPECT_TRUE(VLFirebaseManager::initializeRemoteConfig("VLCountries"));
    EXPECT_TRUE(VLFirebaseManager::sharedManager()->remoteConfigData()->isObject());
    EXPECT_FALSE(VLFirebaseManager::initializeRemoteConfig("NoSuchDefaults"));
    EXPECT_FALSE(VLFirebaseManager::sharedManager()->remoteConfigData());
}
