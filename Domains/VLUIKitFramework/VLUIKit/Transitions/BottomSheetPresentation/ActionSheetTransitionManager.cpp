#include "VLUIKit/Transitions/BottomSheetPresentation/ActionSheetTransitionManager.h"

std::shared_ptr<ui::PresentationController>
ActionSheetTransitionManager::presentationControllerForPresentedViewController(
    const std::shared_ptr<ui::ViewController>& presented, const std::shared_ptr<ui::ViewController>& presenting,
    const std::shared_ptr<ui::ViewController>&) {
    auto drawer = std::make_shared<DimmingBottomPresentationController>(presented, presenting);
    drawer->setDismissalDelegate(std::static_pointer_cast<ActionSheetTransitionManager>(shared_from_this()));
    return drawer;
}

void ActionSheetTransitionManager::dimmingBottomPresentationControllerDidDismiss(DimmingBottomPresentationController&) {
    if (auto d = delegate()) {
        d->actionSheetDidDismiss(*this);
    }
}
