#include "Foundation/Core/Exception.h"
#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "UIKit/Controllers/ActivityViewController.h"
#include "UIKit/Controllers/AlertController.h"
#include "UIKit/Controllers/Application.h"
#include "UIKit/Controllers/Device.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/PopoverPresentationController.h"
#include "UIKit/Controllers/PresentationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Controllers/TabBarItem.h"
#include "UIKit/Controllers/ViewControllerPreviewing.h"
#include "UIKit/Controllers/ViewControllerPreviewingDelegate.h"
#include "UIKit/Controllers/ViewControllerTransitioningDelegate.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TextField.h"
#include "UIKit/Testing/UITesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ui;
namespace uit = ui::testing;

namespace {

std::vector<std::string>& journal() {
    static std::vector<std::string> log;
    return log;
}

// Records its life cycle into the shared journal as "<name>.<event>".
class RecordingController : public ViewController {
public:
    explicit RecordingController(std::string name) : name_(std::move(name)) {}
    void loadView() override {
        note("loadView");
        ViewController::loadView();
    }
    void viewDidLoad() override { note("viewDidLoad"); }
    void viewWillAppear(bool) override { note("viewWillAppear"); }
    void viewDidAppear(bool) override { note("viewDidAppear"); }
    void viewWillDisappear(bool) override { note("viewWillDisappear"); }
    void viewDidDisappear(bool) override { note("viewDidDisappear"); }
    void viewWillLayoutSubviews() override { note("viewWillLayoutSubviews"); }
    void viewDidLayoutSubviews() override { note("viewDidLayoutSubviews"); }
    void willMoveToParentViewController(const std::shared_ptr<ViewController>& p) override {
        note(p ? "willMoveToParent" : "willMoveToNil");
    }
    void didMoveToParentViewController(const std::shared_ptr<ViewController>& p) override {
        note(p ? "didMoveToParent" : "didMoveToNil");
    }

private:
    void note(const std::string& what) { journal().push_back(name_ + "." + what); }
    std::string name_;
};

std::shared_ptr<RecordingController> make(const std::string& name) {
    return std::make_shared<RecordingController>(name);
}

// Journal entries other than layout passes (their count depends on how often layout runs).
std::vector<std::string> appearanceEvents() {
    std::vector<std::string> out;
    for (const auto& e : journal()) {
        if (e.find("Layout") == std::string::npos) {
            out.push_back(e);
        }
    }
    return out;
}

class ViewControllerTests : public ::testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        View::setAnimationsEnabled(false);
        window = std::make_shared<Window>();
    }
    void TearDown() override { window.reset(); }
    std::shared_ptr<Window> window;
};

} // namespace

TEST_F(ViewControllerTests, RootControllerLoadsLazilyAndAppearsInOrder) {
    auto root = make("A");
    window->setRootViewController(root);
    EXPECT_FALSE(root->isViewLoaded());
    window->makeKeyAndVisible();
    const std::vector<std::string> expected{
        "A.loadView",     "A.viewDidLoad", "A.viewWillAppear", "A.viewWillLayoutSubviews", "A.viewDidLayoutSubviews",
        "A.viewDidAppear"};
    EXPECT_EQ(journal(), expected);
    EXPECT_EQ(root->view()->frame(), window->bounds());
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_EQ(Application::sharedApplication()->keyWindow(), window);
}

TEST_F(ViewControllerTests, PushAndPopFollowThePlatformOrder) {
    auto a = make("A");
    auto nav = std::make_shared<NavigationController>(a);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    ASSERT_EQ(a->navigationController(), nav);
    journal().clear();

    auto b = make("B");
    b->setTitle("Detail");
    nav->pushViewController(b, false);
    EXPECT_EQ(
        appearanceEvents(),
        (std::vector<std::string>{"B.willMoveToParent", "B.loadView", "B.viewDidLoad", "A.viewWillDisappear",
                                  "B.viewWillAppear", "A.viewDidDisappear", "B.viewDidAppear", "B.didMoveToParent"}));
    EXPECT_EQ(nav->topViewController(), b);
    EXPECT_FALSE(a->view()->window());
    // The content sits under the bar, inside the safe area below it.
    EXPECT_EQ(b->view()->safeAreaInsets().top, 47 + NavigationBar::kHeight);
    EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), "Detail");
    EXPECT_FALSE(nav->navigationBar()->backButton()->isHidden());

    journal().clear();
    ASSERT_TRUE(uit::tap(nav->navigationBar()->backButton()));
    EXPECT_EQ(appearanceEvents(),
              (std::vector<std::string>{"B.willMoveToNil", "B.viewWillDisappear", "A.viewWillAppear",
                                        "B.viewDidDisappear", "A.viewDidAppear", "B.didMoveToNil"}));
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(b->parentViewController(), nullptr);
}

