// The process entry's launch arguments and the start-up's order, as the stand-in SDKs and services saw it.

#include "AppTestSupport.h"

#include "Source/Services/VLAppServices.h"

#include "VLNetwork/UseCase/BotProtectionManager.h"
#include "VLNetwork/VLConnectionManager.h"
#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLNetworkConstants.h"

#include "VLTracking/Analytics/MarketingAnalyticsManagerContainer.h"

#include "Foundation/IO/UserDefaults.h"
#include "Foundation/Net/URLSessionConfiguration.h"

#include <cstdlib>

namespace {

using apptest::AppTest;

std::vector<std::string> journal() {
    return standin::Journal::entries();
}

// The outside SDKs' part of the start-up, in the order the first stage calls them.
std::vector<std::string> expectedJournal(bool signedIn, bool fullLaunch) {
    std::vector<std::string> steps = {"OffersWidget.start", "Engagement.start", "Experiments.initialize",
                                      "MarketingMessaging.start"};
    if (signedIn) {
        steps.insert(steps.end(), {"Engagement.userUpdate", "SocialLogin.setUserId", "MarketingMessaging.changeUser"});
    }
    steps.insert(steps.end(),
                 {"CloudServices.initialize", "CloudServices.initializeStorage", "SocialLogin.start",
                  "PaymentGateway.setReturnURLScheme", "DeviceProfiling.setupObserver", "MarketingCloudPush.configure",
                  "Attribution.useTestKey", "Attribution.enableLogging", "Attribution.initSession"});
    if (signedIn) {
        steps.push_back("Attribution.setIdentity");
    }
    if (fullLaunch) {
        steps.push_back("SessionRecording.restart");
        if (signedIn) {
            steps.push_back("SessionRecording.identify");
        }
    }
    return steps;
}

// The journal up to the end of the launch callback (the platform's later notifications add their own lines).
std::vector<std::string> startupPart(std::vector<std::string> entries, std::size_t count) {
    entries.resize(std::min(entries.size(), count));
    return entries;
}

} // namespace

TEST_F(AppTest, StartUpCallsTheOutsideServicesInTheirOrder) {
    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        standin::Journal::clear();
        if (signedIn) {
            signIn();
        } else {
            signOut();
        }
        auto delegate = VLAppDelegate::app();
        (void)delegate->applicationDidFinishLaunchingWithOptions(*ui::Application::sharedApplication(), {});
        const auto expected = expectedJournal(signedIn, true);
        EXPECT_EQ(startupPart(journal(), expected.size()), expected);
        settle();
    }
}

TEST_F(AppTest, StartUpWiresTheServicesBeforeTheFirstScreen) {
    launch();
    auto network = VLNetwork::sharedInstance();
    EXPECT_TRUE(VLConnectionManager::sharedInstance()->shouldCheckOffline());
    EXPECT_EQ(network->applicationToken(), "sandboxApplicationToken_0001");
    EXPECT_TRUE(BotProtection::SensorData::isConfigured());
    EXPECT_TRUE(MarketingAnalyticsManagerContainer::hasInstance());
    EXPECT_EQ(main.window->rootViewController(), main.root);
    EXPECT_TRUE(main.window->isKeyWindow());
    EXPECT_EQ(apptest::impressions("Application Launched").size(), 1u);
    EXPECT_TRUE(http::ReachabilityManager::sharedManager()->isMonitoring());
    // The onboarding check ran on the root's first appearance: tabs in, launch screen gone.
    EXPECT_EQ(main.root->viewControllers().size(), 5u);
    EXPECT_EQ(main.root->splashController(), nullptr);
    EXPECT_TRUE(main.delegate->hasSetupTabs());
    EXPECT_EQ(onTopClass(), "Velbrin.HomeViewController");
    EXPECT_FALSE(main.delegate->shouldSkipOnboarding()) << "the onboarding check resets it";
}

TEST_F(AppTest, SignedOutStartUpSkipsTheUsersServices) {
    signOut();
    launch();
    EXPECT_EQ(VLOrdersManager::sharedInstance()->downloadCount(), 0);
    EXPECT_FALSE(sdks::attribution().called("setIdentity"));
    EXPECT_EQ(main.delegate->profileTabImageName(), "tab-account-unselected") << "no inbox badge";
}

TEST_F(AppTest, SignedInStartUpDownloadsTicketsAndBadgesTheInbox) {
    signIn();
    launch();
    EXPECT_EQ(VLOrdersManager::sharedInstance()->downloadCount(), 1);
    EXPECT_EQ(main.delegate->profileTabImageName(), "tab-account-badge-unselected");
    EXPECT_EQ(onTopClass(), "Velbrin.HomeViewController");
    auto tickets = std::dynamic_pointer_cast<ui::NavigationController>(main.delegate->viewControllerForType(2));
    ASSERT_NE(tickets, nullptr);
    EXPECT_EQ(tickets->viewControllers().front()->className(), "VLOrdersCollectionViewController");
}

