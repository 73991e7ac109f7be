#include "FormHost.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "UIKit/Core/LayoutGuide.h"
#include "UIKit/Testing/UITesting.h"

namespace forms_test {

void FormScreen::viewDidLoad() {
    view()->setBackgroundColor(ui::Color::whiteColor());
}

void FormScreen::place(const std::shared_ptr<ui::View>& field, double height) {
    auto root = view();
    root->addSubview(field);
    field->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto safe = root->safeAreaLayoutGuide();
    ui::LayoutConstraint::activateConstraints({
        field->topAnchor().constraintEqualToAnchor(safe->topAnchor(), nextTop_),
        field->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 20),
        field->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor(), -20),
        field->heightAnchor().constraintEqualToConstant(height),
    });
    nextTop_ += height + 16;
    root->layoutIfNeeded();
}

void FormTest::SetUp() {
    ui::View::setAnimationsEnabled(false);
    VLUIKit::registerLibraryHooks();
    screen = std::make_shared<FormScreen>();
    window = std::make_shared<ui::Window>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    window->layoutWindowIfNeeded();
}

void FormTest::TearDown() {
    settle();
    window.reset();
    screen.reset();
    ui::Window::resetWindowsForTesting();
    ui::View::setAnimationsEnabled(true);
}

void FormTest::settle() {
    ns::RunLoop::main().runUntil([] { return ui::View::pendingAnimationCount() == 0; }, 2);
    ns::RunLoop::main().runUntil([] { return false; }, 0.01);
    if (window) {
        window->layoutWindowIfNeeded();
    }
}

} // namespace forms_test
