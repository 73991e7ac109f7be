#pragma once
// The first-run onboarding screen that hosts the onboarding pages one at a time: the page's pictures on a
// slanted background of the page's colour, its title and subtitle, and its two buttons. A tapped button is
// disabled, its action runs on the page, and it is enabled again half a second later.

#include "Source/Controllers/Onboarding/VLOnboardingChildViewController.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
class Label;
} // namespace ui

class VLOnboardingLaunchViewController : public VLBaseViewController, public VLOnboardingHost {
public:
    static constexpr double kButtonReenableDelay = 0.5;

    explicit VLOnboardingLaunchViewController(std::shared_ptr<VLOnboardingChildViewController> firstPage);
    [[nodiscard]] std::string className() const override { return "VLOnboardingLaunchViewController"; }

    void viewDidLoad() override;

    [[nodiscard]] std::shared_ptr<VLOnboardingChildViewController> currentPage() const override { return page_; }
    void showPage(const std::shared_ptr<VLOnboardingChildViewController>& page) override;
    // Dismisses the onboarding, recording whether it was completed; the handler hears the outcome.
    void dismissAnimated(bool animated, bool onboardingCompleted) override;
    void setDismissHandler(std::function<void(bool onboardingCompleted)> handler) {
        dismissHandler_ = std::move(handler);
    }
    [[nodiscard]] std::optional<bool> onboardingCompleted() const { return onboardingCompleted_; }

private:
    void tapped(const std::shared_ptr<ui::Button>& button, bool primary);
    void applyPage();

    std::shared_ptr<VLOnboardingChildViewController> page_;
    std::shared_ptr<ui::View> background_;
    std::shared_ptr<ui::View> pageContainer_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    std::shared_ptr<ui::Button> primaryButton_;
    std::shared_ptr<ui::Button> secondaryButton_;
    std::function<void(bool)> dismissHandler_;
    std::optional<bool> onboardingCompleted_;
};
