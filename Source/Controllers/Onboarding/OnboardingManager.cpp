#include "Source/Controllers/Onboarding/OnboardingManager.h"

#include "Source/Controllers/Onboarding/VLOnboardingUseLocationViewController.h"

#include <algorithm>

const std::vector<std::string>& OnboardingManager::onboardingOrder() {
    static const std::vector<std::string> order{"VLOnboardingBuySellViewController",
                                                "VLOnboardingUseLocationViewController", "VLWordCloudViewController",
                                                "VLOnboardingNotificationsViewController"};
    return order;
}

std::shared_ptr<VLOnboardingChildViewController> OnboardingManager::pageWithClassName(const std::string& name) {
    if (name == "VLOnboardingUseLocationViewController") {
        return std::make_shared<VLOnboardingUseLocationViewController>();
    }
    return nullptr; // the other pages are not part of this program yet
}

std::shared_ptr<VLOnboardingChildViewController>
OnboardingManager::getNextControllerOfCurrent(const VLOnboardingChildViewController& current) {
    const auto& order = onboardingOrder();
    const auto it = std::find(order.begin(), order.end(), current.className());
    if (it == order.end() || std::next(it) == order.end()) {
        return nullptr;
    }
    return pageWithClassName(*std::next(it));
}
