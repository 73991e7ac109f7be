#include "VLTracking/Models/VLSalesForceManager.h"
#include "VLTracking/Models/VLSwrveManager.h"
#include "VLTracking/Models/VLTrackingNewRelicClient.h"

#include "Engagement/SDK.h"
#include "MarketingCloudPush/PushManager.h"
#include "PerformanceMonitor/Agent.h"

#include "VLUtilities/Core/VLLogger.h"

#include "Foundation/IO/UserDefaults.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const ns::Value kPayload = ns::Value::object({
    {"_p", 123},
    {"_sd", "velbrin://event/9000001"},
    {"_sw",
     ns::Value::object({{"buttons", ns::Value::array({
                                        ns::Value::object({{"action_type", "dismiss"}, {"action", ""}}),
                                        ns::Value::object({{"action_type", "open_url"}, {"action", "velbrin://cart"}}),
                                    })}})},
});

} // namespace

TEST(VLSwrveManager, ButtonsAndDeepLinksOfThePayload) {
    struct Case {
        std::string action;
        std::optional<std::string> type; // of the chosen button
    } cases[] = {
        {"1", "open_url"},
        {"0", "dismiss"},
        {"abc", "dismiss"}, // not a number reads as 0
        {"2", std::nullopt},
        {"-1", std::nullopt},
        {VLNotificationDefaultActionIdentifier, std::nullopt},
        {VLNotificationDismissActionIdentifier, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto button = VLSwrveManager::selectedSwrveButtonForActionIdentifier(c.action, kPayload);
        EXPECT_EQ(button ? (*button)["action_type"].asString() : std::nullopt, c.type) << c.action;
        EXPECT_EQ(VLSwrveManager::isSwrveButtonClicked(c.action, kPayload), c.type.has_value()) << c.action;
    }
    EXPECT_EQ(VLSwrveManager::deeplinkFromNotificationButtonAction("1", kPayload)->absoluteString(), "velbrin://cart");
    EXPECT_FALSE(VLSwrveManager::deeplinkFromNotificationButtonAction("0", kPayload));
    EXPECT_EQ(VLSwrveManager::deeplinkFromRichNotificationPayload(kPayload)->absoluteString(),
              "velbrin://event/9000001");
    EXPECT_FALSE(VLSwrveManager::deeplinkFromRichNotificationPayload(ns::Value::object()));
    EXPECT_FALSE(VLSwrveManager::selectedSwrveButtonForActionIdentifier("0", ns::Value::object()));
}

TEST(VLSwrveManager, CountsWhichServiceSentANotification) {
    ns::UserDefaults::removePersistentDomainForName(VLSwrveManager::applicationGroupIdentifier());
    VLSwrveManager::trackNotificationProvider(kPayload);
    VLSwrveManager::trackNotificationProvider(kPayload);
    VLSwrveManager::trackNotificationProvider(ns::Value::object({{"aps", ns::Value::object()}}));
    ns::UserDefaults group(VLSwrveManager::applicationGroupIdentifier());
    EXPECT_EQ(group.integerForKey(kNotiProviderFromSwrve), 2);
    EXPECT_EQ(group.integerForKey(kNotiProviderNotFromSwrve), 1);
}

TEST(VLSwrveManager, ImmutableNotificationsAreRecordedWithTheMonitoringClient) {
    VLTrackingNewRelicClient::resetForTesting();
    VLTrackingNewRelicClient::startWithApplicationToken("AA0123456789abcdef0123456789abcdef01234567");
    auto& agent = perfmonitor::Agent::shared();
    VLSwrveManager::trackNotificationProviderWithImmutableContent(
        ns::Value::object({{"aps", ns::Value::object({{"alert", "Hi"}})}}));
    VLSwrveManager::trackNotificationProviderWithImmutableContent(
        ns::Value::object({{"_p", 1}, {"aps", ns::Value::object({{"mutable-content", 0}})}}));
    VLSwrveManager::trackNotificationProviderWithImmutableContent(
        ns::Value::object({{"aps", ns::Value::object({{"mutable-content", 1}})}}));
    VLSwrveManager::trackNotificationProviderWithImmutableContent(ns::Value::object({{"_p", 1}}));
    const auto records = agent.records();
    ASSERT_EQ(records.size(), 2u) << "mutable ones and ones without aps record nothing";
    EXPECT_EQ(records[0].name, "Notification provider");
    EXPECT_EQ(records[0].attributes, ns::Value::object({{kNotiProviderNotFromSwrve, 1}}));
    EXPECT_EQ(records[1].attributes, ns::Value::object({{kNotiProviderFromSwrve, 1}}));
    VLTrackingNewRelicClient::resetForTesting();
}

TEST(VLSwrveManager, StartsTheSDKAndPassesThingsOn) {
    auto& sdk = engagement::SDK::shared();
    sdk.clearForTesting();
    auto manager = VLSwrveManager::sharedClient();
    manager->initializeSwrve(31337, "abcdefghij0123456789", {}, false);
    auto config = sdk.startedConfig();
    ASSERT_TRUE(config);
    EXPECT_EQ(sdk.appId(), 31337);
    EXPECT_EQ(config->stack, 1);
    EXPECT_TRUE(config->pushEnabled);
    EXPECT_FALSE(config->autoCollectDeviceToken);
    EXPECT_TRUE(config->notificationCategories.empty());
    EXPECT_EQ(config->pushPermissionEvents, std::vector<std::string>{}) << "no prompts while not registered";
    EXPECT_EQ(manager->apiKey(), "abcdefghij0123456789");

    manager->initializeSwrve(31337, "abcdefghij0123456789", {"ticket-reminder"}, true);
    config = sdk.startedConfig();
    EXPECT_FALSE(config->pushPermissionEvents) << "the SDK's own events stay";
    EXPECT_EQ(config->notificationCategories, std::vector<std::string>{"ticket-reminder"});
    EXPECT_FALSE(manager->swrveUserID().empty());

    manager->userUpdate(ns::Value::object({{"country", "GB"}}));
    manager->updateDeviceToken(ns::Data::fromString("\x01\xab"));
    manager->handleNotification(kPayload);
    manager->trackPurchaseWithRevenue(85.5, "GBP");
    EXPECT_EQ(sdk.userUpdates().back(), ns::Value::object({{"country", "GB"}}));
    EXPECT_EQ(sdk.deviceTokens().back(), "01ab");
    EXPECT_EQ(sdk.remoteNotifications().back(), kPayload);
    const auto purchase = sdk.purchases().back();
    EXPECT_EQ(purchase.localCost, 85.5);
    EXPECT_EQ(purchase.localCurrency, "GBP");
    EXPECT_EQ(purchase.productId, "IOS");
    EXPECT_EQ(purchase.quantity, 1);
    VLSwrveManager::resetSharedInstanceForTesting();
}

TEST(VLSalesForceManager, SetsUpTheSDKAndRecordsAFailedSetUp) {
    auto& push = cloudpush::PushManager::shared();
    push.clearForTesting();
    VLTrackingNewRelicClient::resetForTesting();
    VLTrackingNewRelicClient::startWithApplicationToken("AA0123456789abcdef0123456789abcdef01234567");
    auto manager = VLSalesForceManager::sharedClient();
    manager->setupSalesForceWithAppId("not-a-uuid", "abcdefghijklmnopqrstuvwx");
    ASSERT_EQ(perfmonitor::Agent::shared().records().size(), 1u);
    const auto failure = perfmonitor::Agent::shared().records()[0];
    EXPECT_EQ(failure.name, "ERROR");
    EXPECT_EQ(failure.attributes["prop61"].stringValue(),
              "Error Information: VLSalesForceManager:Invalid app id or access token");
    EXPECT_EQ(failure.attributes["prop62"].stringValue(), "Invalid app id or access token");
    EXPECT_EQ(failure.attributes["prop63"].stringValue(), "VLSalesForceManager");

    manager->setupSalesForceWithAppId("6F9619FF-8B86-D011-B42D-00C04FC964FF", "abcdefghijklmnopqrstuvwx");
    const auto configuration = push.configuration();
    ASSERT_TRUE(configuration);
    EXPECT_TRUE(configuration->analytics);
    EXPECT_FALSE(configuration->locationServices || configuration->proximityServices || configuration->cloudPages ||
                 configuration->piAnalytics);
    EXPECT_EQ(perfmonitor::Agent::shared().records().size(), 1u) << "a good set-up records nothing";
    manager->startListeningNotifications();
    EXPECT_TRUE(push.isListening());
    manager->stopListeningNotifications();
    EXPECT_FALSE(push.isListening());
    manager->registerDeviceToken(ns::Data::fromString("\x0f"));
    EXPECT_EQ(push.calls().back(), "registerDeviceToken");
    VLTrackingNewRelicClient::resetForTesting();
}

namespace {

// An application delegate that takes the push callbacks, or (takes = false) one that lacks them.
struct PushDelegate : VLSwrveManagerPushResponseDelegate {
    explicit PushDelegate(bool t) : takes(t) {}
    bool takes;
    std::vector<std::string> heard;
    bool willPresentNotification(const un::Notification& notification,
                                 const std::function<void(unsigned long)>& completion) override {
        if (takes) {
            heard.push_back("present " + notification.request.identifier);
            completion(un::NotificationPresentationOptionAlert);
        }
        return takes;
    }
    bool didReceiveNotificationResponse(const un::NotificationResponse& response,
                                        const std::function<void()>& completion) override {
        if (takes) {
            heard.push_back("response " + response.actionIdentifier);
            completion();
        }
        return takes;
    }
};

un::Notification pushNotification(std::string identifier) {
    un::NotificationContent content;
    content.userInfo = ns::Value::object({{"aps", ns::Value::object({{"alert", "Doors open at 7"}})}});
    return un::Notification{ns::Date(), un::NotificationRequest::requestWithIdentifier(
                                             std::move(identifier), content, std::make_shared<un::PushNotificationTrigger>())};
}

} // namespace

TEST(VLSwrveManager, PushCallbacksReachTheDelegateOnlyWhenItTakesThem) {
    auto& sdk = engagement::SDK::shared();
    sdk.clearForTesting();
    std::vector<std::string> lines;
    const auto sink = VLLogger::sharedInstance()->addSink([&](unsigned long, const std::string& line) { lines.push_back(line); });
    auto manager = VLSwrveManager::sharedClient();
    auto delegate = std::make_shared<PushDelegate>(true);
    manager->initializeSwrveWithLaunchOptions(ns::Value(), 31337, "abcdefghij0123456789", delegate, {}, true);

    unsigned long presented = 0;
    int responded = 0;
    sdk.presentNotification(pushNotification("p1"), [&](unsigned long options) { presented = options; });
    sdk.receiveNotificationResponse({pushNotification("p2"), "1"}, [&] { ++responded; });
    EXPECT_EQ(delegate->heard, (std::vector<std::string>{"present p1", "response 1"}));
    EXPECT_EQ(presented, un::NotificationPresentationOptionAlert);
    EXPECT_EQ(responded, 1);

    // A delegate without the operations, then none: logged, and the completion is not called.
    auto lacking = std::make_shared<PushDelegate>(false);
    manager->setPushResponseDelegate(lacking);
    sdk.presentNotification(pushNotification("p3"), [&](unsigned long) { presented = 99; });
    manager->setPushResponseDelegate(nullptr);
    sdk.receiveNotificationResponse({pushNotification("p4"), "0"}, [&] { ++responded; });
    EXPECT_NE(presented, 99u);
    EXPECT_EQ(responded, 1);
    VLLogger::sharedInstance()->removeSink(sink);
    auto logged = [&](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("#*******received willPresentNotification from Swrve"));
    EXPECT_TRUE(logged("#*******willPresentNotification not sent because it does not responds to it"));
    EXPECT_TRUE(logged("#*******didReceiveNotificationResponse not sent because delegate is nil"));
    VLSwrveManager::resetSharedInstanceForTesting();
}

TEST(VLSwrveManager, RichContentIsCountedThenCompletedBySDK) {
    ns::UserDefaults defaults(VLSwrveManager::applicationGroupIdentifier());
    const long before = defaults.integerForKey(kNotiProviderFromSwrve);
    un::NotificationContent content;
    content.userInfo = ns::Value::object({{"_p", 5}});
    int calls = 0;
    VLSwrveManager::handleNotificationContent(content, [&](const un::NotificationContent& done) {
        ++calls;
        EXPECT_EQ(done.userInfo, content.userInfo);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ns::UserDefaults(VLSwrveManager::applicationGroupIdentifier()).integerForKey(kNotiProviderFromSwrve),
              before + 1);
}

TEST(VLSalesForceManager, ForwardsResponsesAndTheCentreDelegate) {
    auto& push = cloudpush::PushManager::shared();
    push.clearForTesting();
    auto delegate = std::make_shared<un::UserNotificationCenterDelegate>();
    VLSalesForceManager::sharedClient()->setUserNotificationCenterDelegate(delegate);
    VLSalesForceManager::sharedClient()->handleNotificationResponse({pushNotification("p1"), "open"});
    EXPECT_EQ(push.notificationCenterDelegate(), delegate);
    EXPECT_EQ(push.calls(), (std::vector<std::string>{"setNotificationCenterDelegate", "handleNotificationResponse"}));
}
