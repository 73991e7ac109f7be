#include "HostScreen.h"

#include "VLUIKit/Controllers/CollapsibleHeader/VLCollapsibleHeaderViewController.h"
#include "VLUIKit/Controllers/PanelContainer/VLPanelContainerViewController.h"
#include "VLUIKit/LocationAndDateTransitionManager.h"
#include "VLUIKit/SideMenuPresentation/SideMenuSlideInAnimator.h"
#include "VLUIKit/SideMenuPresentation/SideMenuTransitionManager.h"

#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/UI/VLViewController.h"

namespace vluikit_test {
namespace {

namespace uit = ui::testing;

// A screen of categories that opens as a side menu, as the explore filter does.
class CategoryMenu : public ui::ViewController {
public:
    explicit CategoryMenu(SideMenuTransistionManager::TransitionSide side)
        : manager(std::make_shared<SideMenuTransistionManager>(side)) {
        setModalPresentationStyle(ui::ModalPresentationCustom);
        setTransitioningDelegate(manager);
    }
    void viewDidLoad() override {
        view()->setBackgroundColor(ui::Color::whiteColor());
        auto label = ui::Button::buttonWithType(ui::ButtonTypeSystem);
        label->setTitle("Concerts", ui::ControlStateNormal);
        label->setAccessibilityIdentifier("MenuRow");
        ui::Layout()
            .add(view(), {label})
            .pinToSafeArea(label, ui::LayoutEdgeTop | ui::LayoutEdgeLeading, {20, 20, 0, 0})
            .activate();
    }
    std::shared_ptr<SideMenuTransistionManager> manager;
};

using ContainersTest = HostTest;

TEST_F(ContainersTest, PanelSlidesInOverABackdropAndLeavesOnATapBesideIt) {
    ui::View::setAnimationsEnabled(true);
    auto panel = std::make_shared<VLPanelContainerViewController>();
    panel->setChildViewWidth(300);
    auto results = std::make_shared<ui::ViewController>();
    panel->presentPanelOnController(app.host, results, true);
    ASSERT_TRUE(uit::waitForAnimations());
    app.window->layoutWindowIfNeeded();
    const double width = app.host->view()->bounds().size.width;
    EXPECT_EQ(results->view()->frame(), (ui::Rect{width - 300, 0, 300, app.host->view()->bounds().size.height}));
    EXPECT_EQ(panel->backDropView()->alpha(), 1);
    EXPECT_EQ(panel->backDropView()->backgroundColor(), ui::Color::blackColor().colorWithAlphaComponent(0.5));
    EXPECT_EQ(panel->parentViewController(), app.host);
    EXPECT_EQ(results->parentViewController(), panel);

    // A tap inside the panel keeps it; one on the backdrop slides it out and removes both.
    ASSERT_TRUE(uit::tapAt(app.window, {width - 100, 300}));
    uit::waitForAnimations();
    EXPECT_EQ(panel->parentViewController(), app.host);
    ASSERT_TRUE(uit::tapAt(app.window, {20, 300}));
    ASSERT_TRUE(uit::runUntil([&] { return panel->parentViewController() == nullptr; }));
    EXPECT_EQ(results->parentViewController(), nullptr);
    EXPECT_EQ(panel->viewIfLoaded()->superview(), nullptr);
}

TEST_F(ContainersTest, PanelOfNoWidthOrDismissedAtOnce) {
    auto panel = std::make_shared<VLPanelContainerViewController>();
    panel->presentPanelOnController(app.host, std::make_shared<ui::ViewController>(), true);
    uit::waitForAnimations();
    app.window->layoutWindowIfNeeded();
    EXPECT_EQ(panel->childViewController()->view()->frame().size.width, 0);
    ASSERT_TRUE(uit::tapAt(app.window, {200, 300}));
    ASSERT_TRUE(uit::runUntil([&] { return panel->parentViewController() == nullptr; }));

    auto again = std::make_shared<VLPanelContainerViewController>();
    again->setChildViewWidth(375);
    again->presentPanelOnController(app.host, std::make_shared<ui::ViewController>(), true);
    again->dismissViewControllerAnimated(false);
    EXPECT_EQ(again->parentViewController(), nullptr) << "at once";
    EXPECT_EQ(again->childViewController()->parentViewController(), nullptr);
}

struct HeaderStates : VLCollapsibleHeaderViewControllerDelegate {
    std::vector<std::string> calls;
    void headerDidShow() override { calls.push_back("show"); }
    void headerDidHide() override { calls.push_back("hide"); }
    void headerFullyShown() override { calls.push_back("full"); }
};

TEST_F(ContainersTest, CollapsibleHeaderBarFollowsTheScroll) {
    auto states = std::make_shared<HeaderStates>();
    auto header = std::make_shared<VLCollapsibleHeaderViewController>();
    header->setNavigationBarContainerHeight(55);
    header->setHeaderViewHeight(300);
    header->setAnimationStartOffset(140);
    header->setStatusBarHeight(20);
    header->setHeaderDelegate(states);
    VLViewController::addViewToContainer(*header, *app.host->view(), *app.host, true);
    auto table = std::make_shared<ui::TableView>(ui::Rect::zero(), ui::TableViewStylePlain);
    header->addContentView(table);
    header->addHeaderView(std::make_shared<ui::View>());
    header->addNavigationBarFrontContainer(nullptr);
    app.window->layoutWindowIfNeeded();
    EXPECT_EQ(header->animationStartOffset(), 160) << "the status bar counted once";
    EXPECT_EQ(table->contentOffset().y, -300);
    EXPECT_TRUE(header->navigationBarContainer()->isHidden());
    EXPECT_TRUE(states->calls.empty()) << "nothing before the first scroll";

    struct Case {
        double offset;
        long state;
        double barAlpha;
        double header;
    };
    // s = 160: at rest, the strict edges, the worked example, covered, and pulled down 50 points.
    for (const Case& c : std::vector<Case>{{-300, 0, 0, 300},
                                           {-160, 0, 0, 160},
                                           {-120, 1, 0.6, 120},
                                           {-80, 1, 1.0, 80},
                                           {-79, 2, 1, 79},
                                           {10, 2, 1, 300},
                                           {-350, 0, 0, 350}}) {
        SCOPED_TRACE(c.offset);
        table->setContentOffset({0, c.offset});
        header->scrollViewDidScroll(*table);
        EXPECT_EQ(header->headerState(), c.state);
        EXPECT_NEAR(header->navigationBarContainer()->alpha(), c.barAlpha, 1e-9);
        EXPECT_EQ(header->navigationBarContainer()->isHidden(), c.state == 0);
        EXPECT_EQ(header->navigationBarBackContainer()->isHidden(), c.state == 2);
        EXPECT_DOUBLE_EQ(header->headerViewHeightConstraint()->constant(), c.header);
    }
    EXPECT_EQ(states->calls, (std::vector<std::string>{"hide", "hide", "show", "show", "full", "full", "hide"}))
        << "told on every callback";

    // The front container's own alpha sets the back one's in the middle zone; a later start offset is used as is.
    header->navigationBarFrontContainer()->setAlpha(0.4);
    header->setAnimationStartOffset(200);
    header->setHeaderStartOffset(-300);
    table->setContentOffset({0, -150});
    header->scrollViewDidScroll(*table);
    EXPECT_EQ(header->headerState(), 1);
    EXPECT_NEAR(header->navigationBarBackContainer()->alpha(), 0.6, 1e-9);
    EXPECT_DOUBLE_EQ(header->headerViewHeightConstraint()->constant(), 300) << "keeps its height until pulled";
    header->setHeaderState(5);
    EXPECT_EQ(states->calls.back(), "show") << "an unknown state calls nothing";
}

TEST_F(ContainersTest, SideMenuFrameTable) {
    struct Case {
        double width;
        SideMenuTransitionSide side;
        ui::Rect frame;
    };
    for (const auto& c : std::vector<Case>{{320, SideMenuTransitionSide::left, {0, 0, 320, 600}},
                                           {320, SideMenuTransitionSide::right, {0, 0, 320, 600}},
                                           {375, SideMenuTransitionSide::left, {0, 0, 375, 600}},
                                           {375, SideMenuTransitionSide::right, {0, 0, 375, 600}},
                                           {414, SideMenuTransitionSide::left, {0, 0, 375, 600}},
                                           {414, SideMenuTransitionSide::right, {39, 0, 375, 600}},
                                           {1024, SideMenuTransitionSide::right, {649, 0, 375, 600}}}) {
        SCOPED_TRACE(c.width);
        auto container = std::make_shared<ui::View>(ui::Rect{0, 0, c.width, 600});
        auto menu = std::make_shared<ui::ViewController>();
        SideMenuPresentationController controller(menu, app.host, c.side);
        controller.setContainerView(container);
        EXPECT_EQ(controller.frameOfPresentedViewInContainerView(), c.frame);
    }
}

TEST_F(ContainersTest, SideMenuSlidesOverADimmedScreenAndATapBesideItClosesIt) {
    ui::View::setAnimationsEnabled(true);
    auto run = [&](const ui::DeviceProfile& profile, SideMenuTransitionSide side, ui::Point beside) {
        auto host = std::make_shared<HostScreen>();
        uit::runScreen(profile, host, [&](const std::shared_ptr<ui::Window>& window) {
            auto menu = std::make_shared<CategoryMenu>(side);
            host->present(menu, true);
            ASSERT_TRUE(uit::waitForAnimations());
            ASSERT_TRUE(uit::runUntil([&] { return menu->isAppeared(); }));
            auto controller = menu->manager->presentationController();
            ASSERT_NE(controller, nullptr);
            window->layoutWindowIfNeeded();
            EXPECT_EQ(menu->view()->frame(), controller->frameOfPresentedViewInContainerView());
            EXPECT_EQ(controller->dimmingView()->alpha(), 0.5);
            EXPECT_TRUE(uit::isTextVisible(window, "Concerts"));
            // A tap on the menu keeps it.
            ASSERT_TRUE(uit::tap("MenuRow"));
            uit::waitForAnimations();
            EXPECT_EQ(host->presentedViewController(), menu);
            ASSERT_TRUE(uit::tapAt(window, beside));
            ASSERT_TRUE(uit::runUntil([&] { return host->presentedViewController() == nullptr; }));
            EXPECT_EQ(controller->dimmingView()->superview(), nullptr) << "no dimming left to swallow taps";
            EXPECT_TRUE(uit::tap("RemoveButton")) << "the screen beneath takes taps again";
            uit::runUntil([] { return VLAlertView::currentAlertView() != nullptr; });
            VLAlertView::resetForTesting();

            // A second presentation through the same manager gets a new controller.
            host->present(menu, false);
            ASSERT_TRUE(uit::runUntil([&] { return menu->isAppeared(); }));
            EXPECT_NE(menu->manager->presentationController(), controller);
            host->dismiss(false);
            ASSERT_TRUE(uit::runUntil([&] { return host->presentedViewController() == nullptr; }));
        });
    };
    run(ui::DeviceProfile::tablet(ui::DeviceOrientationLandscapeLeft), SideMenuTransitionSide::right, {300, 400});
    run(ui::DeviceProfile::phone(), SideMenuTransitionSide::left, {385, 400});
}

TEST_F(ContainersTest, SideMenuAnimatorsAndTheLocationAndDateManager) {
    using Style = SideMenuSlideInAnimator::PresentationStyle;
    SideMenuTransistionManager manager(SideMenuTransitionSide::right);
    auto in = std::dynamic_pointer_cast<SideMenuSlideInAnimator>(
        manager.animationControllerForPresentedController(nullptr, nullptr, nullptr));
    auto out =
        std::dynamic_pointer_cast<SideMenuSlideInAnimator>(manager.animationControllerForDismissedController(nullptr));
    ASSERT_TRUE(in && out);
    EXPECT_EQ(in->presentationStyle(), Style::present);
    EXPECT_EQ(out->presentationStyle(), Style::dismiss);
    EXPECT_EQ(in->transitionDuration(nullptr), 0.4);

    // The pickers' manager offers nothing: the platform's presentation and animations run, the style stays custom.
    auto pickers = std::make_shared<LocationAndDateTransitionManager>();
    auto picker = std::make_shared<CategoryMenu>(SideMenuTransitionSide::left);
    picker->setTransitioningDelegate(pickers);
    EXPECT_EQ(pickers->presentationControllerForPresentedViewController(picker, app.host, app.host), nullptr);
    EXPECT_EQ(pickers->animationControllerForPresentedController(picker, app.host, app.host), nullptr);
    EXPECT_EQ(pickers->animationControllerForDismissedController(picker), nullptr);
    app.host->present(picker, false);
    ASSERT_TRUE(uit::runUntil([&] { return picker->isAppeared(); }));
    EXPECT_EQ(picker->modalPresentationStyle(), ui::ModalPresentationCustom);
    EXPECT_EQ(picker->view()->frame(), app.window->bounds()) << "the platform's own frame";
}

} // namespace
} // namespace vluikit_test
