#pragma once
// The base of the first-run onboarding pages. A page answers what its hosting onboarding screen draws
// (colour, title, subtitle, button titles) and what the buttons do; it reports its page view under the
// parent "Onboarding" and moves the onboarding on with goNextStage.

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include "UIKit/Core/Color.h"

#include <memory>
#include <string>

class VLOnboardingChildViewController;

// The screen that hosts the pages.
class VLOnboardingHost {
public:
    virtual ~VLOnboardingHost() = default;
    [[nodiscard]] virtual std::shared_ptr<VLOnboardingChildViewController> currentPage() const = 0;
    virtual void showPage(const std::shared_ptr<VLOnboardingChildViewController>& page) = 0;
    virtual void dismissAnimated(bool animated, bool onboardingCompleted) = 0;
};

class VLOnboardingChildViewController : public VLBaseViewController {
public:
    [[nodiscard]] std::string className() const override { return "VLOnboardingChildViewController"; }

    void viewDidLoad() override;

    [[nodiscard]] virtual ui::Color backgroundColor() const { return ui::Color::whiteColor(); }
    [[nodiscard]] virtual std::string pageTitle() const { return {}; }
    [[nodiscard]] virtual std::string subTitle() const { return {}; }
    [[nodiscard]] virtual std::string primaryCTATitle() const { return {}; }
    [[nodiscard]] virtual std::string secondaryCTATitle() const { return {}; }
    [[nodiscard]] virtual std::string pageName() const { return className(); }
    [[nodiscard]] virtual bool showSecondaryCallToActionButton() const { return false; }
    virtual void primaryCTASelector() {}
    virtual void secondaryCTASelector() {}

    // Shows the next page when this one is the host's current page; none ends the onboarding as completed.
    void goNextStage(const std::shared_ptr<VLOnboardingChildViewController>& next);

    [[nodiscard]] std::shared_ptr<VLOnboardingHost> host() const { return host_.lock(); }
    void setHost(const std::shared_ptr<VLOnboardingHost>& host) { host_ = host; }

private:
    std::weak_ptr<VLOnboardingHost> host_;
};
