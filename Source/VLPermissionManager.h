#pragma once
// Asks for push notifications, the camera and the photo library, keeps the last known push state for the
// screens that show it and keeps it and the marketing SDKs in step with the system's settings.

#include "Source/VLPushPermissionDelegate.h"

#include "UserNotifications/Notification.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ui {
class ViewController;
}

inline const std::string VLNotificationPermissionsStatusUpdated = "VLNotificationPermissionsStatusUpdated";
inline const std::string VLNotificationsSettings = "VLNotificationsSettings";

class VLPermissionManager : public ns::Object, public VLPushPermissionDelegate {
public:
    using Completion = std::function<void(bool granted)>;
    // The application delegate's weak permissionDelegate (nullptr clears it).
    using PermissionDelegateSetter = std::function<void(const std::shared_ptr<VLPushPermissionDelegate>& delegate)>;

    VLPermissionManager();
    // Creating it starts a status refresh.
    [[nodiscard]] static std::shared_ptr<VLPermissionManager> sharedManager();
    [[nodiscard]] static std::shared_ptr<VLPermissionManager> sharedInstance() { return sharedManager(); }
    static void resetSharedInstanceForTesting();
    [[nodiscard]] std::string className() const override { return "VLPermissionManager"; }

    static void setPermissionDelegateSetter(PermissionDelegateSetter setter);

    // Reads the system's notification settings into the state; the completion gets them on the main queue,
    // then VLNotificationPermissionsStatusUpdated is posted.
    static void refreshRemoteNotificationStatusWithCompletionBlock(
        std::function<void(const std::shared_ptr<un::NotificationSettings>& settings)> completion);
    [[nodiscard]] static bool askedForPushNotifications();
    static void setAskedForPushNotifications(bool asked);
    [[nodiscard]] static bool arePushNotificationsEnabled();
    static void setArePushNotificationsEnabled(bool enabled);
    [[nodiscard]] static bool pushNotificationsIsUnknown() { return !askedForPushNotifications(); }
    static void registerNotificationCategories();
    // The settings alert: no title, the message, "open settings" then cancel.
    static void presentMessage(std::string_view message, const std::shared_ptr<ui::ViewController>& viewController);

    void softAskForPushNotifications(Completion completion);
    void didRegisterForPushNotifications() override;
    void didFailToRegisterForPushNotifications() override;
    void softAskForCamera(Completion completion);
    void softAskForPhotoLibrary(Completion completion);
    void hardAskForCameraWithMessage(std::string_view message,
                                     const std::shared_ptr<ui::ViewController>& viewController, Completion completion);
    void hardAskForPhotoLibraryWithMessage(std::string_view message,
                                           const std::shared_ptr<ui::ViewController>& viewController,
                                           Completion completion);

    [[nodiscard]] const Completion& pushCompletionBlock() const { return pushCompletionBlock_; }
    void setPushCompletionBlock(Completion block) { pushCompletionBlock_ = std::move(block); }

private:
    void fetchRemoteNotificationsStatus();
    void registrationEnded(bool registered);
    static void setApplicationPermissionDelegate(const std::shared_ptr<VLPushPermissionDelegate>& delegate);

    Completion pushCompletionBlock_;
};
