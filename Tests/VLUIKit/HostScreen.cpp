#include "HostScreen.h"

#include "VLUIKit/Controllers/ActionSheetViewController/ActionSheetViewController.h"
#include "VLUIKit/Views/VLAlertView.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUIKit/VLUIKitLibrary.h"

namespace vluikit_test {

namespace {
std::shared_ptr<ui::Button> button(const std::string& title, std::string_view identifier) {
    auto button = ui::Button::buttonWithType(ui::ButtonTypeSystem);
    button->setTitle(title, ui::ControlStateNormal);
    button->setAccessibilityIdentifier(identifier);
    return button;
}
} // namespace

void HostScreen::viewDidLoad() {
    auto root = view();
    root->setBackgroundColor(kHostBackground);
    auto heading = std::make_shared<ui::Label>();
    heading->setText("My tickets");
    auto remove = button("Remove", "RemoveButton");
    auto more = button("More", "MoreButton");
    ui::onTap(*remove, this, [](HostScreen& self) { self.showRemoveAlert(); });
    ui::onTap(*more, this, [](HostScreen& self) { self.showSheet(); });
    auto stack = ui::vstack({heading, remove, more}, {.spacing = 16});
    ui::Layout()
        .add(root, {stack})
        .pinToSafeArea(stack, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {20, 20, 0, 20})
        .activate();
}

void HostScreen::showRemoveAlert() {
    VLAlertView::showAlertWithTitle("Remove ticket?", "The ticket leaves your cart.", "Keep", "Remove", nullptr,
                                    ui::weakly(this, [](HostScreen& self) { self.log.push_back("remove"); }),
                                    ui::weakly(this, [](HostScreen& self) { self.log.push_back("keep"); }));
}

void HostScreen::showSheet() {
    using Sheet = ActionSheetViewController;
    auto chosen = ui::weakly(this, [](HostScreen& self, Sheet::Action& action) { self.log.push_back(action.title); });
    auto sheet = std::make_shared<Sheet>(std::vector<Sheet::ActionPtr>{
        std::make_shared<Sheet::Action>(kSheetRows[0], "circ_mc0001", nullptr, Sheet::ImagePosition::leading, chosen),
        std::make_shared<Sheet::Action>(kSheetRows[1], "circ_mc0001", nullptr, Sheet::ImagePosition::trailing, chosen),
        std::make_shared<Sheet::Action>(kSheetRows[2], std::nullopt, chosen),
    });
    sheet->setDismissalDelegate(std::static_pointer_cast<ActionSheetTransitioningDelegate>(ui::self(this)));
    present(sheet, true);
}

void HostScreen::actionSheetDidDismiss(ActionSheetTransitionManager&) {
    // Told only after the sheet has gone.
    log.push_back(presentedViewController() ? "dismissed while shown" : "dismissed");
}

HostWindow HostWindow::make() {
    HostWindow made;
    made.host = std::make_shared<HostScreen>();
    made.window = std::make_shared<ui::Window>();
    made.window->setRootViewController(made.host);
    made.window->makeKeyAndVisible();
    made.window->layoutWindowIfNeeded();
    return made;
}

void HostTest::SetUp() {
    ui::View::setAnimationsEnabled(false);
    VLUIKit::registerLibraryHooks();
    VLAlertView::resetForTesting();
    app = HostWindow::make();
    VLAlertView::setDefaultContainerView(app.window);
    ASSERT_TRUE(ui::testing::runUntil([] { return VLAlertView::defaultContainerView() != nullptr; }));
}

void HostTest::TearDown() {
    settle();
    VLAlertView::resetForTesting();
    app = {};
    ui::Window::resetWindowsForTesting();
    ui::View::setAnimationsEnabled(true);
}

void HostTest::settle() {
    ns::RunLoop::main().runUntil([] { return false; }, 0.05);
}

std::shared_ptr<VLAlertView> HostTest::waitForAlert() {
    ui::testing::runUntil([] {
        auto view = VLAlertView::currentAlertView();
        return view && view->currentAlert();
    });
    return VLAlertView::currentAlertView();
}

bool HostTest::waitForNoAlert() {
    return ui::testing::runUntil([] { return VLAlertView::currentAlertView() == nullptr; });
}

} // namespace vluikit_test
