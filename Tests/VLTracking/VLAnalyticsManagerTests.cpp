#include "VLTracking/Analytics/VLAnalyticsConstants.h"
#include "VLTracking/Analytics/VLAnalyticsManager.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/Dispatch/RunLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Records the tags it appends; wants every tag but `refused`; can hold its queue until released.
class RecordingConfiguration : public VLAnalyticsConfiguration {
public:
    explicit RecordingConfiguration(std::string refused = "") : refused_(std::move(refused)) {}

    bool filter(const VLAnalyticsEvent& event) override {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [&] { return !held_; });
        return event.tag() != refused_;
    }
    void append(const VLAnalyticsEvent& event) override {
        std::lock_guard lock(mutex_);
        tags_.push_back(event.tag());
        extras_.push_back(event.extra());
    }
    void hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }
    std::vector<std::string> tags() const {
        std::lock_guard lock(mutex_);
        return tags_;
    }
    std::optional<ns::Value> extra(std::size_t i) const {
        std::lock_guard lock(mutex_);
        return extras_.at(i);
    }

private:
    std::string refused_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    std::vector<std::string> tags_;
    std::vector<std::optional<ns::Value>> extras_;
};

std::shared_ptr<VLAnalyticsEvent> event(const std::string& tag) {
    return VLAnalyticsEvent::eventWithTag(tag);
}

// Waits until the manager has run what was submitted before.
void settle(VLAnalyticsManager& manager) {
    manager.gcdQueue()->sync([] {});
}

bool waitForCount(const RecordingConfiguration& config, std::size_t count) {
    return ns::RunLoop::main().runUntil([&] { return config.tags().size() >= count; }, 10);
}

class VLAnalyticsManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<VLAnalyticsManager> manager = std::make_shared<VLAnalyticsManager>();
};

} // namespace

TEST_F(VLAnalyticsManagerTest, EventsReachConfigurationsRegisteredBeforeThemInOrder) {
    auto first = std::make_shared<RecordingConfiguration>(kAnalyticsTagEventSort);
    auto second = std::make_shared<RecordingConfiguration>();
    manager->log(event("Early"));
    manager->registerConfiguration(first);
    manager->registerConfiguration(nullptr);
    manager->log(event(kAnalyticsTagMenuHome));
    manager->registerConfiguration(second);
    manager->registerConfiguration(second);
    for (const auto& tag : {kAnalyticsTagEventDetail, kAnalyticsTagEventSort, kAnalyticsTagEventPurchase}) {
        manager->log(event(tag));
    }
    manager->log(nullptr);
    ASSERT_TRUE(waitForCount(*first, 3));
    ASSERT_TRUE(waitForCount(*second, 6));
    EXPECT_EQ(first->tags(), (std::vector<std::string>{"MenuHome", "EventDetail", "EventPurchase"}))
        << "nothing from before its registration; a refused tag never reaches append";
    // Its two executors run side by side, so only the count per tag is fixed.
    auto twice = second->tags();
    std::sort(twice.begin(), twice.end());
    EXPECT_EQ(twice, (std::vector<std::string>{"EventDetail", "EventDetail", "EventPurchase", "EventPurchase",
                                               "EventSort", "EventSort"}))
        << "registered twice, so every event twice";
}

TEST_F(VLAnalyticsManagerTest, AFullQueueDropsForThatConfigurationOnly) {
    auto slow = std::make_shared<RecordingConfiguration>();
    auto quick = std::make_shared<RecordingConfiguration>();
    manager->registerConfiguration(slow);
    manager->registerConfiguration(quick);
    slow->hold();
    for (int i = 0; i < 100; ++i) {
        manager->log(event("E" + std::to_string(i)));
    }
    settle(*manager);
    // The quick one has room again before the 101st comes (its own limit is 100 too).
    ASSERT_TRUE(waitForCount(*quick, 100));
    manager->log(event("E100"));
    ASSERT_TRUE(waitForCount(*quick, 101));
    slow->release();
    ASSERT_TRUE(waitForCount(*slow, 100));
    ns::RunLoop::main().runUntil([] { return false; }, 0.1);
    EXPECT_EQ(slow->tags().size(), 100u);
    EXPECT_EQ(slow->tags().back(), "E99") << "the 101st was dropped";
}

