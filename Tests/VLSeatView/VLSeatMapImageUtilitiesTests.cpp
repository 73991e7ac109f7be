#include "SeatViewTestSupport.h"

#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/Application.h"

#include <atomic>

using namespace seatviewtest;

namespace {

struct Answer {
    int successes = 0;
    int failures = 0;
    std::shared_ptr<ui::Image> image;
    ns::ErrorPtr error;
    bool onMain = true;
    [[nodiscard]] int calls() const { return successes + failures; }
};

std::shared_ptr<Answer> request(const std::optional<std::string>& venue, const std::optional<std::string>& config,
                                const std::optional<std::string>& section, ui::Size size) {
    auto answer = std::make_shared<Answer>();
    VLSeatMapImageUtilities::getSeatImageWithVenueId(
        venue, config, section, size,
        [answer](const std::shared_ptr<ui::Image>& image) {
            answer->onMain = answer->onMain && ns::DispatchQueue::isMainThread();
            answer->image = image;
            ++answer->successes;
        },
        [answer](const ns::ErrorPtr& error) {
            answer->onMain = answer->onMain && ns::DispatchQueue::isMainThread();
            answer->error = error;
            ++answer->failures;
        });
    EXPECT_EQ(answer->calls(), 0) << "callbacks never run before the call returns";
    return answer;
}

std::shared_ptr<Answer> load(const std::optional<std::string>& venue, const std::optional<std::string>& config,
                             const std::optional<std::string>& section, ui::Size size = {500, 271}) {
    auto answer = request(venue, config, section, size);
    EXPECT_TRUE(waitFor([&] { return answer->calls() > 0; }));
    settle(0.05);
    EXPECT_EQ(answer->calls(), 1);
    EXPECT_TRUE(answer->onMain);
    return answer;
}

class VLSeatMapImageUtilitiesTest : public SeatViewTest {};

} // namespace

TEST_F(VLSeatMapImageUtilitiesTest, SectionViewPathTruncatesTheSizeAndTheKeyKeepsIt) {
    const auto url = VLSeatMapImageUtilities::urlForSectionView("7001", "cfg-9", "101", {375.9, 210.2});
    ASSERT_TRUE(url);
    EXPECT_EQ(url->absoluteString(),
              "https://img.velbrin.localhost/sectionviews/venues/7001/config/cfg-9/375x210/101.jpg");
    EXPECT_EQ(VLSeatMapImageUtilities::urlForSectionView("7001", "cfg-9", "101", {3072, 1536})->absoluteString(),
              "https://img.velbrin.localhost/sectionviews/venues/7001/config/cfg-9/3072x1536/101.jpg");
    EXPECT_EQ(VLSeatMapImageUtilities::sectionViewCacheKey("7001", "cfg-9", "101", {375.9, 210.2}),
              "7001-cfg-9-101-{375.9, 210.2}");
    EXPECT_NE(VLSeatMapImageUtilities::sectionViewCacheKey("v", "c", "s", {100.5, 200}),
              VLSeatMapImageUtilities::sectionViewCacheKey("v", "c", "s", {100, 200}));
}

TEST_F(VLSeatMapImageUtilitiesTest, BackgroundURLsNeedEveryPart) {
    EXPECT_EQ(VLSeatMapImageUtilities::urlForMapBackgroundImageWithVenueId("7001", "cfg-9", "3")->absoluteString(),
              "https://img.velbrin.localhost/seatmaps/venues/7001/config/cfg-9/3/2d/maptiles/8-0-0.jpg");
    EXPECT_EQ(VLSeatMapImageUtilities::urlForMapBackgroundImageWithVenueConfigId("cfg-9")->absoluteString(),
              "https://media.velbrin.localhost/velbrin-product/image/upload/Seatmaps/cfg-9/field.png");
    struct Case {
        std::optional<std::string> venue, config, version;
    };
    for (const auto& c : std::vector<Case>{{"7001", "cfg-9", std::nullopt},
                                           {std::nullopt, "cfg-9", "3"},
                                           {"7001", "", "3"},
                                           {"7001", "../../etc", "3"},
                                           {"7001", "cfg 9", "3"},
                                           {"7001", "cfg-9", "3?x=1"}}) {
        EXPECT_FALSE(VLSeatMapImageUtilities::urlForMapBackgroundImageWithVenueId(c.venue, c.config, c.version))
            << c.venue.value_or("nil") << " " << c.config.value_or("nil") << " " << c.version.value_or("nil");
    }
    EXPECT_FALSE(VLSeatMapImageUtilities::urlForMapBackgroundImageWithVenueConfigId(std::nullopt));
    EXPECT_FALSE(VLSeatMapImageUtilities::urlForMapBackgroundImageWithVenueConfigId("a/b"));
}

