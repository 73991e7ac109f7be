#include "Source/VLAppDelegate.h"

#include "Source/Controllers/VLHandleLaunchURL.h"
#include "Source/Controllers/VLOfflineScreenVC.h"
#include "Source/Controllers/VLTabBarViewController.h"
#include "Source/Services/VLAppServices.h"
#include "Source/Services/VLBrainTreeManager.h"
#include "Source/Services/VLFacebookManager.h"
#include "Source/Services/VLFullStoryManager.h"
#include "Source/Services/VLSimility.h"
#include "Source/Services/VLSwrveManager+Initialization.h"
#include "Source/Services/VLSwrvePushResponseForwarder.h"
#include "Source/Services/VLTrackingClientManager.h"
#include "Source/VLAppSettings.h"

#include "OutsideSDKs/Recorder.h"

#include "VLLocation/Managers/VLLocationManager.h"

#include "VLUIKit/Categories/UIViewController+VLUIKit.h"
#include "VLUIKit/Controllers/WebViewController/VLWebViewController.h"
#include "VLUIKit/Views/VLAlertView.h"

#include "VLTracking/Analytics/AnalyticsBrazeConfig.h"
#include "VLTracking/Analytics/MarketingAnalyticsManagerContainer.h"
#include "VLTracking/Analytics/VLAnalyticsManager.h"
#include "VLTracking/Analytics/VLAnalyticsSwrveConfig.h"
#include "VLTracking/Models/VLBrazeManager.h"
#include "VLTracking/Models/VLOptimizelyManager.h"
#include "VLTracking/Models/VLSalesForceManager.h"
#include "VLTracking/Models/VLSwrveManager.h"
#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/Models/VLTrackingNewRelicClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLLocationModel.h"
#include "VLCore/User/VLUser.h"

#include "VLNetwork/UseCase/BotProtectionManager.h"
#include "VLNetwork/VLConnectionManager.h"
#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLNetworkConstants.h"
#include "VLNetwork/VLRequest.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLCountryAddressManager.h"
#include "VLUtilities/Core/VLFirebaseManager.h"
#include "VLUtilities/Core/VLKeychainManager.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLOpenURLHandler.h"
#include "VLUtilities/Core/VLString.h"

#include "HTTP/ReachabilityManager.h"

#include "UIKit/Controllers/Application.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Core/View.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/Data.h"
#include "Foundation/IO/KeyedUnarchiver.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/URLComponents.h"
#include "Foundation/IO/UserDefaults.h"
#include "Foundation/Locale/Locale.h"

#include <cstdlib>

VLAppDelegate::VLAppDelegate() {
    initialize();
}

VLAppDelegate::~VLAppDelegate() = default;

std::shared_ptr<VLAppDelegate> VLAppDelegate::app() {
    return std::dynamic_pointer_cast<VLAppDelegate>(ui::Application::sharedApplication()->delegate());
}

void VLAppDelegate::initialize() {
    ns::KeyedUnarchiver::setClass("VLLocationModel", "VLLocation");
}

// MARK: Testing (process entry)

void VLAppDelegate::resetApp() {
    VLKeychainManager::manager()->wipeAllData();
    // Dropping the cached object alone would keep every stored value; the run must start from the defaults.
    ns::UserDefaults::removePersistentDomainForName(ns::UserDefaults::standardSuiteName());
    ns::UserDefaults::resetStandardUserDefaults();
}

void VLAppDelegate::disableAnimations() {
    ui::View::setAnimationsEnabled(false);
}

void VLAppDelegate::setNetworkForStubAPI() {
    // The order matters: the stub port installs the local redirection only while useLocalhost is on.
    auto network = VLNetwork::sharedInstance();
    network->setUseLocalhost(true);
    network->setBfnDomain(VLNetworkHTTPStubServerDefaultPort);
}

void VLAppDelegate::removeNetworkStubAPISetting() {
    auto network = VLNetwork::sharedInstance();
    if (network->bfnDomain() == VLNetworkHTTPStubServerDefaultPort) {
        network->setUseLocalhost(false);
        network->setBfnDomain(std::nullopt);
    }
}

// MARK: Start-up