TEST_F(ViewControllerTests, StackOperationsReturnWhatTheyPop) {
    auto a = make("A"), b = make("B"), c = make("C");
    auto nav = std::make_shared<NavigationController>(a);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    nav->setViewControllers({a, b, c}, false);
    EXPECT_EQ(nav->topViewController(), c);
    EXPECT_TRUE(nav->popToViewController(c, false).empty());
    EXPECT_EQ(nav->popToRootViewControllerAnimated(false), (std::vector<std::shared_ptr<ViewController>>{b, c}));
    EXPECT_EQ(nav->popViewControllerAnimated(false), nullptr);
    EXPECT_TRUE(a->isAppeared());
    EXPECT_FALSE(c->isAppeared());
}

TEST_F(ViewControllerTests, AnimatedPushCompletesOnALaterTurn) {
    View::setAnimationsEnabled(true);
    auto a = make("A"), b = make("B");
    auto nav = std::make_shared<NavigationController>(a);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    nav->pushViewController(b, true);
    EXPECT_FALSE(b->isAppeared());
    ASSERT_TRUE(uit::waitForAnimations());
    EXPECT_TRUE(b->isAppeared());
    EXPECT_FALSE(a->isAppeared());
}

TEST_F(ViewControllerTests, NavigationDelegateAnimatorRunsThePush) {
    // Fades the new screen in and ends the transition when its animation is over.
    struct Fade : ns::Object, NavigationControllerDelegate, ViewControllerAnimatedTransitioning {
        double transitionDuration(const std::shared_ptr<ViewControllerContextTransitioning>&) override { return 0.4; }
        void animateTransition(const std::shared_ptr<ViewControllerContextTransitioning>& context) override {
            journal().push_back("animate");
            auto to = context->toView();
            context->containerView()->addSubview(to);
            to->setFrame(context->finalFrameForViewController(context->toViewController()));
            to->setAlpha(0);
            View::animateWithDuration(
                0.4, [to] { to->setAlpha(1); }, [context](bool finished) { context->completeTransition(finished); });
        }
        void animationEnded(bool completed) override { journal().push_back(completed ? "ended" : "cancelled"); }
        std::shared_ptr<ViewControllerAnimatedTransitioning> navigationControllerAnimationControllerForOperation(
            NavigationController&, NavigationControllerOperation operation, const std::shared_ptr<ViewController>&,
            const std::shared_ptr<ViewController>&) override {
            journal().push_back(operation == NavigationControllerOperationPush ? "askPush" : "askPop");
            return std::static_pointer_cast<Fade>(shared_from_this());
        }
        void navigationControllerDidShowViewController(NavigationController&, const std::shared_ptr<ViewController>&,
                                                       bool) override {
            journal().push_back("didShow");
        }
    };
    auto clock = std::make_shared<ns::ManualClock>();
    ns::Clock::setCurrentForTesting(clock);
    View::setAnimationsEnabled(true);
    auto a = make("A"), b = make("B");
    auto nav = std::make_shared<NavigationController>(a);
    auto fade = std::make_shared<Fade>();
    nav->setDelegate(fade);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    journal().clear();

    nav->pushViewController(b, true);
    EXPECT_EQ(appearanceEvents(),
              (std::vector<std::string>{"B.willMoveToParent", "B.loadView", "B.viewDidLoad", "A.viewWillDisappear",
                                        "B.viewWillAppear", "askPush", "animate"}));
    EXPECT_EQ(b->view()->alpha(), 1) << "end values at once";
    journal().clear();
    clock->advance(0.39);
    EXPECT_TRUE(journal().empty()) << "nothing ends before the animator says so";
    clock->advance(0.01);
    EXPECT_EQ(appearanceEvents(), (std::vector<std::string>{"A.viewDidDisappear", "B.viewDidAppear",
                                                            "B.didMoveToParent", "didShow", "ended"}));
    EXPECT_EQ(b->view()->frame(), a->view()->frame());
    EXPECT_FALSE(a->view()->window());
    ns::RunLoop::main().removeAllForTesting();
    ns::Clock::setCurrentForTesting(nullptr);
}

