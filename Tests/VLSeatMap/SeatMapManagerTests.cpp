// The seat-map manager against the sandbox marketplace: the venue configuration, the row-level file (and its
// 1 MiB limit), data at hand, the cache, the loading flag, the notification, zones and map images.

#include "VLSeatMap/Managers/VLSeatMapManager.h"
#include "VLSeatMap/VLSeatMapLibrary.h"

#include "VLNetwork/NetworkTestSupport.h"
#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLRequest.h"

#include "VLCore/Search/VLSearchQuery.h"

#include "VLUtilities/Core/VLData.h"
#include "VLUtilities/Core/VLFirebaseManager.h"
#include "VLUtilities/Core/VLURLAdditions.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/Data.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace {

using vlnettest::itemsOf;
using vlnettest::waitFor;

class SeatMapManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        VLSeatMap::registerLibraryHooks();
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        vlnettest::configureSandboxRoutes();
        auto network = VLNetwork::sharedInstance();
        network->setDomain("velbrin.localhost");
        network->setApplicationToken("app-token-A1");
        network->setBarrierPredicate([sent = sent_](const VLRequestPtr& request) {
            std::lock_guard lock(sent->mutex);
            sent->requests.push_back(request);
            return false;
        });
        VLFirebaseManager::initializeStorageWithURLString("https://storage.velbrin.localhost/storage");
        token_ = ns::NotificationCenter::defaultCenter()->addObserverForName(
            VLSeatMapDataFetched, nullptr, nullptr, [this](const ns::Notification& note) {
                ++notifications;
                notificationHadObject = note.object() != nullptr;
                events.push_back("notification");
            });
    }
    void TearDown() override { VLNetwork::sharedInstance()->setBarrierPredicate(nullptr); }

    std::vector<VLRequestPtr> sent() const {
        std::lock_guard lock(sent_->mutex);
        return sent_->requests;
    }
    // Fetches the venue configuration and waits for its one answer.
    VLSeatMapModelPtr fetch(const std::optional<std::string>& venue, const std::optional<std::string>& config,
                            const std::shared_ptr<VLSearchQuery>& query = nullptr) {
        VLSeatMapModelPtr model;
        VLNetworkErrorPtr error;
        int calls = 0;
        manager->getSeatMapDataWithVenueId(
            venue, config, query,
            [&](const VLSeatMapModelPtr& m) {
                model = m;
                events.push_back("success");
                ++calls;
            },
            [&](const VLNetworkErrorPtr& e) {
                error = e;
                ++calls;
            });
        EXPECT_TRUE(manager->isLoading() || calls > 0);
        EXPECT_TRUE(waitFor([&] { return calls > 0; }));
        ns::RunLoop::main().runPending();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(error) << (error ? error->description() : "");
        return model;
    }

    struct RowLevel {
        int calls = 0;
        VLSeatMapModelPtr model;
        ns::ErrorPtr error;
    };
    RowLevel fetchRowLevel(const std::string& venue, const std::string& config) {
        RowLevel out;
        manager->getRowLevelSeatMapDataWithVenueId(
            venue, config,
            [&](const VLSeatMapModelPtr& m) {
                out.model = m;
                ++out.calls;
            },
            [&](const ns::ErrorPtr& e) {
                out.error = e;
                ++out.calls;
            });
        EXPECT_TRUE(manager->isLoading());
        EXPECT_TRUE(waitFor([&] { return out.calls > 0; }));
        ns::RunLoop::main().runPending();
        EXPECT_EQ(out.calls, 1);
        EXPECT_FALSE(manager->isLoading());
        return out;
    }

    std::shared_ptr<VLSeatMapManager> manager = std::make_shared<VLSeatMapManager>();
    int notifications = 0;
    bool notificationHadObject = false;
    std::vector<std::string> events;

private:
    struct Sent {
        std::mutex mutex;
        std::vector<VLRequestPtr> requests;
    };
    std::shared_ptr<Sent> sent_ = std::make_shared<Sent>();
    ns::ObserverToken token_;
};

