#include "Source/VLPermissionManager.h"

#include "Source/Utilities/VLLocalNotificationManager.h"

#include "VLTracking/Models/VLBrazeManager.h"
#include "VLTracking/Models/VLSalesForceManager.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLString.h"

#include "AVFoundation/CaptureDevice.h"
#include "Photos/PhotoLibrary.h"
#include "UIKit/Controllers/AlertController.h"
#include "UIKit/Controllers/Application.h"
#include "UIKit/Controllers/ViewController.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/ProcessInfo.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

// Process-wide, in memory only: NO at every launch until the first refresh.
std::atomic<bool> askedForPush{false};
std::atomic<bool> pushEnabled{false};

struct Setter {
    std::mutex mutex;
    VLPermissionManager::PermissionDelegateSetter setter;
};

Setter& setterSlot() {
    static ns::NeverDestroyed<Setter> slot;
    return *slot;
}

void resetState() {
    askedForPush = false;
    pushEnabled = false;
    std::lock_guard lock(setterSlot().mutex);
    setterSlot().setter = nullptr;
}

void enlistState() {
    ns::enlistSharedState<&resetState>("VLPermissionManager.state");
}

bool systemAlertsDisabled() {
    const auto arguments = ns::ProcessInfo::processInfo()->arguments();
    return std::find(arguments.begin(), arguments.end(), "disableSystemAlertsDisplay") != arguments.end();
}

void onMain(std::function<void()> block) {
    ns::DispatchQueue::main()->async(std::move(block));
}

} // namespace

VLPermissionManager::VLPermissionManager() {
    fetchRemoteNotificationsStatus();
}

std::shared_ptr<VLPermissionManager> VLPermissionManager::sharedManager() {
    return vl::shared<VLPermissionManager>();
}

void VLPermissionManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLPermissionManager>();
}

void VLPermissionManager::setPermissionDelegateSetter(PermissionDelegateSetter setter) {
    enlistState();
    std::lock_guard lock(setterSlot().mutex);
    setterSlot().setter = std::move(setter);
}

void VLPermissionManager::setApplicationPermissionDelegate(const std::shared_ptr<VLPushPermissionDelegate>& delegate) {
    PermissionDelegateSetter setter;
    {
        std::lock_guard lock(setterSlot().mutex);
        setter = setterSlot().setter;
    }
    if (setter) {
        setter(delegate);
    }
}

bool VLPermissionManager::askedForPushNotifications() {
    return askedForPush;
}

void VLPermissionManager::setAskedForPushNotifications(bool asked) {
    enlistState();
    askedForPush = asked;
}

bool VLPermissionManager::arePushNotificationsEnabled() {
    return pushEnabled;
}

void VLPermissionManager::setArePushNotificationsEnabled(bool enabled) {
    enlistState();
    pushEnabled = enabled;
}

void VLPermissionManager::fetchRemoteNotificationsStatus() {
    refreshRemoteNotificationStatusWithCompletionBlock(nullptr);
}

void VLPermissionManager::refreshRemoteNotificationStatusWithCompletionBlock(
    std::function<void(const std::shared_ptr<un::NotificationSettings>& settings)> completion) {
    un::UserNotificationCenter::currentNotificationCenter()->getNotificationSettingsWithCompletionHandler(
        [completion = std::move(completion)](std::shared_ptr<un::NotificationSettings> settings) {
            const auto status = settings->authorizationStatus();
            setAskedForPushNotifications(status != un::AuthorizationStatusNotDetermined);
            setArePushNotificationsEnabled(status == un::AuthorizationStatusAuthorized);
            VLBrazeManager::updateUserAuthorization(arePushNotificationsEnabled());
            if (arePushNotificationsEnabled()) {
                registerNotificationCategories();
            }
            onMain([completion, settings] {
                if (completion) {
                    completion(settings);
                }
                ns::NotificationCenter::defaultCenter()->postNotificationName(
                    VLNotificationPermissionsStatusUpdated, nullptr,
                    // The settings travel as their values: user info holds values, not objects.
                    ns::Value::object({{VLNotificationsSettings,
                                        ns::Value::object({{"authorizationStatus",
                                                            static_cast<long>(settings->authorizationStatus())}})}}));
            });
        });
}

void VLPermissionManager::registerNotificationCategories() {
    const auto& categories = VLLocalNotificationManager::notificationCategories();
    std::vector<std::string> identifiers;
    for (const auto& category : categories) {
        identifiers.push_back(category.identifier);
    }
    VLSalesForceManager::sharedClient()->setUserNotificationCenterCategories(identifiers);
    un::UserNotificationCenter::currentNotificationCenter()->setNotificationCategories(categories);
}

