// The five-tab bar: installing the tabs, deep-link selection and its analytics, taps, sign-in screens, the
// Profile badge, and the root's launch screen and onboarding check.

#include "AppTestSupport.h"

#include "Source/Screens/VLTabScreens.h"

#include "VLTracking/VLTrackingConstants.h"

#include "UIKit/Controllers/TabBar.h"
#include "UIKit/Controllers/TabBarItem.h"

namespace {

using apptest::AppTest;

std::shared_ptr<ui::ViewController> rootScreenOf(const std::shared_ptr<ui::ViewController>& tab) {
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(tab);
    return navigation && !navigation->viewControllers().empty() ? navigation->viewControllers().front() : nullptr;
}

std::shared_ptr<VLLoginViewController> loginOf(const std::shared_ptr<ui::ViewController>& tab) {
    return std::dynamic_pointer_cast<VLLoginViewController>(rootScreenOf(tab));
}

} // namespace

TEST_F(AppTest, TabsCarryTheirTitlesIdentifiersAndRootScreens) {
    signOut();
    launch();
    const auto& tabs = main.root->viewControllers();
    ASSERT_EQ(tabs.size(), 5u);
    const char* titles[] = {"Home", "Explore", "My Tickets", "Sell", "Profile"};
    const char* ids[] = {"HomeTabBarItem", "ExploreTabBarItem", "MyTicketsTabBarItem", "SellTabBarItem",
                         "ProfileTabBarItem"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(tabs[i]->tabBarItem()->title(), titles[i]);
        EXPECT_EQ(tabs[i]->tabBarItem()->accessibilityIdentifier(), ids[i]);
        EXPECT_EQ(tabs[i]->className(), "VLNavigationController");
    }
    EXPECT_EQ(rootScreenOf(tabs[0])->className(), "Velbrin.HomeViewController");
    EXPECT_EQ(rootScreenOf(tabs[1])->className(), "Velbrin.ExploreViewController");
    for (long i = 2; i < 5; ++i) {
        auto login = loginOf(tabs[i]);
        ASSERT_NE(login, nullptr) << "signed out, tab " << i << " is a sign-in screen";
        EXPECT_EQ(login->loginType(), i - 2);
        EXPECT_EQ(login->displayGuestCheckoutFooter(), i == 2) << "only My Tickets offers guest checkout";
        EXPECT_EQ(login->title(), titles[i]);
    }
    EXPECT_EQ(loginOf(tabs[2])->trackingFlow(), "My tickets");
    EXPECT_EQ(loginOf(tabs[4])->trackingFlow(), "Profile");
    EXPECT_EQ(VLAppDelegate::accesibilityIdForTabBarItem(5), "");
    EXPECT_EQ(VLAppDelegate::accesibilityIdForTabBarItem(-1), "");
}

TEST_F(AppTest, DeepLinkToSellInstallsTheTabsAndRecordsOneTabEvent) {
    (void)analytics->drain();
    auto selected = main.delegate->selectTab(VLAppDelegateTabIndexSell);
    EXPECT_EQ(main.root->viewControllers().size(), 5u);
    EXPECT_EQ(main.root->selectedIndex(), std::optional<std::size_t>(3));
    EXPECT_EQ(selected, main.root->viewControllers()[3]);
    EXPECT_EQ(analytics->drainTags(), std::vector<std::string>{"MenuSell"});
    EXPECT_TRUE(apptest::impressions("").empty()) << "no tap, no impression";
}

TEST_F(AppTest, FirstDeepLinkToHomeCountsAsOpeningTheApp) {
    (void)analytics->drain();
    (void)main.delegate->selectTab(VLAppDelegateTabIndexHome);
    auto events = analytics->drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "MenuHome");
    EXPECT_EQ(events[0].second["source"].asString(), "open_app");
    (void)main.delegate->selectTab(VLAppDelegateTabIndexHome);
    EXPECT_TRUE(analytics->drainTags().empty()) << "Home again while Home is selected records nothing";
}

TEST_F(AppTest, TappingTheSelectedTabQueuesAnImpressionButNoTabEvent) {
    launch();
    (void)analytics->drain();
    TealiumHelper::shared()->tracker().clearRecorded();
    ASSERT_TRUE(main.root->selectTabFromBar(0));
    EXPECT_TRUE(analytics->drainTags().empty());
    const auto tapped = apptest::impressions("");
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0][kTrackingProp61].asString(), "Click: Home Tab");
    EXPECT_EQ(tapped[0][kTrackingProp62].asString(), "Navigation");
    EXPECT_EQ(tapped[0][kTrackingPageName].asString(), "Velbrin.HomeViewController");

    ASSERT_TRUE(main.root->selectTabFromBar(1));
    EXPECT_EQ(analytics->drainTags(), std::vector<std::string>{"MenuExplore"});
}

