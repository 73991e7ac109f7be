// The delegate's smaller duties: the forced-update kill switch, the hand-over from onboarding to the tabs,
// opening URLs for the utilities library, the logger's backend and the launch router's errors.

#include "Source/VLAppDelegate.h"

#include "Source/Controllers/VLTabBarViewController.h"
#include "Source/Services/VLAppServices.h"

#include "VLUIKit/Views/VLAlertView.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/User/VLCommonUtil.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLString.h"

#include "UIKit/Controllers/Application.h"

#include "Foundation/Dispatch/DispatchQueue.h"

#include <cstdlib>

namespace {
void endProcess(const std::function<void(int)>& handler, int status) {
    if (handler) {
        handler(status);
    } else {
        std::exit(status);
    }
}
} // namespace

void VLAppDelegate::appKilled() {
    const std::string title = VLString::localized("velbrin_time_for_update");
    const std::string message = VLString::localized("velbrin_update_latest_version");
    const std::string notNow = VLString::localized("velbrin_not_now");
    const std::string update = VLString::localized("velbrin_update");
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    const std::string store = configuration ? configuration->appleAppStoreURL().value_or("") : std::string();
    auto exitHandler = exitHandler_;
    VLAlertView::showAlertWithTitle(
        title, message, notNow, update, nullptr,
        [store, exitHandler] {
            if (const auto url = ns::URL::URLWithString(store)) {
                ui::Application::sharedApplication()->openURL(*url);
            }
            ns::DispatchQueue::main()->after(0.2, [exitHandler] { endProcess(exitHandler, 0); });
        },
        [exitHandler] { endProcess(exitHandler, 0); });
}

void VLAppDelegate::performOnboardingWithCompletion(const std::function<void()>& completion) {
    VL_LOG_INFO("Skip onboarding? %@", shouldSkipOnboarding_ ? "YES" : "NO");
    VL_LOG_INFO("Need to onboard? %@", hasOnboardingCompleted() ? "NO" : "YES");
    setupTabs();
    if (completion) {
        completion();
    }
    shouldSkipOnboarding_ = false;
}

void VLAppDelegate::dismissOnboarding() {
    // The first-run onboarding screens are not built; none is ever presented on the root, so nothing closes.
}

bool VLAppDelegate::canOpenURL(const ns::URL& url) {
    return ui::Application::sharedApplication()->canOpenURL(url);
}

void VLAppDelegate::openURL(const ns::URL& url, std::function<void(bool success)> completion) {
    ui::Application::sharedApplication()->openURL(url, ns::Value::object(), std::move(completion));
}

void VLAppDelegate::setupLoggerIfRequired() {
    if (VLCommonUtil::isDeveloperMenuEnabled()) {
        VLLogger::sharedInstance()->setDelegate(VLLoggingManager::sharedManager());
    }
}

void VLAppDelegate::errorHappened(VLHandleLaunchURL& /*router*/, const std::string& errorMessage) {
    VLAlertView::showSimpleAlert(errorMessage);
}
