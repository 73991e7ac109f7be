#pragma once
// Slides a side menu's view in from its edge or back out to it; one animator per transition.

#include "VLUIKit/SideMenuPresentation/SideMenuPresentationController.h"

#include "Foundation/Core/Object.h"
#include "UIKit/Controllers/ViewControllerContextTransitioning.h"

class SideMenuSlideInAnimator : public ns::Object, public ui::ViewControllerAnimatedTransitioning {
public:
    enum class PresentationStyle { present, dismiss };
    static constexpr double kDuration = 0.4;

    SideMenuSlideInAnimator(PresentationStyle style, SideMenuTransitionSide side)
        : transitionSide_(side), presentationStyle_(style) {}
    [[nodiscard]] std::string className() const override { return "SideMenuSlideInAnimator"; }

    [[nodiscard]] PresentationStyle presentationStyle() const { return presentationStyle_; }
    [[nodiscard]] double
    transitionDuration(const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) override {
        return kDuration;
    }
    void animateTransition(const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) override;

private:
    void animatePresentTransition(const std::shared_ptr<ui::ViewControllerContextTransitioning>& context);
    void animateDismissTransition(const std::shared_ptr<ui::ViewControllerContextTransitioning>& context);

    SideMenuTransitionSide transitionSide_;
    const PresentationStyle presentationStyle_;
};
