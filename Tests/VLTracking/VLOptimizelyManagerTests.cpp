#include "ExperimentsTestSupport.h"
#include "TrackingTestSupport.h"

#include "VLTracking/Models/VLOptimizelyManager.h"

#include "Experiments/Client.h"
#include "StandIn/LocalLog.h"

#include "VLUtilities/Core/VLResources.h"

#include "Foundation/Core/Text.h"
#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/FileManager.h"
#include "Foundation/IO/UserDefaults.h"
#include "UIKit/Controllers/Device.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace tracktest;

namespace {

std::string list2() {
    return lastDispatch().dataLayer["list2"].stringValue();
}

// A main bundle whose Info.json has the given build (none: no CFBundleVersion).
class ScopedBuild {
public:
    explicit ScopedBuild(const std::optional<ns::Value>& build) {
        const char* old = std::getenv("VELBRIN_RESOURCES");
        old_ = old ? old : "";
        dir_ = ns::FileManager::temporaryDirectory() + "/bundle-" + std::to_string(++counter_);
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ + "/Info.json")
            << (build ? ns::Value::object({{"CFBundleVersion", *build}}) : ns::Value::object()).jsonString();
        setenv("VELBRIN_RESOURCES", dir_.c_str(), 1);
        ns::Bundle::resetMainBundleForTesting();
    }
    ~ScopedBuild() {
        setenv("VELBRIN_RESOURCES", old_.c_str(), 1);
        ns::Bundle::resetMainBundleForTesting();
        std::filesystem::remove_all(dir_);
    }

private:
    static inline int counter_ = 0;
    std::string old_;
    std::string dir_;
};

class VLOptimizelyManagerTest : public TrackingTest {
protected:
    void SetUp() override {
        TrackingTest::SetUp();
        ns::UserDefaults::removePersistentDomainForName(ns::UserDefaults::standardSuiteName());
        VLOptimizelyManager::resetSharedInstanceForTesting();
        manager = VLOptimizelyManager::sharedInstance();
    }
    void TearDown() override {
        VLOptimizelyManager::resetSharedInstanceForTesting();
        TrackingTest::TearDown();
    }
    void setUpWith(const std::string& datafile = kDatafile) {
        manager->setupWithSDKKey("sdk-key-test-0000000000", ns::Data::fromString(datafile));
        ASSERT_TRUE(manager->client());
    }
    std::shared_ptr<VLOptimizelyManager> manager;
};

} // namespace

TEST_F(VLOptimizelyManagerTest, BeforeSetUpEverythingIsTheDefault) {
    EXPECT_EQ(manager->variationKeyForExperimentKey("k", "1", "dflt"), "dflt");
    EXPECT_TRUE(dispatches().empty()) << "a default is not recorded";
    EXPECT_FALSE(manager->getIsFeatureEnabled("g"));
    EXPECT_TRUE(dispatches().empty());
    EXPECT_FALSE(manager->isFeatureEnabled("g"));
    EXPECT_EQ(list2(), "g(false)");
    EXPECT_FALSE(manager->getFeatureVariableBoolean("g", "B"));
    EXPECT_EQ(manager->getFeatureVariableInteger("g", "M"), 0);
    EXPECT_TRUE(manager->experiments().empty());
    EXPECT_FALSE(manager->isFeatureEnabledInCurrentVersion("g"));
    EXPECT_FALSE(manager->getVariantKey(VLFilterForwardABTestVariantKey));
}