TEST_F(ViewControllerTests, PresentationStylesDecideWhetherThePresenterDisappears) {
    struct Case {
        ModalPresentationStyle style;
        bool presenterDisappears;
        Rect frame;
    };
    for (const Case& c : {Case{ModalPresentationFullScreen, true, {0, 0, 390, 844}},
                          Case{ModalPresentationFormSheet, false, {0, 57, 390, 787}},
                          Case{ModalPresentationAutomatic, false, {0, 57, 390, 787}},
                          Case{ModalPresentationOverFullScreen, false, {0, 0, 390, 844}}}) {
        journal().clear();
        auto root = make("A");
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        auto sheet = make("S");
        sheet->setModalPresentationStyle(c.style);
        bool completed = false;
        journal().clear();
        root->present(sheet, false, [&] { completed = true; });
        EXPECT_TRUE(completed);
        EXPECT_EQ(root->presentedViewController(), sheet);
        EXPECT_EQ(sheet->presentingViewController(), root);
        EXPECT_EQ(sheet->view()->frame(), c.frame) << c.style;
        const auto events = appearanceEvents();
        EXPECT_EQ(std::count(events.begin(), events.end(), "A.viewDidDisappear"), c.presenterDisappears ? 1 : 0);

        journal().clear();
        root->dismiss(false);
        EXPECT_EQ(root->presentedViewController(), nullptr);
        EXPECT_FALSE(sheet->view()->window());
        const auto back = appearanceEvents();
        EXPECT_EQ(std::count(back.begin(), back.end(), "A.viewDidAppear"), c.presenterDisappears ? 1 : 0);
        EXPECT_EQ(std::count(back.begin(), back.end(), "S.viewDidDisappear"), 1);
        window->setRootViewController(nullptr);
    }
}

