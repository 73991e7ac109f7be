#include "VLTracking/Models/VLBrazeManager.h"

#include "VLTracking/Models/VLBrazeContentCardManager.h"

#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/FileManager.h"
#include "Foundation/IO/UUID.h"
#include "Foundation/Net/URLSession.h"

#include <filesystem>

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

void VLBrazeManager::toHandleNotificationContent(const un::NotificationContent& content,
                                                 std::function<void(un::NotificationContent)> callback) {
    const un::NotificationContent fallback = content;
    const ns::Value attachment = content.userInfo["ab"]["att"];
    const auto urlText = attachment["url"].asString();
    const auto type = attachment["type"].asString();
    const auto url = urlText ? ns::URL::URLWithString(*urlText) : std::nullopt;
    if (!attachment.isObject() || !url || !type) {
        callback(fallback);
        return;
    }
    // The extension is the type given, kept to one path component so it cannot move the file elsewhere.
    const std::string suffix = "." + std::filesystem::path(*type).filename().string();
    auto session = ns::URLSession::sessionWithConfiguration(ns::URLSessionConfiguration::defaultSessionConfiguration());
    auto task = session->dataTaskWithURL(*url, [fallback, suffix, callback, session](const std::optional<ns::Data>& data,
                                                                                   const ns::HTTPURLResponsePtr& response,
                                                                                   const ns::ErrorPtr& error) {
        // An error page is not media: only a successful answer counts as downloaded.
        const bool downloaded = !error && data && (!response || (response->statusCode() >= 200 &&
                                                                  response->statusCode() < 300));
        const std::string temporary = ns::FileManager::temporaryDirectory() + "/" + ns::UUID().UUIDString();
        if (!downloaded || !data->writeToFile(temporary)) {
            callback(fallback);
            session->finishTasksAndInvalidate();
            return;
        }
        const std::string moved = temporary + suffix;
        std::error_code ignored; // a failed move shows as a failed attachment
        std::filesystem::rename(temporary, moved, ignored);
        auto made = un::NotificationAttachment::attachmentWithIdentifier("", moved);
        if (!made) {
            callback(fallback);
        } else {
            un::NotificationContent rich = fallback;
            rich.attachments = {*made};
            callback(std::move(rich));
        }
        session->finishTasksAndInvalidate();
    });
    task->resume();
}

void VLBrazeManager::logEvent(const std::string& eventName, const std::optional<ns::Value>& properties) {
    sdk().logCustomEvent(eventName, properties);
}

void VLBrazeManager::logPurchase(const std::string& productId, const std::string& currency, const ns::Decimal& price,
                                 const std::optional<ns::Value>& properties) {
    sdk().logPurchase(productId, currency, price, properties);
}