TEST_F(AppTest, TappingMyTicketsAgainScrollsTheOrdersToTheTop) {
    signIn();
    launch();
    ASSERT_TRUE(main.root->selectTabFromBar(2));
    auto orders =
        std::dynamic_pointer_cast<VLOrdersCollectionViewController>(rootScreenOf(main.root->viewControllers()[2]));
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->scrollToTopCount(), 0);
    ASSERT_TRUE(main.root->selectTabFromBar(2));
    EXPECT_EQ(orders->scrollToTopCount(), 1);
}

TEST_F(AppTest, TappingASignInTabReplacesItsScreenKeepingTheDelegate) {
    signOut();
    launch();
    for (const long index : {2L, 3L, 4L}) {
        SCOPED_TRACE(index);
        auto old = loginOf(main.root->viewControllers()[static_cast<std::size_t>(index)]);
        ASSERT_NE(old, nullptr);
        ASSERT_TRUE(main.root->selectTabFromBar(static_cast<std::size_t>(index)));
        auto fresh = loginOf(main.root->viewControllers()[static_cast<std::size_t>(index)]);
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, old) << "a fresh sign-in screen";
        EXPECT_EQ(fresh->loginType(), index - 2);
        EXPECT_EQ(fresh->delegate(), old->delegate());
        EXPECT_EQ(fresh->displayGuestCheckoutFooter(), index == 2);
        EXPECT_EQ(fresh->trackingFlow(), "") << "no tracking flow on the fresh screen";
    }
}

TEST_F(AppTest, SigningInFromATabRebuildsTheSignedInTabsAndKeepsTheSelection) {
    signOut();
    launch();
    ASSERT_TRUE(main.root->selectTabFromBar(2));
    auto home = main.root->viewControllers()[0];
    main.delegate->showBadgedViewForAccountTab();
    EXPECT_EQ(main.delegate->profileTabImageName(), "tab-account-badge-unselected");
    signIn();
    main.delegate->setupTabs();
    EXPECT_NE(loginOf(main.root->viewControllers()[2]), nullptr) << "a second setupTabs rebuilds nothing";
    main.delegate->didCompleteLogin();
    EXPECT_EQ(rootScreenOf(main.root->viewControllers()[2])->className(), "VLOrdersCollectionViewController");
    EXPECT_EQ(rootScreenOf(main.root->viewControllers()[3])->className(), "VLMyAccountViewController");
    EXPECT_EQ(rootScreenOf(main.root->viewControllers()[4])->className(), "VLProfileViewController");
    EXPECT_EQ(main.root->viewControllers()[0], home) << "Home and Explore stay";
    EXPECT_EQ(main.root->selectedIndex(), std::optional<std::size_t>(2));
    EXPECT_EQ(main.delegate->profileTabImageName(), "tab-account-unselected") << "a rebuilt Profile tab has no badge";
}

TEST_F(AppTest, TabOperationsBeyondTheInstalledTabsDoNothing) {
    EXPECT_EQ(main.delegate->viewControllerForType(0), nullptr) << "no tabs before the first set-up";
    main.delegate->updateMyTicketsAndProfileViewController();
    EXPECT_TRUE(main.root->viewControllers().empty());
    main.delegate->setupTabs();
    EXPECT_EQ(main.delegate->viewControllerForType(5), nullptr);
    EXPECT_EQ(main.delegate->viewControllerForType(-1), nullptr);
    main.delegate->selectAndResetTab(9);
    EXPECT_EQ(main.root->viewControllers().size(), 5u);
}

TEST_F(AppTest, LaunchScreenCoversTheTabsUntilTheFirstAppearanceOnly) {
    main.root->loadViewIfNeeded();
    ASSERT_NE(main.root->splashController(), nullptr);
    EXPECT_TRUE(main.root->tabBar()->isHidden());
    launch();
    EXPECT_TRUE(main.root->onboardingChecked());
    EXPECT_EQ(main.root->splashController(), nullptr);
    EXPECT_FALSE(main.root->tabBar()->isHidden());
    logLines.clear();
    main.root->beginAppearanceTransition(false, false);
    main.root->endAppearanceTransition();
    main.root->beginAppearanceTransition(true, false);
    main.root->endAppearanceTransition();
    EXPECT_FALSE(logged("Skip onboarding?")) << "a second appearance runs no onboarding step";
}

TEST(TabBarViewControllerTest, WithoutALaunchScreenTheTabBarIsNeverHidden) {
    VLTabBarViewController::setLaunchScreenProvider(nullptr);
    auto root = std::make_shared<VLTabBarViewController>();
    root->loadViewIfNeeded();
    EXPECT_EQ(root->splashController(), nullptr);
    EXPECT_FALSE(root->tabBar()->isHidden());
    // Another application delegate: the first appearance reveals the tabs at once.
    ui::Application::sharedApplication()->setDelegate(nullptr);
    root->checkOnboarding();
    EXPECT_TRUE(root->onboardingChecked());
    EXPECT_FALSE(root->tabBar()->isHidden());
}
