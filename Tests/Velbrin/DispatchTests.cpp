// The launch router's page dispatch: every page type opens its screen, sign-in comes first where the page
// needs it, delayed pages wait, and links from outside that name nothing open Home.

#include "AppTestSupport.h"

#include "Source/Controllers/VLHandleLaunchURL+Pages.h"
#include "Source/Controllers/EventPage2/VLEventPageConfiguration.h"
#include "Source/Controllers/EventPage2/VLEventPageCoordinator.h"
#include "Source/Controllers/EventPage2/VLEventPageiPhoneViewController.h"
#include "Source/Screens/VLTabScreens.h"

#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Net/SandboxRouting.h"

#include <cstdlib>
#include <functional>

namespace {

using apptest::AppTest;

class DispatchTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        (void)vltest::routeClientsToSandbox();
        ::setenv("VELBRIN_SERVICE_DOMAIN", "velbrin.localhost", 1);
        ::setenv("VELBRIN_PRODUCTION_DOMAIN", "velbrin.localhost", 1);
        signIn();
        launch();
    }

    std::shared_ptr<VLHandleLaunchURL> router() { return VLHandleLaunchURL::currentVLHandleLaunchURL(); }

    // Opens a page and waits (network included) until the screen on top is of the class.
    bool opens(long type, const std::string& expected) {
        router()->gotoPage(type);
        return ns::RunLoop::main().runUntil(
            [&] {
                settle();
                return onTopClass() == expected;
            },
            10);
    }

    void closePresented() {
        if (main.root->presentedViewController()) {
            main.root->dismiss(false);
        }
        settle();
    }

    [[nodiscard]] std::shared_ptr<VLLoginViewController> presentedLogin() const {
        auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(main.root->presentedViewController());
        return navigation ? std::dynamic_pointer_cast<VLLoginViewController>(navigation->topViewController()) : nullptr;
    }
};

struct PageCase {
    long type;
    std::function<void(VLHandleLaunchURL&)> fields;
    const char* screen;
    std::optional<long> tab; // the tab selected afterwards, for tab pages
};

} // namespace

