#include "VLLocation/Managers/VLLocationPermissionManager.h"

#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/Core/VLStringsBundle.h"
#include "VLUtilities/Core/VLStringsManager.h"

#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/AlertController.h"
#include "UIKit/Controllers/Application.h"

// Forwards authorisation changes; owned by the permission manager and held weakly by its platform
// manager.
class VLLocationPermissionManager::Delegate : public cl::LocationManagerDelegate {
public:
    explicit Delegate(VLLocationPermissionManager& owner) : owner_(owner) {}
    void didChangeAuthorizationStatus(cl::LocationManager& manager, cl::AuthorizationStatus status) override {
        owner_.locationManagerDidChangeAuthorizationStatus(manager, status);
    }

private:
    VLLocationPermissionManager& owner_;
};

VLLocationPermissionManager::VLLocationPermissionManager()
    : locationDelegate_(std::make_shared<Delegate>(*this)), locationManager_(std::make_shared<cl::LocationManager>()) {
    locationManager_->setDesiredAccuracy(cl::kCLLocationAccuracyThreeKilometers);
    locationManager_->setDelegate(locationDelegate_);
}

std::shared_ptr<VLLocationPermissionManager> VLLocationPermissionManager::sharedInstance() {
    return vl::shared<VLLocationPermissionManager>();
}

bool VLLocationPermissionManager::isLocationPermissionAllowed() {
    const auto status = cl::LocationManager::authorizationStatus();
    return status == cl::kCLAuthorizationStatusAuthorizedAlways ||
           status == cl::kCLAuthorizationStatusAuthorizedWhenInUse;
}

bool VLLocationPermissionManager::isDenied() {
    const auto status = cl::LocationManager::authorizationStatus();
    return !cl::LocationManager::locationServicesEnabled() || status == cl::kCLAuthorizationStatusRestricted ||
           status == cl::kCLAuthorizationStatusDenied;
}

void VLLocationPermissionManager::softAskForLocation(Completion completion) {
    if (isDenied()) {
        if (completion) {
            completion(false);
        }
    } else if (!isLocationPermissionAllowed()) {
        permissionCompletionBlock_ = std::move(completion);
        locationManager_->requestWhenInUseAuthorization();
    } else if (completion) {
        completion(true);
    }
}

void VLLocationPermissionManager::locationManagerDidChangeAuthorizationStatus(cl::LocationManager&,
                                                                              cl::AuthorizationStatus status) {
    if (status == cl::kCLAuthorizationStatusNotDetermined || !permissionCompletionBlock_) {
        return;
    }
    // Kept: a later change in the settings answers the same caller again.
    auto completion = permissionCompletionBlock_;
    completion(isLocationPermissionAllowed());
    ns::DispatchQueue::main()->async([] {
        ns::NotificationCenter::defaultCenter()->postNotificationName(VLLocationAuthorizationStatusChangeNotification);
    });
}

void VLLocationPermissionManager::hardAskForLocationWithMessage(
    std::string_view message, const std::shared_ptr<ui::ViewController>& viewController, Completion completion) {
    softAskForLocation([message = std::string(message), weakScreen = std::weak_ptr<ui::ViewController>(viewController),
                        completion = std::move(completion)](bool allowed) {
        if (!allowed) {
            if (auto screen = weakScreen.lock()) {
                presentMessage(message, screen);
            }
        }
        if (completion) {
            completion(allowed);
        }
    });
}

void VLLocationPermissionManager::presentMessage(std::string_view message,
                                                 const std::shared_ptr<ui::ViewController>& viewController) {
    if (!viewController) {
        return;
    }
    auto alert = ui::AlertController::alertControllerWithTitle(std::nullopt, std::string(message),
                                                               ui::AlertControllerStyleAlert);
    const auto settingsTitle =
        VLStringsManager::sharedManager()->stringsBundle()->localizedStringForKey(VLLocationOpenSettingsKey, "");
    alert->addAction(ui::AlertAction::actionWithTitle(settingsTitle, ui::AlertActionStyleDefault, [](ui::AlertAction&) {
        if (auto delegate = sharedInstance()->delegate()) {
            if (auto url = ns::URL::URLWithString(ui::UIApplicationOpenSettingsURLString)) {
                delegate->openURLForPermissions(*url);
            }
        }
    }));
    alert->addAction(ui::AlertAction::actionWithTitle(VLString::cancelButtonString(), ui::AlertActionStyleCancel));
    viewController->present(alert, true);
}