TEST_F(VLAnalyticsManagerTest, ResetDropsConfigurationsAndSetsTheLimit) {
    auto before = std::make_shared<RecordingConfiguration>();
    auto after = std::make_shared<RecordingConfiguration>();
    manager->registerConfiguration(before);
    manager->reset(5);
    manager->registerConfiguration(after);
    after->hold();
    for (int i = 0; i < 7; ++i) {
        manager->log(event("E" + std::to_string(i)));
    }
    settle(*manager);
    ASSERT_EQ(manager->executors().size(), 1u);
    EXPECT_EQ(manager->executors()[0]->maxQueueSize(), 5u);
    after->release();
    ASSERT_TRUE(waitForCount(*after, 5));
    ns::RunLoop::main().runUntil([] { return false; }, 0.1);
    EXPECT_EQ(after->tags().size(), 5u);
    EXPECT_TRUE(before->tags().empty());

    manager->reset();
    settle(*manager);
    EXPECT_TRUE(manager->executors().empty());
    EXPECT_EQ(manager->maxQueueSizeForExecutor(), 100u);
}

TEST_F(VLAnalyticsManagerTest, ExecutorsAndEvents) {
    auto config = std::make_shared<RecordingConfiguration>();
    EXPECT_EQ(VLAnalyticsExecutor::executorWithConfig(config, 0)->maxQueueSize(), 100u);
    const auto executor = VLAnalyticsExecutor::executorWithConfig(config, 3);
    EXPECT_EQ(executor->eventQueue()->maxConcurrentOperationCount(), 1);
    EXPECT_EQ(executor->eventQueue()->name().rfind("VLAnalyticsExecutor.0x", 0), 0u) << executor->eventQueue()->name();
    try {
        (void)VLAnalyticsExecutor::executorWithConfig(nullptr, 1);
        ADD_FAILURE() << "no exception";
    } catch (const ns::Exception& e) {
        EXPECT_EQ(e.name(), ns::NSInvalidArgumentException);
        EXPECT_EQ(e.reason(), "The config shouldn't be nil");
    }
    try {
        (void)VLAnalyticsEvent::eventWithTag(std::nullopt);
        ADD_FAILURE() << "no assertion";
    } catch (const ns::AssertionFailure& e) {
        EXPECT_EQ(e.message(), "Tag should not be nil.");
    }

    ns::Value extra = ns::Value::object({{kAnalyticsTagEventDetailKeyEventId, "9000001"}});
    const auto logged = VLAnalyticsEvent::eventWithTag(kAnalyticsTagEventDetail, extra);
    extra.set(kAnalyticsTagEventDetailKeyEventId, "changed");
    EXPECT_EQ((*logged->extra())["event_id"].stringValue(), "9000001") << "a copy";
    EXPECT_GT(logged->timestamp(), 1.6e9);
    EXPECT_FALSE(VLAnalyticsEvent::eventWithTag("T")->extra());

    // The shared manager starts empty; a manager made directly is independent of it.
    VLAnalyticsManager::resetSharedInstanceForTesting();
    auto shared = VLAnalyticsManager::sharedInstance();
    EXPECT_NE(shared, manager);
    shared->registerConfiguration(config);
    VLAnalytics::log(logged);
    manager->log(event("Elsewhere"));
    ASSERT_TRUE(waitForCount(*config, 1));
    settle(*manager);
    ns::RunLoop::main().runUntil([] { return false; }, 0.05);
    EXPECT_EQ(config->tags(), std::vector<std::string>{"EventDetail"});
    VLAnalyticsManager::resetSharedInstanceForTesting();
}

TEST(VLAnalyticsConstants, TagsAreTheirOwnValues) {
    EXPECT_EQ(kAnalyticsTagMenuHome, "MenuHome");
    EXPECT_EQ(kAnalyticsTagSellOfferTickets, "SellOfferTickets");
    EXPECT_EQ(kAnalyticsTagEventInitiateCheckout, "EventInitiateCheckout");
    EXPECT_EQ(kAnalyticsTagMenuHomeKeySourceValueOpenApp, "open_app");
    EXPECT_EQ(kAnalyticsTagEventPurchaseKeyEventGenre, "genre");
    EXPECT_EQ(kAnalyticsTagExplorePerformerFavoritedKeyId, "artist_id");
}