TEST_F(DispatchTest, EveryPageTypeOpensItsScreen) {
    const PageCase cases[] = {
        {1, [](auto& r) { r.setEventID("9000001"); }, "VLEventPageiPhoneViewController", {}},
        {2, [](auto& r) { r.setTicketID("700000001"); }, "VLTicketDetailsViewController", {}},
        {3, [](auto& r) { r.setGenreID("1"); }, "VLGroupingPageViewController", {}},
        {4, [](auto& r) { r.setCategoryID("28"); }, "VLGroupingPageViewController", {}},
        {5, [](auto& r) { r.setGroupingID("81"); }, "VLGroupingPageViewController", {}},
        {6, [](auto& r) { r.setGroupingID("81"); }, "VLEventsWithSearchParametersViewController", {}},
        {7, [](auto& r) { r.setPerformerID("5001"); }, "VLLandingPageViewController", {}},
        {8, [](auto& r) { r.setVenueID("401"); }, "VLLandingPageViewController", {}},
        {9, [](auto& r) { r.setSportSubcategory("2"); }, "VLSportsViewController", {}},
        {10, [](auto&) {}, "UIViewController", {}},
        {11, [](auto&) {}, "VLMusicViewController", {}},
        {12, [](auto&) {}, "VLTheaterViewController", {}},
        {13, [](auto& r) { r.setOrderId("55"); }, "VLOrderDetailBaseViewController", {}},
        {14, [](auto& r) { r.setListingId("66"); }, "VLMyAccountListingDetailViewController", {}},
        {15, [](auto& r) { r.setSaleId("77"); }, "VLMySalesDetailViewController", {}},
        {16, [](auto&) {}, "VLMyAccountViewController", 3},
        {18, [](auto&) {}, "VLExploreCategoryViewController", {}},
        {19, [](auto&) {}, "VLExploreCategoryViewController", {}},
        {20, [](auto&) {}, "VLExploreCategoryViewController", {}},
        {21, [](auto&) {}, "VLExploreCategoryViewController", {}},
        {22, [](auto&) {}, "Velbrin.HomeViewController", 0},
        {23, [](auto&) {}, "Velbrin.ExploreViewController", 1},
        {30, [](auto&) {}, "VLProfileViewController", 4},
        {31,
         [](auto& r) { r.setLaunchURL(ns::URL::URLWithString("https://www.velbrin.localhost/reset?t=1")); },
         "VLWebViewController",
         {}},
        {32, [](auto&) {}, "VLOrdersCollectionViewController", 2},
        {33, [](auto&) {}, "VLPendingScreen", {}},
        {34, [](auto&) {}, "VLPendingScreen", {}},
        {36, [](auto& r) { r.setEventIDs("9000001,9000002"); }, "VLEventsWithSearchParametersViewController", {}},
        {37, [](auto&) {}, "VLPendingScreen", 4},
        {39, [](auto& r) { r.setAttendeeSaleId("88"); }, "VLAttendeesReviewController", {}},
        {40, [](auto& r) { r.setEventID("9000002"); }, "VLEventPageiPhoneViewController", {}},
        {41, [](auto& r) { r.setGuestOrderEmail("a@b.c"); }, "VLGuestOrderLookupViewController", {}},
        {42, [](auto& r) { r.setGuestOrderCode("CODE"), r.setOrderId("42"); }, "XOWaitingViewController", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("page type " + std::to_string(c.type));
        router()->performParamsCleanUp();
        c.fields(*router());
        EXPECT_TRUE(opens(c.type, c.screen)) << "on top: " << onTopClass();
        if (c.tab) {
            EXPECT_EQ(main.root->selectedIndex(), std::optional<std::size_t>(*c.tab));
        }
        EXPECT_TRUE(main.delegate->shouldSkipOnboarding());
        closePresented();
        main.delegate->selectAndResetHomeTab();
        settle();
    }
}

TEST_F(DispatchTest, EventPagePresetsFollowTheLink) {
    struct Case {
        double maxPrice;
        long long quantity;
        std::optional<long long> price;
        std::optional<long long> preselected;
    };
    for (const auto& c : {Case{150.75, 2, 150, 2}, Case{99999, 4, std::nullopt, std::nullopt}}) {
        router()->performParamsCleanUp();
        router()->setEventID("9000001");
        router()->setMaxPrice(c.maxPrice);
        router()->setQuantity(c.quantity);
        router()->setZonesIdsArray({"z1"});
        ASSERT_TRUE(opens(1, "VLEventPageiPhoneViewController"));
        auto page = std::dynamic_pointer_cast<VLEventPageiPhoneViewController>(onTop());
        EXPECT_EQ(page->coordinator()->configuration()->initialMaxPrice(), c.price.value_or(0));
        EXPECT_EQ(page->coordinator()->configuration()->initialQuantity(), c.preselected.value_or(0));
        EXPECT_EQ(page->coordinator()->configuration()->initialZonesSelected().empty(), !c.price);
        EXPECT_TRUE(page->coordinator()->configuration()->presentedAsDeepLink());
        closePresented();
    }
}

TEST_F(DispatchTest, PagesThatOpenNothing) {
    for (const long type : {0L, 35L, 44L, -3L, 43L}) {
        SCOPED_TRACE(type);
        router()->performParamsCleanUp();
        router()->gotoPage(type);
        settle();
        EXPECT_EQ(onTopClass(), "Velbrin.HomeViewController");
        EXPECT_EQ(main.root->presentedViewController(), nullptr);
    }
    router()->performParamsCleanUp();
    router()->gotoPage(1);
    settle();
    EXPECT_EQ(main.root->presentedViewController(), nullptr) << "an event page without an event id";
}

TEST_F(DispatchTest, ProtectedPagesAskForSignInFirst) {
    for (const long type : {13L, 16L, 32L, 37L}) {
        SCOPED_TRACE(type);
        signOut();
        router()->performParamsCleanUp();
        router()->setOrderId("55");
        router()->gotoPage(type);
        settle();
        auto login = presentedLogin();
        ASSERT_NE(login, nullptr) << "a sign-in screen in a form sheet";
        EXPECT_EQ(login->loginType(), VLLoginTypeProfile);
        EXPECT_TRUE(login->closeButtonEnabled());
        EXPECT_EQ(login->trackingFlow(), "Favorited");
        login->cancel();
        settle();
        EXPECT_EQ(onTopClass(), "Velbrin.HomeViewController") << "a cancelled sign-in opens nothing";

        router()->gotoPage(type);
        settle();
        login = presentedLogin();
        ASSERT_NE(login, nullptr);
        signIn();
        auto delegate = login->delegate();
        main.root->dismiss(false);
        settle();
        delegate->didCompleteLogin();
        settle();
        EXPECT_NE(onTopClass(), "VLLoginViewController") << "signed in, the page opens";
        closePresented();
        main.delegate->selectAndResetHomeTab();
        settle();
    }
}

TEST_F(DispatchTest, DelayedPagesOpenAfterTheirDelay) {
    auto clock = std::make_shared<ns::ManualClock>();
    ns::Clock::setCurrentForTesting(clock);
    router()->gotoPage(24);
    settle();
    EXPECT_EQ(main.root->selectedIndex(), std::optional<std::size_t>(0)) << "search waits a second";
    clock->advance(1.0);
    settle();
    EXPECT_EQ(main.root->selectedIndex(), std::optional<std::size_t>(1));
    router()->gotoPage(26);
    clock->advance(0.3);
    EXPECT_EQ(main.root->selectedIndex(), std::optional<std::size_t>(1));
    clock->advance(0.1);
    EXPECT_EQ(main.root->selectedIndex(), std::optional<std::size_t>(4)) << "favourite events after 0.4 s";
    ns::Clock::setCurrentForTesting(nullptr);
}

TEST_F(DispatchTest, GuestOrderLookupReusesItsScreen) {
    router()->setGuestOrderEmail("first@x.y");
    router()->gotoPage(41);
    settle();
    auto lookup = std::dynamic_pointer_cast<VLGuestOrderLookupViewController>(onTop());
    ASSERT_NE(lookup, nullptr);
    router()->performParamsCleanUp();
    router()->setGuestOrderEmail("second@x.y");
    router()->gotoPage(41);
    settle();
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(main.root->selectedViewController());
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(navigation->viewControllers()[1], lookup);
    EXPECT_EQ(lookup->prefillEmail(), "second@x.y");
}

TEST_F(DispatchTest, GuestCheckoutWithoutItsCodeShowsAnError) {
    router()->setOrderId("42");
    router()->gotoPage(42);
    settle();
    EXPECT_TRUE(
        ns::RunLoop::main().runUntil([] { return alertMessage() == "Something went wrong. Please try again."; }, 5));
    EXPECT_EQ(main.root->selectedIndex(), std::optional<std::size_t>(0)) << "no tab selected";
}

TEST_F(DispatchTest, UnknownEventShowsTheTooLateMessage) {
    router()->setEventID("123456789");
    router()->gotoPage(1);
    EXPECT_TRUE(ns::RunLoop::main().runUntil(
        [&] {
            settle();
            return alertMessage() == "Looks like it's too late for this event.";
        },
        10))
        << alertMessage();
    EXPECT_EQ(main.root->presentedViewController(), nullptr);
}

TEST_F(DispatchTest, LinksFromOutsideThatNameNothingOpenHome) {
    for (const char* link : {"not a link", "velbrin://", "ftp://eventid=9000001", "velbrin://zzz=%%%"}) {
        SCOPED_TRACE(link);
        main.delegate->selectTab(VLAppDelegateTabIndexSell);
        logLines.clear();
        main.delegate->openLinkFromOutside(link);
        settle();
        EXPECT_EQ(main.root->selectedIndex(), std::optional<std::size_t>(0));
        EXPECT_TRUE(logged("Link not opened")) << "the log says why";
    }
    main.delegate->openLinkFromOutside("velbrin://eventid=9000001");
    EXPECT_TRUE(ns::RunLoop::main().runUntil(
        [&] {
            settle();
            return onTopClass() == "VLEventPageiPhoneViewController";
        },
        10));
}

TEST_F(DispatchTest, LinksOfTheReadmeOpenTheirPages) {
    struct Case {
        const char* link;
        const char* screen;
    };
    for (const auto& c : {Case{"velbrin://venueid=401", "VLLandingPageViewController"},
                          Case{"velbrin://performerid=5001", "VLLandingPageViewController"},
                          Case{"velbrin://categoryid=28", "VLGroupingPageViewController"},
                          Case{"velbrin://explore", "Velbrin.ExploreViewController"},
                          Case{"velbrin://orderid=55", "VLOrderDetailBaseViewController"}}) {
        SCOPED_TRACE(c.link);
        main.delegate->openLinkFromOutside(c.link);
        EXPECT_TRUE(ns::RunLoop::main().runUntil(
            [&] {
                settle();
                return onTopClass() == c.screen;
            },
            10))
            << onTopClass();
        closePresented();
        main.delegate->selectAndResetHomeTab();
        settle();
    }
}