bool VLAppDelegate::applicationDidFinishLaunchingWithOptions(ui::Application& application,
                                                             const ui::LaunchOptions& options) {
    const auto& settings = VLAppSettings::current();
    const ns::Value launchOptionsValue = [&] {
        ns::Value value = ns::Value::object();
        if (options.url) {
            value.set("url", options.url->absoluteString());
        }
        if (!options.userActivity.isNull()) {
            value.set("userActivity", options.userActivity);
        }
        if (options.shortcutItem) {
            value.set("shortcutItem", options.shortcutItem->type);
        }
        if (!options.remoteNotification.isNull()) {
            value.set("remoteNotification", options.remoteNotification);
        }
        return value;
    }();

    // 1-3: network and credentials.
    VLConnectionManager::sharedInstance()->setShouldCheckOffline(true);
    auto network = VLNetwork::sharedInstance();
    network->setDomain(settings.serviceDomain);
    network->setApplicationToken(settings.applicationToken);
    network->setConsumerKey(settings.consumerKey);
    network->setConsumerSecret(settings.consumerSecret);
    VLRequest::setHawkId(settings.hawkId);
    VLRequest::setHawkKey(settings.hawkKey);
    // 4-6: account, open-URL handler, logger.
    VLAccount::refreshToken();
    VLOpenURLHandler::sharedInstance()->setDelegate(std::static_pointer_cast<VLAppDelegate>(shared_from_this()));
    setupLoggerIfRequired();
    // 7-10: offers widget, campaign, experiments, marketing messaging.
    sdks::offersWidget().call("start", settings.offersWidgetTagId.empty() ? ns::Value() : ns::Value("tag id"));
    VLSwrveManagerInitialization::initializeSwrveWithLaunchOptions(
        *VLSwrveManager::sharedClient(), launchOptionsValue, shared_from_this(), VLAppLocalNotificationCategories());
    VLSwrvePushResponseForwarder::install(std::static_pointer_cast<VLAppDelegate>(shared_from_this()));
    {
        ns::Data defaultConfig;
        if (const auto path = ns::Bundle::mainBundle()->pathForResource("optimizely", "json")) {
            if (auto data = ns::Data::contentsOfFile(*path)) {
                defaultConfig = ns::Data::fromString(data->toString());
            }
        }
        VLOptimizelyManager::sharedInstance()->setupWithSDKKey(settings.experimentsSDKKey, defaultConfig);
    }
    VLBrazeManager::startInApplication(launchOptionsValue);
    // 11: the signed-in user to the campaign, social and messaging SDKs.
    auto user = VLUser::currentUser();
    if (const auto guid = user->guid(); guid && !guid->empty()) {
        VLSwrveManager::sharedClient()->userUpdate(ns::Value::object({{"velbrin_id", *guid}}));
        VLFacebookManager::sharedInstance()->setUserId(*guid);
        VLBrazeManager::updateUserGUID(*guid);
    }
    // 12-16: cloud services and configuration, gateway version, bot protection, social SDK.
    setupFirebaseManagers();
    configurationStateUpdated();
    if (const auto configuration =
            VLI18nConfigurationManager::sharedInstance()->configurationForCountryCode(VLLocale::currentCountryCode())) {
        VLBotProtection::applyRuleWithPaths(configuration->botProtectionUrls().value_or(std::vector<std::string>{}));
    }
    VLNetwork::confgureAkamai();
    (void)VLFacebookManager::sharedInstance()->applicationDidFinishLaunchingWithOptions(application, options);
    VL_LOG_INFO("application:didFinishLaunchingWithOptions: %@", launchOptionsValue.jsonString());
    // 18: a launch by link or activity skips the first-run onboarding.
    shouldSkipOnboarding_ = false;
    if (options.url || !options.userActivity.isNull()) {
        shouldSkipOnboarding_ = true;
    }
    // 19-23: appearance, payments, device profiling, tracking.
    setupUIAppearance();
    VLBrainTreeManager::setReturnURLScheme(settings.paymentReturnScheme);
    VLSimility::sharedInstance()->setupObserver();
    VLTrackingClient::sharedClient()->setTrackingDelegate(VLTrackingClientManager::sharedManager());
    VLTrackingClient::sharedClient()->queueImpressionByKey("Application Launched", std::nullopt);
    // 24-25: the root on screen, then the second stage.
    if (window_) {
        if (auto root = root_.lock()) {
            window_->setRootViewController(root);
        }
        window_->makeKeyAndVisible();
    }
    finishLaunchingWithOptions(options);
    // 26-32.
    VLSalesForceManager::sharedClient()->setupSalesForceWithAppId(settings.marketingCloudPushAppId,
                                                                  settings.marketingCloudPushAccessToken);
    if (options.shortcutItem) {
        (void)handleShortcutItem(options.shortcutItem);
    }
    trackLocale();
    auto& attribution = sdks::attribution();
    attribution.call("useTestKey");
    attribution.call("enableLogging");
    std::weak_ptr<VLAppDelegate> weak = std::static_pointer_cast<VLAppDelegate>(shared_from_this());
    attribution.initSession(launchOptionsValue, [weak](const ns::Value& parameters, const ns::ErrorPtr& error) {
        if (auto self = weak.lock()) {
            self->handleAttributionDeepLink(parameters, error);
        }
    });
    MarketingAnalyticsManagerContainer::setInstance(std::make_shared<RealMarketingAnalyticsManager>());
    if (user->isLoggedIn()) {
        VLOrdersManager::sharedInstance()->downloadTicketsForOfflineCache();
        attribution.setIdentity(user->guid().value_or(""));
    }
    auto self = std::static_pointer_cast<VLAppDelegate>(shared_from_this());
    ns::NotificationCenter::defaultCenter()->addObserver(self, &VLAppDelegate::reachabilityStateChanged,
                                                         http::kReachabilityDidChangeNotification);
    http::ReachabilityManager::sharedManager()->startMonitoring();
    // 33: an activity is delivered next by the platform; nothing below runs.
    if (!options.userActivity.isNull()) {
        return true;
    }
    // 34.
    if (!inboxKillSwitch() && user->isLoggedIn() &&
        !ns::UserDefaults::standardUserDefaults()->objectForKey(
            VLInboxListViewController::inboxUserDefaultsWelcomeCreationDateKey)) {
        ns::DispatchQueue::main()->after(0.001, [weak] {
            if (auto strong = weak.lock()) {
                strong->showBadgedViewForAccountTab();
            }
        });
    }
    setUpFullStory();
    auto analytics = VLAnalyticsManager::sharedInstance();
    analytics->registerConfiguration(VLAnalyticsSwrveConfig::sharedInstance());
    analytics->registerConfiguration(VLFacebookManager::sharedInstance());
    analytics->registerConfiguration(AnalyticsBrazeConfig::sharedInstance());
    VLTrackingNewRelicClient::recordCustomEvent("UserLoggedIn",
                                                ns::Value::object({{"isLoggedIn", user->isLoggedIn()}}));
    return options.url && VLString::isEqualToCaselessString(options.url->scheme().value_or(""), "velbrin");
}

