// The life cycle after start-up: the offline screen, store review, sign-out badge, orientation, kill switch.

#include "AppTestSupport.h"

#include "Source/Controllers/VLOfflineScreenVC.h"
#include "Source/Services/VLAppServices.h"

#include "MarketingCloudPush/PushManager.h"

#include "VLUIKit/Views/VLAlertView.h"

#include "VLCore/Managers/VLCacheManager.h"

#include "VLUtilities/Core/VLAppInfo.h"

#include "UIKit/Controls/Button.h"

#include "Foundation/Dispatch/Clock.h"
#include "Foundation/IO/ProcessInfo.h"
#include "Foundation/IO/UserDefaults.h"

namespace {

using apptest::AppTest;
namespace uit = ui::testing;

void postReachability(long status) {
    ns::NotificationCenter::defaultCenter()->postNotificationName(
        http::kReachabilityDidChangeNotification, nullptr,
        ns::Value::object({{http::kReachabilityNotificationStatusItem, status}}));
}

ns::Value ordersReply(std::initializer_list<const char*> statuses) {
    ns::Value orders = ns::Value::array();
    for (const char* status : statuses) {
        orders.append(ns::Value::object({{"items", ns::Value::array({ns::Value::object({{"saleStatus", status}})})}}));
    }
    return ns::Value::object({{"numFound", static_cast<long long>(statuses.size())}, {"orders", orders}});
}

class Rotating : public ui::ViewController, public VLAutoRotating {
public:
    explicit Rotating(std::optional<bool> answer) : answer_(answer) {}
    [[nodiscard]] std::optional<bool> canAutoRotate() const override { return answer_; }

private:
    std::optional<bool> answer_;
};

} // namespace

TEST_F(AppTest, OfflineScreenCoversTheAppOnceUntilTheNetworkReturns) {
    launch();
    postReachability(http::ReachabilityStatusNotReachable);
    settle();
    auto first = main.delegate->offlineVC();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(onTopClass(), "VLOfflineScreenVC");
    postReachability(http::ReachabilityStatusNotReachable);
    settle();
    EXPECT_EQ(main.delegate->offlineVC(), first) << "a second report presents no second screen";
    postReachability(7);
    settle();
    EXPECT_EQ(main.delegate->offlineVC(), first) << "an unknown value changes nothing";
    EXPECT_TRUE(logged("Unknown status!"));
    postReachability(http::ReachabilityStatusUnknown);
    settle();
    EXPECT_EQ(main.delegate->offlineVC(), nullptr) << "an unknown state counts as reachable";
    EXPECT_EQ(onTopClass(), "Velbrin.HomeViewController");
}

TEST_F(AppTest, OfflineScreenShowsTicketsOnlyForCachedCurrentOrders) {
    struct Case {
        bool signedIn;
        std::optional<ns::Value> cached;
        bool shown;
    };
    const Case cases[] = {
        {false, ns::Value::object({{"numFound", 3}}), false},
        {true, std::nullopt, false},
        {true, ns::Value::object({{"numFound", 0}}), false},
        {true, ns::Value::object({{"orders", ns::Value::array()}}), false},
        {true, ns::Value::object({{"numFound", 1}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cached ? c.cached->jsonString() : "no cache");
        if (c.signedIn) {
            signIn();
        } else {
            signOut();
        }
        VLCacheManager::sharedInstance()->setActiveOrders(c.cached, "guid-1");
        auto screen = std::make_shared<VLOfflineScreenVC>();
        uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>&) {
            EXPECT_EQ(screen->viewTicketsButton()->isHidden(), !c.shown);
            EXPECT_EQ(screen->title(), "Offline");
            EXPECT_TRUE(uit::isTextVisible(screen->view(), "You're offline"));
        });
    }
}

TEST_F(AppTest, OfflineScreenOpensTheTicketsOnItsOwnStack) {
    signIn();
    VLCacheManager::sharedInstance()->setActiveOrders(ns::Value::object({{"numFound", 2}}), "guid-1");
    launch();
    postReachability(http::ReachabilityStatusNotReachable);
    settle();
    ASSERT_TRUE(uit::tap("OfflineViewTicketsButton"));
    settle();
    EXPECT_EQ(onTopClass(), "VLOrdersCollectionViewController");
    EXPECT_EQ(onTop()->title(), "My Tickets");
    postReachability(http::ReachabilityStatusReachableViaWiFi);
    settle();
    EXPECT_EQ(onTopClass(), "Velbrin.HomeViewController") << "the list goes with the offline screen";
}

TEST_F(AppTest, StoreReviewIsAskedOncePerVersion) {
    const std::string current = VLAppInfo::appVersion();
    ASSERT_EQ(current, "1.0.0");
    struct Case {
        std::optional<std::string> stored;
        bool ask;
    };
    for (const auto& c : {Case{std::nullopt, true}, Case{"0.9.9", true}, Case{"0.10.0", true}, Case{"1.0.0", false},
                          Case{"1.0.10", false}}) {
        SCOPED_TRACE(c.stored.value_or("none"));
        auto defaults = ns::UserDefaults::standardUserDefaults();
        if (c.stored) {
            defaults->setObject(ns::PropertyValue(*c.stored), kVLAppVersionReviewed);
        } else {
            defaults->removeObjectForKey(kVLAppVersionReviewed);
        }
        EXPECT_EQ(main.delegate->shouldValidateStoreReviewAlertRequest(), c.ask);
    }
}

