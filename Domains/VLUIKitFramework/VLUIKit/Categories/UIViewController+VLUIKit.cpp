#include "VLUIKit/Categories/UIViewController+VLUIKit.h"

#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "VLUtilities/UI/VLImage.h"
#include "VLUtilities/UI/VLViewController.h"

namespace VLUIKit {

void presentNavigationControllerWithCloseButtonAndViewController(ui::ViewController& receiver,
                                                                 const std::shared_ptr<ui::ViewController>& controller,
                                                                 unsigned long closePosition, bool animated) {
    std::weak_ptr<ns::Object> weak = receiver.weakSelf();
    auto close = std::make_shared<ui::BarButtonItem>(
        VLImage::closeButtonImageDarkTheme(), ui::BarButtonItemStyleDone, weak, [weak](ui::BarButtonItem&) {
            if (auto self = std::dynamic_pointer_cast<ui::ViewController>(weak.lock())) {
                dismissPresentedViewController(*self);
            }
        });
    close->setAccessibilityIdentifier("CloseButton");
    if (closePosition == VLClosePositionRight) {
        controller->navigationItem()->setRightBarButtonItem(close);
    } else {
        controller->navigationItem()->setLeftBarButtonItem(close);
    }
    auto navigation = std::make_shared<VLNavigationController>(controller);
    navigation->setModalPresentationStyle(ui::ModalPresentationFullScreen);
    if (auto presenter = VLViewController::viewControllerForPresenting(receiver)) {
        presenter->present(navigation, animated);
    }
}

void dismissPresentedViewController(ui::ViewController& receiver) {
    if (auto presented = receiver.presentedViewController()) {
        // Asked of the presented controller, so a navigation controller's veto applies.
        presented->dismiss(true);
    }
}

std::shared_ptr<ui::ViewController> topViewController(const std::shared_ptr<ui::ViewController>& controller) {
    if (auto tabs = std::dynamic_pointer_cast<ui::TabBarController>(controller)) {
        if (auto selected = tabs->selectedViewController()) {
            return selected;
        }
    }
    if (auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(controller)) {
        if (auto visible = navigation->visibleViewController()) {
            return visible;
        }
    }
    if (controller) {
        if (auto presented = controller->presentedViewController()) {
            return presented;
        }
    }
    return controller;
}

} // namespace VLUIKit
