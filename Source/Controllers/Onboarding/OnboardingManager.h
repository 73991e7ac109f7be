#pragma once
// The onboarding order: buy-and-sell, location, word cloud, notifications. Each page is made by the factory
// registered under its class name; a page without one (not part of this program yet) ends the order there.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class VLOnboardingChildViewController;

class OnboardingManager {
public:
    using Factory = std::function<std::shared_ptr<VLOnboardingChildViewController>()>;

    [[nodiscard]] static const std::vector<std::string>& onboardingOrder();
    // A new instance of the page after `current`; none when it is the last, not in the order, or not built.
    [[nodiscard]] static std::shared_ptr<VLOnboardingChildViewController>
    getNextControllerOfCurrent(const VLOnboardingChildViewController& current);
    [[nodiscard]] static std::shared_ptr<VLOnboardingChildViewController> pageWithClassName(const std::string& name);
};
