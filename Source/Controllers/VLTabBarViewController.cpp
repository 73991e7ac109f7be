#include "Source/Controllers/VLTabBarViewController.h"

#include "Source/VLAppDelegate.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controllers/Application.h"
#include "UIKit/Controllers/TabBar.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layout.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"

namespace {

// The launch screen: the brand's slate with the name, as the launch picture shows it.
class LaunchScreenController : public ui::ViewController {
public:
    [[nodiscard]] std::string className() const override { return "VLLaunchScreenController"; }
    void viewDidLoad() override {
        view()->setBackgroundColor(VLColor::velbrinSlateColor());
        view()->setAccessibilityIdentifier("LaunchScreen");
        auto name = std::make_shared<ui::Label>();
        name->setText("velbrin");
        name->setFont(VLFont::boldVelbrinFontOfSize(34));
        name->setTextColor(ui::Color::whiteColor());
        ui::Layout().add(view(), {name}).center(name, view()).activate();
    }
};

struct ProviderSlot {
    bool installed = false;
    VLTabBarViewController::LaunchScreenProvider provider;
};
ProviderSlot& providerSlot() {
    static ns::NeverDestroyed<ProviderSlot> slot;
    return *slot;
}
void resetProvider() {
    providerSlot() = {};
}

} // namespace

void VLTabBarViewController::setLaunchScreenProvider(LaunchScreenProvider provider) {
    ns::enlistSharedState<&resetProvider>("VLTabBarViewController.launchScreen");
    providerSlot() = {true, std::move(provider)};
}

std::shared_ptr<ui::ViewController> VLTabBarViewController::makeLaunchScreen() {
    const auto& slot = providerSlot();
    if (slot.installed) {
        return slot.provider ? slot.provider() : nullptr;
    }
    return std::make_shared<LaunchScreenController>();
}

void VLTabBarViewController::viewDidLoad() {
    TabBarController::viewDidLoad();
    setupLaunchTabBar();
}

void VLTabBarViewController::setupLaunchTabBar() {
    auto splash = makeLaunchScreen();
    if (!splash) {
        return;
    }
    addChildViewController(splash);
    auto splashView = splash->view();
    splashView->setFrame(view()->bounds());
    splashView->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
    view()->addSubview(splashView);
    splash->didMoveToParentViewController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
    splashController_ = splash;
    tabBar()->setHidden(true);
}

void VLTabBarViewController::viewDidAppear(bool animated) {
    TabBarController::viewDidAppear(animated);
    checkOnboarding();
}

void VLTabBarViewController::checkOnboarding() {
    if (onboardingChecked_) {
        return;
    }
    onboardingChecked_ = true;
    auto application = ui::Application::sharedApplication();
    if (auto delegate = std::dynamic_pointer_cast<VLAppDelegate>(application->delegate())) {
        std::weak_ptr<VLTabBarViewController> weak =
            std::static_pointer_cast<VLTabBarViewController>(shared_from_this());
        delegate->performOnboardingWithCompletion([weak] {
            if (auto self = weak.lock()) {
                self->onboardingCompletion();
            }
        });
    } else {
        onboardingCompletion();
    }
}

void VLTabBarViewController::onboardingCompletion() {
    tabBar()->setHidden(false);
    removeSplashController();
}

void VLTabBarViewController::removeSplashController() {
    if (!splashController_) {
        return;
    }
    splashController_->removeFromParentViewController();
    splashController_->view()->removeFromSuperview();
    splashController_ = nullptr;
}
