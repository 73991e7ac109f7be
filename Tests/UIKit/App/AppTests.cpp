#include "TestApp.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "Render/Draw/ScreenshotOption.h"
#include "Render/Draw/ViewRenderer.h"
#include "Render/Draw/WindowHost.h"
#include "Support/TestEnvironment.h"
#include "UIKit/Controllers/PresentationController.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Testing/UITesting.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "Foundation/Core/Exception.h"
#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controls/Button.h"

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testapp;
namespace uit = ui::testing;

namespace {

class AppTests : public ::testing::Test {
protected:
    void SetUp() override {
        ui::View::setAnimationsEnabled(false);
        lifeCycleLog().clear();
        RowCell::instances = 0;
        app = TestApp::launch();
    }
    void TearDown() override {
        app = {};
        ui::Window::resetWindowsForTesting();
        ui::View::setAnimationsEnabled(true);
    }
    std::shared_ptr<ui::TableView> table() { return app.list->tableView(); }
    TestApp app;
};

// VL_SCREENSHOT_DIR keeps PNGs of the screens for a person to look at.
void keepScreenshot(const std::shared_ptr<ui::Window>& window, const std::string& name) {
    if (const char* dir = std::getenv("VL_SCREENSHOT_DIR")) {
        render::ScreenshotOption::write(window, dir, name);
    }
}

bool near(const ui::Color& a, const ui::Color& b) {
    return std::abs(a.red() - b.red()) < 0.02 && std::abs(a.green() - b.green()) < 0.02 &&
           std::abs(a.blue() - b.blue()) < 0.02 && a.alpha() > 0.98;
}

// The colour of the window's pixel at a point, rendered at the screen's scale.
ui::Color pixelAt(const std::shared_ptr<ui::Window>& window, ui::Point point) {
    const double scale = ui::Screen::mainScreen()->scale();
    auto bitmap = render::ViewRenderer::renderBitmap(window, scale);
    return bitmap->colorAt(static_cast<int>(point.x * scale), static_cast<int>(point.y * scale));
}

long visibleRowCapacity(const ui::TableView& table) {
    return static_cast<long>(std::ceil(table.bounds().size.height / kRowHeight)) + 1;
}

} // namespace

TEST_F(AppTests, LaunchRunsTheListLifeCycleInOrder) {
    std::vector<std::string> appearance;
    for (const auto& e : lifeCycleLog()) {
        if (e.find("Layout") == std::string::npos) {
            appearance.push_back(e);
        }
    }
    EXPECT_EQ(appearance, (std::vector<std::string>{"List.loadView", "List.viewDidLoad", "List.viewWillAppear",
                                                    "List.viewDidAppear"}));
    // Layout happens between will- and did-appear.
    const auto& log = lifeCycleLog();
    const auto will = std::find(log.begin(), log.end(), "List.viewWillAppear");
    const auto layout = std::find(log.begin(), log.end(), "List.viewDidLayoutSubviews");
    const auto did = std::find(log.begin(), log.end(), "List.viewDidAppear");
    EXPECT_TRUE(will < layout && layout < did);
    EXPECT_FALSE(app.grid->isViewLoaded()) << "the second tab loads when first shown";
    EXPECT_TRUE(uit::isTextVisible(app.window, "Events"));
}

TEST_F(AppTests, TableReusesCellsAcrossTenThousandRows) {
    auto t = table();
    ASSERT_EQ(t->numberOfRowsInSection(0), kRowCount);
    const long capacity = visibleRowCapacity(*t);
    EXPECT_LE(static_cast<long>(t->visibleCells().size()), capacity);
    EXPECT_EQ(RowCell::instances, static_cast<long>(t->visibleCells().size()));
    EXPECT_TRUE(uit::isTextVisible(app.window, "Row 0"));

    t->scrollToRowAtIndexPath(ui::IndexPath::forRow(5000, 0), ui::TableViewScrollPositionTop, false);
    app.window->layoutWindowIfNeeded();
    EXPECT_TRUE(uit::isTextVisible(app.window, "Row 5000"));
    EXPECT_FALSE(uit::isTextVisible(app.window, "Row 0"));
    t->scrollToRowAtIndexPath(ui::IndexPath::forRow(kRowCount - 1, 0), ui::TableViewScrollPositionBottom, false);
    app.window->layoutWindowIfNeeded();
    EXPECT_TRUE(uit::isTextVisible(app.window, "Row 9999"));
    // Three screens of rows were shown, yet no more cells than fit twice on screen were ever made.
    EXPECT_LE(RowCell::instances, 2 * capacity);
    EXPECT_LE(static_cast<long>(t->visibleCells().size()), capacity);

    // A finger drag scrolls back up, less the movement the pan needed to begin, and rests there.
    const double bottom = t->contentOffset().y;
    uit::scroll(t, 0, -200);
    EXPECT_LT(t->contentOffset().y, bottom - 150);
    EXPECT_GE(t->contentOffset().y, bottom - 200);
    EXPECT_LE(RowCell::instances, 2 * capacity);
}

