#pragma once
// A custom presentation that shows the presented screen as a drawer along the bottom edge, exactly as tall
// as its preferred content height plus the bottom safe-area inset, over a view that dims the whole container.
// The dimming fades with the transition; a tap on it dismisses the presented screen and then tells the
// dismissal delegate (only for that way of closing).

#include "VLUIKit/Transitions/VLDimmingPresentationController.h"

#include <memory>
#include <optional>

class DimmingBottomPresentationController;

class DimmingBottomPresentationControllerDelegate {
public:
    virtual ~DimmingBottomPresentationControllerDelegate() = default;
    virtual void dimmingBottomPresentationControllerDidDismiss(DimmingBottomPresentationController& controller) = 0;
};

class DimmingBottomPresentationController : public VLDimmingPresentationController {
public:
    // Length of the fade that runs alongside the platform's presentation and dismissal.
    static constexpr double kFadeDuration = 0.3;

    DimmingBottomPresentationController(const std::shared_ptr<ui::ViewController>& presented,
                                        const std::shared_ptr<ui::ViewController>& presenting);
    [[nodiscard]] std::string className() const override { return "DimmingBottomPresentationController"; }

    [[nodiscard]] std::shared_ptr<DimmingBottomPresentationControllerDelegate> dismissalDelegate() const {
        return dismissalDelegate_.lock();
    }
    void setDismissalDelegate(std::weak_ptr<DimmingBottomPresentationControllerDelegate> delegate) {
        dismissalDelegate_ = std::move(delegate);
    }
    [[nodiscard]] ui::Rect frameOfPresentedViewInContainerView() const override;

    void handleDimmingViewTap() override;

private:
    std::weak_ptr<DimmingBottomPresentationControllerDelegate> dismissalDelegate_;
};
