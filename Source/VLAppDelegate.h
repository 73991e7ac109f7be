#pragma once
// The application delegate: the start-up that wires every service together in one fixed order, the life
// cycle, the entries from outside (URLs, activities, shortcuts, notifications), the five-tab bar and the
// offline screen. One class over several sources: VLAppDelegate.cpp (start-up and the Testing operations),
// +LifeCycle, +Entry (URLs, activities, shortcuts), +Notifications, +Additions (kill switch, onboarding,
// logger), +Tabs and +Tracking.

#include "Source/Controllers/VLHandleLaunchURL.h"
#include "Source/Screens/VLLoginViewController.h"
#include "Source/Utilities/VLLocalNotificationManager.h"
#include "Source/VLPushPermissionDelegate.h"

#include "VLLocation/Managers/VLLocationPermissionManager.h"

#include "VLUtilities/Core/VLOpenURLHandlerDelegate.h"

#include "UIKit/Controllers/ApplicationDelegate.h"
#include "UIKit/Controllers/TabBarControllerDelegate.h"

#include "Foundation/Core/Object.h"
#include "Foundation/IO/Notification.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class NavigationController;
class TabBarController;
class ViewController;
class Window;
} // namespace ui

class VLTabBarViewController;
class VLOfflineScreenVC;

enum VLAppDelegateTabIndex : long {
    VLAppDelegateTabIndexHome = 0,
    VLAppDelegateTabIndexExplore = 1,
    VLAppDelegateTabIndexMyTickets = 2,
    VLAppDelegateTabIndexSell = 3,
    VLAppDelegateTabIndexProfile = 4,
};

inline const std::string kVLPushNotificationReceived = "VLPushNotificationReceived";
inline const std::string kVLKillAppSwitch = "VLKillAppSwitch";
inline const std::string kVLAppVersionReviewed = "VLAppVersionReviewed";

// A notification as the user-notification centre hands it to the delegate.
struct VLDeliveredNotification {
    std::string categoryIdentifier;
    std::string requestIdentifier;
    ns::Value userInfo;
    bool deliveredByPush = false;
};

enum VLNotificationPresentationOptions : unsigned long {
    VLNotificationPresentationOptionNone = 0,
    VLNotificationPresentationOptionAlert = 1 << 2,
};

// A screen that may turn with the device answers canAutoRotate (nullopt: it does not answer).
class VLAutoRotating {
public:
    virtual ~VLAutoRotating() = default;
    [[nodiscard]] virtual std::optional<bool> canAutoRotate() const = 0;
};

// A tab's top screen that wants to know it was brought forward by a tab tap.
class VLTabBarDelegate {
public:
    virtual ~VLTabBarDelegate() = default;
    [[nodiscard]] virtual bool appearFromTab() const = 0;
    virtual void setAppearFromTab(bool value) = 0;
};

