#include "Source/Controllers/Onboarding/OnboardingManager.h"

#include "Source/Controllers/Onboarding/VLOnboardingUseLocationViewController.h"
#include "Source/Controllers/UIStoryboard+Static.h"

#include <algorithm>
#include <mutex>

const std::vector<std::string>& OnboardingManager::onboardingOrder() {
    static const std::vector<std::string> order{"VLOnboardingBuySellViewController",
                                                "VLOnboardingUseLocationViewController", "VLWordCloudViewController",
                                                "VLOnboardingNotificationsViewController"};
    return order;
}

std::shared_ptr<VLOnboardingChildViewController> OnboardingManager::pageWithClassName(const std::string& name) {
    static std::once_flag scenes;
    std::call_once(scenes, [] {
        VLStoryboard::registerScene("VLOnboardingStoryboard", "VLOnboardingUseLocationViewController",
                                    [] { return std::make_shared<VLOnboardingUseLocationViewController>(); });
    });
    if (name == "VLWordCloudViewController") {
        return nullptr; // made from its class; the word cloud is not part of this program yet
    }
    // The buy-and-sell, location and notifications pages are scenes of the onboarding storyboard.
    return std::dynamic_pointer_cast<VLOnboardingChildViewController>(
        UIStoryboardStatic::onboardingStoryboard().instantiateViewControllerWithIdentifier(name));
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
