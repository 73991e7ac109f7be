#pragma once
// The application's root tab bar controller: covered by the launch screen from its view's load until its
// first appearance has run the onboarding step (which installs the tabs), then revealed.

#include "UIKit/Controllers/TabBarController.h"

#include <functional>
#include <memory>

class VLTabBarViewController : public ui::TabBarController {
public:
    // Makes the launch screen's initial controller (the "Launch Screen" storyboard); null: there is none.
    using LaunchScreenProvider = std::function<std::shared_ptr<ui::ViewController>()>;

    [[nodiscard]] std::string className() const override { return "VLTabBarViewController"; }

    [[nodiscard]] const std::shared_ptr<ui::ViewController>& splashController() const { return splashController_; }
    [[nodiscard]] bool onboardingChecked() const { return onboardingChecked_; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void setupLaunchTabBar();
    void checkOnboarding();
    void onboardingCompletion();
    void removeSplashController();
    [[nodiscard]] bool prefersStatusBarHidden() const override { return false; }

    // The launch screen of the application's bundle; tests install another (or none).
    static void setLaunchScreenProvider(LaunchScreenProvider provider);
    [[nodiscard]] static std::shared_ptr<ui::ViewController> makeLaunchScreen();

private:
    std::shared_ptr<ui::ViewController> splashController_;
    bool onboardingChecked_ = false;
};
