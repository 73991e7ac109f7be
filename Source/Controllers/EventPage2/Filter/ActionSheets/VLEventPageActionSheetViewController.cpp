#include "Source/Controllers/EventPage2/Filter/ActionSheets/VLEventPageActionSheetViewController.h"

#include "UIKit/Controllers/ViewControllerContextTransitioning.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/View.h"

void VLEventPageActionSheetViewController::prepareCustomPresentation() {
    setModalPresentationStyle(ui::ModalPresentationCustom);
    setTransitioningDelegate(std::dynamic_pointer_cast<ui::ViewControllerTransitioningDelegate>(shared_from_this()));
}

std::shared_ptr<ui::ViewControllerAnimatedTransitioning>
VLEventPageActionSheetViewController::animationControllerForPresentedController(
    const std::shared_ptr<ui::ViewController>&, const std::shared_ptr<ui::ViewController>&,
    const std::shared_ptr<ui::ViewController>&) {
    isPresenting_ = true;
    return std::dynamic_pointer_cast<ui::ViewControllerAnimatedTransitioning>(shared_from_this());
}

std::shared_ptr<ui::ViewControllerAnimatedTransitioning>
VLEventPageActionSheetViewController::animationControllerForDismissedController(
    const std::shared_ptr<ui::ViewController>&) {
    isPresenting_ = false;
    return std::dynamic_pointer_cast<ui::ViewControllerAnimatedTransitioning>(shared_from_this());
}

double VLEventPageActionSheetViewController::transitionDuration(
    const std::shared_ptr<ui::ViewControllerContextTransitioning>&) {
    return 1.0;
}

void VLEventPageActionSheetViewController::animateTransition(
    const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) {
    auto root = view();
    auto top = actionSheetContainerTopConstraint();
    if (isPresenting_) {
        context->containerView()->addSubview(root);
        root->setFrame(context->containerView()->frame());
        sheetWillSlideIn();
        root->layoutIfNeeded();
        if (auto height = actionSheetContainerHeightConstraint(); top && height) {
            top->setConstant(-height->constant());
        }
        if (auto backdrop = backdropView()) {
            backdrop->setAlpha(0);
        }
        changeBackdropViewAlpha(1, context);
    } else {
        if (top) {
            top->setConstant(root->frame().size.height);
        }
        root->setNeedsLayout();
        changeBackdropViewAlpha(0, context);
    }
}

void VLEventPageActionSheetViewController::changeBackdropViewAlpha(
    double alpha, const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) {
    std::weak_ptr<ui::View> backdrop = backdropView();
    auto root = view();
    ui::View::animate(
        kBackdropFadeDuration, 0, ui::ViewAnimationOptionCurveEaseOut,
        [backdrop, root, alpha] {
            if (auto b = backdrop.lock()) {
                b->setAlpha(alpha);
            }
            root->layoutIfNeeded();
        },
        [context](bool) { context->completeTransition(true); });
}