TEST_F(AppTests, RowPushesADetailWhoseConstraintATapChanges) {
    ASSERT_TRUE(uit::tap("Row3"));
    auto detail = std::dynamic_pointer_cast<DetailController>(app.listStack->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->row(), 3);
    EXPECT_EQ(uit::topViewController(), detail);
    EXPECT_EQ(app.listStack->navigationBar()->titleLabel()->text(), "Row 3");
    EXPECT_EQ(app.listStack->navigationBar()->backButtonTitle(), "Events");

    const double safeTop = 47 + ui::NavigationBar::kHeight;
    EXPECT_EQ(detail->box()->frame(), (ui::Rect{16, safeTop + 20, 100, 50}));
    ASSERT_TRUE(uit::tap("GrowButton"));
    EXPECT_EQ(detail->boxTopConstraint()->constant(), 120);
    EXPECT_EQ(detail->box()->frame(), (ui::Rect{16, safeTop + 120, 100, 50}));

    EXPECT_FALSE(app.tabs->tabBar()->isHidden());
    auto full = std::make_shared<DetailController>(4);
    full->setHidesBottomBarWhenPushed(true);
    app.listStack->pushViewController(full, false);
    EXPECT_TRUE(app.tabs->tabBar()->isHidden()) << "the pushed screen hides the tab bar";
    app.listStack->popViewControllerAnimated(false);
    EXPECT_FALSE(app.tabs->tabBar()->isHidden());

    ASSERT_TRUE(uit::tap(app.listStack->navigationBar()->backButton()));
    EXPECT_EQ(app.listStack->topViewController(), app.list);
    EXPECT_EQ(std::count(lifeCycleLog().begin(), lifeCycleLog().end(), "List.viewDidAppear"), 2);
}

TEST_F(AppTests, FormSheetAndAlertPresentOverTheDetail) {
    ASSERT_TRUE(uit::tap("Row1"));
    auto detail = std::dynamic_pointer_cast<DetailController>(app.listStack->topViewController());
    ASSERT_NE(detail, nullptr);

    ASSERT_TRUE(uit::tap("SheetButton"));
    ASSERT_TRUE(uit::waitForAnimations());
    auto sheet = std::dynamic_pointer_cast<SheetController>(app.tabs->presentedViewController());
    ASSERT_NE(sheet, nullptr) << "presentations start at the root of the containers";
    EXPECT_EQ(sheet->presentingViewController(), app.tabs);
    EXPECT_EQ(sheet->view()->frame(), (ui::Rect{0, 57, 390, 787}));
    keepScreenshot(app.window, "sheet");
    EXPECT_TRUE(sheet->presentationController()->hasDimmingView());
    EXPECT_TRUE(detail->isAppeared()) << "a sheet leaves the screen below on screen";
    ASSERT_TRUE(uit::tap("CloseSheet"));
    ASSERT_TRUE(uit::waitForAnimations());
    EXPECT_EQ(app.tabs->presentedViewController(), nullptr);

    ASSERT_TRUE(uit::tap("AlertButton"));
    ASSERT_TRUE(uit::waitForAnimations());
    ASSERT_NE(uit::presentedAlert(), nullptr);
    EXPECT_TRUE(uit::isTextVisible(app.window, "Two seats in row F."));
    keepScreenshot(app.window, "alert");
    EXPECT_FALSE(uit::tap("GrowButton")) << "the alert covers the screen";
    ASSERT_TRUE(uit::tapAlertAction("Buy"));
    EXPECT_EQ(detail->alertChoice, "Buy");
    EXPECT_EQ(uit::presentedAlert(), nullptr);
}

