#include "VLTracking/Models/VLBrazeManager.h"

#include "VLTracking/Models/VLBrazeContentCardManager.h"

#include "Foundation/IO/Bundle.h"

namespace {
messaging::SDK& sdk() {
    return messaging::SDK::shared();
}
} // namespace

void VLBrazeManager::startInApplication(const ns::Value& launchOptions) {
    const auto bundle = ns::Bundle::mainBundle();
    const std::string apiKey = bundle->objectForInfoDictionaryKey(kAPIKeySetting).asString().value_or("");
    const std::string endpoint = bundle->objectForInfoDictionaryKey(kEndpointSetting).asString().value_or("");
    sdk().start(apiKey, launchOptions,
                ns::Value::object({{"minimumTriggerTimeInterval", 0}, {"endpoint", endpoint}}));
    (void)VLBrazeContentCardManager::sharedManager();
}

void VLBrazeManager::updateUserAuthorization(bool granted) {
    sdk().setPushAuthorization(granted);
}

void VLBrazeManager::registerDeviceToken(const ns::Data& deviceToken) {
    sdk().registerDeviceToken(deviceToken);
}

void VLBrazeManager::registerApplicationDidReceiveRemoteNotification(
    const ns::Value& payload, const std::function<void(messaging::FetchResult)>& completionHandler) {
    sdk().handleRemoteNotification(payload, completionHandler);
}

void VLBrazeManager::userNotificationCenterDidReceiveNotificationResponse(
    const ns::Value& payload, const std::string& actionIdentifier, const std::function<void()>& completionHandler) {
    sdk().handleNotificationResponse(payload, actionIdentifier, completionHandler);
}

void VLBrazeManager::updateUserGUID(const std::string& guid) {
    sdk().changeUser(guid);
}

bool VLBrazeManager::isNotificationFromBraze(const ns::Value& payload) {
    const ns::Value service = payload["ab"];
    return service.isObject() && service["c"].isString();
}

void VLBrazeManager::logEvent(const std::string& eventName, const std::optional<ns::Value>& properties) {
    sdk().logCustomEvent(eventName, properties);
}

void VLBrazeManager::logPurchase(const std::string& productId, const std::string& currency, const ns::Decimal& price,
                                 const std::optional<ns::Value>& properties) {
    sdk().logPurchase(productId, currency, price, properties);
}
