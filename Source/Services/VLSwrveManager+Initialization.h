#pragma once
// Start-up glue between the application and its services: the campaign SDK's start with the application's
// campaign credentials, the categories of the local notifications it registers, and the regional
// configuration's fetch from the cloud services (which raises the kill switch).

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <string>
#include <vector>

class VLSwrveManager;

namespace VLSwrveManagerInitialization {
// Starts the campaign SDK with the build's VLSwrveAppId and VLSwrveAPIKey (settings); the push delegate
// and categories are passed on unchanged.
void initializeSwrveWithLaunchOptions(VLSwrveManager& manager, const ns::Value& launchOptions,
                                      const std::shared_ptr<ns::Object>& pushDelegate,
                                      const std::vector<std::string>& notificationCategories);
} // namespace VLSwrveManagerInitialization

// The identifiers of the local-notification categories the campaign SDK registers.
[[nodiscard]] std::vector<std::string> VLAppLocalNotificationCategories();

inline const std::string VLFirebaseConfigUpdated = "VLFirebaseConfigUpdated";

namespace VLI18nConfigurationManagerMain {
// Fetches the configuration document from cloud storage; once it arrives without error, posts
// "VLKillAppSwitch" when the running version is switched off, else "VLFirebaseConfigUpdated".
void setupConfiguration();
// The decision alone, on a configuration's switched-off versions.
[[nodiscard]] bool isVersionKilled(const std::vector<std::string>& killedVersions, const std::string& version);
} // namespace VLI18nConfigurationManagerMain
