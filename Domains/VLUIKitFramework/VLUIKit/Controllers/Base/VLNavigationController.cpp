#include "VLUIKit/Controllers/Base/VLNavigationController.h"

#include "VLUIKit/Controllers/Base/VLBaseViewController.h"

#include "VLUtilities/UI/VLViewController.h"

#include "UIKit/Controllers/NavigationBar.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controls/BarButtonItem.h"

#include "Foundation/Core/SharedState.h"

#include <atomic>

namespace {
std::atomic<bool> gLightTheme{false};
void resetTheme() {
    gLightTheme = false;
}
} // namespace

VLNavigationController::VLNavigationController(const std::shared_ptr<ui::ViewController>& rootViewController)
    : ui::NavigationController(rootViewController) {}

void VLNavigationController::setGlobalSettingLightTheme() {
    ns::enlistSharedState<&resetTheme>("VLNavigationController.lightTheme");
    gLightTheme = true;
}

bool VLNavigationController::globalSettingLightTheme() {
    return gLightTheme;
}

void VLNavigationController::viewDidLoad() {
    NavigationController::viewDidLoad();
    if (gLightTheme) {
        VLNavigationTheme::changeToLightTheme(*this);
    }
    if (!viewControllers().empty()) {
        applyHeader(viewControllers().front(), false);
    }
}

void VLNavigationController::pushViewController(const std::shared_ptr<ui::ViewController>& controller, bool animated) {
    NavigationController::pushViewController(controller, animated);
    applyHeader(controller, animated);
}

void VLNavigationController::applyHeader(const std::shared_ptr<ui::ViewController>& controller, bool animated) {
    const auto* custom = dynamic_cast<const VLCustomHeaderProtocol*>(controller.get());
    setNavigationBarHidden(custom && custom->shouldUseCustomHeader(), animated);
}

namespace VLUIKit {

void presentNavigationControllerWithCloseButtonAndViewController(ui::ViewController& presenter,
                                                                 const std::shared_ptr<ui::ViewController>& screen,
                                                                 unsigned long closePosition, bool animated) {
    auto navigation = std::make_shared<VLNavigationController>(screen);
    std::weak_ptr<ui::ViewController> weakNavigation = navigation;
    auto close = std::make_shared<ui::BarButtonItem>("Close", ui::BarButtonItemStylePlain, std::weak_ptr<ns::Object>(),
                                                     ui::BarButtonItem::Action([weakNavigation](auto&&...) {
                                                         if (auto nav = weakNavigation.lock()) {
                                                             nav->dismiss(true);
                                                         }
                                                     }));
    close->setAccessibilityIdentifier("CloseButton");
    if (closePosition == 1) {
        screen->navigationItem()->setRightBarButtonItem(close);
    } else {
        screen->navigationItem()->setLeftBarButtonItem(close);
    }
    navigation->setModalPresentationStyle(ui::ModalPresentationFullScreen);
    presenter.present(navigation, animated);
}

} // namespace VLUIKit
