#pragma once
// What the application tells its delegate, in the fixed order of the life cycle: will/did finish
// launching, did become active, will resign active, did enter background, will enter foreground, will
// terminate; plus URLs, user activities, shortcut items and remote notifications.

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Data.h"
#include "Foundation/IO/URL.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class Application;
class Window;

// A home-screen quick action.
struct ApplicationShortcutItem {
    std::string type;
    std::string localizedTitle;
    std::string localizedSubtitle;
    ns::Value userInfo;
    bool operator==(const ApplicationShortcutItem&) const = default;
};

// What the process was launched with (any of them may be absent).
struct LaunchOptions {
    std::optional<ns::URL> url;
    std::optional<std::string> sourceApplication;
    ns::Value userActivity; // activity type and user info
    std::optional<ApplicationShortcutItem> shortcutItem;
    ns::Value remoteNotification; // the notification payload
    [[nodiscard]] bool empty() const {
        return !url && userActivity.isNull() && !shortcutItem && remoteNotification.isNull();
    }
};

enum BackgroundFetchResult : long {
    BackgroundFetchResultNewData = 0,
    BackgroundFetchResultNoData = 1,
    BackgroundFetchResultFailed = 2,
};

enum InterfaceOrientationMask : unsigned long {
    InterfaceOrientationMaskPortrait = 1 << 1,
    InterfaceOrientationMaskLandscapeLeft = 1 << 4,
    InterfaceOrientationMaskLandscapeRight = 1 << 3,
    InterfaceOrientationMaskPortraitUpsideDown = 1 << 2,
    InterfaceOrientationMaskLandscape = (1 << 4) | (1 << 3),
    InterfaceOrientationMaskAll = (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4),
    InterfaceOrientationMaskAllButUpsideDown = (1 << 1) | (1 << 3) | (1 << 4),
};

class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    virtual bool applicationWillFinishLaunchingWithOptions(Application& application, const LaunchOptions& options) {
        return true;
    }
    virtual bool applicationDidFinishLaunchingWithOptions(Application& application, const LaunchOptions& options) {
        return true;
    }
    virtual void applicationDidBecomeActive(Application& application) {}
    virtual void applicationWillResignActive(Application& application) {}
    virtual void applicationDidEnterBackground(Application& application) {}
    virtual void applicationWillEnterForeground(Application& application) {}
    virtual void applicationWillTerminate(Application& application) {}

    // nullopt: the delegate does not handle URLs.
    virtual std::optional<bool> applicationOpenURL(Application& application, const ns::URL& url,
                                                   const ns::Value& options) {
        return std::nullopt;
    }
    virtual std::optional<bool> applicationContinueUserActivity(Application& application, const ns::Value& activity) {
        return std::nullopt;
    }
    virtual void applicationPerformActionForShortcutItem(Application& application, const ApplicationShortcutItem& item,
                                                         std::function<void(bool succeeded)> completion) {
        completion(false);
    }
    virtual void applicationDidRegisterForRemoteNotificationsWithDeviceToken(Application& application,
                                                                             const ns::Data& deviceToken) {}
    virtual void applicationDidFailToRegisterForRemoteNotificationsWithError(Application& application,
                                                                             const ns::ErrorPtr& error) {}
    virtual void applicationDidReceiveRemoteNotification(Application& application, const ns::Value& userInfo,
                                                         std::function<void(BackgroundFetchResult)> completion) {
        completion(BackgroundFetchResultNoData);
    }
    virtual std::optional<unsigned long>
    applicationSupportedInterfaceOrientationsForWindow(Application& application,
                                                       const std::shared_ptr<Window>& window) {
        return std::nullopt;
    }
};

} // namespace ui