TEST_F(VLOptimizelyManagerTest, VariationsExposuresAndTesterOverrides) {
    setUpWith();
    EXPECT_EQ(manager->variationKeyForExperimentKey("k", "1", "dflt"), "a");
    EXPECT_EQ(list2(), "k(1):a(8)");
    EXPECT_EQ(manager->client()->lastUserId(), manager->deviceId());

    manager->setUserId("tester-b", "k");
    EXPECT_EQ(manager->userIdForTestId("k"), "tester-b");
    const auto before = dispatches().size();
    EXPECT_EQ(manager->variationKeyForExperimentKey("k", "1", "dflt"), "b");
    EXPECT_EQ(dispatches().size(), before + 1) << "each call activates and records again";
    EXPECT_EQ(list2(), "k(1):b(9)");
    EXPECT_EQ(manager->client()->lastUserId(), "tester-b");
    EXPECT_TRUE(manager->isFeatureEnabled("g"));
    EXPECT_EQ(manager->client()->lastUserId(), manager->deviceId()) << "flags never use the override";

    for (const char* key : {"closed", "paused", "unknown"}) {
        const auto count = dispatches().size();
        EXPECT_EQ(manager->variationKeyForExperimentKey(key, "2", "dflt"), "dflt") << key;
        EXPECT_EQ(dispatches().size(), count) << key;
    }
    EXPECT_EQ(manager->variationKeyForExperimentKey("grouped", "6", "dflt"), "z");

    // The activations reach the service's local log as the SDK reports them.
    const auto lines = standin::LocalLog("Experiments", "sdk-key-test-0000000000-events").readBack();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["experimentKey"].stringValue(), "grouped");
}

TEST_F(VLOptimizelyManagerTest, CachedVariantKeys) {
    setUpWith();
    manager->setVariationKeyForExperimentKey("k", "1", "dflt", "KVariant");
    manager->setVariationKeyForExperimentKey("closed", "2", "ctrl", "ClosedVariant");
    EXPECT_EQ(manager->getVariantKey("KVariant"), "a");
    EXPECT_EQ(manager->getVariantKey("ClosedVariant"), "ctrl");
    EXPECT_FALSE(manager->getVariantKey("Other"));
    manager->setUserId("tester-b", "k");
    manager->setVariationKeyForExperimentKey("k", "1", "dflt", "KVariant");
    EXPECT_EQ(manager->getVariantKey("KVariant"), "b") << "a later store replaces the earlier";
}

TEST_F(VLOptimizelyManagerTest, FlagsAndVariables) {
    setUpWith();
    EXPECT_FALSE(manager->isFeatureEnabled("f"));
    EXPECT_EQ(list2(), "f(false)");
    const auto before = dispatches().size();
    EXPECT_FALSE(manager->getIsFeatureEnabled("f"));
    EXPECT_TRUE(manager->getIsFeatureEnabled("g"));
    EXPECT_EQ(dispatches().size(), before) << "getIsFeatureEnabled records nothing";
    EXPECT_TRUE(manager->isFeatureEnabled("g"));
    EXPECT_EQ(list2(), "g(true)");
    EXPECT_TRUE(manager->getFeatureVariableBoolean("g", "B"));
    EXPECT_FALSE(manager->getFeatureVariableBoolean("g", "N")) << "not a boolean";
    EXPECT_FALSE(manager->getFeatureVariableBoolean("nope", "B"));
    EXPECT_EQ(manager->getFeatureVariableInteger("g", "M"), -3);
    EXPECT_EQ(manager->getFeatureVariableInteger("g", "N"), 1) << "taken as 32 bits";
    EXPECT_EQ(manager->getFeatureVariableInteger("g", "missing"), 0);
}

TEST_F(VLOptimizelyManagerTest, VersionGate) {
    setUpWith();
    struct Case {
        std::optional<ns::Value> build;
        std::string flag;
        bool expected;
    } cases[] = {
        // g requires 2 × 10000 + 3 × 1000 + 4 = 23004: an equal build does not pass.
        {ns::Value("23004"), "g", false}, {ns::Value("23005"), "g", true}, {ns::Value("20305"), "g", false},
        {ns::Value("1.2"), "g", true},    {std::nullopt, "g", true},       {ns::Value("99999"), "f", false},
        {ns::Value(1), "g", true}, // not a text: no build number, so an enabled flag passes
    };
    for (const auto& c : cases) {
        ScopedBuild build(c.build);
        EXPECT_EQ(manager->isFeatureEnabledInCurrentVersion(c.flag), c.expected)
            << (c.build ? c.build->jsonString() : "none") << " " << c.flag;
    }
}

TEST_F(VLOptimizelyManagerTest, DeviceIdIsMadeOnceAndKept) {
    ns::UserDefaults::standardUserDefaults()->removeObjectForKey(kOptimizelyDeviceIdKey);
    const std::string id = manager->deviceId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id, ns::text::uppercased(id));
    EXPECT_EQ(manager->deviceId(), id);
    ns::UserDefaults::resetStandardUserDefaults();
    VLOptimizelyManager::resetSharedInstanceForTesting();
    EXPECT_EQ(VLOptimizelyManager::sharedInstance()->deviceId(), id) << "kept across launches";
}

