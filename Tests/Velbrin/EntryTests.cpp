// The entries from outside: opened URLs, shortcuts, the attribution SDK's links, push payloads and the taps
// on notifications.

#include "AppTestSupport.h"

#include "Source/VLAppSettings.h"

#include "VLTracking/VLTrackingConstants.h"

#include "UserNotifications/UserNotificationCenter.h"

#include "Foundation/Dispatch/Clock.h"
#include "Foundation/IO/Data.h"

namespace {

using apptest::AppTest;

ui::ApplicationShortcutItem shortcut(const std::string& type) {
    ui::ApplicationShortcutItem item;
    item.type = type;
    return item;
}

class EntryTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        launch();
        TealiumHelper::shared()->tracker().clearRecorded();
    }

    std::optional<bool> open(const std::string& text) {
        auto url = ns::URL::URLWithString(text);
        EXPECT_TRUE(url) << text;
        return main.delegate->applicationOpenURL(*ui::Application::sharedApplication(), *url, ns::Value::object());
    }

    static std::shared_ptr<VLHandleLaunchURL> router() { return VLHandleLaunchURL::currentVLHandleLaunchURL(); }

    void respond(const ns::Value& userInfo, const std::string& category, const std::string& identifier,
                 const std::string& action) {
        VLDeliveredNotification notification{category, identifier, userInfo, false};
        bool completed = false;
        main.delegate->didReceiveNotificationResponse(notification, action, [&] { completed = true; });
        EXPECT_TRUE(completed);
        settle();
    }
};

} // namespace

TEST_F(EntryTest, WeakDynamicLinksAreRefusedUntrackedAndUnrouted) {
    EXPECT_EQ(open("https://links.velbrin.localhost/x?link=1&match_type=weak"), false);
    EXPECT_TRUE(apptest::impressions("").empty());
    EXPECT_EQ(open("velbrin://eventid=9000001"), true);
    const auto referrers = apptest::impressions("");
    ASSERT_FALSE(referrers.empty());
    EXPECT_EQ(referrers.front()["referrer"].asString(), "velbrin://eventid=9000001");
    EXPECT_EQ(router()->launchURLType(), VLLaunchURLTypeEvent);
}

TEST_F(EntryTest, PaymentAndSocialReturnsStayOutOfTheRouter) {
    router()->performParamsCleanUp();
    EXPECT_EQ(open("com.velbrin.velbrin.payments://return?id=1"), true);
    EXPECT_TRUE(sdks::paymentGateway().called("handleOpenURL"));
    EXPECT_EQ(open("COM.velbrin.velbrin.payments://return"), true) << "the app-switch handler takes it";
    EXPECT_TRUE(sdks::paymentGateway().called("handleAppSwitchURL"));
    EXPECT_EQ(open("fb1234://authorize?token=x"), true);
    EXPECT_FALSE(router()->launchURL()) << "a social sign-in return never reaches the router";
    EXPECT_EQ(open("fb1234://other"), false) << "other social URLs still go to the router, which refuses the scheme";
    EXPECT_TRUE(router()->launchURL());
}

TEST_F(EntryTest, VideosLinkOpensTheVideosPage) {
    ::setenv("VELBRIN_SERVICE_DOMAIN", "velbrin.localhost", 1);
    VLAppSettings::reloadForTesting();
    EXPECT_EQ(open("velbrin://velbrin.localhost/?videos&gcid=first&gcid=last"), true);
    settle();
    EXPECT_EQ(onTopClass(), "UIViewController");
    const auto tracked = apptest::impressions("IOS_HandleLaunchURL");
    ASSERT_FALSE(tracked.empty());
}

TEST_F(EntryTest, ShortcutsRouteTheirPagesAndUnknownTypesAreRefused) {
    auto clock = std::make_shared<ns::ManualClock>();
    ns::Clock::setCurrentForTesting(clock);
    std::optional<bool> answer;
    main.delegate->applicationPerformActionForShortcutItem(*ui::Application::sharedApplication(), shortcut(".Tickets"),
                                                           [&](bool handled) { answer = handled; });
    EXPECT_EQ(answer, true);
    EXPECT_FALSE(main.delegate->handleShortcutItem(shortcut("Search")));
    EXPECT_FALSE(main.delegate->handleShortcutItem(std::nullopt));
    EXPECT_TRUE(main.delegate->handleShortcutItem(shortcut(".Search")));
    clock->advance(1.0);
    settle();
    EXPECT_EQ(main.root->selectedIndex(), std::optional<std::size_t>(1));
    ns::Clock::setCurrentForTesting(nullptr);
}

TEST_F(EntryTest, AttributionLinksRouteTheirPathAndQuery) {
    sdks::attribution().deliver(ns::Value::object({{"$deeplink_path", "events/5?q=a&flag"}, {"~campaign", "c1"}}));
    const ns::Value& info = router()->launchDictionary();
    EXPECT_EQ(info["q"].asString(), "a");
    EXPECT_EQ(info["flag"].asString(), "");
    EXPECT_EQ(info["$deeplink_path"].asString(), "events/5");
    EXPECT_EQ(info.size(), 3u);

    router()->performParamsCleanUp();
    sdks::attribution().deliver(ns::Value::object({{"$deeplink_path", "events/6?q=b"}}),
                                ns::Error::make("attribution", 1, "failed"));
    EXPECT_TRUE(router()->launchDictionary().isNull() || router()->launchDictionary().size() == 0)
        << "an error routes nothing";

    sdks::attribution().deliver(ns::Value::object(
        {{"$3p", "x"}, {"$web_only", true}, {"$original_url", "https://www.velbrin.localhost/promo"}}));
    settle();
    EXPECT_EQ(onTopClass(), "VLWebViewController");
    EXPECT_EQ(onTop()->navigationItem()->title(), "www.velbrin.localhost");
}