TEST_F(AppTest, DeliveredOrderAsksForARatingAndRemembersTheVersion) {
    signIn();
    launch();
    VLCacheManager::sharedInstance()->setActiveOrders(ordersReply({"Pending", "fulfilled", "Delivered"}), "guid-1");
    ns::NotificationCenter::defaultCenter()->postNotificationName(VLNotificationCacheTicketMetadataDidFinished);
    EXPECT_EQ(main.delegate->storeReviewRequests(), 1) << "the first delivered order asks, once";
    EXPECT_EQ(ns::UserDefaults::standardUserDefaults()->stringForKey(kVLAppVersionReviewed), "1.0.0");
    ns::NotificationCenter::defaultCenter()->postNotificationName(VLNotificationCacheTicketMetadataDidFinished);
    EXPECT_EQ(main.delegate->storeReviewRequests(), 1) << "not again for this version";
}

TEST_F(AppTest, NoRatingPromptWhenSystemAlertsAreDisabled) {
    ns::ProcessInfo::processInfo()->setArguments({"velbrin", "disableSystemAlertsDisplay"});
    main.delegate->requestAppReviewAlert();
    EXPECT_EQ(main.delegate->storeReviewRequests(), 0);
    EXPECT_FALSE(ns::UserDefaults::standardUserDefaults()->stringForKey(kVLAppVersionReviewed));
    ns::ProcessInfo::processInfo()->setArguments({"velbrin"});
}

TEST_F(AppTest, SigningOutNeverLeavesANegativeBadge) {
    signIn();
    launch();
    auto application = ui::Application::sharedApplication();
    application->setApplicationIconBadgeNumber(3);
    VLInboxListViewController::setUnviewedNotificationsAppBadgeCount(5);
    signOut();
    ns::NotificationCenter::defaultCenter()->postNotificationName(VLNotificationUserLoggedOut);
    settle();
    EXPECT_EQ(application->applicationIconBadgeNumber(), 0);
    EXPECT_EQ(VLInboxListViewController::unviewedNotificationsAppBadgeCount(), 0);
    EXPECT_TRUE(sdks::attribution().called("logout"));
    auto profile = std::dynamic_pointer_cast<ui::NavigationController>(main.delegate->viewControllerForType(4));
    EXPECT_EQ(profile->viewControllers().front()->className(), "VLLoginViewController")
        << "the tabs were rebuilt for the signed-out user";
}

TEST_F(AppTest, OnlyScreensThatAnswerYesMayRotate) {
    launch();
    auto application = ui::Application::sharedApplication();
    EXPECT_EQ(main.delegate->applicationSupportedInterfaceOrientationsForWindow(*application, main.window),
              ui::InterfaceOrientationMaskPortrait);
    for (const auto& [answer, mask] : {std::pair{std::optional<bool>(true), ui::InterfaceOrientationMaskAll},
                                       std::pair{std::optional<bool>(false), ui::InterfaceOrientationMaskPortrait},
                                       std::pair{std::optional<bool>(), ui::InterfaceOrientationMaskPortrait}}) {
        main.root->present(std::make_shared<Rotating>(answer), false);
        settle();
        EXPECT_EQ(main.delegate->applicationSupportedInterfaceOrientationsForWindow(*application, main.window), mask);
        main.root->dismiss(false);
        settle();
    }
}

TEST_F(AppTest, KillSwitchEndsTheProcessEitherWay) {
    launch();
    std::vector<int> exits;
    main.delegate->setExitHandler([&](int status) { exits.push_back(status); });
    auto clock = std::make_shared<ns::ManualClock>();
    ns::Clock::setCurrentForTesting(clock);

    ns::NotificationCenter::defaultCenter()->postNotificationName(kVLKillAppSwitch);
    settle();
    ASSERT_TRUE(uit::tap("PrimaryAlertButton")) << "Not Now";
    EXPECT_EQ(exits, std::vector<int>{0}) << "at once";

    ns::NotificationCenter::defaultCenter()->postNotificationName(kVLKillAppSwitch);
    settle();
    ASSERT_TRUE(uit::tap("SecondAlertButton")) << "Update";
    EXPECT_EQ(exits.size(), 1u) << "the store page opens first";
    clock->advance(0.2);
    EXPECT_EQ(exits, (std::vector<int>{0, 0}));
    ns::Clock::setCurrentForTesting(nullptr);
}

TEST_F(AppTest, TerminationStopsObserving) {
    launch();
    ui::Application::sharedApplication()->terminate();
    postReachability(http::ReachabilityStatusNotReachable);
    settle();
    EXPECT_EQ(main.delegate->offlineVC(), nullptr);
}

TEST_F(AppTest, BackgroundAndForegroundCallbacks) {
    launch();
    auto application = ui::Application::sharedApplication();
    VLInboxListViewController::setUnviewedNotificationsAppBadgeCount(4);
    application->resignActive();
    application->enterBackground();
    EXPECT_FALSE(cloudpush::PushManager::shared().isListening()) << "push listening stops in the background";
    EXPECT_TRUE(ns::RunLoop::main().runUntil([&] { return application->activeBackgroundTaskCount() == 0; }, 5))
        << "the purge of expired files ends its background task";

    logLines.clear();
    TealiumHelper::shared()->tracker().clearRecorded();
    sdks::socialLogin().clear();
    application->enterForeground();
    application->becomeActive();
    settle();
    EXPECT_TRUE(logged("applicationWillEnterForeground"));
    EXPECT_FALSE(apptest::impressions("").empty()) << "the locale is tracked again";
    EXPECT_EQ(application->applicationIconBadgeNumber(), 4) << "the badge follows the inbox";
    EXPECT_TRUE(cloudpush::PushManager::shared().isListening());
    EXPECT_TRUE(sdks::socialLogin().called("trackStandardEvent")) << "the activation reaches the social SDK";
}