TEST_F(SeatMapManagerTest, VenueConfigurationFetchBuildsCachesAndAnnounces) {
    const auto model = fetch("401", "1401");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->venueId(), "401");
    EXPECT_EQ(model->configId(), "1401");
    EXPECT_GT(model->sections().size(), 40u); // the generated arena in the round
    EXPECT_TRUE(model->sectionDictionary().contains("40101"));
    EXPECT_EQ(manager->mapDataForVenueId("401", "1401"), model);
    EXPECT_FALSE(manager->isLoading());
    EXPECT_EQ(events, (std::vector<std::string>{"success", "notification"}));
    EXPECT_FALSE(notificationHadObject);

    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& url = requests[0]->url().absoluteString();
    EXPECT_EQ(url.substr(0, url.find('?')), "https://app.velbrin.localhost/catalog/venues/v3/venueconfigurations");
    const auto items = itemsOf(*requests[0]);
    EXPECT_EQ(items.at("includeMetas"), "true");
    EXPECT_EQ(items.at("venueConfigId"), "1401");
    EXPECT_EQ(items.at("mapType"), "2d");
    EXPECT_FALSE(items.contains("venueId"));
    EXPECT_EQ(requests[0]->authorization(), VLRequestAuthorizationAppToken);
}

TEST_F(SeatMapManagerTest, AGivenQueryIsSentUnchanged) {
    auto query = VLSearchQuery::initWithRules(ns::Value::object({{"venueConfigId", ns::Value("1402")}}));
    const auto model = fetch("402", "ignored", query);
    ASSERT_TRUE(model);
    EXPECT_GT(model->sections().size(), 30u);
    EXPECT_EQ(manager->mapDataForVenueId("402", "ignored"), model); // cached under the arguments
    const auto items = itemsOf(*sent().at(0));
    EXPECT_FALSE(items.contains("includeMetas"));
    EXPECT_FALSE(items.contains("mapType"));
    EXPECT_EQ(items.at("venueConfigId"), "1402");
}

TEST_F(SeatMapManagerTest, UnknownConfigurationGivesACachedEmptyModel) {
    const auto model = fetch("400", "999999");
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->sections().empty());
    EXPECT_EQ(manager->mapDataForVenueId("400", "999999"), model);
    EXPECT_EQ(notifications, 1);
}

TEST_F(SeatMapManagerTest, WithoutAConfigurationIdNothingIsSent) {
    VLNetworkErrorPtr error;
    manager->getSeatMapDataWithVenueId("401", std::nullopt, nullptr, nullptr,
                                       [&](const VLNetworkErrorPtr& e) { error = e; });
    EXPECT_TRUE(error);
    EXPECT_FALSE(manager->isLoading());
    std::vector<std::shared_ptr<VLZone>> zones;
    VLNetworkErrorPtr zoneError;
    manager->getZoneListForVenueConfigId("", nullptr, [&](const VLNetworkErrorPtr& e) { zoneError = e; });
    EXPECT_TRUE(zoneError);
    waitFor([] { return false; }, 0.2);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(notifications, 0);
}

TEST_F(SeatMapManagerTest, TheLaterOfTwoFetchesStays) {
    std::vector<VLSeatMapModelPtr> answers;
    for (int i = 0; i < 2; ++i) {
        manager->getSeatMapDataWithVenueId(
            "401", "1401", nullptr, [&](const VLSeatMapModelPtr& m) { answers.push_back(m); }, nullptr);
    }
    ASSERT_TRUE(waitFor([&] { return answers.size() == 2; }));
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_NE(answers[0], answers[1]);
    EXPECT_EQ(manager->mapDataForVenueId("401", "1401"), answers[1]);
    EXPECT_EQ(notifications, 2);
}

TEST_F(SeatMapManagerTest, DataAtHandNeverReplacesACachedModel) {
    manager->loadSeatMapModel(std::nullopt, "1", "2");
    const auto empty = manager->mapDataForVenueId("1", "2");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->sections().empty());
    EXPECT_EQ(empty->venueId(), "1");
    manager->loadSeatMapModel(ns::Value::parseJSON(R"({"s": {"p": "M0 0 H1 V1 Z"}})"), "1", "2");
    EXPECT_EQ(manager->mapDataForVenueId("1", "2"), empty);
    EXPECT_EQ(notifications, 0);

    // A fetch replaces it, and data at hand clears the loading flag even while a fetch runs.
    manager->loadSeatMapModel(std::nullopt, "401", "1401");
    bool done = false;
    manager->getSeatMapDataWithVenueId(
        "401", "1401", nullptr, [&](const VLSeatMapModelPtr&) { done = true; }, nullptr);
    EXPECT_TRUE(manager->isLoading());
    manager->loadSeatMapModel(std::nullopt, "401", "1401");
    EXPECT_FALSE(manager->isLoading());
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_FALSE(manager->mapDataForVenueId("401", "1401")->sections().empty());
}

TEST_F(SeatMapManagerTest, CacheKeys) {
    EXPECT_EQ(VLSeatMapManager::keyForVenueId("401", "1401"), "401-1401");
    EXPECT_EQ(VLSeatMapManager::keyForVenueId(std::nullopt, "5"), "(null)-5");
    EXPECT_FALSE(manager->mapDataForVenueId("401", "1401"));
}

