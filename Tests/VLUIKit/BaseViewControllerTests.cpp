#include "HostScreen.h"

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"
#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/User/VLUser.h"
#include "VLNetwork/VLNetworkError.h"
#include "VLTracking/Tealium/TealiumHelper.h"

#include "Foundation/Core/Exception.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/Core/VLAppInfo.h"
#include "VLUtilities/UI/VLViewController.h"

namespace vluikit_test {
namespace {

namespace uit = ui::testing;

class OrdersScreen : public VLBaseViewController {
public:
    [[nodiscard]] std::string className() const override { return "OrdersScreen"; }
};

class LockedScreen : public VLBaseViewController {
public:
    [[nodiscard]] std::string className() const override { return "LockedScreen"; }
    [[nodiscard]] bool allowsNavigation() const override { return false; }
};

class BaseViewControllerTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        TealiumHelper::shared()->tracker().clearRecorded();
    }
    // What the last report handed to the tag manager.
    static ns::Value lastReport() {
        const auto all = TealiumHelper::shared()->tracker().recordedDispatches();
        return all.empty() ? ns::Value() : all.back().dataLayer;
    }
    static std::string var(const ns::Value& report, const std::string& name) {
        return report.contains(name) ? report[name].stringValue() : "<absent>";
    }
    // A navigation stack of base screens on the key window.
    std::shared_ptr<VLNavigationController> stackOf(std::vector<std::shared_ptr<ui::ViewController>> screens) {
        auto navigation = std::make_shared<VLNavigationController>(screens.front());
        navigation->setViewControllers(std::move(screens));
        app.window->setRootViewController(navigation);
        app.window->layoutWindowIfNeeded();
        return navigation;
    }
    static void signInWithSocialNetwork() {
        auto user = VLUser::currentUser();
        user->setGuid("guid-7");
        user->setAccessToken("token-7");
        user->setIsFacebookUser(true);
    }
};

TEST_F(BaseViewControllerTest, EachReportCarriesItsNumberedVariables) {
    struct Case {
        std::string name;
        std::optional<std::string> parent;
        std::function<void(VLBaseViewController&)> report;
        std::vector<std::string> expected; // pageName, prop1, prop11, prop61, prop62, prop63
    };
    const std::vector<Case> cases{
        {"page view",
         std::nullopt,
         [](auto& s) { s.trackPageLoad(); },
         {"OrdersScreen", "OrdersScreen", "OrdersScreen", "Page View: OrdersScreen", "OrdersScreen", "OrdersScreen"}},
        {"page view in a flow",
         "Sell",
         [](auto& s) { s.trackPageLoad(); },
         {"OrdersScreen", "Sell", "OrdersScreen", "Page View: OrdersScreen", "OrdersScreen", "OrdersScreen"}},
        {"click",
         std::nullopt,
         [](auto& s) { s.trackClick("Share"); },
         {"OrdersScreen", "OrdersScreen", "OrdersScreen", "Click: Share", "OrdersScreen", "OrdersScreen"}},
        {"click in a flow",
         "Sell",
         [](auto& s) { s.trackClick("Share"); },
         {"OrdersScreen", "Sell", "OrdersScreen", "Click: Share", "OrdersScreen", "OrdersScreen"}},
        {"click with prop62",
         std::nullopt,
         [](auto& s) { s.trackClick("Share", std::string("Order 12")); },
         {"OrdersScreen", "OrdersScreen", "OrdersScreen", "Click: Share", "Order 12", "OrdersScreen"}},
        {"named interaction",
         "Sell",
         [](auto& s) { s.trackName("Wallet", std::string("Add card")); },
         {"Wallet", "Wallet", "Wallet", "Add card", "Wallet", "Wallet"}},
        {"named interaction with prop62",
         std::nullopt,
         [](auto& s) { s.trackName("Wallet", std::string("Add card"), std::string("Visa")); },
         {"Wallet", "Wallet", "Wallet", "Add card", "Visa", "Wallet"}},
        {"error",
         "Sell",
         [](auto& s) { s.trackErrorWithDescription(std::string("Timed out"), -1001, std::nullopt); },
         {"OrdersScreen", "error", "OrdersScreen", "-1001", "Timed out", "OrdersScreen"}},
    };
    const std::vector<std::string> names{"pageName", "prop1", "prop11", "prop61", "prop62", "prop63"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = std::make_shared<OrdersScreen>();
        screen->setTrackingParentName(c.parent);
        c.report(*screen);
        const ns::Value report = lastReport();
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(var(report, names[i]), c.expected[i]) << names[i];
        }
        EXPECT_FALSE(report.contains("eVar25")) << "nobody signed in with the social network";
    }
}

TEST_F(BaseViewControllerTest, SocialSignInMarksEveryReportAndOverridesAndAbsentValuesHoldTheirPlace) {
    auto screen = std::make_shared<OrdersScreen>();
    screen->setTrackingPageName("My Account: Orders");
    screen->trackPageLoad();
    EXPECT_FALSE(lastReport().contains("eVar25"));
    signInWithSocialNetwork();
    screen->trackPageLoad();
    EXPECT_EQ(var(lastReport(), "eVar25"), "fb_user");
    EXPECT_EQ(var(screen->trackingParametersForPageLoad(), "eVar25"), "fb_user");
    screen->trackClick("Share");
    EXPECT_EQ(var(lastReport(), "eVar25"), "fb_user");

    // Additional entries win over the click text; an absent prop11 is left out, not sent empty.
    screen->trackClick("Share", std::string("x"), ns::Value::object({{"prop61", "Custom"}}));
    EXPECT_EQ(var(lastReport(), "prop61"), "Custom");
    screen->trackName("Flow", std::string("p1"), std::nullopt, std::string("a"), std::string("b"), std::string("c"),
                      std::nullopt);
    EXPECT_FALSE(lastReport().contains("prop11"));
    screen->trackPageLoadWithAdditionalParameters(ns::Value::object({{"prop62", "Filtered"}, {"eVar9", "3"}}));
    EXPECT_EQ(var(lastReport(), "prop62"), "Filtered");
    EXPECT_EQ(var(lastReport(), "eVar9"), "3");
    EXPECT_EQ(var(lastReport(), "pageName"), "My Account: Orders");

    EXPECT_THROW(screen->trackErrorWithDescription(std::nullopt, 1, std::nullopt), ns::AssertionFailure);
}

