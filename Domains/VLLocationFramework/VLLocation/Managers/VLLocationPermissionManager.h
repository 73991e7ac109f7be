#pragma once
// Asks for permission to use the device position and tells the caller the answer: the soft ask answers at
// once when the person has decided and otherwise shows the system prompt; the hard ask also explains,
// when the answer is no, why the position is needed and offers the way to the settings. Opening the
// settings is left to the host's delegate. Main thread.

#include "CoreLocation/LocationManager.h"
#include "Foundation/Core/Object.h"
#include "Foundation/IO/URL.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ui {
class ViewController;
}

inline const std::string VLLocationAuthorizationStatusChangeNotification =
    "VLLocationAuthorizationStatusChangeNotification";
inline const std::string VLLocationOpenSettingsKey = "velbrin_location_open_settings";

class VLLocationPermissionDelegate {
public:
    virtual ~VLLocationPermissionDelegate() = default;
    // Optional: opens the URL (the application's page in the system settings). Not implementing it
    // leaves the settings button only closing the alert.
    virtual void openURLForPermissions(const ns::URL& /*url*/) {}
};

class VLLocationPermissionManager : public ns::Object {
public:
    using Completion = std::function<void(bool allowed)>;

    VLLocationPermissionManager();
    [[nodiscard]] static std::shared_ptr<VLLocationPermissionManager> sharedInstance();
    [[nodiscard]] std::string className() const override { return "VLLocationPermissionManager"; }

    // Authorised always or while in use.
    [[nodiscard]] static bool isLocationPermissionAllowed();
    // Location services off for the device, or restricted or denied.
    [[nodiscard]] static bool isDenied();

    void softAskForLocation(Completion completion);
    void hardAskForLocationWithMessage(std::string_view message,
                                       const std::shared_ptr<ui::ViewController>& viewController,
                                       Completion completion);
    // The settings alert: no title, the message, "open settings" then cancel.
    static void presentMessage(std::string_view message, const std::shared_ptr<ui::ViewController>& viewController);

    // The answer of a prompt, and every later decided change while a soft-ask completion is stored.
    void locationManagerDidChangeAuthorizationStatus(cl::LocationManager& manager, cl::AuthorizationStatus status);

    [[nodiscard]] std::shared_ptr<VLLocationPermissionDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VLLocationPermissionDelegate>& delegate) { delegate_ = delegate; }
    [[nodiscard]] const std::shared_ptr<cl::LocationManager>& locationManager() const { return locationManager_; }
    [[nodiscard]] bool hasPendingCompletion() const { return static_cast<bool>(permissionCompletionBlock_); }

private:
    class Delegate;

    std::weak_ptr<VLLocationPermissionDelegate> delegate_;
    std::shared_ptr<Delegate> locationDelegate_;
    std::shared_ptr<cl::LocationManager> locationManager_;
    Completion permissionCompletionBlock_;
};