TEST_F(SeatMapManagerTest, RowLevelFileFromCloudStorage) {
    const auto result = fetchRowLevel("401", "1401");
    ASSERT_TRUE(result.model) << (result.error ? result.error->description() : "");
    EXPECT_EQ(result.model->venueId(), "401");
    EXPECT_TRUE(result.model->sectionDictionary().at("40101")->rows());
    EXPECT_FALSE(result.model->sectionDictionary().contains("bbox"));
    EXPECT_EQ(manager->mapDataForVenueId("401", "1401"), result.model);
    EXPECT_EQ(notifications, 1);
}

TEST_F(SeatMapManagerTest, RowLevelFileOverTheLimitOrMissingIsAFailure) {
    // The generated 499-1499 object is larger than 1 MiB compressed.
    ASSERT_GT(
        std::filesystem::file_size(sandbox::SandboxServer::defaultStorageDir() + "/shared/seatmap/499-1499.json.gz"),
        VLSeatMapRowLevelFileMaxSize);
    const auto large = fetchRowLevel("499", "1499");
    ASSERT_TRUE(large.error);
    EXPECT_EQ(large.error->code(), VLFirebaseErrorObjectTooLarge);
    const auto missing = fetchRowLevel("401", "nope");
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->code(), VLFirebaseErrorObjectNotFound);
    EXPECT_TRUE(manager->maps().empty());
    EXPECT_EQ(notifications, 0);
}

// Row-level files written to a local storage folder, for the exact limit and the unpacking failures.
class RowLevelFileTest : public SeatMapManagerTest {
protected:
    void SetUp() override {
        SeatMapManagerTest::SetUp();
        root_ = std::filesystem::path(std::getenv("VELBRIN_HOME")) / "storage"; // the test's own folder
        std::filesystem::create_directories(root_ / "shared" / "seatmap");
        VLFirebaseManager::initializeStorageWithURLString("file://" + root_.string());
    }
    void put(const std::string& name, const ns::Data& bytes) {
        std::ofstream out(root_ / "shared" / "seatmap" / name, std::ios::binary);
        out << bytes.toString();
    }
    // A stored (level 0) gzip of a small map padded to exactly `size` bytes.
    static ns::Data gzipOfSize(std::size_t size) {
        std::size_t pad = size;
        for (int attempt = 0; attempt < 8; ++attempt) {
            const std::string text = R"({"s": {"p": "M0 0 H1 V1 Z"}, "pad": ")" + std::string(pad, 'x') + "\"}";
            const auto packed = VLData::gzippedDataWithCompressionLevel(ns::Data::fromString(text), 0);
            if (packed->length() == size) {
                return *packed;
            }
            pad = pad + size - packed->length();
        }
        ADD_FAILURE() << "no padding gives " << size << " bytes";
        return {};
    }
    std::filesystem::path root_;
};

TEST_F(RowLevelFileTest, ExactlyOneMebibyteIsFetchedAndOneByteMoreIsNot) {
    put("1-2.json.gz", gzipOfSize(VLSeatMapRowLevelFileMaxSize));
    put("1-3.json.gz", gzipOfSize(VLSeatMapRowLevelFileMaxSize + 1));
    const auto fits = fetchRowLevel("1", "2");
    ASSERT_TRUE(fits.model) << (fits.error ? fits.error->description() : "");
    EXPECT_EQ(fits.model->sections().size(), 1u); // "pad" is not an object
    const auto over = fetchRowLevel("1", "3");
    ASSERT_TRUE(over.error);
    EXPECT_EQ(over.error->code(), VLFirebaseErrorObjectTooLarge);
}

TEST_F(RowLevelFileTest, UnpackingFailures) {
    put("1-plain.json.gz", ns::Data::fromString(R"({"s": {}})"));
    put("1-empty.json.gz", *VLData::gzippedDataWithCompressionLevel(ns::Data(), 6));
    put("1-text.json.gz", *VLData::gzippedDataWithCompressionLevel(ns::Data::fromString("not json"), 6));
    put("1-list.json.gz", *VLData::gzippedDataWithCompressionLevel(ns::Data::fromString("[1, 2]"), 6));
    const auto plain = fetchRowLevel("1", "plain");
    ASSERT_TRUE(plain.error); // gunzip's error
    EXPECT_FALSE(plain.model);
    const auto empty = fetchRowLevel("1", "empty");
    EXPECT_FALSE(empty.model);
    EXPECT_FALSE(empty.error); // unpacked to nothing, and gunzip reported nothing
    const auto text = fetchRowLevel("1", "text");
    ASSERT_TRUE(text.error);
    EXPECT_EQ(text.error->domain(), ns::NSCocoaErrorDomain);
    // A list parses; as a document it holds no sections.
    const auto list = fetchRowLevel("1", "list");
    ASSERT_TRUE(list.model);
    EXPECT_TRUE(list.model->sections().empty());
    EXPECT_EQ(notifications, 1);
}

