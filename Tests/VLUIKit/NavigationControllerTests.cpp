#include "HostScreen.h"

#include "VLUIKit/Categories/UIViewController+VLUIKit.h"
#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"
#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"

#include "UIKit/Controllers/GestureRecognizer.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/UI/VLColor.h"

namespace vluikit_test {
namespace {

namespace uit = ui::testing;

// A base screen that may refuse to leave, and counts the navigation controller's appearance events.
class GuardedScreen : public VLBaseViewController, public VLViewControllerNavigationProtocol {
public:
    explicit GuardedScreen(std::string name) : name_(std::move(name)) {}
    [[nodiscard]] std::string className() const override { return name_; }
    void viewDidLoad() override {
        VLBaseViewController::viewDidLoad();
        navigationItem()->setTitle(name_);
    }
    bool shouldPopViewController() override {
        ++popQuestions;
        return allowPop;
    }
    bool shouldDismissModalViewController() override { return allowDismiss; }
    [[nodiscard]] ui::StatusBarStyle preferredStatusBarStyle() const override { return style; }
    void navigationControllerViewWillAppear(VLNavigationController&, bool) override { events.push_back("will appear"); }
    void navigationControllerViewDidAppear(VLNavigationController&, bool) override { events.push_back("did appear"); }

    bool allowPop = true;
    bool allowDismiss = true;
    int popQuestions = 0;
    ui::StatusBarStyle style = ui::StatusBarStyleDefault;
    std::vector<std::string> events;

private:
    std::string name_;
};

// A screen of the platform only: no protocol, no theme.
class PlainScreen : public ui::ViewController {};

struct ShowRecorder : ui::NavigationControllerDelegate {
    std::vector<std::string> events;
    void navigationControllerWillShowViewController(ui::NavigationController& navigation,
                                                    const std::shared_ptr<ui::ViewController>& controller,
                                                    bool) override {
        events.push_back(std::string("will show, bar ") + (navigation.isNavigationBarHidden() ? "hidden" : "shown"));
    }
    void navigationControllerDidShowViewController(ui::NavigationController&,
                                                   const std::shared_ptr<ui::ViewController>&, bool) override {
        events.push_back("did show");
    }
};

class NavigationControllerTest : public HostTest {
protected:
    std::shared_ptr<VLNavigationController> showStack(const std::shared_ptr<ui::ViewController>& root) {
        navigation = std::make_shared<VLNavigationController>(root);
        app.window->setRootViewController(navigation);
        app.window->layoutWindowIfNeeded();
        return navigation;
    }
    void push(const std::shared_ptr<ui::ViewController>& screen) {
        navigation->pushViewController(screen, true);
        ASSERT_TRUE(uit::runUntil([&] { return !navigation->isTransitioning(); }));
    }
    bool swipeBackBegins() {
        return navigation->gestureRecognizerShouldBegin(*navigation->interactivePopGestureRecognizer()).value_or(true);
    }