TEST_F(AppTests, TheFormSavesOnceANameIsTyped) {
    ASSERT_TRUE(uit::tap("Row1"));
    ASSERT_TRUE(uit::tap("SheetButton"));
    ASSERT_TRUE(uit::waitForAnimations());
    auto sheet = std::dynamic_pointer_cast<SheetController>(app.tabs->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    auto save = std::dynamic_pointer_cast<ui::Button>(uit::findView(app.window, "SaveSheet"));
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    uit::tap(save);
    EXPECT_EQ(app.tabs->presentedViewController(), sheet) << "nothing to save yet";
    ASSERT_TRUE(uit::tap("NameField"));
    ASSERT_TRUE(uit::typeText("Ada"));
    EXPECT_TRUE(save->isEnabled());
    ASSERT_TRUE(uit::deleteBackward(3));
    EXPECT_FALSE(save->isEnabled());
    ASSERT_TRUE(uit::typeText("Ada Lovelace"));
    ASSERT_TRUE(uit::tap(save));
    ASSERT_TRUE(uit::waitForAnimations());
    EXPECT_EQ(sheet->savedName, "Ada Lovelace");
    EXPECT_EQ(app.tabs->presentedViewController(), nullptr);

    // The screens' handlers don't keep them alive once they leave.
    std::weak_ptr<SheetController> gone = sheet;
    sheet.reset();
    save.reset();
    EXPECT_TRUE(gone.expired());
}

TEST_F(AppTests, StartUpNamesAClassLoadedFromAnInterfaceFileWithoutABuilder) {
    EXPECT_TRUE(ui::Nib::classesWithoutBuilder().empty());
    ui::Nib::unregisterBuilder("DetailCard");
    EXPECT_EQ(ui::Nib::classesWithoutBuilder(), std::vector<std::string>{"DetailCard"});
    try {
        ui::Nib::checkBuilders();
        ADD_FAILURE() << "a missing builder passed the start-up check";
    } catch (const ns::AssertionFailure& e) {
        EXPECT_NE(std::string(e.what()).find("DetailCard"), std::string::npos) << e.what();
    }
    // Opening the detail without its card's builder says which class is missing.
    try {
        app.listStack->pushViewController(std::make_shared<DetailController>(1), false);
        ADD_FAILURE() << "the detail loaded without its card's builder";
    } catch (const ns::AssertionFailure& e) {
        EXPECT_NE(std::string(e.what()).find("class DetailCard"), std::string::npos) << e.what();
    }
    registerInterfaceFiles();
    EXPECT_NO_THROW(ui::Nib::checkBuilders());
}

TEST_F(AppTests, TheDetailLaysOutForEachDevice) {
    struct Seen {
        ui::Rect box, card;
        double growCentreX = 0;
    };
    auto show = [](const ui::DeviceProfile& profile) {
        Seen seen;
        auto detail = std::make_shared<DetailController>(7);
        uit::runScreen(profile, std::make_shared<ui::NavigationController>(detail),
                       [&](const std::shared_ptr<ui::Window>& window) {
                           seen.box = detail->box()->frame();
                           seen.card = detail->card()->frame();
                           seen.growCentreX = uit::findView(window, "GrowButton")->frame().midX();
                           keepScreenshot(window, "detail-" + profile.name);
                       });
        return seen;
    };
    const Seen phone = show(ui::DeviceProfile::smallPhone());
    const Seen tablet = show(ui::DeviceProfile::tablet(ui::DeviceOrientationLandscapeLeft));
    // Below each device's status bar and navigation bar.
    EXPECT_EQ(phone.box, (ui::Rect{16, 20 + ui::NavigationBar::kHeight + 20, 100, 50}));
    EXPECT_EQ(tablet.box, (ui::Rect{16, 24 + ui::NavigationBar::kHeight + 20, 100, 50}));
    // Compact width: the card spans the screen; regular width: a readable width in the middle.
    EXPECT_EQ(phone.card.origin, (ui::Point{16, phone.box.maxY() + 16}));
    EXPECT_EQ(phone.card.size.width, 375 - 32);
    EXPECT_EQ(tablet.card.origin, (ui::Point{350, tablet.box.maxY() + 16}));
    EXPECT_EQ(tablet.card.size.width, 480);
    EXPECT_GT(phone.card.size.height, 24) << "the card's labels give it its height";
    EXPECT_EQ(phone.growCentreX, 375 / 2.0);
    EXPECT_EQ(tablet.growCentreX, 1180 / 2.0);
    EXPECT_EQ(ui::Screen::mainScreen()->bounds(), (ui::Rect{0, 0, 390, 844})) << "the default profile is back";
}

TEST_F(AppTests, ScreensRenderToPNGsAPersonCanLookAt) {
    const std::string dir = vltest::temporaryRoot() + "/screens";
    std::filesystem::create_directories(dir);
    auto shoot = [&](const std::string& name) {
        keepScreenshot(app.window, name);
        const std::string path = dir + "/" + name + ".png";
        EXPECT_TRUE(uit::writeScreenshot(app.window, path)) << name;
        EXPECT_GT(std::filesystem::file_size(path), 1000u) << name;
    };
    shoot("list");
    ASSERT_TRUE(uit::tap("Row3"));
    auto detail = std::dynamic_pointer_cast<DetailController>(app.listStack->topViewController());
    ASSERT_NE(detail, nullptr);
    shoot("detail");
    EXPECT_TRUE(uit::isTextVisible(app.window, "Section 104, row F")) << "the card's outlets were bound";
    EXPECT_TRUE(near(pixelAt(app.window, {detail->box()->frame().midX(), detail->box()->frame().midY()}), kBoxColor));
    const ui::Rect card = detail->card()->convertRectToView(detail->card()->bounds(), nullptr);
    EXPECT_TRUE(near(pixelAt(app.window, {card.maxX() - 4, card.maxY() - 4}), kCardColor));

    ASSERT_TRUE(uit::tap("SheetButton"));
    ASSERT_TRUE(uit::waitForAnimations());
    shoot("form");
    ASSERT_TRUE(uit::tap("CloseSheet"));
    ASSERT_TRUE(uit::waitForAnimations());
    ASSERT_TRUE(uit::tap("AlertButton"));
    ASSERT_TRUE(uit::waitForAnimations());
    shoot("alert");
    ASSERT_TRUE(uit::tapAlertAction("Cancel"));
    EXPECT_EQ(detail->alertChoice, "Cancel");
    ASSERT_TRUE(uit::tap("VenuesTab"));
    shoot("grid");
}

TEST_F(AppTests, SecondTabShowsAFlowLayoutGrid) {
    ASSERT_TRUE(uit::tap("VenuesTab"));
    EXPECT_EQ(app.tabs->selectedViewController(), app.gridStack);
    EXPECT_EQ(std::count(lifeCycleLog().begin(), lifeCycleLog().end(), "List.viewDidDisappear"), 1);
    auto grid = app.grid->collectionView();
    app.window->layoutWindowIfNeeded();
    // 390 points hold three 110-point items with 10-point insets and spacing.
    auto first = grid->cellForItemAtIndexPath(ui::IndexPath::forItem(0, 0));
    auto third = grid->cellForItemAtIndexPath(ui::IndexPath::forItem(2, 0));
    auto fourth = grid->cellForItemAtIndexPath(ui::IndexPath::forItem(3, 0));
    ASSERT_TRUE(first && third && fourth);
    EXPECT_EQ(first->frame(), (ui::Rect{10, 10, 110, 110}));
    EXPECT_EQ(third->frame().origin.x, 270);
    EXPECT_EQ(fourth->frame(), (ui::Rect{10, 130, 110, 110}));
    EXPECT_LT(grid->visibleCells().size(), 30u);
    keepScreenshot(app.window, "grid");
}

TEST_F(AppTests, RendersToPNGWithTheScreensColours) {
    app.list->pushesDetail = false;
    ASSERT_TRUE(uit::tap("Row2"));
    const std::string path = vltest::temporaryRoot() + "/list.png";
    ASSERT_TRUE(uit::writeScreenshot(app.window, path));
    keepScreenshot(app.window, "list");
    ASSERT_TRUE(std::filesystem::file_size(path) > 1000);

    const double scale = ui::Screen::mainScreen()->scale();
    auto bitmap = render::ViewRenderer::renderBitmap(app.window, scale);
    ASSERT_EQ(bitmap->width, 390 * 3);
    ASSERT_EQ(bitmap->height, 844 * 3);
    auto at = [&](double x, double y) {
        return bitmap->colorAt(static_cast<int>(x * scale), static_cast<int>(y * scale));
    };
    auto t = table();
    const ui::Rect row2 = t->convertRectToView(t->rectForRowAtIndexPath(ui::IndexPath::forRow(2, 0)), nullptr);
    const ui::Rect row5 = t->convertRectToView(t->rectForRowAtIndexPath(ui::IndexPath::forRow(5, 0)), nullptr);
    EXPECT_TRUE(near(at(row2.maxX() - 5, row2.midY()), kSelectedRow)) << "the selected row";
    EXPECT_TRUE(near(at(row5.maxX() - 5, row5.midY()), ui::Color::whiteColor())) << "an unselected row";
    EXPECT_TRUE(near(at(200, 20), kListBackground)) << "the list's background shows under the status bar";

    // Text: dark pixels inside the label of row 5 and none at its far end.
    auto label = t->cellForRowAtIndexPath(ui::IndexPath::forRow(5, 0))->textLabel();
    const ui::Rect text = label->convertRectToView(label->bounds(), nullptr);
    int dark = 0;
    for (double x = text.minX(); x < text.minX() + 60; x += 1.0 / scale) {
        for (double y = text.minY(); y < text.maxY(); y += 1.0 / scale) {
            dark += at(x, y).red() < 0.4 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 50);
}

TEST_F(AppTests, OpensInAWindowUnderXvfb) {
    pid_t xvfb = -1;
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    if (display.empty()) {
        const char* candidates[] = {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"};
        const char* binary = nullptr;
        for (const char* c : candidates) {
            if (access(c, X_OK) == 0) {
                binary = c;
            }
        }
        if (!binary) {
            GTEST_SKIP() << "no display and no Xvfb";
        }
        // Xvfb picks a display no other server holds and writes its number once it accepts clients, so two
        // test programs starting servers at once neither collide nor connect too early.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        xvfb = fork();
        ASSERT_GE(xvfb, 0);
        if (xvfb == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execl(binary, binary, "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        std::string number;
        pollfd entry{ready[0], POLLIN, 0};
        char c = 0;
        while (poll(&entry, 1, 20000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') {
            number.push_back(c);
        }
        close(ready[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        display = ":" + number;
        setenv("DISPLAY", display.c_str(), 1);
    }
    {
        render::WindowHost host(app.window);
        ASSERT_TRUE(host.open());
        EXPECT_GT(host.frameCount(), 0u);
        EXPECT_GT(host.pixelWidth(), 0);
        // A mouse click on a row goes through as a tap and the list pushes its detail.
        const ui::Rect row =
            table()->convertRectToView(table()->rectForRowAtIndexPath(ui::IndexPath::forRow(4, 0)), nullptr);
        EXPECT_TRUE(host.pump());
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event click{};
            click.type = type;
            click.button.button = SDL_BUTTON_LEFT;
            click.button.x = static_cast<Sint32>(std::lround(row.midX() * host.scale()));
            click.button.y = static_cast<Sint32>(std::lround(row.midY() * host.scale()));
            ASSERT_EQ(SDL_PushEvent(&click), 1);
        }
        EXPECT_TRUE(host.pump());
        ASSERT_TRUE(ns::RunLoop::main().runUntil(
            [&] { return std::dynamic_pointer_cast<DetailController>(app.listStack->topViewController()) != nullptr; },
            5));
        EXPECT_TRUE(host.pump());
        EXPECT_GT(host.frameCount(), 1u) << "the tree changed, so the window redrew";
        // The run loop of the host ends when the window is asked to close.
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&quit), 1);
        host.run();
        EXPECT_FALSE(host.isOpen());
    }
    if (xvfb > 0) {
        unsetenv("DISPLAY");
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
}