TEST_F(SeatMapManagerTest, ZoneLists) {
    auto zonesOf = [&](const std::string& config) {
        std::vector<std::shared_ptr<VLZone>> zones;
        bool done = false;
        manager->getZoneListForVenueConfigId(
            config,
            [&](const std::vector<std::shared_ptr<VLZone>>& z) {
                zones = z;
                done = true;
            },
            [&](const VLNetworkErrorPtr&) { done = true; });
        EXPECT_TRUE(waitFor([&] { return done; }));
        std::vector<std::string> out;
        for (const auto& zone : zones) {
            out.push_back(*zone->zoneId() + ":" + *zone->zoneName());
        }
        return out;
    };
    EXPECT_EQ(zonesOf("1401"), (std::vector<std::string>{"1:Floor", "2:Lower Level", "3:Upper Level"}));
    // A repeated id keeps the first name; entries without a name or an id are dropped.
    EXPECT_EQ(zonesOf("1406"), (std::vector<std::string>{"1:Floor", "3:Upper Level"}));
    EXPECT_TRUE(zonesOf("1403").empty()); // not section-mapped: success with nothing
    EXPECT_TRUE(zonesOf("999999").empty());
    const auto items = itemsOf(*sent().at(0));
    EXPECT_EQ(items.at("venueConfigId"), "1401");
    EXPECT_EQ(items.at("isSectionZoneRequired"), "true");
    EXPECT_FALSE(manager->isLoading());
    EXPECT_TRUE(manager->maps().empty());
    EXPECT_EQ(notifications, 0);
}

class FakeImages : public VLSeatMapManagerImageSource {
public:
    std::optional<ns::URL> urlForMapBackgroundImageWithVenueConfigId(const std::optional<std::string>&) override {
        return url;
    }
    void getNoSeatMapPlaceholderImage(ImageSuccess success, ErrorFailure failure) override {
        ++placeholderCalls;
        if (fail) {
            failure(ns::Error::make("Storage", 9));
        } else {
            success(placeholder);
        }
    }
    std::optional<ns::URL> url;
    bool fail = false;
    int placeholderCalls = 0;
    std::shared_ptr<ui::Image> placeholder = ui::Image::imageWithColor(ui::Color::redColor());
};

TEST_F(SeatMapManagerTest, MapImagesFallBackToThePlaceholder) {
    auto images = std::make_shared<FakeImages>();
    VLSeatMapManager::setImageSource(images);
    struct Answer {
        std::shared_ptr<ui::Image> image;
        VLNetworkErrorPtr error;
        int calls = 0;
    };
    auto load = [&](const std::optional<ns::URL>& url) {
        Answer answer;
        manager->getMapImageForURL(
            url,
            [&](const std::shared_ptr<ui::Image>& image) {
                answer.image = image;
                ++answer.calls;
            },
            [&](const VLNetworkErrorPtr& error) {
                answer.error = error;
                ++answer.calls;
            });
        EXPECT_TRUE(waitFor([&] { return answer.calls > 0; }));
        return answer;
    };
    const auto real = load(vlnettest::url("https://app.velbrin.localhost/sandbox/image.png"));
    ASSERT_TRUE(real.image);
    EXPECT_NE(real.image, images->placeholder);
    EXPECT_EQ(images->placeholderCalls, 0);

    EXPECT_EQ(load(std::nullopt).image, images->placeholder);
    EXPECT_EQ(sent().size(), 1u); // no URL: nothing sent
    const auto missing = vlnettest::url("https://app.velbrin.localhost/sandbox/fault/status/404");
    EXPECT_EQ(load(missing).image, images->placeholder);

    images->fail = true;
    const auto failed = load(missing);
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->code(), 0);
    EXPECT_EQ(failed.error->localizedDescription(), "Cannot download static seatmap url " + missing.absoluteString());
    const auto none = load(std::nullopt);
    ASSERT_TRUE(none.error);
    EXPECT_EQ(none.error->localizedDescription(),
              "Cannot download static seatmap url (null) with err " + ns::Error::make("Storage", 9)->description());
    EXPECT_EQ(notifications, 0);
}

} // namespace