TEST_F(BaseViewControllerTest, GatewayErrorShowsItsMessageAndReportsOnlyItsThreeVariables) {
    auto screen = std::make_shared<OrdersScreen>();
    stackOf({screen});
    signInWithSocialNetwork();
    auto error = VLNetworkError::errorWithCode(400, std::string("Bad request"));
    error->setCodeString("LISTING_SOLD_OUT");
    screen->handleGatewayError(error);
    const ns::Value report = lastReport();
    EXPECT_EQ(var(report, "prop61"), "Error Information: OrdersScreen:LISTING_SOLD_OUT Page");
    EXPECT_EQ(var(report, "prop62"), "LISTING_SOLD_OUT");
    EXPECT_EQ(var(report, "prop63"), "OrdersScreen");
    for (const char* absent : {"pageName", "prop1", "eVar25"}) {
        EXPECT_FALSE(report.contains(absent)) << absent;
    }
    ASSERT_NE(waitForAlert(), nullptr);
    const auto& shown = VLAlertView::currentAlertView()->currentAlert()->messageString;
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->string(), error->localizedMessage());
}

TEST_F(BaseViewControllerTest, StackOperationsFollowTheSwitch) {
    auto first = std::make_shared<OrdersScreen>();
    auto second = std::make_shared<OrdersScreen>();
    auto third = std::make_shared<OrdersScreen>();
    auto navigation = stackOf({first, second, third});
    auto replacement = std::make_shared<OrdersScreen>();
    third->swapTopViewController(replacement);
    ASSERT_TRUE(uit::runUntil([&] { return !navigation->isTransitioning(); }));
    EXPECT_EQ(navigation->viewControllers(),
              (std::vector<std::shared_ptr<ui::ViewController>>{first, second, replacement}));
    replacement->removeTopViewController();
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<ui::ViewController>>{first, second}));

    auto locked = std::make_shared<LockedScreen>();
    second->pushController(locked, false);
    ASSERT_EQ(navigation->topViewController(), locked);
    locked->pushController(std::make_shared<OrdersScreen>(), false);
    locked->removeTopViewController();
    EXPECT_EQ(navigation->topViewController(), locked) << "navigation switched off";
    auto shown = std::make_shared<OrdersScreen>();
    locked->showViewController(shown);
    ASSERT_TRUE(uit::runUntil([&] { return navigation->topViewController() == shown; })) << "shows regardless";

    // Outside a navigation controller the operations do nothing.
    auto alone = std::make_shared<OrdersScreen>();
    alone->pushController(std::make_shared<OrdersScreen>(), false);
    alone->swapTopViewController(std::make_shared<OrdersScreen>());
    alone->removeTopViewController();
}

TEST_F(BaseViewControllerTest, LoadingAndAppearingSetBackArrowHeaderGestureAndPresentationDelegate) {
    VLI18nConfigurationManager::sharedInstance()->setConfigurations(
        ns::Value::parseJSON(R"({"base": {"default": {"VLUtilities": {"allowGoBackGesture": true}}}})").value(), "1.0");
    ASSERT_TRUE(VLI18nConfigurationManager::sharedInstance()->deviceConfiguration()->allowGoBackGesture());
    auto list = std::make_shared<OrdersScreen>();
    auto detail = std::make_shared<OrdersScreen>();
    detail->setShouldUseCustomHeader(true);
    auto navigation = stackOf({list});
    EXPECT_EQ(list->navigationItem()->backBarButtonItem()->title(), "");
    EXPECT_GE(list->statusBarAppearanceUpdateCount(), 1);
    EXPECT_TRUE(VLViewController::hasGoBackGesture(*list));
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    list->showViewController(detail);
    ASSERT_TRUE(uit::runUntil([&] { return navigation->topViewController() == detail && detail->isAppeared(); }));
    EXPECT_TRUE(navigation->isNavigationBarHidden());

    auto presented = std::make_shared<OrdersScreen>();
    presented->setModalPresentationStyle(ui::ModalPresentationFormSheet);
    detail->present(presented, false);
    ASSERT_TRUE(uit::runUntil([&] { return presented->isAppeared(); }));
    EXPECT_EQ(presented->presentationController()->delegate().get(),
              static_cast<ui::AdaptivePresentationControllerDelegate*>(presented.get()));
}

TEST_F(BaseViewControllerTest, InsideAnExtensionTheAlertGoesOnTheScreensOwnView) {
    std::vector<std::string> log;
    auto screen = std::make_shared<OrdersScreen>();
    stackOf({screen});
    VLAppInfo::setIsExtension(true);
    screen->showAlertViewWithTitle(
        "Leave?", "Your changes are lost.", "Stay", [&] { log.push_back("stay"); }, "Leave",
        [&] { log.push_back("leave"); });
    auto alert = waitForAlert();
    VLAppInfo::setIsExtension(false);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->superview(), screen->view());
}

} // namespace
} // namespace vluikit_test
