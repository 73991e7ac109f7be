#include "VLUIKit/Transitions/VLDimmingPresentationController.h"

#include "UIKit/Controllers/TapGestureRecognizer.h"

std::shared_ptr<ui::View> VLDimmingPresentationController::dimmingView() {
    if (!dimmingView_) {
        auto container = containerView();
        dimmingView_ = std::make_shared<ui::View>(container ? container->frame() : ui::Rect::zero());
        if (backgroundColor_) {
            dimmingView_->setBackgroundColor(*backgroundColor_);
        }
        auto tap = std::make_shared<ui::TapGestureRecognizer>();
        std::weak_ptr<ns::Object> weak = weakSelf();
        tap->addTarget([weak](ui::GestureRecognizer&) {
            if (auto self = std::dynamic_pointer_cast<VLDimmingPresentationController>(weak.lock())) {
                self->handleDimmingViewTap();
            }
        });
        dimmingView_->addGestureRecognizer(tap);
        dimmingView_->setAccessibilityIdentifier(dimmingIdentifier_);
    }
    return dimmingView_;
}

void VLDimmingPresentationController::containerViewWillLayoutSubviews() {
    if (auto view = presentedView()) {
        view->setFrame(frameOfPresentedViewInContainerView());
    }
}

void VLDimmingPresentationController::fadeDimming(double alpha) {
    auto dimming = dimmingView_;
    ui::View::animateWithDuration(fadeDuration_, [dimming, alpha] { dimming->setAlpha(alpha); });
}

void VLDimmingPresentationController::presentationTransitionWillBegin() {
    auto dimming = dimmingView();
    if (auto container = containerView()) {
        container->addSubview(dimming);
    }
    // The presented view goes into the container right after this, above the dimming view, so that it
    // stays undimmed and takes its own touches while a tap beside it reaches the dimming view. Presentations
    // hand out no transition coordinator here: the fade runs beside the platform's own transition.
    dimming->setAlpha(dismissedAlphaValue_);
    fadeDimming(presentedAlphaValue_);
}

void VLDimmingPresentationController::presentationTransitionDidEnd(bool completed) {
    if (!completed && dimmingView_) {
        dimmingView_->removeFromSuperview();
    }
}

void VLDimmingPresentationController::dismissalTransitionWillBegin() {
    if (dimmingView_) {
        fadeDimming(dismissedAlphaValue_);
    }
}

void VLDimmingPresentationController::dismissalTransitionDidEnd(bool) {
    // The window's presentation container outlives the presentation, so the dimming view leaves with it
    // whether or not the dismissal completed; left behind, it would swallow every later tap.
    if (dimmingView_) {
        dimmingView_->removeFromSuperview();
    }
}