    std::shared_ptr<VLNavigationController> navigation;
};

TEST_F(NavigationControllerTest, TopScreenVetoesEveryPop) {
    auto root = std::make_shared<GuardedScreen>("Orders");
    showStack(root);
    EXPECT_FALSE(swipeBackBegins()) << "a stack of one";
    auto detail = std::make_shared<GuardedScreen>("Order");
    push(detail);
    EXPECT_TRUE(swipeBackBegins());

    detail->allowPop = false;
    detail->popQuestions = 0;
    EXPECT_FALSE(swipeBackBegins());
    EXPECT_TRUE(uit::tap("BackButton"));
    uit::waitForAnimations();
    EXPECT_EQ(navigation->popViewControllerAnimated(true), nullptr);
    EXPECT_TRUE(navigation->popToRootViewControllerAnimated(true).empty());
    EXPECT_TRUE(navigation->popToViewController(root, true).empty());
    EXPECT_EQ(navigation->topViewController(), detail);
    EXPECT_EQ(detail->popQuestions, 5) << "asked once per attempt";

    // Asked afresh each time: once the user confirmed, the back button pops.
    detail->allowPop = true;
    EXPECT_TRUE(uit::tap("BackButton"));
    ASSERT_TRUE(uit::runUntil([&] { return navigation->topViewController() == root; }));

    // A screen without the protocol pops as usual, by code and by the edge swipe.
    auto plain = std::make_shared<PlainScreen>();
    push(plain);
    EXPECT_TRUE(swipeBackBegins());
    uit::drag(app.window, {2, 300}, {300, 300}, 12, 0.2);
    ASSERT_TRUE(uit::runUntil([&] { return navigation->topViewController() == root; }));
}

TEST_F(NavigationControllerTest, TopScreenVetoesTheModalsDismissal) {
    auto screen = std::make_shared<GuardedScreen>("Attendees");
    screen->allowDismiss = false;
    VLUIKit::presentNavigationControllerWithCloseButtonAndViewController(*app.host, screen, VLClosePositionRight,
                                                                         false);
    ASSERT_TRUE(uit::runUntil([&] { return screen->isAppeared(); }));
    auto presented = std::dynamic_pointer_cast<VLNavigationController>(app.host->presentedViewController());
    ASSERT_NE(presented, nullptr);
    EXPECT_EQ(presented->modalPresentationStyle(), ui::ModalPresentationFullScreen);
    ASSERT_NE(screen->navigationItem()->rightBarButtonItem(), nullptr);
    EXPECT_EQ(screen->navigationItem()->leftBarButtonItem(), nullptr);

    bool completed = false;
    presented->dismiss(false, [&] { completed = true; });
    EXPECT_TRUE(uit::tap("CloseButton"));
    HostTest::settle();
    EXPECT_FALSE(completed);
    EXPECT_EQ(app.host->presentedViewController(), presented);

    screen->allowDismiss = true;
    EXPECT_TRUE(uit::tap("CloseButton"));
    ASSERT_TRUE(uit::runUntil([&] { return app.host->presentedViewController() == nullptr; }));
}

TEST_F(NavigationControllerTest, ClosePositionRightIsOneAndAnythingElseIsLeft) {
    for (unsigned long position : {0ul, 1ul, 2ul}) {
        SCOPED_TRACE(position);
        auto screen = std::make_shared<PlainScreen>();
        VLUIKit::presentNavigationControllerWithCloseButtonAndViewController(*app.host, screen, position, false);
        ASSERT_TRUE(uit::runUntil([&] { return screen->isAppeared(); }));
        const auto right = screen->navigationItem()->rightBarButtonItem();
        const auto left = screen->navigationItem()->leftBarButtonItem();
        EXPECT_EQ(right != nullptr, position == 1);
        EXPECT_EQ(left != nullptr, position != 1);
        EXPECT_EQ((right ? right : left)->style(), ui::BarButtonItemStyleDone);
        ASSERT_TRUE(uit::tap("CloseButton"));
        ASSERT_TRUE(uit::runUntil([&] { return app.host->presentedViewController() == nullptr; }));
    }
}

TEST_F(NavigationControllerTest, BarVisibilityAndThemeFollowEachScreen) {
    auto list = std::make_shared<GuardedScreen>("Events");
    list->setColorTheme(VLColorThemeDark);
    showStack(list);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_EQ(navigation->navigationBar()->barTintColor(), VLColor::velBrinNavigationBarColor())
        << "the first screen's theme applies as it appears";

    auto landing = std::make_shared<GuardedScreen>("Performer");
    landing->setShouldUseCustomHeader(true);
    landing->setColorTheme(VLColorThemeTransparent);
    push(landing);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_TRUE(navigation->navigationBar()->isTranslucent());

    // No theme declared: the bar keeps the one before.
    push(std::make_shared<PlainScreen>());
    EXPECT_FALSE(navigation->isNavigationBarHidden()) << "no custom header";
    EXPECT_TRUE(navigation->navigationBar()->isTranslucent());

    navigation->popToRootViewControllerAnimated(true);
    ASSERT_TRUE(
        uit::runUntil([&] { return navigation->topViewController() == list && !navigation->isTransitioning(); }));
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(navigation->navigationBar()->isTranslucent());

    auto light = std::make_shared<GuardedScreen>("Checkout");
    light->setColorTheme(static_cast<VLColorTheme>(7));
    push(light);
    EXPECT_EQ(navigation->navigationBar()->barTintColor(), VLColor::velBrinNavigationBarColor()) << "unknown theme";
    light->setColorTheme(VLColorThemeLight);
    navigation->checkNavBarColorForViewController(light);
    EXPECT_EQ(navigation->navigationBar()->barTintColor(), VLColor::velbrinWhiteColor());
}

TEST_F(NavigationControllerTest, CallersDelegateHearsShowsAfterTheBarIsSet) {
    auto root = std::make_shared<GuardedScreen>("Home");
    showStack(root);
    auto recorder = std::make_shared<ShowRecorder>();
    navigation->setDelegate(recorder);
    EXPECT_EQ(navigation->delegate().get(), static_cast<ui::NavigationControllerDelegate*>(navigation.get()));
    EXPECT_EQ(navigation->navDelegate(), recorder);
    auto custom = std::make_shared<GuardedScreen>("Landing");
    custom->setShouldUseCustomHeader(true);
    push(custom);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"will show, bar hidden", "did show"}));
}

TEST_F(NavigationControllerTest, StatusBarAppearanceAndTheVisibleController) {
    auto root = std::make_shared<GuardedScreen>("Home");
    root->style = ui::StatusBarStyleLightContent;
    showStack(root);
    EXPECT_EQ(navigation->preferredStatusBarStyle(), ui::StatusBarStyleLightContent);
    EXPECT_EQ(std::make_shared<VLNavigationController>()->preferredStatusBarStyle(), ui::StatusBarStyleDefault);
    EXPECT_EQ(root->events, (std::vector<std::string>{"will appear", "did appear"}));

    auto tabs = std::make_shared<ui::TabBarController>();
    tabs->setViewControllers({navigation});
    EXPECT_EQ(VLUIKit::topViewController(tabs), navigation) << "one level only";
    EXPECT_EQ(VLUIKit::topViewController(navigation), root);
    auto plain = std::make_shared<PlainScreen>();
    EXPECT_EQ(VLUIKit::topViewController(plain), plain);
}

} // namespace
} // namespace vluikit_test
