#pragma once
// The running application: its delegate and life-cycle state, windows and the key window, URL opening
// through an installable handler, shortcut items, the icon badge, background tasks and the recorded
// remote-notification registration. The process entry drives the life cycle through launch() and the
// state changes; tests drive the same calls.

#include "UIKit/Controllers/ApplicationDelegate.h"
#include "UIKit/Controllers/Device.h"
#include "UIKit/Core/ReferenceType.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Window;

enum ApplicationState : long {
    ApplicationStateActive = 0,
    ApplicationStateInactive = 1,
    ApplicationStateBackground = 2,
};

using BackgroundTaskIdentifier = unsigned long;
inline constexpr BackgroundTaskIdentifier BackgroundTaskInvalid = 0;

inline const std::string UIApplicationOpenSettingsURLString = "app-settings:";
inline const std::string UIApplicationDidBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";
inline const std::string UIApplicationWillResignActiveNotification = "UIApplicationWillResignActiveNotification";
inline const std::string UIApplicationDidEnterBackgroundNotification = "UIApplicationDidEnterBackgroundNotification";
inline const std::string UIApplicationWillEnterForegroundNotification = "UIApplicationWillEnterForegroundNotification";
inline const std::string UIApplicationWillTerminateNotification = "UIApplicationWillTerminateNotification";
inline const std::string UIApplicationDidFinishLaunchingNotification = "UIApplicationDidFinishLaunchingNotification";
inline const std::string UIApplicationDidReceiveMemoryWarningNotification =
    "UIApplicationDidReceiveMemoryWarningNotification";

class Application : public ns::Object, private ReferenceType {
public:
    // Decides whether a URL opens and reports it (the system would hand it to another app).
    using OpenURLHandler = std::function<bool(const ns::URL& url)>;
    using CanOpenURLHandler = std::function<bool(const ns::URL& url)>;

    [[nodiscard]] static std::shared_ptr<Application> sharedApplication();
    static void resetSharedInstanceForTesting();
    [[nodiscard]] std::string className() const override { return "UIApplication"; }

    [[nodiscard]] std::shared_ptr<ApplicationDelegate> delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<ApplicationDelegate> delegate) { delegate_ = std::move(delegate); }

    // Launch: will-finish, did-finish (with the options), then did-become-active. Returns the delegate's
    // answer to did-finish.
    bool launch(const LaunchOptions& options = {});
    // Active → inactive → background, and back; each step tells the delegate and posts its notification.
    void resignActive();
    void enterBackground();
    void enterForeground();
    void becomeActive();
    void terminate();
    [[nodiscard]] ApplicationState applicationState() const { return state_; }
    // Order of the delegate calls made so far (for diagnostics and tests): "willFinishLaunching", ...
    [[nodiscard]] const std::vector<std::string>& lifeCycleLog() const { return log_; }

    [[nodiscard]] std::shared_ptr<Window> keyWindow() const;
    [[nodiscard]] std::vector<std::shared_ptr<Window>> windows() const;

    // URLs go to the installed handler (none installed: nothing opens); every request is recorded.
    void openURL(const ns::URL& url, const ns::Value& options = ns::Value(),
                 std::function<void(bool success)> completion = nullptr);
    [[nodiscard]] bool canOpenURL(const ns::URL& url) const;
    void setOpenURLHandler(OpenURLHandler handler) { openURLHandler_ = std::move(handler); }
    void setCanOpenURLHandler(CanOpenURLHandler handler) { canOpenURLHandler_ = std::move(handler); }
    [[nodiscard]] const std::vector<ns::URL>& openedURLs() const { return openedURLs_; }
    // An incoming URL for the app itself (as the system delivers it): asks the delegate.
    bool handleOpenURL(const ns::URL& url, const ns::Value& options = ns::Value());

    [[nodiscard]] const std::vector<ApplicationShortcutItem>& shortcutItems() const { return shortcutItems_; }
    void setShortcutItems(std::vector<ApplicationShortcutItem> items) { shortcutItems_ = std::move(items); }
    [[nodiscard]] long applicationIconBadgeNumber() const { return badgeNumber_; }
    void setApplicationIconBadgeNumber(long number) { badgeNumber_ = number < 0 ? 0 : number; }

    // Background tasks: the identifiers are never BackgroundTaskInvalid; ending an unknown one does nothing.
    BackgroundTaskIdentifier beginBackgroundTask(std::string_view name = {},
                                                 std::function<void()> expiration = nullptr);
    void endBackgroundTask(BackgroundTaskIdentifier identifier);
    [[nodiscard]] std::size_t activeBackgroundTaskCount() const { return backgroundTasks_.size(); }
    // Runs the expiration handlers of the running tasks (the time allowed is over).
    void expireBackgroundTasks();

    // Remote notifications: registration is recorded; tests answer it with the delegate calls.
    void registerForRemoteNotifications();
    void unregisterForRemoteNotifications() { registered_ = false; }
    [[nodiscard]] bool isRegisteredForRemoteNotifications() const { return registered_; }
    [[nodiscard]] int remoteNotificationRegistrationCount() const { return registrationCount_; }

    [[nodiscard]] bool isIdleTimerDisabled() const { return idleTimerDisabled_; }
    void setIdleTimerDisabled(bool disabled) { idleTimerDisabled_ = disabled; }
    [[nodiscard]] bool isNetworkActivityIndicatorVisible() const { return networkActivityIndicatorVisible_; }
    void setNetworkActivityIndicatorVisible(bool visible) { networkActivityIndicatorVisible_ = visible; }
    // Orientation of the status bar (portrait unless a test turns the interface).
    [[nodiscard]] InterfaceOrientation statusBarOrientation() const { return statusBarOrientation_; }
    void setStatusBarOrientation(InterfaceOrientation orientation) { statusBarOrientation_ = orientation; }

private:
    void post(const std::string& name);
    InterfaceOrientation statusBarOrientation_ = InterfaceOrientationPortrait;

    std::shared_ptr<ApplicationDelegate> delegate_;
    ApplicationState state_ = ApplicationStateInactive;
    bool launched_ = false;
    std::vector<std::string> log_;
    OpenURLHandler openURLHandler_;
    CanOpenURLHandler canOpenURLHandler_;
    std::vector<ns::URL> openedURLs_;
    std::vector<ApplicationShortcutItem> shortcutItems_;
    long badgeNumber_ = 0;
    std::map<BackgroundTaskIdentifier, std::function<void()>> backgroundTasks_;
    BackgroundTaskIdentifier nextTask_ = 1;
    bool registered_ = false;
    int registrationCount_ = 0;
    bool idleTimerDisabled_ = false;
    bool networkActivityIndicatorVisible_ = false;
};

} // namespace ui
