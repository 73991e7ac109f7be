#pragma once
// A custom presentation that shows the presented screen as a drawer along the bottom edge, exactly as tall
// as its preferred content height plus the bottom safe-area inset, over a view that dims the whole container.
// The dimming fades with the transition; a tap on it dismisses the presented screen and then tells the
// dismissal delegate (only for that way of closing).

#include "UIKit/Controllers/PresentationController.h"

#include <memory>
#include <optional>

class DimmingBottomPresentationController;

class DimmingBottomPresentationControllerDelegate {
public:
    virtual ~DimmingBottomPresentationControllerDelegate() = default;
    virtual void dimmingBottomPresentationControllerDidDismiss(DimmingBottomPresentationController& controller) = 0;
};

class DimmingBottomPresentationController : public ui::PresentationController {
public:
    // Length of the fade that runs alongside the platform's presentation and dismissal.
    static constexpr double kFadeDuration = 0.3;

    DimmingBottomPresentationController(const std::shared_ptr<ui::ViewController>& presented,
                                        const std::shared_ptr<ui::ViewController>& presenting);
    [[nodiscard]] std::string className() const override { return "DimmingBottomPresentationController"; }

    // Over the current context: the presenting screen stays on screen beneath.
    [[nodiscard]] ui::ModalPresentationStyle presentationStyle() const {
        return ui::ModalPresentationOverCurrentContext;
    }
    [[nodiscard]] bool shouldRemovePresentersView() const override { return false; }

    [[nodiscard]] std::shared_ptr<DimmingBottomPresentationControllerDelegate> dismissalDelegate() const {
        return dismissalDelegate_.lock();
    }
    void setDismissalDelegate(std::weak_ptr<DimmingBottomPresentationControllerDelegate> delegate) {
        dismissalDelegate_ = std::move(delegate);
    }
    [[nodiscard]] double dismissedAlphaValue() const { return dismissedAlphaValue_; }
    void setDismissedAlphaValue(double alpha) { dismissedAlphaValue_ = alpha; }
    [[nodiscard]] double presentedAlphaValue() const { return presentedAlphaValue_; }
    void setPresentedAlphaValue(double alpha) { presentedAlphaValue_ = alpha; }
    // Read once, when the dimming view is built.
    [[nodiscard]] const std::optional<ui::Color>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<ui::Color> color) { backgroundColor_ = std::move(color); }

    // Built on first read with the container's frame at that moment, which it keeps.
    [[nodiscard]] std::shared_ptr<ui::View> dimmingView();

    [[nodiscard]] ui::Rect frameOfPresentedViewInContainerView() const override;
    void containerViewWillLayoutSubviews() override;
    void presentationTransitionWillBegin() override;
    void presentationTransitionDidEnd(bool completed) override;
    void dismissalTransitionWillBegin() override;
    void dismissalTransitionDidEnd(bool completed) override;

    void handleDimmingViewTap();

private:
    std::weak_ptr<DimmingBottomPresentationControllerDelegate> dismissalDelegate_;
    double dismissedAlphaValue_ = 0;
    double presentedAlphaValue_ = 0.5;
    std::optional<ui::Color> backgroundColor_ = ui::Color::blackColor();
    std::shared_ptr<ui::View> dimmingView_;
};