TEST_F(VLSeatMapImageUtilitiesTest, SectionViewLoadsThenComesFromTheCacheUntilAMemoryWarning) {
    const auto first = load("7001", "cfg-9", "101");
    ASSERT_TRUE(first->image) << (first->error ? first->error->description() : "no error");
    EXPECT_EQ(first->image->size(), (ui::Size{500, 271}));
    EXPECT_EQ(VLSeatMapImageUtilities::sectionViewDownloadCount(), 1);

    const auto again = load("7001", "cfg-9", "101");
    EXPECT_EQ(again->image, first->image) << "answered from the cache";
    EXPECT_EQ(VLSeatMapImageUtilities::sectionViewDownloadCount(), 1);

    const auto otherSize = load("7001", "cfg-9", "101", {500.5, 271});
    EXPECT_TRUE(otherSize->image);
    EXPECT_EQ(VLSeatMapImageUtilities::sectionViewDownloadCount(), 2) << "a fractional size is another entry";

    ns::NotificationCenter::defaultCenter()->postNotificationName(ui::UIApplicationDidReceiveMemoryWarningNotification);
    EXPECT_EQ(VLSeatMapImageUtilities::vfsCache()->count(), 0u);
    EXPECT_TRUE(load("7001", "cfg-9", "101")->image);
    EXPECT_EQ(VLSeatMapImageUtilities::sectionViewDownloadCount(), 3);
}

TEST_F(VLSeatMapImageUtilitiesTest, TheNinthSectionViewEvictsTheFirst) {
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(load("7001", "cfg-9", "s" + std::to_string(i), {64, 32})->image);
    }
    EXPECT_EQ(VLSeatMapImageUtilities::vfsCache()->count(), VLSeatMapImageUtilities::kSectionViewCacheLimit);
    EXPECT_TRUE(load("7001", "cfg-9", "s0", {64, 32})->image);
    EXPECT_EQ(VLSeatMapImageUtilities::sectionViewDownloadCount(), 10) << "the evicted one downloads again";
}

TEST_F(VLSeatMapImageUtilitiesTest, Failures) {
    struct Case {
        const char* name;
        std::optional<std::string> venue, config, section;
        bool downloads;
        bool hasError;
    };
    for (const auto& c : std::vector<Case>{{"no section id", "7001", "cfg-9", std::nullopt, false, false},
                                           {"empty venue id", "", "cfg-9", "101", false, false},
                                           {"section id that leaves its path", "7001", "cfg-9", "../x", false, false},
                                           {"missing picture", "7001", "cfg-9", "missing", true, true},
                                           {"not a picture", "7001", "cfg-9", "notanimage", true, false}}) {
        SCOPED_TRACE(c.name);
        const long before = VLSeatMapImageUtilities::sectionViewDownloadCount();
        const auto answer = load(c.venue, c.config, c.section);
        EXPECT_EQ(answer->failures, 1);
        EXPECT_EQ(answer->error != nullptr, c.hasError);
        EXPECT_EQ(VLSeatMapImageUtilities::sectionViewDownloadCount() - before, c.downloads ? 1 : 0);
    }
    EXPECT_EQ(VLSeatMapImageUtilities::vfsCache()->count(), 0u);
}

TEST_F(VLSeatMapImageUtilitiesTest, CallbacksMayBeLeftOut) {
    VLSeatMapImageUtilities::getSeatImageWithVenueId("7001", "cfg-9", "101", {64, 32}, nullptr, nullptr);
    VLSeatMapImageUtilities::getSeatImageWithVenueId("7001", "cfg-9", std::nullopt, {64, 32}, nullptr, nullptr);
    EXPECT_TRUE(waitFor([] { return VLSeatMapImageUtilities::vfsCache()->count() == 1; }));
}

TEST_F(VLSeatMapImageUtilitiesTest, PlaceholderComesFromStorageEveryTime) {
    for (int i = 0; i < 2; ++i) {
        int calls = 0;
        std::shared_ptr<ui::Image> image;
        VLSeatMapImageUtilities::getNoSeatMapPlaceholderImageWithSuccess(
            [&](const std::shared_ptr<ui::Image>& got) {
                image = got;
                ++calls;
            },
            [&](const ns::ErrorPtr& error) {
                ADD_FAILURE() << (error ? error->description() : "no error");
                ++calls;
            });
        ASSERT_TRUE(waitFor([&] { return calls > 0; }));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), (ui::Size{320, 200}));
    }
    VLFirebaseManager::initializeStorageWithURLString("gs://velbrin-unreachable");
    ns::ErrorPtr error;
    bool failed = false;
    VLSeatMapImageUtilities::getNoSeatMapPlaceholderImageWithSuccess(nullptr, [&](const ns::ErrorPtr& e) {
        error = e;
        failed = true;
    });
    ASSERT_TRUE(waitFor([&] { return failed; }));
    EXPECT_TRUE(error);
}
