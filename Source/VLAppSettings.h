#pragma once
// The start-up settings of the build (service domain, tokens, SDK keys): read once from the resource
// "VLAppSettings" (or the file VELBRIN_APP_SETTINGS names); VELBRIN_SERVICE_DOMAIN overrides the domain, as
// scripts/run does for the sandbox. No value is built into the code.

#include <optional>
#include <string>

struct VLAppSettings {
    std::string serviceDomain;
    std::string applicationToken;
    std::string consumerKey;
    std::string consumerSecret;
    std::string hawkId = "iosApp";
    std::string hawkKey;
    std::string offersWidgetTagId;
    std::string experimentsSDKKey;
    std::string marketingCloudPushAppId;
    std::string marketingCloudPushAccessToken;
    std::string cloudStorageBucket;
    long campaignAppId = 0;
    std::string campaignAPIKey;
    // The short link of the deep-link attribution service that opens the messaging extension.
    std::string messagingShortLink;
    std::string paymentReturnScheme = "com.velbrin.velbrin.payments";
    // Where the vector map reads its tilesets ("mapTilesetURL"; by default the maps host of the service domain).
    std::string mapTilesetURL;

    // The settings of this process (read on first use).
    [[nodiscard]] static const VLAppSettings& current();
    // Reads them again (tests that change the environment).
    static void reloadForTesting();
};
