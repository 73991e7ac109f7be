#include "ExperimentsTestSupport.h"
#include "TrackingTestSupport.h"

#include "VLTracking/Data/OptimizelyABTestConfigDataStore.h"
#include "VLTracking/Features/TrackingFeatureManager.h"

#include "Foundation/IO/UserDefaults.h"
#include "Rx/Recorder.h"

using namespace tracktest;

namespace {

class ExperimentStreamsTest : public TrackingTest {
protected:
    void SetUp() override {
        TrackingTest::SetUp();
        ns::UserDefaults::removePersistentDomainForName(ns::UserDefaults::standardSuiteName());
        manager = managerWithTestDatafile();
        store = std::make_shared<OptimizelyABTestConfigDataStore>(center, manager);
    }
    void post() { center->postNotificationName(VLABTestConfigDidUpdateNotification); }

    std::shared_ptr<ns::NotificationCenter> center = std::make_shared<ns::NotificationCenter>();
    std::shared_ptr<VLOptimizelyManager> manager;
    std::shared_ptr<OptimizelyABTestConfigDataStore> store;
};

} // namespace

TEST_F(ExperimentStreamsTest, ExperimentsAnswerPerKey) {
    rx::Recorder<std::map<std::string, Experiment>> recorder;
    recorder.subscribe(store->observe(std::vector<std::string>{"k", "g", "closed", "grouped", "k"}));
    ASSERT_EQ(recorder.values().size(), 1u);
    const auto answer = recorder.values()[0];
    ASSERT_EQ(answer.size(), 4u);
    EXPECT_EQ(answer.at("k"), (Experiment{"k", Experiment::variant("a")}));
    EXPECT_EQ(answer.at("g"), (Experiment{"g", Experiment::featureFlag(true)}));
    const Experiment& closed = answer.at("closed");
    EXPECT_FALSE(closed.variantKey());
    EXPECT_TRUE(closed.isVariantType());
    EXPECT_FALSE(closed.isFeatureEnabled());
    EXPECT_FALSE(closed.isFeatureFlagType());
    EXPECT_EQ(answer.at("grouped"), (Experiment{"grouped", Experiment::featureFlag(false)}))
        << "an experiment kept in a group is taken for a flag";

    rx::Recorder<std::map<std::string, Experiment>> empty;
    empty.subscribe(store->observe(std::vector<std::string>{}));
    post();
    EXPECT_EQ(empty.values(), (std::vector<std::map<std::string, Experiment>>{{}, {}}));
}

TEST_F(ExperimentStreamsTest, FirstAnswerIsComputedAtTheCallThenOnePerNotice) {
    auto variation = store->observe("k", "1", "dflt");
    manager->setUserId("tester-b", "k"); // changes the answer after the call, before subscribing
    rx::Recorder<std::string> recorder;
    recorder.subscribe(variation);
    EXPECT_EQ(recorder.values(), std::vector<std::string>{"a"});
    post();
    post();
    EXPECT_EQ(recorder.values(), (std::vector<std::string>{"a", "b", "b"})) << "equal answers are not held back";
    EXPECT_FALSE(recorder.isCompleted());
    center->postNotificationName("SomethingElse");
    EXPECT_EQ(recorder.count(), 3u);

    rx::Recorder<bool> flag;
    flag.subscribe(store->observe(std::string("f")));
    EXPECT_EQ(flag.values(), std::vector<bool>{false});
    EXPECT_EQ(lastDispatch().dataLayer["list2"].stringValue(), "f(false)") << "each answer is recorded";
    recorder.dispose();
    flag.dispose();
    EXPECT_EQ(center->observerCount(), 0u);
}

TEST(ExperimentValue, EqualityByKeyAndCaseWithPayload) {
    EXPECT_EQ((Experiment{"a", Experiment::variant(std::nullopt)}),
              (Experiment{"a", Experiment::variant(std::nullopt)}));
    EXPECT_NE((Experiment{"a", Experiment::variant("x")}), (Experiment{"a", Experiment::variant("y")}));
    EXPECT_NE((Experiment{"a", Experiment::variant(std::nullopt)}), (Experiment{"a", Experiment::featureFlag(false)}));
    EXPECT_NE((Experiment{"a", Experiment::featureFlag(true)}), (Experiment{"b", Experiment::featureFlag(true)}));
    const Experiment flag{"f", Experiment::featureFlag(true)};
    EXPECT_TRUE(flag.isFeatureEnabled());
    EXPECT_TRUE(flag.isFeatureFlagType());
    EXPECT_FALSE(flag.variantKey());
}

TEST_F(ExperimentStreamsTest, TrackingTogglesFollowTheFlagAndItsVariables) {
    struct Case {
        const char* datafile;
        bool tealium;
        bool omniture;
    } cases[] = {
        {R"({"experiments": [], "featureFlags": [{"key": "TEALIUM-14-FEATURE-TOGGLE", "enabled": false,
             "variables": {"TEALIUM-ENABLED": true, "OMNITURE-ENABLED": true}}]})",
         false, false},
        {R"({"experiments": [], "featureFlags": [{"key": "TEALIUM-14-FEATURE-TOGGLE", "enabled": true,
             "variables": {"TEALIUM-ENABLED": true, "OMNITURE-ENABLED": false}}]})",
         true, false},
        {R"({"experiments": [], "featureFlags": [{"key": "TEALIUM-14-FEATURE-TOGGLE", "enabled": true,
             "variables": {"OMNITURE-ENABLED": true}}]})",
         false, true},
        {R"({"experiments": [], "featureFlags": []})", false, false},
    };
    for (const auto& c : cases) {
        VLOptimizelyManager::resetSharedInstanceForTesting();
        VLOptimizelyManager::sharedInstance()->setupWithSDKKey("toggle-key", ns::Data::fromString(c.datafile));
        TrackingFeatureManager::resetSharedForTesting();
        EXPECT_EQ(TrackingFeatureManager::shared()->isTealiumEnabled(), c.tealium) << c.datafile;
        EXPECT_EQ(TrackingFeatureManager::shared()->isOmnitureEnabled(), c.omniture) << c.datafile;
    }
    TrackingFeatureManager::resetSharedForTesting();
    VLOptimizelyManager::resetSharedInstanceForTesting();
}
