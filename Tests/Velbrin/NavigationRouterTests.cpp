// The router coordinators move screens with, the coordinator base, and the modal sheet and table bases.

#include "Source/Controllers/VLBaseTableViewController.h"
#include "Source/Controllers/VLCoordinator.h"
#include "Source/Controllers/VLModalViewController.h"
#include "Source/Controllers/VLNavigationRouter.h"

#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Testing/UITesting.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Exception.h"

#include <gtest/gtest.h>

namespace {

using Screen = std::shared_ptr<ui::ViewController>;

Screen screen() {
    return std::make_shared<ui::ViewController>();
}

// A stack on screen with its router (navigation controller and main screen both set).
struct Flow {
    Screen main = screen();
    std::shared_ptr<ui::NavigationController> navigation = std::make_shared<ui::NavigationController>(main);
    std::shared_ptr<VLNavigationRouter> router = std::make_shared<VLNavigationRouter>(navigation, main);
};

} // namespace

TEST(NavigationRouterTest, PushShowsTheBarAndRunsTheCompletionWhenTheMoveEnds) {
    Flow flow;
    ui::testing::runScreen(ui::DeviceProfile::phone(), flow.navigation, [&](const std::shared_ptr<ui::Window>&) {
        flow.navigation->setNavigationBarHidden(true);
        bool pushed = false;
        flow.router->push(screen(), false, [&] { pushed = true; });
        EXPECT_TRUE(pushed) << "without animation the completion runs before the call returns";
        EXPECT_FALSE(flow.navigation->isNavigationBarHidden()) << "the bar shows again for the pushed screen";
        EXPECT_EQ(flow.navigation->viewControllers().size(), 2u);

        bool animatedPush = false;
        flow.router->push(screen(), true, [&] { animatedPush = true; });
        EXPECT_FALSE(animatedPush) << "the completion waits for the transition";
        EXPECT_TRUE(ui::testing::runUntil([&] { return animatedPush; }));

        bool popped = false;
        flow.navigation->setNavigationBarHidden(true);
        flow.router->pop(true, [&] { popped = true; });
        EXPECT_TRUE(ui::testing::runUntil([&] { return popped; }));
        EXPECT_EQ(flow.navigation->viewControllers().size(), 2u);
        EXPECT_TRUE(flow.navigation->isNavigationBarHidden()) << "a pop leaves the bar as it is";
        flow.router->pop();
        (void)ui::testing::waitForAnimations();
        EXPECT_EQ(flow.navigation->viewControllers().size(), 1u);
    });
}

TEST(NavigationRouterTest, PresentsThroughTheNavigationControllerAndClosesWithTheCloseButton) {
    Flow flow;
    ui::testing::runScreen(ui::DeviceProfile::phone(), flow.navigation, [&](const std::shared_ptr<ui::Window>&) {
        auto plain = screen();
        bool presented = false;
        flow.router->present(plain, false, [&] { presented = true; });
        EXPECT_TRUE(ui::testing::runUntil([&] { return presented; }));
        EXPECT_EQ(flow.navigation->presentedViewController(), plain) << "presented as it is, not wrapped";
        flow.router->dismiss(false);
        (void)ui::testing::waitForAnimations();
        EXPECT_EQ(flow.navigation->presentedViewController(), nullptr);

        auto sheet = screen();
        flow.router->presentWithCloseButton(sheet, false);
        (void)ui::testing::waitForAnimations();
        auto wrapper = std::dynamic_pointer_cast<VLNavigationController>(flow.navigation->presentedViewController());
        ASSERT_TRUE(wrapper);
        EXPECT_EQ(wrapper->topViewController(), sheet);
        EXPECT_EQ(wrapper->modalPresentationStyle(), ui::ModalPresentationFormSheet);
        EXPECT_TRUE(wrapper->isModalInPresentation());
        EXPECT_FALSE(wrapper->isNavigationBarHidden());
        auto close = sheet->navigationItem()->rightBarButtonItem();
        ASSERT_TRUE(close);
        EXPECT_EQ(close->style(), ui::BarButtonItemStyleDone);
        EXPECT_EQ(close->target(), flow.router);
        EXPECT_TRUE(close->sendAction());
        (void)ui::testing::waitForAnimations();
        EXPECT_EQ(flow.navigation->presentedViewController(), nullptr) << "the close button dismisses the sheet";

        flow.router->presentInFormSheetWithoutNavigationBar(screen(), false);
        (void)ui::testing::waitForAnimations();
        auto bare = std::dynamic_pointer_cast<VLNavigationController>(flow.navigation->presentedViewController());
        ASSERT_TRUE(bare);
        EXPECT_EQ(bare->modalPresentationStyle(), ui::ModalPresentationFormSheet);
        flow.router->dismiss();
        (void)ui::testing::waitForAnimations();
    });
}