void VLAppDelegate::finishLaunchingWithOptions(const ui::LaunchOptions& options) {
    VLAlertView::setDefaultContainerView(ui::Application::sharedApplication()->keyWindow());
    setupNotifications();
    VLLocationPermissionManager::sharedInstance()->setDelegate(
        std::static_pointer_cast<VLAppDelegate>(shared_from_this()));
    const auto chosen = VLLocationManager::chosenLocation();
    if (chosen && chosen->isGPSLocation()) {
        VLLocationManager::sharedInstance()->getUserLocation([](const VLLocationManager::LocationPtr& location) {
            if (location) {
                VLLocationManager::setChosenLocation(location);
                VLLocationManager::sharedInstance()->initChosenLocationForUK();
            }
        });
    } else {
        VLLocationManager::sharedInstance()->initChosenLocationForUK();
    }
    if (VLUser::currentUser()->isFacebookUser()) {
        VLTrackingClient::sharedClient()->queueImpressionByKey(std::nullopt,
                                                               ns::Value::object({{kTrackingEVar25, "fb_user"}}));
    }
    if (hasOnboardingCompleted() && !options.remoteNotification.isNull()) {
        handleNotificationWithPayload(options.remoteNotification);
        if (!inboxKillSwitch() && VLUser::currentUser()->isLoggedIn()) {
            ns::NotificationCenter::defaultCenter()->postNotificationName(kVLPushNotificationReceived);
            std::weak_ptr<VLAppDelegate> weak = std::static_pointer_cast<VLAppDelegate>(shared_from_this());
            ns::DispatchQueue::main()->after(0.001, [weak] {
                if (auto strong = weak.lock()) {
                    strong->showBadgedViewForAccountTab();
                }
            });
        }
    }
}

