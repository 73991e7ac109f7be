#pragma once
// Supplies the animators and the presentation controller of a custom presentation. A presented controller
// keeps its transitioning delegate weakly; bottom sheets are often their own.

#include "UIKit/Controllers/ViewControllerContextTransitioning.h"

#include <memory>

namespace ui {

class PresentationController;

class ViewControllerTransitioningDelegate {
public:
    virtual ~ViewControllerTransitioningDelegate() = default;

    virtual std::shared_ptr<ViewControllerAnimatedTransitioning>
    animationControllerForPresentedController(const std::shared_ptr<ViewController>& presented,
                                              const std::shared_ptr<ViewController>& presenting,
                                              const std::shared_ptr<ViewController>& source) {
        return nullptr;
    }
    virtual std::shared_ptr<ViewControllerAnimatedTransitioning>
    animationControllerForDismissedController(const std::shared_ptr<ViewController>& dismissed) {
        return nullptr;
    }
    virtual std::shared_ptr<PresentationController>
    presentationControllerForPresentedViewController(const std::shared_ptr<ViewController>& presented,
                                                     const std::shared_ptr<ViewController>& presenting,
                                                     const std::shared_ptr<ViewController>& source) {
        return nullptr;
    }
};

} // namespace ui
