#pragma once
// Owns a side menu's dimming view, sizes and places the menu along its edge (at most 375 points wide), fades
// the dimming in and out with the slide and closes the menu on a tap beside it.

#include "VLUIKit/Transitions/VLDimmingPresentationController.h"

#include <memory>
#include <optional>

enum class SideMenuTransitionSide { left, right };

class SideMenuPresentationController : public VLDimmingPresentationController {
public:
    static constexpr double kMaxWidth = 375.0;
    // The fades run beside the slide for as long as it does.
    static constexpr double kFadeDuration = 0.4;

    SideMenuPresentationController(const std::shared_ptr<ui::ViewController>& presented,
                                   const std::shared_ptr<ui::ViewController>& presenting, SideMenuTransitionSide side)
        : VLDimmingPresentationController(presented, presenting, kFadeDuration, "SideMenuPresentationDimmingView"),
          transitionSide_(side) {}
    [[nodiscard]] std::string className() const override { return "SideMenuPresentationController"; }

    [[nodiscard]] ui::Rect frameOfPresentedViewInContainerView() const override;
    void handleDimmingViewTap() override;

private:
    SideMenuTransitionSide transitionSide_;
};
