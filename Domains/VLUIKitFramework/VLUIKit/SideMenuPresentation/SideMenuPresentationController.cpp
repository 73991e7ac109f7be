#include "VLUIKit/SideMenuPresentation/SideMenuPresentationController.h"

#include "VLUtilities/UI/VLView.h"

ui::Rect SideMenuPresentationController::frameOfPresentedViewInContainerView() const {
    auto dimming = const_cast<SideMenuPresentationController*>(this)->dimmingView();
    const ui::Rect area = dimming->frame();
    if (area.size.width >= kMaxWidth) {
        const double x = transitionSide_ == SideMenuTransitionSide::right ? area.size.width - kMaxWidth : 0;
        return {x, 0, kMaxWidth, VLView::height(*dimming)};
    }
    return area;
}

void SideMenuPresentationController::handleDimmingViewTap() {
    if (auto presenting = presentingViewController()) {
        presenting->dismiss(true);
    }
}
