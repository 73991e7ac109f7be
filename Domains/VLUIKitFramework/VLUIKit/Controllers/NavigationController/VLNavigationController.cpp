#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include "UIKit/Controllers/GestureRecognizer.h"
#include "VLUtilities/UI/VLViewController.h"

#include "Foundation/Core/SharedState.h"

#include <atomic>

namespace {
std::atomic<bool> gLightTheme{false};
void resetLightTheme() {
    gLightTheme = false;
}
} // namespace

void VLNavigationController::setGlobalSettingLightTheme() {
    ns::enlistSharedState<&resetLightTheme>("VLNavigationController.lightTheme");
    gLightTheme = true;
}

bool VLNavigationController::globalSettingLightTheme() {
    return gLightTheme;
}

void VLNavigationController::viewDidLoad() {
    ui::NavigationController::viewDidLoad();
    // The application-wide theme first; a screen's own colour theme still overrides it when it shows.
    if (gLightTheme) {
        VLNavigationTheme::changeToLightTheme(*this);
    }
    auto self = std::static_pointer_cast<VLNavigationController>(shared_from_this());
    ui::NavigationController::setDelegate(self);
    interactivePopGestureRecognizer()->setDelegate(std::static_pointer_cast<ui::GestureRecognizerDelegate>(self));
}

template <class F> void VLNavigationController::forwardAppearance(F&& call) {
    // A copy: a listener may change the stack.
    const auto stack = viewControllers();
    for (const auto& controller : stack) {
        if (auto listener = dynamic_cast<VLNavigationAppearanceListener*>(controller.get())) {
            call(*listener);
        }
    }
}

void VLNavigationController::viewWillAppear(bool animated) {
    ui::NavigationController::viewWillAppear(animated);
    // The first screen is shown by the appearance itself, not by a transition: it is about to show now.
    if (!hasShownFirstScreen_) {
        hasShownFirstScreen_ = true;
        if (auto top = topViewController()) {
            navigationControllerWillShowViewController(*this, top, animated);
        }
    }
    forwardAppearance(
        [&](VLNavigationAppearanceListener& l) { l.navigationControllerViewWillAppear(*this, animated); });
}

void VLNavigationController::viewDidAppear(bool animated) {
    ui::NavigationController::viewDidAppear(animated);
    forwardAppearance([&](VLNavigationAppearanceListener& l) { l.navigationControllerViewDidAppear(*this, animated); });
}

void VLNavigationController::viewWillDisappear(bool animated) {
    ui::NavigationController::viewWillDisappear(animated);
    forwardAppearance(
        [&](VLNavigationAppearanceListener& l) { l.navigationControllerViewWillDisappear(*this, animated); });
}

void VLNavigationController::viewDidDisappear(bool animated) {
    ui::NavigationController::viewDidDisappear(animated);
    forwardAppearance(
        [&](VLNavigationAppearanceListener& l) { l.navigationControllerViewDidDisappear(*this, animated); });
}

void VLNavigationController::setDelegate(const std::shared_ptr<ui::NavigationControllerDelegate>& delegate) {
    if (delegate.get() == static_cast<ui::NavigationControllerDelegate*>(this)) {
        ui::NavigationController::setDelegate(delegate);
    } else {
        navDelegate_ = delegate;
    }
}

void VLNavigationController::checkCustomNavBarForViewController(const std::shared_ptr<ui::ViewController>& controller,
                                                                bool animated) {
    auto header = dynamic_cast<const VLCustomHeaderProtocol*>(controller.get());
    setNavigationBarHidden(header && header->shouldUseCustomHeader(), animated);
}

void VLNavigationController::checkNavBarColorForViewController(const std::shared_ptr<ui::ViewController>& controller) {
    auto themed = dynamic_cast<const VLColorThemeProtocol*>(controller.get());
    if (!themed) {
        return;
    }
    switch (themed->colorTheme()) {
    case VLColorThemeLight:
        VLNavigationTheme::changeToLightTheme(*this);
        break;
    case VLColorThemeDark:
        VLNavigationTheme::changeToDarkTheme(*this);
        break;
    case VLColorThemeTransparent:
        VLNavigationTheme::changeToTransparentTheme(*this);
        break;
    default:
        break;
    }
}

std::optional<bool> VLNavigationController::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
    if (&recognizer == interactivePopGestureRecognizer().get() && !shouldPopViewController(topViewController())) {
        return false;
    }
    if (isTransitioning()) {
        return false;
    }
    return viewControllers().size() > 1;
}

void VLNavigationController::dismiss(bool animated, Completion completion) {
    if (shouldDismissModalViewController(topViewController())) {
        ui::NavigationController::dismiss(animated, std::move(completion));
    }
}

std::shared_ptr<ui::ViewController> VLNavigationController::popViewControllerAnimated(bool animated) {
    if (!shouldPopViewController(topViewController())) {
        return nullptr;
    }
    return ui::NavigationController::popViewControllerAnimated(animated);
}

std::vector<std::shared_ptr<ui::ViewController>>
VLNavigationController::popToRootViewControllerAnimated(bool animated) {
    if (!shouldPopViewController(topViewController())) {
        return {};
    }
    return ui::NavigationController::popToRootViewControllerAnimated(animated);
}

std::vector<std::shared_ptr<ui::ViewController>>
VLNavigationController::popToViewController(const std::shared_ptr<ui::ViewController>& controller, bool animated) {
    if (!shouldPopViewController(topViewController())) {
        return {};
    }
    return ui::NavigationController::popToViewController(controller, animated);
}

void VLNavigationController::navigationControllerWillShowViewController(
    ui::NavigationController& navigationController, const std::shared_ptr<ui::ViewController>& controller,
    bool animated) {
    checkCustomNavBarForViewController(controller, animated);
    checkNavBarColorForViewController(controller);
    if (auto d = navDelegate()) {
        d->navigationControllerWillShowViewController(navigationController, controller, animated);
    }
}

void VLNavigationController::navigationControllerDidShowViewController(
    ui::NavigationController& navigationController, const std::shared_ptr<ui::ViewController>& controller,
    bool animated) {
    if (auto d = navDelegate()) {
        d->navigationControllerDidShowViewController(navigationController, controller, animated);
    }
}

bool VLNavigationController::isViewControllerConformingToNavigationProtocol(const ui::ViewController* controller) {
    return dynamic_cast<const VLViewControllerNavigationProtocol*>(controller) != nullptr;
}

bool VLNavigationController::shouldPopViewController(const std::shared_ptr<ui::ViewController>& controller) {
    auto screen = dynamic_cast<VLViewControllerNavigationProtocol*>(controller.get());
    return screen ? screen->shouldPopViewController() : true;
}

bool VLNavigationController::shouldDismissModalViewController(const std::shared_ptr<ui::ViewController>& controller) {
    auto screen = dynamic_cast<VLViewControllerNavigationProtocol*>(controller.get());
    return screen ? screen->shouldDismissModalViewController() : true;
}
