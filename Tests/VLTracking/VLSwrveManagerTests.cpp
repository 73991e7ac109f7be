#include "VLTracking/Models/VLSalesForceManager.h"
#include "VLTracking/Models/VLSwrveManager.h"
#include "VLTracking/Models/VLTrackingNewRelicClient.h"

#include "Engagement/SDK.h"
#include "MarketingCloudPush/PushManager.h"
#include "PerformanceMonitor/Agent.h"

#include "Foundation/IO/UserDefaults.h"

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