TEST_F(EntryTest, DeviceTokenIsTwoLowerCaseDigitsPerByte) {
    const auto token = ns::Data::fromHex("00ab0f10ff").value();
    EXPECT_EQ(VLAppDelegate::deviceTokenString(token), "00ab0f10ff");
    main.delegate->applicationDidRegisterForRemoteNotificationsWithDeviceToken(*ui::Application::sharedApplication(),
                                                                               token);
    EXPECT_EQ(VLUser::currentUser()->deviceToken(), "00ab0f10ff");
}

TEST_F(EntryTest, PayloadKindsReachTheirHandlers) {
    // "type" as text reads as an integer: an order life-cycle notice asks first while the app is active.
    main.delegate->handleNotificationWithPayload(
        ns::Value::object({{"aps", ns::Value::object({{"alert", "Your order shipped"}})},
                           {"norvo", ns::Value::object({{"type", "2"}, {"orderid", "55"}})}}));
    settle();
    EXPECT_EQ(alertMessage(), "Your order shipped");
    EXPECT_TRUE(apptest::impressions("App Launcheded From Remote Notification").empty());
    VLAlertView::resetForTesting();

    // Without "norvo" it is a general notification: tracked, and a body-only alert has no leading line break.
    main.delegate->handleNotificationWithPayload(ns::Value::object(
        {{"aps", ns::Value::object({{"alert", ns::Value::object({{"body", "Doors open at 7"}})}})}, {"LNF", 1}}));
    settle();
    const auto general = apptest::impressions("App Launcheded From Remote Notification");
    ASSERT_EQ(general.size(), 1u);
    EXPECT_EQ(general[0]["c63"].asString(), "Cart Abandoned");
    EXPECT_EQ(alertMessage(), "Doors open at 7");
}

TEST_F(EntryTest, InactiveAppOpensANotificationsPageAtOnce) {
    ui::Application::sharedApplication()->resignActive();
    main.delegate->handleNotificationWithPayload(
        ns::Value::object({{"norvo", ns::Value::object({{"type", 2}, {"eventid", "9000001"}})}}));
    EXPECT_EQ(router()->launchURLType(), VLLaunchURLTypeEvent);
    EXPECT_EQ(alertMessage(), "");
    ui::Application::sharedApplication()->becomeActive();
}

TEST_F(EntryTest, ReminderTapsRouteTheirVenueOrTicket) {
    respond(ns::Value::object({{VLLocalNotificationInfoKeyTracking, ns::Value::object({{kTrackingProp62, "geo"}})}}),
            VLLocalNotificationGeoFenceReminderCategory, "401", VLLocalNotificationSeeEventAction);
    EXPECT_EQ(router()->venueID(), "401");
    EXPECT_EQ(router()->launchDictionary()["gcid"].asString(), "chPN-_-geoUS-_-cmpGeofencingVenue-_-typLocal");
    const auto opened = apptest::impressions("open app with LocalNotification");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0][kTrackingProp61].asString(), "click: geo");

    router()->performParamsCleanUp();
    respond(ns::Value::object(), VLLocalNotificationTicketReminderCategory, "700000001", "other-action");
    EXPECT_FALSE(router()->ticketID()) << "other actions of a ticket reminder route nothing";
    respond(ns::Value::object(), VLLocalNotificationTicketReminderCategory, "700000001",
            un::NotificationDefaultActionIdentifier);
    EXPECT_EQ(router()->ticketID(), "700000001");
}

TEST_F(EntryTest, OnlyTheMarketingServicesPushesAreShownInFront) {
    struct Case {
        ns::Value userInfo;
        bool push;
        unsigned long options;
    };
    const Case cases[] = {
        {ns::Value::object({{"ab", ns::Value::object({{"c", "campaign-1"}})}}), true,
         VLNotificationPresentationOptionAlert},
        {ns::Value::object({{"norvo", ns::Value::object({{"type", 2}})}}), true, VLNotificationPresentationOptionNone},
        {ns::Value::object(), false, VLNotificationPresentationOptionAlert},
    };
    for (const auto& c : cases) {
        std::optional<unsigned long> options;
        main.delegate->willPresentNotification({"", "id", c.userInfo, c.push},
                                               [&](unsigned long given) { options = given; });
        EXPECT_EQ(options, c.options) << c.userInfo.jsonString();
        VLAlertView::resetForTesting();
    }
}

TEST_F(EntryTest, TheNotificationCentreReachesTheDelegateThroughTheCampaignSDK) {
    auto center = un::UserNotificationCenter::currentNotificationCenter();
    center->respondToNotification(un::UserNotificationCenter::notificationWithPayload(
        ns::Value::object(), "401", VLLocalNotificationGeoFenceReminderCategory));
    EXPECT_TRUE(
        ns::RunLoop::main().runUntil([] { return router()->venueID() == std::optional<std::string>("401"); }, 5));
}
