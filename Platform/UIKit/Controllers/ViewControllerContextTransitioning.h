#pragma once
// What an animator gets for one transition: the container view, the two controllers and their views and
// frames, and completeTransition() to call when its animation is over.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Core/ReferenceType.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {

class ViewControllerAnimatedTransitioning;

class ViewControllerContextTransitioning : public ns::Object, private ReferenceType {
public:
    using Finish = std::function<void(bool didComplete)>;

    ViewControllerContextTransitioning(std::shared_ptr<View> container, std::shared_ptr<ViewController> from,
                                       std::shared_ptr<ViewController> to, bool animated, Finish finish);
    [[nodiscard]] std::string className() const override { return "UIViewControllerContextTransitioning"; }

    [[nodiscard]] const std::shared_ptr<View>& containerView() const { return container_; }
    [[nodiscard]] const std::shared_ptr<ViewController>& fromViewController() const { return from_; }
    [[nodiscard]] const std::shared_ptr<ViewController>& toViewController() const { return to_; }
    [[nodiscard]] std::shared_ptr<View> fromView() const;
    [[nodiscard]] std::shared_ptr<View> toView() const;
    [[nodiscard]] Rect initialFrameForViewController(const std::shared_ptr<ViewController>& controller) const;
    [[nodiscard]] Rect finalFrameForViewController(const std::shared_ptr<ViewController>& controller) const;
    void setFinalFrame(const std::shared_ptr<ViewController>& controller, Rect frame);
    [[nodiscard]] bool isAnimated() const { return animated_; }
    [[nodiscard]] bool isInteractive() const { return interactive_; }
    void setInteractive(bool interactive) { interactive_ = interactive; }
    [[nodiscard]] bool transitionWasCancelled() const { return cancelled_; }
    void cancelInteractiveTransition() { cancelled_ = true; }
    void finishInteractiveTransition() { cancelled_ = false; }
    // Ends the transition; only the first call counts.
    void completeTransition(bool didComplete);
    [[nodiscard]] bool isCompleted() const { return completed_; }

    // Runs one push, pop, presentation or dismissal: through the animator when there is one, else as a
    // plain animation of `duration` (at once when not animated); `finish` is called once it is over.
    static void run(const std::shared_ptr<ViewControllerAnimatedTransitioning>& animator,
                    std::shared_ptr<View> container, std::shared_ptr<ViewController> from,
                    std::shared_ptr<ViewController> to, std::optional<Rect> finalFrameOfTo, bool animated,
                    double duration, Finish finish);

private:
    std::shared_ptr<View> container_;
    std::shared_ptr<ViewController> from_;
    std::shared_ptr<ViewController> to_;
    bool animated_;
    bool interactive_ = false;
    bool cancelled_ = false;
    bool completed_ = false;
    Finish finish_;
    std::vector<std::pair<std::weak_ptr<ViewController>, Rect>> finalFrames_;
};

// An animator of a push, pop, presentation or dismissal.
class ViewControllerAnimatedTransitioning {
public:
    virtual ~ViewControllerAnimatedTransitioning() = default;
    [[nodiscard]] virtual double
    transitionDuration(const std::shared_ptr<ViewControllerContextTransitioning>& context) = 0;
    virtual void animateTransition(const std::shared_ptr<ViewControllerContextTransitioning>& context) = 0;
    virtual void animationEnded(bool transitionCompleted) {}
};

} // namespace ui
