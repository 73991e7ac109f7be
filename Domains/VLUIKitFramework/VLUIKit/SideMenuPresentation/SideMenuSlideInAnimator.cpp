#include "VLUIKit/SideMenuPresentation/SideMenuSlideInAnimator.h"

void SideMenuSlideInAnimator::animateTransition(
    const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) {
    if (presentationStyle_ == PresentationStyle::present) {
        animatePresentTransition(context);
    } else {
        animateDismissTransition(context);
    }
}

void SideMenuSlideInAnimator::animatePresentTransition(
    const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) {
    auto controller = context->toViewController();
    if (!controller) {
        return;
    }
    auto view = controller->view();
    context->containerView()->addSubview(view);
    const ui::Rect final = context->finalFrameForViewController(controller);
    const double width = view->frame().size.width;
    const double startX = transitionSide_ == SideMenuTransitionSide::left ? -width : final.origin.x + width;
    view->setFrame({startX, final.origin.y, final.size.width, final.size.height});
    ui::View::animateWithDuration(
        transitionDuration(context), [view, final] { view->setFrame(final); },
        [context](bool) { context->completeTransition(!context->transitionWasCancelled()); });
}

void SideMenuSlideInAnimator::animateDismissTransition(
    const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) {
    auto controller = context->fromViewController();
    if (!controller) {
        return;
    }
    auto view = controller->view();
    ui::Rect resting = context->finalFrameForViewController(controller);
    if (resting.size.width <= 0 || resting.size.height <= 0) {
        // The platform gives a leaving screen no final frame: it leaves from where it stands.
        resting = view->frame();
    }
    const double width = view->frame().size.width;
    const double endX = transitionSide_ == SideMenuTransitionSide::left ? -width : resting.origin.x + width;
    view->setFrame(resting);
    const ui::Rect gone{endX, resting.origin.y, resting.size.width, resting.size.height};
    ui::View::animateWithDuration(
        transitionDuration(context), [view, gone] { view->setFrame(gone); },
        [context](bool) { context->completeTransition(!context->transitionWasCancelled()); });
}