TEST_F(VLOptimizelyManagerTest, UserAttributes) {
    struct Case {
        ui::UserInterfaceIdiom idiom;
        std::string region;
        std::optional<ns::Value> build;
        ns::Value expected;
    } cases[] = {
        {ui::UserInterfaceIdiomPhone, "GB", ns::Value("412"),
         ns::Value::object({{"device_type", "phone"}, {"version_number", 412}, {"country", "GB"}})},
        {ui::UserInterfaceIdiomPad, "", ns::Value("77b"),
         ns::Value::object({{"device_type", "tablet"}, {"version_number", 77}, {"country", "US"}})},
        {ui::UserInterfaceIdiomUnspecified, "DE", std::nullopt,
         ns::Value::object({{"device_type", ""}, {"version_number", 0}, {"country", "DE"}})},
    };
    for (const auto& c : cases) {
        ScopedBuild build(c.build);
        ui::Device::currentDevice()->setUserInterfaceIdiom(c.idiom);
        VLLocale::testWithDeviceRegion(c.region);
        EXPECT_EQ(VLOptimizelyManager::optimizelyAttributes(), c.expected) << c.expected.jsonString();
    }
    ui::Device::currentDevice()->setUserInterfaceIdiom(ui::UserInterfaceIdiomPhone);
}

TEST_F(VLOptimizelyManagerTest, ExperimentsListTheTopLevelOnes) {
    setUpWith();
    const auto list = manager->experiments();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->experimentKey(), "k");
    EXPECT_EQ(list[0]->experimentId(), "1");
    EXPECT_EQ(list[0]->forcedVariations(), (std::map<std::string, std::string>{{"tester-b", "b"}}));
    EXPECT_EQ(list[2]->experimentKey(), "paused");
    EXPECT_TRUE(list[0]->isEqual(manager->experiments()[0].get()));
    EXPECT_FALSE(list[0]->isEqual(list[1].get()));
}

TEST_F(VLOptimizelyManagerTest, DefaultDatafileAndSavedDownload) {
    const auto resource = ns::Bundle::mainBundle()->pathForResource("optimizely", "json");
    ASSERT_TRUE(resource);
    const auto bytes = ns::Data::contentsOfFile(*resource);
    ASSERT_TRUE(bytes);
    manager->setupWithSDKKey("resource-key", *bytes);
    std::vector<std::string> keys;
    for (const auto& e : manager->experiments()) {
        keys.push_back(e->experimentKey());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{VLFilterForwardABTestKey, VLEventPageListingPriceDollarDisplayABTestKey,
                                              VLEventPageMapboxSeatMapABTestKey, VLEventPageListingPRankABTestKey,
                                              VLViewAllTicketsCTAABTestKey}));
    EXPECT_EQ(manager->experiments()[0]->experimentId(), VLFilterForwardABTestId);
    const std::string filter = manager->variationKeyForExperimentKey(VLFilterForwardABTestKey, VLFilterForwardABTestId,
                                                                     VLFilterForwarABTestControlVariation);
    EXPECT_TRUE(filter == VLFilterForwarABTestControlVariation || filter == VLFilterForwarABTestTestVariationA ||
                filter == VLFilterForwarABTestTestVariationB)
        << filter;
    EXPECT_TRUE(manager->isFeatureEnabledInCurrentVersion("TEALIUM-14-FEATURE-TOGGLE"));
    EXPECT_FALSE(manager->getIsFeatureEnabled("config_source_remote_config"));

    // A datafile saved by an earlier download wins over the default one at the next set-up.
    experiments::DatafileManager({std::nullopt, "resource-key"}, 30).saveDatafile(kDatafile);
    manager->setupWithSDKKey("resource-key", *bytes);
    EXPECT_EQ(manager->experiments()[0]->experimentKey(), "k");
    std::filesystem::remove(experiments::DatafileManager({std::nullopt, "resource-key"}, 30).savedDatafilePath());
}
