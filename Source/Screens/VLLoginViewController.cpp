#include "Source/Screens/VLLoginViewController.h"

#include "VLCore/User/VLUser.h"

#include "VLUtilities/UI/VLButton.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Core/Layout.h"

#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/Net/URLSessionConfiguration.h"

VLLoginViewController::VLLoginViewController(VLLoginType type) : VLPendingScreen("Sign in"), type_(type) {}

void VLLoginViewController::setCloseButtonEnabled(bool enabled) {
    closeButtonEnabled_ = enabled;
    if (enabled) {
        navigationItem()->setLeftBarButtonItem(
            ui::barButtonItem("Close", "LoginCloseButton", this, [](VLLoginViewController& self) { self.cancel(); }));
    } else {
        navigationItem()->setLeftBarButtonItem(nullptr);
    }
}

void VLLoginViewController::viewDidLoad() {
    VLPendingScreen::viewDidLoad();
    view()->setAccessibilityIdentifier("LoginScreen");
    if (!ns::URLSessionConfiguration::sandboxTrustFromEnvironment()) {
        return;
    }
    auto sandbox = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    VLButton::setButtonType(*sandbox, 0);
    sandbox->setTitle("Use the sandbox account", ui::ControlStateNormal);
    sandbox->setAccessibilityIdentifier("SandboxSignInButton");
    ui::onTap(*sandbox, this, [](VLLoginViewController& self) { self.useSandboxAccount(); });
    ui::Layout()
        .add(view(), {sandbox})
        .pinToSafeArea(sandbox, ui::LayoutEdgeBottom, {0, 0, 40, 0})
        .centerX(sandbox, view())
        .size(sandbox, {280, 40})
        .activate();
}

void VLLoginViewController::useSandboxAccount() {
    if (!ns::URLSessionConfiguration::sandboxTrustFromEnvironment()) {
        return; // never outside the sandbox configuration
    }
    auto user = VLUser::currentUser();
    user->setGuid("sandbox-user-1");
    user->setAccessToken("sandbox-access-1");
    user->setFirstName("Sandbox");
    ns::NotificationCenter::defaultCenter()->postNotificationName(VLNotificationUserLoggedIn);
    auto delegate = delegate_.lock();
    dismissSelf();
    if (delegate) {
        delegate->didCompleteLogin();
    }
}

void VLLoginViewController::cancel() {
    auto delegate = delegate_.lock();
    dismissSelf();
    if (delegate) {
        delegate->didCancelLogin();
    }
}

void VLLoginViewController::dismissSelf() {
    // Shown in a form sheet of its own (or pushed on a presented stack): close what presents it.
    if (presentingViewController()) {
        dismiss(false);
    } else if (auto navigation = navigationController(); navigation && navigation->presentingViewController()) {
        navigation->dismiss(false);
    }
}

std::shared_ptr<VLLoginViewController>
LoginRedesignManager::startWithType(VLLoginType type, const std::optional<std::string>& /*username*/,
                                    const Source& source) {
    auto screen = std::make_shared<VLLoginViewController>(type);
    if (source) {
        screen->setDelegate(source());
    }
    return screen;
}