TEST_F(ViewControllerTests, ModalSheetRefusesInteractiveDismissal) {
    struct Delegate : AdaptivePresentationControllerDelegate {
        int attempts = 0, dismissed = 0;
        void presentationControllerDidAttemptToDismiss(PresentationController&) override { ++attempts; }
        void presentationControllerDidDismiss(PresentationController&) override { ++dismissed; }
    };
    auto delegate = std::make_shared<Delegate>();
    auto root = make("A");
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    auto sheet = make("S");
    root->present(sheet, false);
    sheet->presentationController()->setDelegate(delegate);
    sheet->setModalInPresentation(true);
    EXPECT_FALSE(sheet->dismissInteractively());
    EXPECT_EQ(delegate->attempts, 1);
    sheet->setModalInPresentation(false);
    EXPECT_TRUE(sheet->dismissInteractively());
    EXPECT_EQ(delegate->dismissed, 1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(ViewControllerTests, CustomPresentationUsesItsControllerAndAnimator) {
    // A bottom sheet that is its own transitioning delegate, with an animator that finishes when told.
    struct BottomSheetPresentation : PresentationController {
        using PresentationController::PresentationController;
        Rect frameOfPresentedViewInContainerView() const override {
            const Rect b = containerView()->bounds();
            return {0, b.size.height - 157, b.size.width, 157};
        }
    };
    struct Animator : ViewControllerAnimatedTransitioning {
        std::shared_ptr<ViewControllerContextTransitioning> pending;
        double transitionDuration(const std::shared_ptr<ViewControllerContextTransitioning>&) override { return 0.5; }
        void animateTransition(const std::shared_ptr<ViewControllerContextTransitioning>& context) override {
            pending = context;
        }
    };
    struct Sheet : RecordingController, ViewControllerTransitioningDelegate {
        Sheet() : RecordingController("S") { setModalPresentationStyle(ModalPresentationCustom); }
        std::shared_ptr<Animator> animator = std::make_shared<Animator>();
        std::shared_ptr<PresentationController>
        presentationControllerForPresentedViewController(const std::shared_ptr<ViewController>& presented,
                                                         const std::shared_ptr<ViewController>& presenting,
                                                         const std::shared_ptr<ViewController>&) override {
            return std::make_shared<BottomSheetPresentation>(presented, presenting);
        }
        std::shared_ptr<ViewControllerAnimatedTransitioning>
        animationControllerForPresentedController(const std::shared_ptr<ViewController>&,
                                                  const std::shared_ptr<ViewController>&,
                                                  const std::shared_ptr<ViewController>&) override {
            return animator;
        }
    };
    auto root = make("A");
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    auto sheet = std::make_shared<Sheet>();
    sheet->setTransitioningDelegate(sheet);
    bool presented = false;
    root->present(sheet, true, [&] { presented = true; });
    ASSERT_NE(sheet->animator->pending, nullptr);
    EXPECT_TRUE(sheet->isBeingPresented());
    EXPECT_FALSE(presented);
    auto context = sheet->animator->pending;
    EXPECT_EQ(context->toViewController(), sheet);
    EXPECT_EQ(context->finalFrameForViewController(sheet), (Rect{0, 844 - 157, 390, 157}));
    EXPECT_TRUE(std::dynamic_pointer_cast<BottomSheetPresentation>(sheet->presentationController()));
    EXPECT_TRUE(sheet->presentationController()->hasDimmingView());
    context->completeTransition(true);
    context->completeTransition(true); // only the first call counts
    EXPECT_TRUE(presented);
    EXPECT_FALSE(sheet->isBeingPresented());
    EXPECT_TRUE(sheet->isAppeared());
    EXPECT_TRUE(root->isAppeared()) << "a custom presentation leaves the presenter on screen";
    sheet->animator->pending.reset(); // the context holds the sheet that holds the animator
}

TEST_F(ViewControllerTests, TabBarSelectsThroughItsDelegate) {
    struct Delegate : TabBarControllerDelegate {
        bool allow = true;
        std::vector<std::shared_ptr<ViewController>> selected;
        std::optional<bool>
        tabBarControllerShouldSelectViewController(TabBarController&, const std::shared_ptr<ViewController>&) override {
            return allow;
        }
        void tabBarControllerDidSelectViewController(TabBarController&,
                                                     const std::shared_ptr<ViewController>& vc) override {
            selected.push_back(vc);
        }
    };
    auto delegate = std::make_shared<Delegate>();
    auto first = make("A"), second = make("B");
    first->tabBarItem()->setTitle("Home");
    second->tabBarItem()->setTitle("Tickets");
    second->tabBarItem()->setAccessibilityIdentifier("TicketsTab");
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({first, second});
    tabs->setDelegate(delegate);
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    EXPECT_TRUE(first->isAppeared());
    EXPECT_FALSE(second->isViewLoaded());

    delegate->allow = false;
    ASSERT_TRUE(uit::tap("TicketsTab"));
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    delegate->allow = true;
    ASSERT_TRUE(uit::tap("TicketsTab"));
    EXPECT_EQ(tabs->selectedViewController(), second);
    EXPECT_TRUE(second->isAppeared());
    EXPECT_FALSE(first->isAppeared());
    EXPECT_EQ(delegate->selected, (std::vector<std::shared_ptr<ViewController>>{second}));
    second->tabBarItem()->setBadgeValue("3");
    EXPECT_FALSE(tabs->tabBar()->badgeLabels()[1]->isHidden());
    EXPECT_EQ(tabs->tabBar()->badgeLabels()[1]->text(), "3");
}

TEST_F(ViewControllerTests, AlertActionRunsItsHandlerAfterDismissal) {
    auto root = make("A");
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    auto alert =
        AlertController::alertControllerWithTitle("Remove listing?", "It cannot be undone.", AlertControllerStyleAlert);
    std::vector<std::string> order;
    alert->addAction(AlertAction::actionWithTitle("Cancel", AlertActionStyleCancel));
    alert->addAction(AlertAction::actionWithTitle("Remove", AlertActionStyleDestructive, [&](AlertAction& a) {
        order.push_back(a.title());
        order.push_back(root->presentedViewController() ? "still presented" : "dismissed");
    }));
    EXPECT_THROW(alert->addAction(AlertAction::actionWithTitle("Close", AlertActionStyleCancel)), ns::AssertionFailure);
    alert->addTextFieldWithConfigurationHandler([](TextField& field) { field.setPlaceholder("Reason"); });
    root->present(alert, true);
    ASSERT_TRUE(uit::waitForAnimations());
    EXPECT_EQ(uit::presentedAlert(), alert);
    ASSERT_TRUE(uit::tap(alert->textFields().front()));
    ASSERT_TRUE(uit::typeText("Sold elsewhere"));
    EXPECT_EQ(alert->textFields().front()->text(), "Sold elsewhere");
    EXPECT_TRUE(uit::isTextVisible(window, "Remove listing?"));
    ASSERT_TRUE(uit::tapAlertAction("Remove"));
    EXPECT_EQ(order, (std::vector<std::string>{"Remove", "dismissed"}));
    EXPECT_EQ(uit::presentedAlert(), nullptr);
}

TEST_F(ViewControllerTests, PopoversFloatByTheirAnchorOnPadsAndFillAPhoneScreen) {
    auto root = make("A");
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    auto anchor = std::make_shared<View>(Rect(300, 100, 40, 40));
    root->view()->addSubview(anchor);
    struct Case {
        UserInterfaceIdiom idiom;
        Rect frame;
        PopoverArrowDirection arrow;
    };
    for (const Case& c : {Case{UserInterfaceIdiomPad, {80, 140, 300, 200}, PopoverArrowDirectionUp},
                          Case{UserInterfaceIdiomPhone, {0, 0, 390, 844}, PopoverArrowDirectionUnknown}}) {
        Device::currentDevice()->setUserInterfaceIdiom(c.idiom);
        auto popover = make("P");
        EXPECT_EQ(popover->popoverPresentationController(), nullptr);
        popover->setModalPresentationStyle(ModalPresentationPopover);
        popover->setPreferredContentSize({300, 200});
        auto presentation = popover->popoverPresentationController();
        ASSERT_NE(presentation, nullptr);
        presentation->setSourceView(anchor);
        root->present(popover, false);
        EXPECT_EQ(popover->view()->frame(), c.frame) << c.idiom;
        EXPECT_EQ(popover->popoverPresentationController()->arrowDirection(), c.arrow);
        root->dismiss(false);
    }
    // A popover that stays one needs an anchor.
    Device::currentDevice()->setUserInterfaceIdiom(UserInterfaceIdiomPad);
    auto unanchored = make("U");
    unanchored->setModalPresentationStyle(ModalPresentationPopover);
    EXPECT_THROW(root->present(unanchored, false), ns::AssertionFailure);
}

TEST_F(ViewControllerTests, PeekBuildsAPreviewEachTimeAndPopOpensIt) {
    // Previews the top half of its view; opening shows the preview as the screen's own next page.
    class ListScreen : public RecordingController, public ViewControllerPreviewingDelegate {
    public:
        ListScreen() : RecordingController("L") {}
        int built = 0;
        std::shared_ptr<ViewController> previewingContextViewControllerForLocation(ViewControllerPreviewing& context,
                                                                                   Point location) override {
            if (location.y > view()->bounds().midY()) {
                return nullptr;
            }
            context.setSourceRect({0, 0, view()->bounds().size.width, 44});
            ++built;
            return make("D" + std::to_string(built));
        }
        void previewingContextCommitViewController(ViewControllerPreviewing&,
                                                   const std::shared_ptr<ViewController>& preview) override {
            show(preview, nullptr);
        }
    };
    auto list = std::make_shared<ListScreen>();
    auto stack = std::make_shared<NavigationController>(list);
    window->setRootViewController(stack);
    window->makeKeyAndVisible();
    auto context = list->registerForPreviewingWithDelegate(list, list->view());
    ASSERT_EQ(list->previewingContexts().size(), 1u);

    auto first = context->peek({100, 100});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(context->sourceRect(), (Rect{0, 0, 390, 44}));
    context->endPeek();
    EXPECT_EQ(stack->topViewController(), list) << "a peek alone opens nothing";
    EXPECT_EQ(context->peek({100, 800}), nullptr);
    EXPECT_FALSE(context->pop());

    auto second = context->peek({100, 100});
    EXPECT_NE(second, first) << "every peek builds a new page";
    EXPECT_TRUE(context->pop());
    EXPECT_EQ(stack->topViewController(), second);
    EXPECT_EQ(list->built, 2);

    list->unregisterForPreviewingWithContext(context);
    EXPECT_TRUE(list->previewingContexts().empty());
}

TEST_F(ViewControllerTests, ShareSheetReportsTheChosenActivity) {
    struct Case {
        std::optional<ActivityType> chosen;
        std::optional<ActivityType> reported;
        bool completed;
    };
    for (const Case& c : {Case{UIActivityTypeMail, UIActivityTypeMail, true}, Case{std::nullopt, std::nullopt, false},
                          Case{UIActivityTypePrint, std::nullopt, false}}) {
        auto root = make("A");
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        auto share =
            std::make_shared<ActivityViewController>(std::vector<ns::Value>{ns::Value("https://example.com/e/1")});
        share->setExcludedActivityTypes({UIActivityTypePrint, UIActivityTypeAssignToContact});
        std::optional<ActivityType> reported = "none";
        bool completed = true;
        share->setCompletionWithItemsHandler([&](std::optional<ActivityType> type, bool done, const auto&) {
            reported = type;
            completed = done;
        });
        root->present(share, false);
        share->complete(c.chosen);
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(root->presentedViewController(), nullptr);
        window->setRootViewController(nullptr);
    }
}

TEST(ApplicationTests, LifeCycleCallbacksComeInTheFixedOrder) {
    struct Delegate : ApplicationDelegate {
        std::vector<std::string> calls;
        bool applicationWillFinishLaunchingWithOptions(Application&, const LaunchOptions&) override {
            calls.push_back("willFinish");
            return true;
        }
        bool applicationDidFinishLaunchingWithOptions(Application&, const LaunchOptions& options) override {
            calls.push_back(options.url ? "didFinish:" + options.url->absoluteString() : "didFinish");
            return true;
        }
        void applicationDidBecomeActive(Application&) override { calls.push_back("active"); }
        void applicationWillResignActive(Application&) override { calls.push_back("resign"); }
        void applicationDidEnterBackground(Application&) override { calls.push_back("background"); }
        void applicationWillEnterForeground(Application&) override { calls.push_back("foreground"); }
        void applicationWillTerminate(Application&) override { calls.push_back("terminate"); }
    };
    auto app = Application::sharedApplication();
    auto delegate = std::make_shared<Delegate>();
    app->setDelegate(delegate);
    LaunchOptions options;
    options.url = ns::URL::URLWithString("velbrin://event/42");
    EXPECT_TRUE(app->launch(options));
    EXPECT_EQ(app->applicationState(), ApplicationStateActive);
    app->enterBackground();
    EXPECT_EQ(app->applicationState(), ApplicationStateBackground);
    app->becomeActive();
    app->terminate();
    EXPECT_EQ(delegate->calls,
              (std::vector<std::string>{"willFinish", "didFinish:velbrin://event/42", "active", "resign", "background",
                                        "foreground", "active", "resign", "background", "terminate"}));

    std::vector<std::string> opened;
    app->setOpenURLHandler([&](const ns::URL& url) {
        opened.push_back(url.absoluteString());
        return true;
    });
    bool result = false;
    app->openURL(*ns::URL::URLWithString("https://example.com/help"), {}, [&](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/help"});
    const auto task = app->beginBackgroundTask("upload");
    EXPECT_NE(task, BackgroundTaskInvalid);
    app->endBackgroundTask(task);
    EXPECT_EQ(app->activeBackgroundTaskCount(), 0u);
    app->registerForRemoteNotifications();
    EXPECT_TRUE(app->isRegisteredForRemoteNotifications());
}

TEST(NavigationBarTest, AppearanceIsTheStartingLookOfNewBars) {
    auto before = std::make_shared<NavigationController>(make("A"));
    NavigationBar::appearance()->setBarTintColor(Color::redColor());
    NavigationBar::appearance()->setTitleTextAttributes({std::nullopt, Color::whiteColor()});
    NavigationBar::appearance()->setTranslucent(false);
    auto after = std::make_shared<NavigationController>(make("B"));
    EXPECT_EQ(after->navigationBar()->barTintColor(), Color::redColor());
    EXPECT_EQ(after->navigationBar()->titleTextAttributes().foregroundColor, Color::whiteColor());
    EXPECT_FALSE(after->navigationBar()->isTranslucent());
    EXPECT_EQ(before->navigationBar()->barTintColor(), std::nullopt) << "bars made earlier keep their look";
    after->navigationBar()->setBarTintColor(Color::blueColor());
    EXPECT_EQ(after->navigationBar()->barTintColor(), Color::blueColor());
    NavigationBar::resetAppearanceForTesting();
    EXPECT_EQ(std::make_shared<NavigationBar>()->barTintColor(), std::nullopt);
}
