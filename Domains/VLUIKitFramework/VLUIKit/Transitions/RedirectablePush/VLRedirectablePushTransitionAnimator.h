#pragma once
// Slides a pushed screen in from a chosen side (and back out the same way on pop), quickly, in place of the
// navigation controller's standard slide. Vended for one transition.

#include "Foundation/Core/Object.h"
#include "UIKit/Controllers/ViewControllerContextTransitioning.h"

enum VLPushDirection : long {
    VLPushDirectionRightToLeft = 0,
    VLPushDirectionTopToBottom = 1,
    VLPushDirectionBottomToTop = 2,
    VLPushDirectionLeftToRight = 3,
};

class VLRedirectablePushTransitionAnimator : public ns::Object, public ui::ViewControllerAnimatedTransitioning {
public:
    static constexpr double kDuration = 0.1;

    explicit VLRedirectablePushTransitionAnimator(long pushDirection) : pushDirection_(pushDirection) {}
    [[nodiscard]] std::string className() const override { return "VLRedirectablePushTransitionAnimator"; }

    [[nodiscard]] double transitionDuration(const std::shared_ptr<ui::ViewControllerContextTransitioning>&) override {
        return kDuration;
    }
    // 1 push, 2 pop; anything else completes at once.
    void animateTransition(const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) override;
    void
    performPushOperationWithTransitionContext(const std::shared_ptr<ui::ViewControllerContextTransitioning>& context);
    void
    performPopOperationWithTransitionContext(const std::shared_ptr<ui::ViewControllerContextTransitioning>& context);

    // Where the pushed screen starts and ends, for the direction (an unknown one is right-to-left).
    [[nodiscard]] ui::Rect initialFrameBasedOnContainerView(const ui::View& container) const;
    [[nodiscard]] ui::Rect finalFrameBasedOnContainerView(const ui::View& container) const;

    [[nodiscard]] long navigationControllerOperation() const { return navigationControllerOperation_; }
    void setNavigationControllerOperation(long operation) { navigationControllerOperation_ = operation; }
    [[nodiscard]] long pushDirection() const { return pushDirection_; }
    void setPushDirection(long direction) { pushDirection_ = direction; }

private:
    long pushDirection_;
    long navigationControllerOperation_ = 0;
};
