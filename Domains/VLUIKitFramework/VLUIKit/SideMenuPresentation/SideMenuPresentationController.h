#pragma once
// Owns a side menu's dimming view, sizes and places the menu along its edge (at most 375 points wide), fades
// the dimming in and out with the slide and closes the menu on a tap beside it.

#include "UIKit/Controllers/PresentationController.h"

#include <memory>
#include <optional>

enum class SideMenuTransitionSide { left, right };

class SideMenuPresentationController : public ui::PresentationController {
public:
    static constexpr double kMaxWidth = 375.0;
    // The fades run beside the slide for as long as it does.
    static constexpr double kFadeDuration = 0.4;

    SideMenuPresentationController(const std::shared_ptr<ui::ViewController>& presented,
                                   const std::shared_ptr<ui::ViewController>& presenting, SideMenuTransitionSide side)
        : PresentationController(presented, presenting), transitionSide_(side) {}
    [[nodiscard]] std::string className() const override { return "SideMenuPresentationController"; }

    // Over the current context: the screen beneath stays.
    [[nodiscard]] ui::ModalPresentationStyle presentationStyle() const {
        return ui::ModalPresentationOverCurrentContext;
    }
    [[nodiscard]] bool shouldRemovePresentersView() const override { return false; }

    [[nodiscard]] double dismissedAlphaValue() const { return dismissedAlphaValue_; }
    void setDismissedAlphaValue(double alpha) { dismissedAlphaValue_ = alpha; }
    [[nodiscard]] double presentedAlphaValue() const { return presentedAlphaValue_; }
    void setPresentedAlphaValue(double alpha) { presentedAlphaValue_ = alpha; }
    // Read once, when the dimming view is built.
    [[nodiscard]] const std::optional<ui::Color>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<ui::Color> color) { backgroundColor_ = std::move(color); }
    // Built on first use with the container's frame at that moment, which it keeps.
    [[nodiscard]] std::shared_ptr<ui::View> dimmingView();
    void setDimmingView(std::shared_ptr<ui::View> view) { dimmingView_ = std::move(view); }

    void containerViewWillLayoutSubviews() override;
    [[nodiscard]] ui::Rect frameOfPresentedViewInContainerView() const override;
    void presentationTransitionWillBegin() override;
    void presentationTransitionDidEnd(bool completed) override;
    void dismissalTransitionWillBegin() override;
    void dismissalTransitionDidEnd(bool completed) override;

private:
    void handleDimmingViewTap();

    double dismissedAlphaValue_ = 0;
    double presentedAlphaValue_ = 0.5;
    std::optional<ui::Color> backgroundColor_ = ui::Color::blackColor();
    std::shared_ptr<ui::View> dimmingView_;
    SideMenuTransitionSide transitionSide_;
};
