#include "VLUIKit/Transitions/RedirectablePush/VLRedirectablePushTransitionAnimator.h"

#include "UIKit/Controllers/NavigationControllerDelegate.h"

void VLRedirectablePushTransitionAnimator::animateTransition(
    const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) {
    switch (navigationControllerOperation_) {
    case ui::NavigationControllerOperationPush:
        performPushOperationWithTransitionContext(context);
        break;
    case ui::NavigationControllerOperationPop:
        performPopOperationWithTransitionContext(context);
        break;
    default:
        // Not a push or a pop: nothing to slide, but the transition must end.
        if (auto to = context->toView()) {
            context->containerView()->addSubview(to);
        }
        context->completeTransition(true);
        break;
    }
}

ui::Rect VLRedirectablePushTransitionAnimator::initialFrameBasedOnContainerView(const ui::View& container) const {
    ui::Rect frame = container.frame();
    switch (pushDirection_) {
    case VLPushDirectionTopToBottom:
        frame.origin.y = -frame.size.height;
        break;
    case VLPushDirectionBottomToTop:
        frame.origin.y = frame.size.height;
        break;
    case VLPushDirectionLeftToRight:
        frame.origin.x = -frame.size.width;
        break;
    default:
        frame.origin.x = frame.size.width;
        break;
    }
    return frame;
}

ui::Rect VLRedirectablePushTransitionAnimator::finalFrameBasedOnContainerView(const ui::View& container) const {
    ui::Rect frame = container.frame();
    switch (pushDirection_) {
    case VLPushDirectionTopToBottom:
    case VLPushDirectionBottomToTop:
        frame.origin.y = 0;
        break;
    default:
        frame.origin.x = 0;
        break;
    }
    return frame;
}

void VLRedirectablePushTransitionAnimator::performPushOperationWithTransitionContext(
    const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) {
    auto from = context->fromView();
    auto to = context->toView();
    auto container = context->containerView();
    container->addSubview(to);
    const ui::Rect initial = initialFrameBasedOnContainerView(*container);
    const ui::Rect final = finalFrameBasedOnContainerView(*container);
    to->setFrame(initial);
    ui::View::animateWithDuration(
        kDuration, 0, ui::ViewAnimationOptionCurveLinear, [to, final] { to->setFrame(final); },
        [context, from](bool) {
            context->completeTransition(true);
            if (from) {
                from->removeFromSuperview();
            }
        });
}

void VLRedirectablePushTransitionAnimator::performPopOperationWithTransitionContext(
    const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) {
    auto from = context->fromView();
    auto to = context->toView();
    auto container = context->containerView();
    container->addSubview(to);
    container->bringSubviewToFront(from);
    const ui::Rect initial = initialFrameBasedOnContainerView(*container);
    from->setFrame(finalFrameBasedOnContainerView(*container));
    ui::View::animateWithDuration(
        kDuration, 0, ui::ViewAnimationOptionCurveEaseOut, [from, initial] { from->setFrame(initial); },
        [context, from](bool) {
            context->completeTransition(true);
            from->removeFromSuperview();
        });
}
