#pragma once
// What the event page's bottom sheets (sort, price, quantity) share: each is its own transitioning delegate
// and animator under a custom modal presentation. Presenting puts the sheet's view over the container and
// slides the sheet up by its top constraint while a black backdrop fades in (0.4 s, ease-out); dismissing
// slides it below the view and fades the backdrop out. The transition always completes and reports 1 s.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controllers/ViewControllerTransitioningDelegate.h"

#include <memory>

namespace ui {
class LayoutConstraint;
}

class VLEventPageActionSheetViewController : public ui::ViewController,
                                             public ui::ViewControllerTransitioningDelegate,
                                             public ui::ViewControllerAnimatedTransitioning {
public:
    static constexpr double kBackdropFadeDuration = 0.4;

    // The custom modal presentation with the sheet as its own transitioning delegate.
    void prepareCustomPresentation();

    std::shared_ptr<ui::ViewControllerAnimatedTransitioning>
    animationControllerForPresentedController(const std::shared_ptr<ui::ViewController>& presented,
                                              const std::shared_ptr<ui::ViewController>& presenting,
                                              const std::shared_ptr<ui::ViewController>& source) override;
    std::shared_ptr<ui::ViewControllerAnimatedTransitioning>
    animationControllerForDismissedController(const std::shared_ptr<ui::ViewController>& dismissed) override;
    double transitionDuration(const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) override;
    void animateTransition(const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) override;
    void changeBackdropViewAlpha(double alpha, const std::shared_ptr<ui::ViewControllerContextTransitioning>& context);

    [[nodiscard]] bool isPresenting() const { return isPresenting_; }
    // The views and constraints the transition moves: a constant of minus the container's height shows the
    // whole sheet at the bottom edge, the view's height puts it out of sight.
    [[nodiscard]] virtual std::shared_ptr<ui::View> backdropView() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ui::LayoutConstraint> actionSheetContainerTopConstraint() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ui::LayoutConstraint> actionSheetContainerHeightConstraint() const = 0;

protected:
    // Runs when the view has joined the container, before the sheet is placed (a sheet may size itself).
    virtual void sheetWillSlideIn() {}

private:
    bool isPresenting_ = false;
};
