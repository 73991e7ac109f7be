#include "Source/Controllers/Onboarding/VLOnboardingChildViewController.h"

void VLOnboardingChildViewController::viewDidLoad() {
    VLBaseViewController::viewDidLoad();
    setTrackingParentName("Onboarding");
    setTrackingPageName(pageName());
    trackPageLoad();
}

void VLOnboardingChildViewController::goNextStage(const std::shared_ptr<VLOnboardingChildViewController>& next) {
    auto onboarding = host();
    if (!onboarding) {
        return;
    }
    if (!next) {
        onboarding->dismissAnimated(true, true);
    } else if (onboarding->currentPage().get() == this) {
        onboarding->showPage(next);
    }
}
