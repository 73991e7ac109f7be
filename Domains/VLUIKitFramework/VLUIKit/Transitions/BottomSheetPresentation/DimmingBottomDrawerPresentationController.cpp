#include "VLUIKit/Transitions/BottomSheetPresentation/DimmingBottomDrawerPresentationController.h"

DimmingBottomPresentationController::DimmingBottomPresentationController(
    const std::shared_ptr<ui::ViewController>& presented, const std::shared_ptr<ui::ViewController>& presenting)
    : VLDimmingPresentationController(presented, presenting, kFadeDuration, "BottomPresentationDimmingView") {}

ui::Rect DimmingBottomPresentationController::frameOfPresentedViewInContainerView() const {
    auto self = const_cast<DimmingBottomPresentationController*>(this);
    auto dimming = self->dimmingView();
    auto presented = presentedViewController();
    const double preferred = presented ? presented->preferredContentSize().height : 0;
    const double h = preferred + dimming->safeAreaInsets().bottom;
    // No clamping: a taller screen than the dimming view starts above it.
    const ui::Size area = dimming->frame().size;
    return {0, area.height - h, area.width, h};
}

void DimmingBottomPresentationController::handleDimmingViewTap() {
    auto presenting = presentingViewController();
    if (!presenting) {
        return;
    }
    std::weak_ptr<DimmingBottomPresentationController> weak =
        std::static_pointer_cast<DimmingBottomPresentationController>(shared_from_this());
    presenting->dismiss(true, [weak] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (auto delegate = self->dismissalDelegate()) {
            delegate->dimmingBottomPresentationControllerDidDismiss(*self);
        }
    });
}
