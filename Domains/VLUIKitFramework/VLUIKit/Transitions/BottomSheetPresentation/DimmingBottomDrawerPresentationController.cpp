#include "VLUIKit/Transitions/BottomSheetPresentation/DimmingBottomDrawerPresentationController.h"

#include "UIKit/Controllers/TapGestureRecognizer.h"

DimmingBottomPresentationController::DimmingBottomPresentationController(
    const std::shared_ptr<ui::ViewController>& presented, const std::shared_ptr<ui::ViewController>& presenting)
    : PresentationController(presented, presenting) {}

std::shared_ptr<ui::View> DimmingBottomPresentationController::dimmingView() {
    if (!dimmingView_) {
        auto container = containerView();
        dimmingView_ = std::make_shared<ui::View>(container ? container->frame() : ui::Rect{});
        if (backgroundColor_) {
            dimmingView_->setBackgroundColor(*backgroundColor_);
        }
        auto tap = std::make_shared<ui::TapGestureRecognizer>();
        std::weak_ptr<DimmingBottomPresentationController> weak =
            std::static_pointer_cast<DimmingBottomPresentationController>(shared_from_this());
        tap->addTarget([weak](ui::GestureRecognizer&) {
            if (auto self = weak.lock()) {
                self->handleDimmingViewTap();
            }
        });
        dimmingView_->addGestureRecognizer(tap);
        dimmingView_->setAccessibilityIdentifier("BottomPresentationDimmingView");
    }
    return dimmingView_;
}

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

void DimmingBottomPresentationController::containerViewWillLayoutSubviews() {
    if (auto view = presentedView()) {
        view->setFrame(frameOfPresentedViewInContainerView());
    }
}

void DimmingBottomPresentationController::presentationTransitionWillBegin() {
    auto dimming = dimmingView();
    if (auto container = containerView()) {
        container->addSubview(dimming);
    }
    // The presented view goes into the container right after this, above the dimming view, so that it
    // stays undimmed and takes its own touches while a tap beside it reaches the dimming view.
    dimming->setAlpha(dismissedAlphaValue_);
    // Presentations hand out no transition coordinator here: the fade runs beside the platform's own
    // transition for as long as it does.
    const double target = presentedAlphaValue_;
    ui::View::animateWithDuration(kFadeDuration, [dimming, target] { dimming->setAlpha(target); });
    // The platform's base adds a dimming view of its own for custom presentations; this one replaces it.
}

void DimmingBottomPresentationController::presentationTransitionDidEnd(bool completed) {
    if (!completed && dimmingView_) {
        dimmingView_->removeFromSuperview();
    }
}

void DimmingBottomPresentationController::dismissalTransitionWillBegin() {
    if (dimmingView_) {
        const double target = dismissedAlphaValue_;
        auto dimming = dimmingView_;
        ui::View::animateWithDuration(kFadeDuration, [dimming, target] { dimming->setAlpha(target); });
    }
}

void DimmingBottomPresentationController::dismissalTransitionDidEnd(bool) {
    // The window's presentation container outlives the presentation, so the dimming view leaves with it
    // whether or not the dismissal completed; left behind, it would swallow every later tap.
    if (dimmingView_) {
        dimmingView_->removeFromSuperview();
    }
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
