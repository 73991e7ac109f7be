#include "Source/Controllers/VLNavigationRouter.h"

#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"

#include "VLUtilities/UI/VLImage.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controllers/ViewControllerTransitionCoordinator.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Core/Image.h"

VLNavigationRouter::VLNavigationRouter(const std::shared_ptr<ui::NavigationController>& navigationController,
                                       const std::shared_ptr<ui::ViewController>& mainViewController)
    : mainViewController_(mainViewController), navigationController_(navigationController) {}

std::shared_ptr<ui::ViewController> VLNavigationRouter::presenter() const {
    if (auto navigation = navigationController()) {
        return navigation;
    }
    return mainViewController();
}

void VLNavigationRouter::present(const Screen& screen) {
    present(screen, true);
}

void VLNavigationRouter::present(const Screen& screen, bool animated) {
    present(screen, animated, nullptr);
}

void VLNavigationRouter::present(const Screen& screen, bool animated, Completion completion) {
    // Only the navigation controller presents this family; the main screen is no stand-in here.
    if (auto navigation = navigationController()) {
        navigation->present(screen, animated, std::move(completion));
    }
}

void VLNavigationRouter::presentInFormSheet(const Screen& screen, bool animated) {
    presentInFormSheet(screen, animated, false);
}

void VLNavigationRouter::presentInFormSheetWithoutNavigationBar(const Screen& screen, bool animated) {
    presentInFormSheet(screen, animated, true);
}

void VLNavigationRouter::presentWithCloseButton(const Screen& screen, bool animated) {
    std::weak_ptr<VLNavigationRouter> weakSelf = selfAs<VLNavigationRouter>();
    // Bar items draw their image in the bar's tint, as the phone's bars do.
    auto image = VLImage::closeButtonImageDarkTheme();
    auto close = std::make_shared<ui::BarButtonItem>(
        image ? image->imageWithRenderingMode(ui::ImageRenderingModeAlwaysTemplate) : nullptr,
        ui::BarButtonItemStyleDone, weakSelf, [weakSelf](ui::BarButtonItem&) {
            if (auto self = weakSelf.lock()) {
                self->dismiss();
            }
        });
    close->setAccessibilityIdentifier("RouterCloseButton");
    screen->navigationItem()->setRightBarButtonItem(close);
    presentInFormSheet(screen, animated, false);
}

void VLNavigationRouter::presentInFormSheet(const Screen& screen, bool animated, bool navigationBarHidden) {
    auto presenting = presenter();
    if (!presenting) {
        return;
    }
    auto navigation = std::make_shared<VLNavigationController>(screen);
    navigation->setNavigationBarHidden(navigationBarHidden);
    navigation->setModalPresentationStyle(ui::ModalPresentationFormSheet);
    navigation->setModalInPresentation(true);
    presenting->present(navigation, animated);
}

void VLNavigationRouter::dismiss() {
    dismiss(true);
}

void VLNavigationRouter::dismiss(bool animated) {
    dismiss(animated, nullptr);
}

void VLNavigationRouter::dismiss(bool animated, Completion completion) {
    if (auto presenting = presenter()) {
        presenting->dismiss(animated, std::move(completion));
    }
}

void VLNavigationRouter::push(const Screen& screen) {
    push(screen, true);
}

void VLNavigationRouter::push(const Screen& screen, bool animated) {
    push(screen, animated, nullptr);
}

void VLNavigationRouter::push(const Screen& screen, bool animated, Completion completion) {
    auto navigation = navigationController();
    if (navigation) {
        navigation->setNavigationBarHidden(false, false);
        navigation->pushViewController(screen, animated);
    }
    finishTransition(navigation, animated, completion);
}

void VLNavigationRouter::pop() {
    pop(true);
}

void VLNavigationRouter::pop(bool animated) {
    pop(animated, nullptr);
}

void VLNavigationRouter::pop(bool animated, Completion completion) {
    auto navigation = navigationController();
    if (navigation) {
        navigation->popViewControllerAnimated(animated);
    }
    finishTransition(navigation, animated, completion);
}

void VLNavigationRouter::finishTransition(const std::shared_ptr<ui::NavigationController>& navigation, bool animated,
                                          const Completion& completion) {
    if (!completion) {
        return;
    }
    if (!animated) {
        completion();
        return;
    }
    if (!navigation) {
        return; // nothing moved, nothing ends
    }
    if (auto coordinator = navigation->transitionCoordinator()) {
        coordinator->animateAlongsideTransition(
            nullptr, [completion](ui::ViewControllerTransitionCoordinator&) { completion(); });
        return;
    }
    // An off-screen stack moves without a transition; its completion is not dropped.
    completion();
}
