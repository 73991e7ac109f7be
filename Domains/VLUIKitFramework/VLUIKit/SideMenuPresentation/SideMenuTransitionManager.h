#pragma once
// The transitioning delegate of a side menu: the presented screen keeps it and names it; it knows the edge
// and hands out a new presentation controller for each presentation and the slide animators.

#include "VLUIKit/SideMenuPresentation/SideMenuPresentationController.h"

#include "Foundation/Core/Object.h"
#include "UIKit/Controllers/ViewControllerTransitioningDelegate.h"

#include <memory>

class SideMenuTransistionManager : public ns::Object, public ui::ViewControllerTransitioningDelegate {
public:
    using TransitionSide = SideMenuTransitionSide;

    explicit SideMenuTransistionManager(TransitionSide side) : transitionSide_(side) {}
    [[nodiscard]] std::string className() const override { return "SideMenuTransistionManager"; }

    std::shared_ptr<ui::PresentationController>
    presentationControllerForPresentedViewController(const std::shared_ptr<ui::ViewController>& presented,
                                                     const std::shared_ptr<ui::ViewController>& presenting,
                                                     const std::shared_ptr<ui::ViewController>& source) override;
    std::shared_ptr<ui::ViewControllerAnimatedTransitioning>
    animationControllerForPresentedController(const std::shared_ptr<ui::ViewController>& presented,
                                              const std::shared_ptr<ui::ViewController>& presenting,
                                              const std::shared_ptr<ui::ViewController>& source) override;
    std::shared_ptr<ui::ViewControllerAnimatedTransitioning>
    animationControllerForDismissedController(const std::shared_ptr<ui::ViewController>& dismissed) override;

    // The latest presentation's controller (the one before is let go).
    [[nodiscard]] const std::shared_ptr<SideMenuPresentationController>& presentationController() const {
        return presentationController_;
    }
    [[nodiscard]] TransitionSide transitionSide() const { return transitionSide_; }

private:
    std::shared_ptr<SideMenuPresentationController> presentationController_;
    TransitionSide transitionSide_;
};
