#include "HostScreen.h"

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLTracking/Models/VLTrackingNewRelicClient.h"

#include "Foundation/Dispatch/Clock.h"
#include "Foundation/IO/UserDefaults.h"
#include "Foundation/Net/SandboxRouting.h"
#include "Foundation/Net/URLSession.h"
#include "PerformanceMonitor/Agent.h"
#include "UIKit/Testing/UITesting.h"

namespace vluikit_test {
namespace {

namespace uit = ui::testing;

class ProfiledScreen : public VLBaseViewController {
public:
    [[nodiscard]] std::string className() const override { return "ProfiledScreen"; }
};

class PerformanceProfilingTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // The agent keeps what it took for the whole process: each test starts from none.
        VLTrackingNewRelicClient::resetForTesting();
        VLTrackingNewRelicClient::startWithApplicationToken("AA-profiling");
        screen = std::make_shared<ProfiledScreen>();
        app.window->setRootViewController(screen);
        app.window->layoutWindowIfNeeded();
    }
    static void developerSwitch(bool on) {
        ns::UserDefaults::standardUserDefaults()->setBool(
            on, VLPerformanceProfilingManager::kVLDebugPerformanceProfilerEnabled);
    }
    static void configurationTracking(bool on) {
        const std::string kill = on ? "false" : "true";
        VLI18nConfigurationManager::sharedInstance()->setConfigurations(
            ns::Value::parseJSON(R"({"base": {"default": {"VLKillSwitch": {"ios": {"killPerformanceTracking": )" +
                                 kill + "}}}}}")
                .value(),
            "1.0");
    }
    static std::vector<perfmonitor::Record> breadcrumbs() {
        std::vector<perfmonitor::Record> found;
        for (const auto& record : perfmonitor::Agent::shared().records()) {
            if (record.kind == "breadcrumb") {
                found.push_back(record);
            }
        }
        return found;
    }
    static const perfmonitor::Record* named(const std::vector<perfmonitor::Record>& records, const std::string& name) {
        for (const auto& record : records) {
            if (record.name == name) {
                return &record;
            }
        }
        return nullptr;
    }
    std::string toastText() { return screen->toast() ? screen->toast()->attributedText().string() : "<no toast>"; }

    std::shared_ptr<ProfiledScreen> screen;
};

TEST_F(PerformanceProfilingTest, SwitchedOffNothingChanges) {
    developerSwitch(false);
    configurationTracking(false);
    EXPECT_FALSE(VLPerformanceProfilingManager::isPerformanceProfilingEnabled());
    screen->startPerformanceProfiling();
    screen->updateBreadcrumbWithKey("Rows shown");
    screen->pauseProfiling();
    screen->endPerformanceProfiling();
    EXPECT_TRUE(screen->arrayOfPerformanceTimes().empty());
    EXPECT_TRUE(breadcrumbs().empty());
    EXPECT_EQ(screen->toast(), nullptr);

    // Switched on but never started: the end reports nothing.
    configurationTracking(true);
    screen->endPerformanceProfiling();
    EXPECT_TRUE(breadcrumbs().empty());
}

TEST_F(PerformanceProfilingTest, PausedTimeIsBankedForTheAgentButNotShown) {
    auto clock = std::make_shared<ns::ManualClock>();
    ns::Clock::setCurrentForTesting(clock);
    developerSwitch(false);
    configurationTracking(true);
    screen->startPerformanceProfiling();
    ASSERT_EQ(screen->arrayOfPerformanceTimes().size(), 1u);
    const auto overall = screen->arrayOfPerformanceTimes().front();
    EXPECT_EQ(overall->key, "Overall load time");
    EXPECT_EQ(overall->sessionToken, "Performance Tracking : ProfiledScreen");
    clock->advance(2);
    screen->pauseProfiling();
    clock->advance(3);
    screen->resumeProfiling();
    screen->updateBreadcrumbWithKey("Listings shown");
    clock->advance(1);
    screen->endPerformanceProfiling();
    ns::Clock::setCurrentForTesting(nullptr);

    const auto records = breadcrumbs();
    const auto* session = named(records, "Performance Tracking : ProfiledScreen");
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->attributes["kVLMobilePerformanceDuration"].doubleValue(), 3000) << "2000 banked + 1000";
    EXPECT_EQ(session->attributes["kVLMobileProfilingType"].stringValue(), "Load");
    EXPECT_EQ(session->attributes["kVLMobileSessionName"].stringValue(), "Performance Tracking : ProfiledScreen");
    EXPECT_EQ(overall->presentationString().string(), "Overall load time -  duration  - 1000 ms \n");
    // A breadcrumb opened and never closed: the time from the session start to its opening.
    const auto* crumb = named(records, "Listings shown");
    ASSERT_NE(crumb, nullptr);
    EXPECT_EQ(crumb->attributes["kVLMobileProfilingBuildType"].stringValue(), "Debug");
    EXPECT_EQ(screen->arrayOfPerformanceTimes()[1]->presentationString().string(),
              "Listings shown - Time since session start - 0 ms \n");
    EXPECT_EQ(screen->toast(), nullptr) << "only the developer switch shows the toast";
    const auto all = perfmonitor::Agent::shared().records();
    EXPECT_EQ(all.front().kind, "interactionStart");
    EXPECT_EQ(all.back().kind, "interactionStop");
}