void VLAppDelegate::setupNotifications() {
    auto self = std::static_pointer_cast<VLAppDelegate>(shared_from_this());
    auto center = ns::NotificationCenter::defaultCenter();
    center->addObserver(
        self,
        [weak = std::weak_ptr(self)](const ns::Notification&) {
            if (auto s = weak.lock()) {
                s->appKilled();
            }
        },
        kVLKillAppSwitch);
    for (const auto& name : {VLNotificationUserLoggedIn, VLNotificationUserLoggedOut}) {
        center->addObserver(
            self,
            [weak = std::weak_ptr(self)](const ns::Notification&) {
                if (auto s = weak.lock()) {
                    s->userStateChanged();
                }
            },
            name);
    }
    center->addObserver(
        self,
        [weak = std::weak_ptr(self)](const ns::Notification&) {
            if (auto s = weak.lock()) {
                s->ordersCacheTaskDone();
            }
        },
        VLNotificationCacheTicketMetadataDidFinished);
    center->addObserver(
        self,
        [weak = std::weak_ptr(self)](const ns::Notification&) {
            if (auto s = weak.lock()) {
                s->configurationStateUpdated();
            }
        },
        VLI18nConfigurationManagerUpdateNotification);
}

void VLAppDelegate::setupFirebaseManagers() {
    VLFirebaseManager::initializeWithPathForResource("GoogleService-Info-Dev");
    VLFirebaseManager::initializeStorageWithURLString(VLAppSettings::current().cloudStorageBucket);
    if (VLOptimizelyManager::sharedInstance()->isFeatureEnabled("config_source_remote_config")) {
        VLFirebaseManager::initializeRemoteConfig("RemoteConfigDefaults");
        VLI18nConfigurationManager::sharedInstance()->setRemoteConfigAsSource();
    } else {
        VLI18nConfigurationManagerMain::setupConfiguration();
    }
    VLCountryAddressManager::sharedManager()->loadAddressFileFromFirebaseWithVersion("v3");
}

void VLAppDelegate::configurationStateUpdated() {
    if (const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration()) {
        VLURL::setBfnVersion(configuration->bfnVersion());
    }
}

void VLAppDelegate::setupUIAppearance() {
    VLNavigationController::setGlobalSettingLightTheme();
}

void VLAppDelegate::trackLocale() {
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        "", ns::Value::object({{kTrackingEVar76, ns::Locale::currentLocale().localeIdentifier()}}));
}

void VLAppDelegate::setUpFullStory() {
    VLFullStoryManager::restartAndRegisterNotifications();
    if (const auto guid = VLUser::currentUser()->guid(); guid && !guid->empty()) {
        VLFullStoryManager::identify(*guid);
    }
}

std::shared_ptr<ui::NavigationController> VLAppDelegate::navigationController() const {
    auto root = root_.lock();
    return root ? std::dynamic_pointer_cast<ui::NavigationController>(root->selectedViewController()) : nullptr;
}

bool VLAppDelegate::inboxKillSwitch() const {
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    return configuration && configuration->inboxKillSwitch();
}

void VLAppDelegate::handleAttributionDeepLink(const ns::Value& parameters, const ns::ErrorPtr& error) {
    if (parameters.isObject() && parameters.contains("$3p") && parameters.contains("$web_only")) {
        if (const auto text = parameters["$original_url"].asString()) {
            if (const auto url = ns::URL::URLWithString(*text)) {
                auto web = std::make_shared<VLWebViewController>();
                web->setUrl(*url);
                web->setTitleString(url->host().value_or(""));
                if (auto navigation = navigationController()) {
                    navigation->pushViewController(web, true);
                }
            }
        }
        return;
    }
    auto text = [&](const char* key) -> std::optional<std::string> {
        return parameters.isObject() ? parameters[key].asString() : std::nullopt;
    };
    ns::Value extra = ns::Value::object();
    if (const auto gcid = text("GCID")) {
        extra.set("GCID", *gcid);
    }
    if (const auto campaign = text("~campaign")) {
        extra.set("~campaign", *campaign);
    }
    VLTrackingClient::sharedClient()->trackDeeplink(text("$deeplink_path").value_or(""), text("~referring_link"),
                                                    extra);
    if (error || parameters.isNull()) {
        return;
    }
    const auto path = text("$deeplink_path");
    if (!path) {
        return;
    }
    ns::Value info = ns::Value::object();
    if (const auto components = ns::URLComponents::componentsWithString(*path)) {
        for (const auto& item : components->queryItems().value_or(std::vector<ns::URLQueryItem>{})) {
            if (!item.name.empty()) {
                info.set(item.name, item.value.value_or(""));
            }
        }
        info.set("$deeplink_path", components->path());
    }
    if (info.size() > 0) {
        VLHandleLaunchURL::currentVLHandleLaunchURL()->performParamsCleanUp();
        VLHandleLaunchURL::launchWithInfo(info);
    }
}
