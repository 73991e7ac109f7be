#include "HostScreen.h"

#include "VLUIKit/Controllers/ActionSheetViewController/ActionSheetViewController.h"
#include "VLUIKit/VLUIKitLibrary.h"
#include "VLUIKit/Views/VLAlertView.h"

#include "Foundation/Dispatch/RunLoop.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Testing/UITesting.h"

#include <gtest/gtest.h>

using namespace vluikit_test;
namespace uit = ui::testing;
using Sheet = ActionSheetViewController;

namespace {

class ActionSheetTests : public ::testing::Test {
protected:
    void SetUp() override {
        ui::View::setAnimationsEnabled(false);
        VLUIKit::registerLibraryHooks();
    }
    void TearDown() override {
        // The alerts the host's buttons asked for go with the test.
        ns::RunLoop::main().runUntil([] { return false; }, 0.05);
        VLAlertView::resetForTesting();
        ui::Window::resetWindowsForTesting();
        ui::View::setAnimationsEnabled(true);
    }
    // Runs `body` on a host screen under the phone and the tablet: the drawer spans the width on both.
    static void onHost(const std::function<void(HostScreen&, const std::shared_ptr<ui::Window>&)>& body) {
        for (const auto& profile : {ui::DeviceProfile::phone(), ui::DeviceProfile::tablet()}) {
            SCOPED_TRACE(profile.name);
            auto host = std::make_shared<HostScreen>();
            uit::runScreen(profile, host, [&](const std::shared_ptr<ui::Window>& window) { body(*host, window); });
        }
    }
    static std::shared_ptr<Sheet> openSheet(HostScreen& host) {
        EXPECT_TRUE(uit::tap("MoreButton"));
        uit::runUntil([&] { return host.presentedViewController() != nullptr; });
        return std::dynamic_pointer_cast<Sheet>(host.presentedViewController());
    }
    static bool waitClosed(HostScreen& host) {
        return uit::runUntil([&] { return host.presentedViewController() == nullptr; });
    }
};

TEST_F(ActionSheetTests, SheetRisesInABottomDrawerAndARowRunsItsActionOnce) {
    onHost([](HostScreen& host, const std::shared_ptr<ui::Window>& window) {
        auto sheet = openSheet(host);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->className(), "VLActionSheetViewController");
        auto drawer = std::dynamic_pointer_cast<DimmingBottomPresentationController>(sheet->presentationController());
        ASSERT_NE(drawer, nullptr);
        EXPECT_EQ(drawer->presentationStyle(), ui::ModalPresentationOverCurrentContext);
        // Three rows of 50 and insets of 10: 170 points, plus the bottom safe-area inset.
        const ui::Rect area = window->bounds();
        const double h = 170 + window->safeAreaInsets().bottom;
        EXPECT_EQ(sheet->preferredContentSize().height, 170);
        EXPECT_EQ(sheet->view()->frame(), (ui::Rect{0, area.size.height - h, area.size.width, h}));
        auto dimming = uit::findView(window, "BottomPresentationDimmingView");
        ASSERT_NE(dimming, nullptr);
        EXPECT_EQ(dimming->frame(), area);
        EXPECT_DOUBLE_EQ(dimming->alpha(), 0.5);
        EXPECT_EQ(dimming->backgroundColor(), ui::Color::blackColor());
        EXPECT_NE(uit::findView(window, "ActionSheetOptions"), nullptr);
        for (std::size_t row = 0; row < HostScreen::kSheetRows.size(); ++row) {
            EXPECT_TRUE(uit::isTextVisible(window, HostScreen::kSheetRows[row]));
            EXPECT_NE(uit::findView(window, "ActionSheetOption" + std::to_string(row)), nullptr);
        }

        ASSERT_TRUE(uit::tap("ActionSheetOption1"));
        EXPECT_EQ(host.log, (std::vector<std::string>{"Transfer"})) << "the action runs as the sheet leaves";
        EXPECT_TRUE(waitClosed(host));
        EXPECT_EQ(host.log, (std::vector<std::string>{"Transfer"})) << "a row choice does not tell the delegate";
        EXPECT_EQ(uit::findView(window, "BottomPresentationDimmingView"), nullptr);
        EXPECT_DOUBLE_EQ(dimming->alpha(), 0);
        EXPECT_TRUE(uit::tap("RemoveButton")) << "nothing is left covering the screen";
        EXPECT_TRUE(uit::runUntil([] { return VLAlertView::currentAlertView() != nullptr; }));
        VLAlertView::dismissCurrentAlertViewAnimated(false);
    });
}

TEST_F(ActionSheetTests, TapBesideTheSheetClosesItAndThenTellsTheDelegate) {
    onHost([](HostScreen& host, const std::shared_ptr<ui::Window>& window) {
        auto sheet = openSheet(host);
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(uit::tapAt(window, {20, 60}));
        EXPECT_TRUE(waitClosed(host));
        ASSERT_TRUE(uit::runUntil([&] { return !host.log.empty(); }));
        EXPECT_EQ(host.log, (std::vector<std::string>{"dismissed"}));

        // A delegate gone before the tap hears nothing, and nothing fails.
        host.log.clear();
        auto again = std::make_shared<Sheet>(std::vector<Sheet::ActionPtr>{});
        {
            auto shortLived = std::make_shared<HostScreen>();
            again->setDismissalDelegate(std::static_pointer_cast<ActionSheetTransitioningDelegate>(shortLived));
        }
        EXPECT_EQ(again->dismissalDelegate(), nullptr);
        host.present(again, true);
        ASSERT_TRUE(uit::runUntil([&] { return host.presentedViewController() == again; }));
        // No rows: the drawer is only the insets and the bottom safe area tall.
        EXPECT_NEAR(again->view()->frame().size.height, 20 + window->safeAreaInsets().bottom, 1e-9);
        ASSERT_TRUE(uit::tapAt(window, {20, 60}));
        EXPECT_TRUE(waitClosed(host));
        EXPECT_TRUE(host.log.empty());
    });
}

