#include "VLTracking/Models/VLBrazeManager.h"

#include "MarketingMessaging/SDK.h"

void VLBrazeManager::startInApplication(const ns::Value& launchOptions) {
    messaging::SDK::shared().start(launchOptions);
}

void VLBrazeManager::updateUserGUID(const std::string& guid) {
    messaging::SDK::shared().changeUser(guid);
}

void VLBrazeManager::registerDeviceToken(const ns::Data& deviceToken) {
    messaging::SDK::shared().registerDeviceToken(deviceToken.hexString());
}

void VLBrazeManager::logEvent(const std::string& eventName, const std::optional<ns::Value>& properties) {
    messaging::SDK::shared().logCustomEvent(eventName, properties);
}

void VLBrazeManager::logPurchase(const std::string& productId, const std::string& currency, const ns::Decimal& price,
                                 const std::optional<ns::Value>& properties) {
    messaging::SDK::shared().logPurchase(productId, currency, price, properties);
}

void VLBrazeManager::updateUserAuthorization(bool authorized) {
    messaging::SDK::shared().setPushAuthorization(authorized);
}