void VLPermissionManager::softAskForPushNotifications(Completion completion) {
    setApplicationPermissionDelegate(selfAs<VLPermissionManager>());
    pushCompletionBlock_ = completion;
    if (systemAlertsDisabled()) {
        if (completion) {
            completion(true);
        }
        return;
    }
    std::weak_ptr<VLPermissionManager> weakSelf = selfAs<VLPermissionManager>();
    un::UserNotificationCenter::currentNotificationCenter()->requestAuthorizationWithOptions(
        un::AuthorizationOptionBadge | un::AuthorizationOptionSound | un::AuthorizationOptionAlert,
        [weakSelf, completion = std::move(completion)](bool granted, ns::ErrorPtr error) {
            if (granted && !error) {
                VL_LOG_DEBUG("Successfully registered user remote notifications");
                onMain([] {
                    registerNotificationCategories();
                    ui::Application::sharedApplication()->registerForRemoteNotifications();
                });
            } else {
                if (error) {
                    VL_LOG_ERROR("Could not register for remote notifications: %@", error);
                } else {
                    VL_LOG_INFO("User denied remote notifications permission");
                }
                onMain([weakSelf] {
                    if (const auto self = weakSelf.lock()) {
                        self->pushCompletionBlock_ = nullptr;
                    }
                });
            }
            VLBrazeManager::updateUserAuthorization(granted);
            if (completion) {
                const bool answer = granted && !error;
                onMain([completion, answer] { completion(answer); });
            }
        });
}

void VLPermissionManager::didRegisterForPushNotifications() {
    registrationEnded(true);
}

void VLPermissionManager::didFailToRegisterForPushNotifications() {
    registrationEnded(false);
}

void VLPermissionManager::registrationEnded(bool registered) {
    setApplicationPermissionDelegate(nullptr);
    std::weak_ptr<VLPermissionManager> weakSelf = selfAs<VLPermissionManager>();
    refreshRemoteNotificationStatusWithCompletionBlock([weakSelf, registered](const auto&) {
        const auto self = weakSelf.lock();
        if (self && self->pushCompletionBlock_) {
            self->pushCompletionBlock_(registered);
        }
    });
}

void VLPermissionManager::softAskForCamera(Completion completion) {
    av::CaptureDevice::requestAccessForMediaType(av::AVMediaTypeVideo, [completion = std::move(completion)](bool) {
        const bool authorized = av::CaptureDevice::authorizationStatusForMediaType(av::AVMediaTypeVideo) ==
                                av::AuthorizationStatusAuthorized;
        if (completion) {
            onMain([completion, authorized] { completion(authorized); });
        }
    });
}

void VLPermissionManager::softAskForPhotoLibrary(Completion completion) {
    ph::PhotoLibrary::requestAuthorization([completion = std::move(completion)](ph::AuthorizationStatus status) {
        // Access to selected photos only is not access.
        const bool authorized = status == ph::AuthorizationStatusAuthorized;
        if (completion) {
            onMain([completion, authorized] { completion(authorized); });
        }
    });
}

namespace {

VLPermissionManager::Completion hardAskAnswer(std::string message, std::weak_ptr<ui::ViewController> screen,
                                              VLPermissionManager::Completion completion) {
    return
        [message = std::move(message), screen = std::move(screen), completion = std::move(completion)](bool granted) {
            if (!granted) {
                VLPermissionManager::presentMessage(message, screen.lock());
            }
            if (completion) {
                completion(granted);
            }
        };
}

} // namespace

void VLPermissionManager::hardAskForCameraWithMessage(std::string_view message,
                                                      const std::shared_ptr<ui::ViewController>& viewController,
                                                      Completion completion) {
    softAskForCamera(hardAskAnswer(std::string(message), viewController, std::move(completion)));
}

void VLPermissionManager::hardAskForPhotoLibraryWithMessage(std::string_view message,
                                                            const std::shared_ptr<ui::ViewController>& viewController,
                                                            Completion completion) {
    softAskForPhotoLibrary(hardAskAnswer(std::string(message), viewController, std::move(completion)));
}

void VLPermissionManager::presentMessage(std::string_view message,
                                         const std::shared_ptr<ui::ViewController>& viewController) {
    if (!viewController) {
        return;
    }
    auto alert = ui::AlertController::alertControllerWithTitle(std::nullopt, std::string(message),
                                                               ui::AlertControllerStyleAlert);
    alert->addAction(ui::AlertAction::actionWithTitle(
        VLString::localized("velbrin_location_open_settings"), ui::AlertActionStyleDefault, [](ui::AlertAction&) {
            if (const auto url = ns::URL::URLWithString(ui::UIApplicationOpenSettingsURLString)) {
                ui::Application::sharedApplication()->openURL(*url);
            }
        }));
    alert->addAction(
        ui::AlertAction::actionWithTitle(VLString::localized("velbrin_generic_cancel"), ui::AlertActionStyleCancel));
    viewController->present(alert, true);
}