class VLAppDelegate : public ns::Object,
                      public ui::ApplicationDelegate,
                      public ui::TabBarControllerDelegate,
                      public VLOpenURLHandlerDelegate,
                      public VLLocationPermissionDelegate,
                      public VLLoginViewControllerDelegate,
                      public VLHandleLaunchURLDelegate {
public:
    VLAppDelegate();
    ~VLAppDelegate() override;
    [[nodiscard]] std::string className() const override { return "VLAppDelegate"; }

    // The shared application's delegate (null when it is something else).
    [[nodiscard]] static std::shared_ptr<VLAppDelegate> app();
    // Makes the keyed unarchiver read "VLLocation" as VLLocationModel (before the class is first used).
    static void initialize();

    // --- Properties ----------------------------------------------------------------------------------
    [[nodiscard]] const std::shared_ptr<ui::Window>& window() const { return window_; }
    void setWindow(std::shared_ptr<ui::Window> window) { window_ = std::move(window); }
    [[nodiscard]] std::shared_ptr<VLTabBarViewController> rootViewController() const { return root_.lock(); }
    void setRootViewController(const std::shared_ptr<VLTabBarViewController>& root) { root_ = root; }
    [[nodiscard]] const std::shared_ptr<VLOfflineScreenVC>& offlineVC() const { return offlineVC_; }
    [[nodiscard]] bool shouldSkipOnboarding() const { return shouldSkipOnboarding_; }
    void setShouldSkipOnboarding(bool skip) { shouldSkipOnboarding_ = skip; }
    [[nodiscard]] std::shared_ptr<VLPushPermissionDelegate> permissionDelegate() const {
        return permissionDelegate_.lock();
    }
    void setPermissionDelegate(const std::shared_ptr<VLPushPermissionDelegate>& d) { permissionDelegate_ = d; }
    [[nodiscard]] bool hasSetupTabs() const { return hasSetupTabs_; }

    // --- Process entry (the Testing operations) --------------------------------------------------------
    static void resetApp();
    static void disableAnimations();
    static void setNetworkForStubAPI();
    static void removeNetworkStubAPISetting();

    // --- Start-up ----------------------------------------------------------------------------------------
    bool applicationDidFinishLaunchingWithOptions(ui::Application& application,
                                                  const ui::LaunchOptions& options) override;
    void finishLaunchingWithOptions(const ui::LaunchOptions& options);
    void setupFirebaseManagers();
    void configurationStateUpdated();
    void setupUIAppearance();
    void trackLocale();
    void setUpFullStory();
    [[nodiscard]] std::shared_ptr<ui::NavigationController> navigationController() const;
    void setupNotifications();
    // The attribution SDK's deep-link handler.
    void handleAttributionDeepLink(const ns::Value& parameters, const ns::ErrorPtr& error);

    // --- Life cycle ----------------------------------------------------------------------------------------
    void applicationDidBecomeActive(ui::Application& application) override;
    void applicationDidEnterBackground(ui::Application& application) override;
    void applicationWillEnterForeground(ui::Application& application) override;
    void applicationWillTerminate(ui::Application& application) override;
    void reachabilityStateChanged(const ns::Notification& notification);
    void userStateChanged();
    void updateBadgeCount(long count);
    void ordersCacheTaskDone();
    [[nodiscard]] bool shouldValidateStoreReviewAlertRequest() const;
    void requestAppReviewAlert();
    void removeExpiredFiles(unsigned long backgroundTask);
    std::optional<unsigned long>
    applicationSupportedInterfaceOrientationsForWindow(ui::Application& application,
                                                       const std::shared_ptr<ui::Window>& window) override;
    [[nodiscard]] std::shared_ptr<ui::ViewController> topViewController() const;
    [[nodiscard]] static std::shared_ptr<ui::ViewController>
    topViewControllerWithRootViewController(const std::shared_ptr<ui::ViewController>& root);
    // How many rating prompts were asked of the platform (there is no store here).
    [[nodiscard]] int storeReviewRequests() const { return storeReviewRequests_; }

    // --- Entries from outside ------------------------------------------------------------------------------
    std::optional<bool> applicationOpenURL(ui::Application& application, const ns::URL& url,
                                           const ns::Value& options) override;
    bool launchURL(const ns::URL& url);
    std::optional<bool> applicationContinueUserActivity(ui::Application& application,
                                                        const ns::Value& activity) override;
    void applicationPerformActionForShortcutItem(ui::Application& application, const ui::ApplicationShortcutItem& item,
                                                 std::function<void(bool succeeded)> completion) override;
    bool handleShortcutItem(const std::optional<ui::ApplicationShortcutItem>& item);
    void openURLForPermissions(const ns::URL& url) override;
    // A link handed over by another start or the command line: opened like a URL from the system; one that
    // is no URL, has a scheme the router refuses or names no page opens Home, and the log says why.
    void openLinkFromOutside(const std::string& text);

    // --- Notifications -------------------------------------------------------------------------------------
    void applicationDidRegisterForRemoteNotificationsWithDeviceToken(ui::Application& application,
                                                                     const ns::Data& deviceToken) override;
    void applicationDidFailToRegisterForRemoteNotificationsWithError(ui::Application& application,
                                                                     const ns::ErrorPtr& error) override;
    void applicationDidReceiveRemoteNotification(ui::Application& application, const ns::Value& userInfo,
                                                 std::function<void(ui::BackgroundFetchResult)> completion) override;
    void handleNotificationWithPayload(const ns::Value& payload);
    void launchFromNotification(const ns::Value& payload);
    void handleNotificationAlertViewWithPayload(const ns::Value& payload);
    void handleNotificationWithDeeplink(const std::string& link, const std::optional<std::string>& gcid);
    void handleNotificationWithVideoDeeplink(const std::optional<std::string>& gcid);
    void handlePriceAlertNotificationWithPayload(const ns::Value& aps, const ns::Value& norvo);
    void handleOrderLifeCycleNotificationWithPayload(const ns::Value& aps, const ns::Value& norvo);
    void handleMultipleEventsNotificationWithPayload(const ns::Value& aps, const ns::Value& norvo);
    // The campaign SDK forwards the user-notification centre's two questions here.
    void willPresentNotification(const VLDeliveredNotification& notification,
                                 const std::function<void(unsigned long options)>& completionHandler);
    void didReceiveNotificationResponse(const VLDeliveredNotification& notification,
                                        const std::string& actionIdentifier,
                                        const std::function<void()>& completionHandler);
    // The device token as text: two lower-case hexadecimal digits per byte.
    [[nodiscard]] static std::string deviceTokenString(const ns::Data& deviceToken);

    // --- Kill switch, onboarding, logger (Additions) ---------------------------------------------------------
    void appKilled();
    void performOnboardingWithCompletion(const std::function<void()>& completion);
    [[nodiscard]] bool hasOnboardingCompleted() const { return true; }
    void dismissOnboarding();
    [[nodiscard]] bool canOpenURL(const ns::URL& url) override;
    void openURL(const ns::URL& url, std::function<void(bool success)> completion) override;
    void setupLoggerIfRequired();
    // The launch router could not open a page: the message in a simple alert.
    void errorHappened(VLHandleLaunchURL& router, const std::string& errorMessage) override;
    // How the process ends (tests replace it; the kill switch calls it).
    void setExitHandler(std::function<void(int status)> handler) { exitHandler_ = std::move(handler); }

    // --- Tabs ------------------------------------------------------------------------------------------------
    void setupTabs();
    [[nodiscard]] std::vector<std::shared_ptr<ui::ViewController>> arrayOfTabControllers();
    std::shared_ptr<ui::ViewController> selectTab(long index);
    void selectAndResetTab(long index);
    void selectAndResetHomeTab() { selectAndResetTab(VLAppDelegateTabIndexHome); }
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewControllerForType(long index) const;
    void updateHomeAndExploreViewController();
    void updateMyTicketsAndProfileViewController();
    void showBadgedViewForAccountTab();
    void hideBadgedViewForAccountTab();
    [[nodiscard]] std::shared_ptr<ui::NavigationController> homeNavigationController();
    [[nodiscard]] std::shared_ptr<ui::NavigationController> exploreNavigationController();
    [[nodiscard]] std::shared_ptr<ui::NavigationController> myTicketsController();
    [[nodiscard]] std::shared_ptr<ui::NavigationController> sellController();
    [[nodiscard]] std::shared_ptr<ui::NavigationController> profileController();
    [[nodiscard]] static std::shared_ptr<ui::NavigationController>
    navigationControllerWithViewController(const std::shared_ptr<ui::ViewController>& screen, const std::string& title,
                                           const std::string& unselectedImageName, const std::string& selectedImageName,
                                           long tabBarIndex);
    [[nodiscard]] static std::string accesibilityIdForTabBarItem(long index);
    // The image name the Profile tab shows while unselected (the badge lives only there).
    [[nodiscard]] std::string profileTabImageName() const;
    std::optional<bool>
    tabBarControllerShouldSelectViewController(ui::TabBarController& tabBarController,
                                               const std::shared_ptr<ui::ViewController>& controller) override;
    void tabBarControllerDidSelectViewController(ui::TabBarController& tabBarController,
                                                 const std::shared_ptr<ui::ViewController>& controller) override;
    void didCompleteLogin() override;
    void didTapTopLink(ui::ViewController& loginScreen) override;
    void didRequestBrowseEvents() override;
    void didTapUrl(const ns::URL& url) override;
    void trackOpenTab(long target, long current, bool isByDeepLink, bool hasJustOpenApp);
    void trackTabBarController(ui::TabBarController& tabBarController,
                               const std::shared_ptr<ui::ViewController>& controller);
    [[nodiscard]] static std::string trackingPageNameFor(const std::shared_ptr<ui::ViewController>& screen);

    // --- Start-up hooks -----------------------------------------------------------------------------------
    // Makes the monitoring client the diagnostics library's reporter of handled errors.
    static void setupDiagnostics();
    // When the configuration shows advisory currencies and one was chosen in an earlier run: fills the
    // offered list and fetches that currency's rates again.
    static void initAdvisoryCurrency();

    // --- Tracking --------------------------------------------------------------------------------------------
    void trackingForAppBecomeActive();

private:
    void setupAccountTabImage(const std::string& name);
    void replaceTabs(
        const std::vector<std::pair<std::size_t, std::function<std::shared_ptr<ui::ViewController>()>>>& replacements);
    [[nodiscard]] bool inboxKillSwitch() const;

    std::shared_ptr<ui::Window> window_;
    std::weak_ptr<VLTabBarViewController> root_;
    std::shared_ptr<VLOfflineScreenVC> offlineVC_;
    bool shouldSkipOnboarding_ = false;
    std::weak_ptr<VLPushPermissionDelegate> permissionDelegate_;
    bool hasSetupTabs_ = false;
    std::optional<std::vector<std::shared_ptr<ui::ViewController>>> tabList_;
    int storeReviewRequests_ = 0;
    std::function<void(int status)> exitHandler_;
};