TEST_F(ActionSheetTests, RowImagesFollowTheirPosition) {
    auto noop = [](Sheet::Action&) {};
    struct Case {
        std::optional<std::string> imageName;
        Sheet::ImagePosition position;
        bool leadingImage, trailingImage;
    };
    const std::vector<Case> cases{
        {"circ_mc0001", Sheet::ImagePosition::leading, true, false},
        {"circ_mc0001", Sheet::ImagePosition::trailing, false, true},
        {std::nullopt, Sheet::ImagePosition::trailing, false, false},
        {std::nullopt, Sheet::ImagePosition::leading, false, false},
    };
    for (const auto& c : cases) {
        auto sheet = std::make_shared<Sheet>(std::vector<Sheet::ActionPtr>{
            std::make_shared<Sheet::Action>("Row", c.imageName, nullptr, c.position, noop)});
        auto table = sheet->tableView();
        auto cell = sheet->cellForRowAtIndexPath(*table, ui::IndexPath::forRow(0, 0));
        EXPECT_EQ(cell->imageView()->image() != nullptr, c.leadingImage);
        auto accessory = std::dynamic_pointer_cast<ui::ImageView>(cell->accessoryView());
        EXPECT_EQ(accessory && accessory->image(), c.trailingImage);
        EXPECT_EQ(cell->textLabel()->font().pointSize(), 15);
        EXPECT_EQ(cell->accessibilityIdentifier(), "ActionSheetOption0");
    }
    // A name the bundle does not hold gives a row without an image.
    auto missing = std::make_shared<Sheet>(std::vector<Sheet::ActionPtr>{
        std::make_shared<Sheet::Action>("Row", "no_such_image", nullptr, Sheet::ImagePosition::leading, noop)});
    auto cell = missing->cellForRowAtIndexPath(*missing->tableView(), ui::IndexPath::forRow(0, 0));
    EXPECT_EQ(cell->imageView()->image(), nullptr);
}

TEST_F(ActionSheetTests, HeightIsFixedWhenTheViewLoads) {
    auto noop = [](Sheet::Action&) {};
    auto action = [&] { return std::make_shared<Sheet::Action>("Row", std::nullopt, noop); };
    auto sheet = std::make_shared<Sheet>(std::vector<Sheet::ActionPtr>{action(), action()});
    sheet->setRowHeight(60);
    // The first add loads the view, so it counts; later ones do not.
    sheet->add(action());
    EXPECT_EQ(sheet->preferredContentSize().height, 3 * 60 + 20);
    EXPECT_EQ(sheet->tableView()->rowHeight(), 60);
    sheet->add(action());
    sheet->setRowHeight(80);
    EXPECT_EQ(sheet->actions().size(), 4u);
    EXPECT_EQ(sheet->preferredContentSize().height, 3 * 60 + 20);
    EXPECT_EQ(sheet->tableView()->rowHeight(), 60);
}

TEST_F(ActionSheetTests, SheetMadeWithoutActionsPresentsLikeAnyScreen) {
    onHost([](HostScreen& host, const std::shared_ptr<ui::Window>& window) {
        auto sheet = std::make_shared<Sheet>();
        sheet->setActions({std::make_shared<Sheet::Action>("Row", std::nullopt, [](Sheet::Action&) {})});
        host.present(sheet, false);
        ASSERT_EQ(host.presentedViewController(), sheet);
        EXPECT_EQ(std::dynamic_pointer_cast<DimmingBottomPresentationController>(sheet->presentationController()),
                  nullptr);
        EXPECT_EQ(uit::findView(window, "BottomPresentationDimmingView"), nullptr);
        host.dismiss(false);
    });
}

TEST_F(ActionSheetTests, DrawerKeepsItsFirstFrameAndColour) {
    onHost([](HostScreen& host, const std::shared_ptr<ui::Window>& window) {
        auto sheet = openSheet(host);
        auto drawer = std::dynamic_pointer_cast<DimmingBottomPresentationController>(sheet->presentationController());
        ASSERT_NE(drawer, nullptr);
        const ui::Rect first = drawer->dimmingView()->frame();
        drawer->setBackgroundColor(ui::Color::redColor());
        window->setFrame({0, 0, first.size.width + 100, first.size.height + 100});
        drawer->containerViewWillLayoutSubviews();
        EXPECT_EQ(drawer->dimmingView()->frame(), first);
        EXPECT_EQ(drawer->dimmingView()->backgroundColor(), ui::Color::blackColor());
        EXPECT_EQ(sheet->view()->frame().size.width, first.size.width);
        // A changed dismissed alpha is the target of the next fade out.
        drawer->setDismissedAlphaValue(0.2);
        host.dismiss(false);
        EXPECT_DOUBLE_EQ(drawer->dimmingView()->alpha(), 0.2);
    });
}

} // namespace