TEST_F(AppTest, SignedInUserWithAWelcomeItemGetsNoBadge) {
    signIn();
    ns::UserDefaults::standardUserDefaults()->setObject(
        ns::PropertyValue(std::string("2026-01-01")),
        VLInboxListViewController::inboxUserDefaultsWelcomeCreationDateKey);
    launch();
    EXPECT_EQ(main.delegate->profileTabImageName(), "tab-account-unselected");
}

TEST_F(AppTest, ActivityLaunchStopsBeforeTheLastStage) {
    ui::LaunchOptions options;
    options.userActivity = ns::Value::object({{"activityType", "com.velbrin.velbrin.useractivity.home"}});
    auto delegate = VLAppDelegate::app();
    EXPECT_TRUE(delegate->applicationDidFinishLaunchingWithOptions(*ui::Application::sharedApplication(), options));
    EXPECT_EQ(journal(), expectedJournal(false, false)) << "no session recording after an activity launch";
    EXPECT_TRUE(logged("Skip onboarding? YES"));
    settle();
}

TEST_F(AppTest, LaunchAnswerFollowsTheLinksScheme) {
    struct Case {
        const char* url;
        bool answer;
    };
    for (const auto& c : {Case{"VELBRIN://eventid=9000001", true}, Case{"velbrin://home", true},
                          Case{"velbrix://home", false}, Case{"https://www.velbrin.com/", false}}) {
        SCOPED_TRACE(c.url);
        ui::LaunchOptions options;
        options.url = ns::URL::URLWithString(c.url);
        auto delegate = VLAppDelegate::app();
        EXPECT_EQ(delegate->applicationDidFinishLaunchingWithOptions(*ui::Application::sharedApplication(), options),
                  c.answer);
        settle();
    }
    auto delegate = VLAppDelegate::app();
    EXPECT_FALSE(delegate->applicationDidFinishLaunchingWithOptions(*ui::Application::sharedApplication(), {}));
}

TEST_F(AppTest, LaunchByLinkSkipsOnboarding) {
    ui::LaunchOptions options;
    options.url = ns::URL::URLWithString("velbrin://eventid=9000001");
    launch(options);
    EXPECT_TRUE(logged("Skip onboarding? YES"));
    EXPECT_TRUE(logged("Need to onboard? NO"));
}

TEST_F(AppTest, PlainLaunchDoesNotSkipOnboarding) {
    launch();
    EXPECT_TRUE(logged("Skip onboarding? NO"));
}

TEST(ProcessEntryTest, StubArgumentSwitchesTheGatewayAndALaterRunUndoesIt) {
    auto network = VLNetwork::sharedInstance();
    VLProcessEntry::applyLaunchArguments({"velbrin", "--stub-api-responses"});
    EXPECT_TRUE(network->useLocalhost());
    EXPECT_EQ(network->bfnDomain(), VLNetworkHTTPStubServerDefaultPort);
    EXPECT_TRUE(ns::URLSessionConfiguration::sandboxTrustFromEnvironment());
    ns::URLSessionConfiguration::setSandboxTrustFromEnvironment(false);

    VLProcessEntry::applyLaunchArguments({"velbrin"});
    EXPECT_FALSE(network->useLocalhost());
    EXPECT_EQ(network->bfnDomain(), std::nullopt);
    EXPECT_FALSE(ns::URLSessionConfiguration::sandboxTrustFromEnvironment());

    network->setBfnDomain("gateway.example");
    VLProcessEntry::applyLaunchArguments({"velbrin", "--stub-api-responses-not"});
    EXPECT_EQ(network->bfnDomain(), "gateway.example") << "only the stub port is undone; the match is exact";
    network->setBfnDomain(std::nullopt);
}

TEST(ProcessEntryTest, EnvironmentAndResetArguments) {
    ::setenv("CFNETWORK_DIAGNOSTICS", "1", 1);
    ns::UserDefaults::standardUserDefaults()->setInteger(7, "SomeSetting");
    VLProcessEntry::applyLaunchArguments({"velbrin", "--reset", "--no-animations"});
    EXPECT_STREQ(std::getenv("CFNETWORK_DIAGNOSTICS"), "1") << "a value already set stays";
    EXPECT_EQ(ns::UserDefaults::standardUserDefaults()->integerForKey("SomeSetting"), 0);
    EXPECT_FALSE(ui::View::areAnimationsEnabled());
    ui::View::setAnimationsEnabled(true);
    ::unsetenv("CFNETWORK_DIAGNOSTICS");
    VLProcessEntry::applyLaunchArguments({"velbrin"});
    EXPECT_STREQ(std::getenv("CFNETWORK_DIAGNOSTICS"), "3");
    ::unsetenv("CFNETWORK_DIAGNOSTICS");
}

TEST(ProcessEntryTest, RunOptionsFromTheCommandLine) {
    const auto options = VLRunOptions::fromArguments(
        {"velbrin", "--headless", "--screenshot", "/tmp/shots", "velbrin://eventid=1", "--tour-tabs", "x://second"});
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.tourTabs);
    EXPECT_EQ(options.screenshotDirectory, "/tmp/shots");
    EXPECT_EQ(options.link, "velbrin://eventid=1") << "the first link only";
    EXPECT_FALSE(VLRunOptions::fromArguments({"velbrin", "--screenshot"}).screenshotDirectory);
}