TEST_F(PerformanceProfilingTest, DeveloperSwitchShowsTheToastFittedAndCut) {
    developerSwitch(true);
    configurationTracking(false);
    EXPECT_TRUE(VLPerformanceProfilingManager::isPerformanceProfilingEnabled());
    screen->startPerformanceProfilingWithKey("Event page");
    screen->updateBreadcrumbWithKey("Map drawn");
    screen->updateBreadcrumbWithKey("Map drawn");
    screen->endPerformanceProfiling();
    app.window->layoutWindowIfNeeded();
    ASSERT_NE(screen->toast(), nullptr);
    EXPECT_NE(toastText().find("Overall load time -  duration  - "), std::string::npos);
    EXPECT_NE(toastText().find("Map drawn -  duration  - "), std::string::npos);
    const double shortHeight = screen->toastHeightConstraint()->constant();
    EXPECT_GT(shortHeight, 0);
    EXPECT_LT(shortHeight, 200) << "a short text shrinks the toast";
    EXPECT_EQ(screen->toast()->frame().origin, (ui::Point{0, 0}));
    EXPECT_EQ(screen->toast()->frame().size.width, screen->view()->bounds().size.width);

    ui::AttributedString tall;
    for (int i = 0; i < 40; ++i) {
        tall.appendAttributedString(ui::AttributedString("line " + std::to_string(i) + "\n"));
    }
    screen->updateToastWithAttributedString(tall);
    EXPECT_EQ(screen->toastHeightConstraint()->constant(), 200) << "cut to 200 points";

    // Switched off, the end takes the toast away.
    developerSwitch(false);
    screen->endPerformanceProfiling();
    EXPECT_EQ(screen->toast()->superview(), nullptr);
}

TEST_F(PerformanceProfilingTest, NetworkCallsAreTimedWithTheirBatchCountEncodingAndCaching) {
    (void)vltest::routeClientsToSandbox();
    developerSwitch(false);
    configurationTracking(true);
    screen->startPerformanceProfiling();
    int finished = 0;
    std::vector<std::shared_ptr<ns::URLSessionDataTask>> tasks;
    for (const char* path :
         {"/sandbox/encoding/gzip?rows=5&limit=20", "/sandbox/cache/max-age/60?rows=10", "/sandbox/fault/drop"}) {
        auto url = ns::URL::URLWithString(std::string("https://app.velbrin.localhost") + path);
        ASSERT_TRUE(url);
        tasks.push_back(ns::URLSession::sharedSession()->dataTaskWithRequest(
            ns::URLRequest(*url), [&](const auto&, const auto&, const auto&) { ++finished; }));
        tasks.back()->resume();
    }
    ASSERT_TRUE(uit::runUntil([&] { return finished == 3; }, 20));
    // The completion notifications come after the handlers, on the main queue.
    ASSERT_TRUE(uit::runUntil([&] {
        const auto& times = screen->arrayOfPerformanceTimes();
        return times.size() == 4 && times[1]->end && times[2]->end && times[3]->end;
    }));
    screen->endPerformanceProfiling();

    const auto records = breadcrumbs();
    const auto* gzip = named(records, "sandbox/encoding/gzip");
    ASSERT_NE(gzip, nullptr);
    EXPECT_EQ(gzip->attributes["kVLMobileProfilingURLBatchCount"].stringValue(), "20") << "limit wins over rows";
    EXPECT_TRUE(gzip->attributes["kVLMobileProfilingGZipEnabled"].isBool() &&
                gzip->attributes["kVLMobileProfilingGZipEnabled"].boolValue());
    EXPECT_EQ(gzip->attributes["kVLMobileProfilingCacheControl"].stringValue(), "no-store") << "the sandbox's";
    EXPECT_EQ(gzip->attributes["kVLMobileProfilingType"].stringValue(), "Network");
    const auto* cached = named(records, "sandbox/cache/max-age/60");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->attributes["kVLMobileProfilingURLBatchCount"].stringValue(), "10");
    EXPECT_EQ(cached->attributes["kVLMobileProfilingCacheControl"].stringValue(), "max-age=60");
    EXPECT_EQ(cached->attributes["kVLMobileSessionName"].stringValue(), "Performance Tracking : ProfiledScreen");
    // A call that ended without an answer: no encoding, no caching rule, no batch count.
    const auto* dropped = named(records, "sandbox/fault/drop");
    ASSERT_NE(dropped, nullptr);
    EXPECT_FALSE(dropped->attributes["kVLMobileProfilingGZipEnabled"].boolValue());
    EXPECT_EQ(dropped->attributes["kVLMobileProfilingCacheControl"].stringValue(), "none");
    EXPECT_FALSE(dropped->attributes.contains("kVLMobileProfilingURLBatchCount"));
}

} // namespace
} // namespace vluikit_test
