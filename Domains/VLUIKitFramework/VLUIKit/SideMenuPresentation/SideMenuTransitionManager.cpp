#include "VLUIKit/SideMenuPresentation/SideMenuTransitionManager.h"

#include "VLUIKit/SideMenuPresentation/SideMenuSlideInAnimator.h"

std::shared_ptr<ui::PresentationController>
SideMenuTransistionManager::presentationControllerForPresentedViewController(
    const std::shared_ptr<ui::ViewController>& presented, const std::shared_ptr<ui::ViewController>& presenting,
    const std::shared_ptr<ui::ViewController>&) {
    presentationController_ = std::make_shared<SideMenuPresentationController>(presented, presenting, transitionSide_);
    return presentationController_;
}

std::shared_ptr<ui::ViewControllerAnimatedTransitioning>
SideMenuTransistionManager::animationControllerForPresentedController(const std::shared_ptr<ui::ViewController>&,
                                                                      const std::shared_ptr<ui::ViewController>&,
                                                                      const std::shared_ptr<ui::ViewController>&) {
    return std::make_shared<SideMenuSlideInAnimator>(SideMenuSlideInAnimator::PresentationStyle::present,
                                                     transitionSide_);
}

std::shared_ptr<ui::ViewControllerAnimatedTransitioning>
SideMenuTransistionManager::animationControllerForDismissedController(const std::shared_ptr<ui::ViewController>&) {
    return std::make_shared<SideMenuSlideInAnimator>(SideMenuSlideInAnimator::PresentationStyle::dismiss,
                                                     transitionSide_);
}