TEST(NavigationRouterTest, WithoutItsNavigationControllerFallsBackToTheMainScreenWhereTheDesignSays) {
    auto main = screen();
    auto router = std::make_shared<VLNavigationRouter>(nullptr, main);
    ui::testing::runScreen(ui::DeviceProfile::phone(), main, [&](const std::shared_ptr<ui::Window>&) {
        EXPECT_EQ(router->presenter(), main);
        router->present(screen(), false);
        (void)ui::testing::waitForAnimations();
        EXPECT_EQ(main->presentedViewController(), nullptr) << "the plain present family needs the stack";

        router->presentInFormSheet(screen(), false);
        (void)ui::testing::waitForAnimations();
        EXPECT_TRUE(std::dynamic_pointer_cast<VLNavigationController>(main->presentedViewController()));
        router->dismiss(false);
        (void)ui::testing::waitForAnimations();
        EXPECT_EQ(main->presentedViewController(), nullptr);

        bool animatedRan = false;
        bool plainRan = false;
        router->push(screen(), true, [&] { animatedRan = true; });
        router->pop(false, [&] { plainRan = true; });
        (void)ui::testing::waitForAnimations();
        EXPECT_FALSE(animatedRan) << "nothing moved, so no animated move ends";
        EXPECT_TRUE(plainRan) << "the completion of a move without animation still runs";
    });
}

TEST(NavigationRouterTest, ARouterWhoseScreensHaveGoneDoesNothing) {
    auto router = std::make_shared<VLNavigationRouter>();
    {
        Flow flow;
        router->setNavigationController(flow.navigation);
        router->setMainViewController(flow.main);
    }
    EXPECT_EQ(router->presenter(), nullptr);
    router->presentWithCloseButton(screen(), false);
    router->dismiss();
    router->pop();
    bool ran = false;
    router->push(screen(), false, [&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(CoordinatorTest, TheBaseStartIsAProgrammingError) {
    VLCoordinator coordinator;
    try {
        coordinator.start();
        FAIL() << "start of the base must not return";
    } catch (const ns::AssertionFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("subclasses should implement"), std::string::npos);
    }
}

TEST(ModalViewControllerTest, SlidesTheSheetUpToTheBottomEdgeAndAwayAgain) {
    struct Case {
        double sheetHeight;
        double restingY;
    };
    auto modal = std::make_shared<VLModalViewController>();
    auto host = screen();
    ui::testing::runScreen(ui::DeviceProfile::phone(), host, [&](const std::shared_ptr<ui::Window>&) {
        const double height = host->view()->bounds().size.height;
        for (const auto& c : {Case{300, height - 300}, Case{height + 100, -100}}) {
            host->view()->addSubview(modal->view());
            modal->view()->setFrame(host->view()->bounds());
            auto sheet = std::make_shared<ui::View>(ui::Rect{0, 0, 320, c.sheetHeight});
            modal->setActionSheetView(sheet);
            modal->slideIn();
            EXPECT_EQ(sheet->superview(), modal->view());
            (void)ui::testing::waitForAnimations();
            EXPECT_EQ(sheet->frame(), (ui::Rect{0, c.restingY, 320, c.sheetHeight})) << c.sheetHeight;
            modal->slideOut();
            (void)ui::testing::waitForAnimations();
            EXPECT_EQ(sheet->frame().origin.y, height);
            EXPECT_EQ(modal->view()->superview(), nullptr) << "the view leaves; the screen is its owner's";
        }
        // Sliding out without sliding in still moves the sheet below and takes the view away.
        auto other = std::make_shared<VLModalViewController>();
        host->view()->addSubview(other->view());
        other->view()->setFrame(host->view()->bounds());
        other->setActionSheetView(std::make_shared<ui::View>(ui::Rect{0, 10, 100, 50}));
        other->slideOut();
        (void)ui::testing::waitForAnimations();
        EXPECT_EQ(other->actionSheetView()->frame().origin.y, height);
        EXPECT_EQ(other->view()->superview(), nullptr);
    });
}

TEST(BaseTableViewControllerTest, MakesItsTableAsItsViewInTheGivenStyle) {
    auto plain = std::make_shared<VLBaseTableViewController>();
    auto grouped = std::make_shared<VLBaseTableViewController>(ui::TableViewStyleGrouped);
    EXPECT_EQ(plain->style(), ui::TableViewStylePlain);
    auto navigation = std::make_shared<ui::NavigationController>(plain);
    ui::testing::runScreen(ui::DeviceProfile::phone(), navigation, [&](const std::shared_ptr<ui::Window>&) {
        ASSERT_TRUE(plain->tableView());
        EXPECT_EQ(plain->view(), plain->tableView());
        EXPECT_EQ(plain->tableView()->style(), ui::TableViewStylePlain);
        EXPECT_EQ(plain->tableView()->numberOfSections(), 0) << "an empty table that never asks for a cell";
        navigation->pushViewController(grouped, false);
        (void)ui::testing::waitForAnimations();
        EXPECT_EQ(grouped->tableView()->style(), ui::TableViewStyleGrouped);
    });
    ui::TableView table;
    try {
        (void)plain->cellForRowAtIndexPath(table, ui::IndexPath{0, 0});
        FAIL() << "a subclass showing rows must give their cells";
    } catch (const ns::Exception& exception) {
        EXPECT_EQ(exception.name(), ns::NSGenericException);
        EXPECT_EQ(exception.reason(), "Subclass must implement");
    }
}
