#include "UIKit/Controllers/ViewControllerContextTransitioning.h"

namespace ui {

ViewControllerContextTransitioning::ViewControllerContextTransitioning(std::shared_ptr<View> container,
                                                                       std::shared_ptr<ViewController> from,
                                                                       std::shared_ptr<ViewController> to,
                                                                       bool animated, Finish finish)
    : container_(std::move(container)), from_(std::move(from)), to_(std::move(to)), animated_(animated),
      finish_(std::move(finish)) {}

std::shared_ptr<View> ViewControllerContextTransitioning::fromView() const {
    return from_ ? from_->viewIfLoaded() : nullptr;
}

std::shared_ptr<View> ViewControllerContextTransitioning::toView() const {
    return to_ ? to_->view() : nullptr;
}

Rect ViewControllerContextTransitioning::initialFrameForViewController(
    const std::shared_ptr<ViewController>& controller) const {
    if (controller && controller == from_ && controller->isViewLoaded()) {
        return controller->view()->frame();
    }
    return Rect::zero();
}

Rect ViewControllerContextTransitioning::finalFrameForViewController(
    const std::shared_ptr<ViewController>& controller) const {
    for (const auto& [weak, frame] : finalFrames_) {
        if (weak.lock() == controller) {
            return frame;
        }
    }
    if (controller && controller == to_ && container_) {
        return container_->bounds();
    }
    return Rect::zero();
}

void ViewControllerContextTransitioning::setFinalFrame(const std::shared_ptr<ViewController>& controller, Rect frame) {
    finalFrames_.emplace_back(controller, frame);
}

void ViewControllerContextTransitioning::completeTransition(bool didComplete) {
    if (completed_) {
        return;
    }
    completed_ = true;
    auto finish = std::move(finish_);
    if (finish) {
        finish(didComplete);
    }
}

void ViewControllerContextTransitioning::run(const std::shared_ptr<ViewControllerAnimatedTransitioning>& animator,
                                             std::shared_ptr<View> container, std::shared_ptr<ViewController> from,
                                             std::shared_ptr<ViewController> to, std::optional<Rect> finalFrameOfTo,
                                             bool animated, double duration, Finish finish) {
    if (animator) {
        auto target = to;
        auto context = std::make_shared<ViewControllerContextTransitioning>(
            std::move(container), std::move(from), std::move(to), animated, [animator, finish](bool done) {
                finish(done);
                animator->animationEnded(done);
            });
        if (finalFrameOfTo) {
            context->setFinalFrame(target, *finalFrameOfTo);
        }
        animator->animateTransition(context);
    } else if (animated && View::areAnimationsEnabled()) {
        View::animateWithDuration(
            duration, [] {}, [finish](bool done) { finish(done); });
    } else {
        finish(true);
    }
}

} // namespace ui
