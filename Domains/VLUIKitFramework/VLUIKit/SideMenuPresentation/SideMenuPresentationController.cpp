#include "VLUIKit/SideMenuPresentation/SideMenuPresentationController.h"

#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "VLUtilities/UI/VLView.h"

std::shared_ptr<ui::View> SideMenuPresentationController::dimmingView() {
    if (!dimmingView_) {
        auto container = containerView();
        dimmingView_ = std::make_shared<ui::View>(container ? container->frame() : ui::Rect::zero());
        if (backgroundColor_) {
            dimmingView_->setBackgroundColor(*backgroundColor_);
        }
        auto tap = std::make_shared<ui::TapGestureRecognizer>();
        std::weak_ptr<ns::Object> weak = weakSelf();
        tap->addTarget([weak](ui::GestureRecognizer&) {
            if (auto self = std::dynamic_pointer_cast<SideMenuPresentationController>(weak.lock())) {
                self->handleDimmingViewTap();
            }
        });
        dimmingView_->addGestureRecognizer(tap);
        dimmingView_->setAccessibilityIdentifier("SideMenuPresentationDimmingView");
    }
    return dimmingView_;
}

void SideMenuPresentationController::containerViewWillLayoutSubviews() {
    if (auto view = presentedView()) {
        view->setFrame(frameOfPresentedViewInContainerView());
    }
}

ui::Rect SideMenuPresentationController::frameOfPresentedViewInContainerView() const {
    auto dimming = const_cast<SideMenuPresentationController*>(this)->dimmingView();
    const ui::Rect area = dimming->frame();
    if (area.size.width >= kMaxWidth) {
        const double x = transitionSide_ == SideMenuTransitionSide::right ? area.size.width - kMaxWidth : 0;
        return {x, 0, kMaxWidth, VLView::height(*dimming)};
    }
    return area;
}

void SideMenuPresentationController::presentationTransitionWillBegin() {
    auto dimming = dimmingView();
    if (auto container = containerView()) {
        container->addSubview(dimming);
    }
    // The menu's view goes into the container right after this, above the dimming view.
    dimming->setAlpha(dismissedAlphaValue_);
    // Presentations hand out no transition coordinator here: the fade runs beside the slide itself.
    const double target = presentedAlphaValue_;
    ui::View::animateWithDuration(kFadeDuration, [dimming, target] { dimming->setAlpha(target); });
}

void SideMenuPresentationController::presentationTransitionDidEnd(bool completed) {
    if (!completed && dimmingView_) {
        dimmingView_->removeFromSuperview();
    }
}

void SideMenuPresentationController::dismissalTransitionWillBegin() {
    if (dimmingView_) {
        const double target = dismissedAlphaValue_;
        auto dimming = dimmingView_;
        ui::View::animateWithDuration(kFadeDuration, [dimming, target] { dimming->setAlpha(target); });
    }
}

void SideMenuPresentationController::dismissalTransitionDidEnd(bool) {
    // The window's presentation container outlives the presentation: a dimming view left in it would
    // swallow every later tap.
    if (dimmingView_) {
        dimmingView_->removeFromSuperview();
    }
}

void SideMenuPresentationController::handleDimmingViewTap() {
    if (auto presenting = presentingViewController()) {
        presenting->dismiss(true);
    }
}
