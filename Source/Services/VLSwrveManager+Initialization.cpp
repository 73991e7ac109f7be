#include "Source/Services/VLSwrveManager+Initialization.h"

#include "Source/Utilities/VLLocalNotificationManager.h"
#include "Source/VLAppSettings.h"

#include "VLTracking/Models/VLSwrveManager.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"

#include "VLUtilities/Core/VLAppInfo.h"
#include "VLUtilities/Core/VLFirebaseManager.h"
#include "VLUtilities/Core/VLLogger.h"

#include "UIKit/Controllers/Application.h"

#include "Foundation/IO/NotificationCenter.h"

#include <algorithm>

namespace VLSwrveManagerInitialization {

void initializeSwrveWithLaunchOptions(VLSwrveManager& manager, const ns::Value& /*launchOptions*/,
                                      const std::shared_ptr<ns::Object>& /*pushDelegate*/,
                                      const std::vector<std::string>& notificationCategories) {
    const auto& settings = VLAppSettings::current();
    manager.initializeSwrve(settings.campaignAppId, settings.campaignAPIKey, notificationCategories,
                            ui::Application::sharedApplication()->isRegisteredForRemoteNotifications());
}

} // namespace VLSwrveManagerInitialization

std::vector<std::string> VLAppLocalNotificationCategories() {
    std::vector<std::string> identifiers;
    for (const auto& category : VLLocalNotificationManager::notificationCategories()) {
        identifiers.push_back(category.identifier);
    }
    return identifiers;
}

namespace VLI18nConfigurationManagerMain {

bool isVersionKilled(const std::vector<std::string>& killedVersions, const std::string& version) {
    return std::find(killedVersions.begin(), killedVersions.end(), version) != killedVersions.end();
}

void setupConfiguration() {
    VLFirebaseManager::sharedManager()->storageReferenceForChild(
        "config/VLI18nConfiguration.json", 8u * 1024 * 1024,
        [](const std::optional<ns::Data>& data, const ns::ErrorPtr& error) {
            if (error || !data) {
                VL_LOG_WARNING("Configuration fetch failed: %@", error ? error->localizedDescription() : "no data");
                return;
            }
            auto manager = VLI18nConfigurationManager::sharedInstance();
            if (const auto failure = manager->setConfigurationsWithData(*data, "1")) {
                VL_LOG_WARNING("Configuration not used: %@", failure->localizedDescription());
                return;
            }
            const auto configuration = manager->deviceConfiguration();
            const auto killed = configuration ? configuration->appKillSwitchVersions() : std::nullopt;
            const bool kill = killed && isVersionKilled(*killed, VLAppInfo::appVersion());
            ns::NotificationCenter::defaultCenter()->postNotificationName(kill ? "VLKillAppSwitch"
                                                                               : VLFirebaseConfigUpdated);
        });
}

} // namespace VLI18nConfigurationManagerMain
