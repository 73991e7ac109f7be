#include "Source/VLAppSettings.h"

#include "VLNetwork/VLNetwork.h"

#include "VLUtilities/Core/VLResources.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/Data.h"

#include <cstdlib>
#include <mutex>

namespace {

VLAppSettings load() {
    std::optional<ns::Value> document;
    if (const char* path = std::getenv("VELBRIN_APP_SETTINGS"); path && *path) {
        if (auto data = ns::Data::contentsOfFile(path)) {
            document = ns::Value::parseJSON(data->toString());
        }
    } else {
        document = VLResources::jsonResource("VLAppSettings");
    }
    const ns::Value values = document.value_or(ns::Value::object());
    auto text = [&](const char* key, std::string fallback = {}) {
        const auto value = values[key].asString();
        return value && !value->empty() ? *value : fallback;
    };
    VLAppSettings settings;
    settings.serviceDomain = text("serviceDomain", VLNetwork::productionDomain());
    if (const char* domain = std::getenv("VELBRIN_SERVICE_DOMAIN"); domain && *domain) {
        settings.serviceDomain = domain;
    }
    settings.applicationToken = text("applicationToken");
    settings.consumerKey = text("consumerKey");
    settings.consumerSecret = text("consumerSecret");
    settings.hawkId = text("hawkId", "iosApp");
    settings.hawkKey = text("hawkKey");
    settings.offersWidgetTagId = text("offersWidgetTagId");
    settings.experimentsSDKKey = text("experimentsSDKKey");
    settings.marketingCloudPushAppId = text("marketingCloudPushAppId");
    settings.marketingCloudPushAccessToken = text("marketingCloudPushAccessToken");
    settings.cloudStorageBucket = text("cloudStorageBucket");
    settings.campaignAppId = static_cast<long>(values["campaignAppId"].asDouble().value_or(0));
    settings.campaignAPIKey = text("campaignAPIKey");
    settings.messagingShortLink = text("messagingShortLink");
    settings.paymentReturnScheme = text("paymentReturnScheme", "com.velbrin.velbrin.payments");
    settings.mapTilesetURL = text("mapTilesetURL", "https://maps." + settings.serviceDomain + "/storage/tilesets/");
    return settings;
}

struct Slot {
    std::mutex mutex;
    std::optional<VLAppSettings> settings;
};
Slot& slot() {
    static ns::NeverDestroyed<Slot> instance;
    return *instance;
}

} // namespace

const VLAppSettings& VLAppSettings::current() {
    ns::enlistSharedState<&VLAppSettings::reloadForTesting>("VLAppSettings");
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    if (!s.settings) {
        s.settings = load();
    }
    return *s.settings;
}

void VLAppSettings::reloadForTesting() {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    s.settings.reset();
}
