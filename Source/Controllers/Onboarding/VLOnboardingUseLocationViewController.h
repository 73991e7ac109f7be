#pragma once
// The onboarding page that asks to share the device's location so that events nearby can be shown. Four
// category pictures spring into place each time the page has appeared; the answer to the system prompt is
// tracked until the page moves on.

#include "Source/Controllers/Onboarding/VLOnboardingChildViewController.h"

#include "UIKit/Core/LayoutConstraint.h"

#include "Foundation/IO/Notification.h"

#include <array>
#include <memory>

class VLOnboardingUseLocationViewController : public VLOnboardingChildViewController {
public:
    // Resting vertical centre offsets of sports, venues, concerts and theatre on a tall and a short screen.
    static constexpr std::array<double, 4> kTallRest{-97, 71, 123, -140};
    static constexpr std::array<double, 4> kShortRest{-62, 36, 78, -105};
    static constexpr double kShortScreenHeight = 568;

    [[nodiscard]] std::string className() const override { return "VLOnboardingUseLocationViewController"; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    [[nodiscard]] ui::Color backgroundColor() const override;
    [[nodiscard]] std::string pageTitle() const override;
    [[nodiscard]] std::string subTitle() const override;
    [[nodiscard]] std::string primaryCTATitle() const override;
    [[nodiscard]] std::string secondaryCTATitle() const override;
    [[nodiscard]] std::string pageName() const override { return "Onboarding Location"; }
    void primaryCTASelector() override;
    void secondaryCTASelector() override;

    void setupViews();
    void animateBounce();
    void goNext();
    void locationAuthorizationStatusChange(const ns::Notification& notification);

    [[nodiscard]] ui::LayoutConstraintPtr sportsCenterYConstraint() const { return sportsCenterYConstraint_.lock(); }
    [[nodiscard]] ui::LayoutConstraintPtr venuesCenterYConstraint() const { return venuesCenterYConstraint_.lock(); }
    [[nodiscard]] ui::LayoutConstraintPtr concertsCenterYConstraint() const {
        return concertsCenterYConstraint_.lock();
    }
    [[nodiscard]] ui::LayoutConstraintPtr theaterCenterYConstraint() const { return theaterCenterYConstraint_.lock(); }

private:
    // The four constraints in step order: sports, venues, concerts, theatre.
    [[nodiscard]] std::array<ui::LayoutConstraintPtr, 4> constraints() const;

    std::weak_ptr<ui::LayoutConstraint> sportsCenterYConstraint_;
    std::weak_ptr<ui::LayoutConstraint> venuesCenterYConstraint_;
    std::weak_ptr<ui::LayoutConstraint> concertsCenterYConstraint_;
    std::weak_ptr<ui::LayoutConstraint> theaterCenterYConstraint_;
};
