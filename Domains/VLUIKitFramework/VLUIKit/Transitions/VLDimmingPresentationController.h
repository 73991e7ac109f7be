#pragma once
// A custom presentation over a view that dims the whole container: the dimming view is built on first use
// with the container's frame at that moment, fades in and out beside the platform's transition, leaves the
// container with the dismissal, and hands a tap on it to the subclass. Subclasses place the presented view.

#include "UIKit/Controllers/PresentationController.h"

#include <memory>
#include <optional>
#include <string>

class VLDimmingPresentationController : public ui::PresentationController {
public:
    // Over the current context: the presenting screen stays on screen beneath.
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
    void presentationTransitionWillBegin() override;
    void presentationTransitionDidEnd(bool completed) override;
    void dismissalTransitionWillBegin() override;
    void dismissalTransitionDidEnd(bool completed) override;

    virtual void handleDimmingViewTap() = 0;

protected:
    VLDimmingPresentationController(const std::shared_ptr<ui::ViewController>& presented,
                                    const std::shared_ptr<ui::ViewController>& presenting, double fadeDuration,
                                    std::string dimmingIdentifier)
        : PresentationController(presented, presenting), fadeDuration_(fadeDuration),
          dimmingIdentifier_(std::move(dimmingIdentifier)) {}

private:
    void fadeDimming(double alpha);

    double fadeDuration_;
    std::string dimmingIdentifier_;
    double dismissedAlphaValue_ = 0;
    double presentedAlphaValue_ = 0.5;
    std::optional<ui::Color> backgroundColor_ = ui::Color::blackColor();
    std::shared_ptr<ui::View> dimmingView_;
};
