// Request headers and authorisation: tokens by kind, Hawk signing and answer checks, user agent,
// visitor identifier and bot-protection headers.
#include "VLNetwork/VLNetwork.h"

#include "VLNetwork/UseCase/BotProtectionManager.h"
#include "VLNetwork/VLGZIPRequestSerializer.h"

#include "VLUtilities/Core/VLAppInfo.h"
#include "VLUtilities/Core/VLGuestCredentialManager.h"
#include "VLUtilities/Core/VLKeychainManager.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLString.h"

#include "HTTP/JSONRequestSerializer.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Format.h"
#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/UUID.h"
#include "UIKit/Controllers/Device.h"
#include "UIKit/Controllers/Screen.h"

#include <algorithm>
#include <cctype>

namespace {

std::optional<std::string> nonEmpty(std::optional<std::string> text) {
    return text && !text->empty() ? text : std::nullopt;
}

std::optional<std::string> userAccessToken() {
    return nonEmpty(VLKeychainManager::manager()->stringForKey(VLLoginTokenAccessTokenKey));
}

std::string basicCredentials(const std::optional<std::string>& key, const std::optional<std::string>& secret) {
    return ns::Data::fromString(ns::format("%@:%@", key.value_or(""), secret.value_or(""))).base64EncodedString();
}

} // namespace

std::shared_ptr<http::RequestSerializer> VLNetwork::requestSerializerForRequest(const VLRequest& request) const {
    std::shared_ptr<http::RequestSerializer> serializer;
    switch (request.requestSerializer()) {
    case VLRequestSerializerTypeJSON:
        serializer = http::JSONRequestSerializer::serializer();
        break;
    case VLRequestSerializerTypeHTTP:
        serializer = http::RequestSerializer::serializer();
        break;
    default:
        VL_ASSERT(false, "value of requestSerializer invalid");
    }
    serializer->setTimeoutInterval(request.timeoutInterval());
    if (request.compressBody()) {
        auto gzip = VLGZIPRequestSerializer::serializerWithSerializer(serializer);
        gzip->setTimeoutInterval(request.timeoutInterval());
        return gzip;
    }
    return serializer;
}

std::optional<std::string> VLNetwork::tokenForRequest(const VLRequest& request) const {
    switch (request.authorization()) {
    case VLRequestAuthorizationNone:
    case VLRequestAuthorizationBasic:
        return std::nullopt;
    case VLRequestAuthorizationUserToken:
        return userAccessToken();
    case VLRequestAuthorizationAppToken:
        return nonEmpty(applicationToken());
    case VLRequestAuthorizationUserTokenElseAppToken:
        if (auto token = userAccessToken()) {
            return token;
        }
        return nonEmpty(applicationToken());
    }
    VL_ASSERT(false, "value of authorization invalid");
    return std::nullopt;
}

void VLNetwork::prepareManagersHeaders(http::RequestSerializer& serializer, VLRequest& request) const {
    switch (request.responseSerializer()) {
    case VLResponseSerializerTypeJSON:
        serializer.setValue(VLNetworkAcceptJSONKey, VLNetworkAcceptKey);
        break;
    case VLResponseSerializerTypeImage:
        serializer.setValue(VLNetworkAcceptImagesKey, VLNetworkAcceptKey);
        break;
    default:
        serializer.setValue(std::nullopt, VLNetworkAcceptKey);
        break;
    }
    for (const auto& [name, value] : request.requestHeaders()) {
        serializer.setValue(value, name);
    }

    auto guest = VLGuestCredentialManager::sharedInstance();
    const bool preferGuest = request.preferGuestSessionToken() && guest->isValid();
    std::optional<std::string> token;
    switch (request.authorization()) {
    case VLRequestAuthorizationNone:
        break;
    case VLRequestAuthorizationUserToken:
        token = preferGuest ? nonEmpty(guest->accessToken()) : userAccessToken();
        break;
    case VLRequestAuthorizationAppToken:
        token = nonEmpty(applicationToken());
        break;
    case VLRequestAuthorizationUserTokenElseAppToken:
        token = preferGuest ? nonEmpty(guest->accessToken()) : userAccessToken();
        if (!token) {
            token = nonEmpty(applicationToken());
        }
        break;
    case VLRequestAuthorizationBasic:
        serializer.setAuthorizationHeaderFieldWithUsername(consumerKey().value_or(""), consumerSecret().value_or(""));
        if (request.usesHawk()) {
            token = basicCredentials(consumerKey(), consumerSecret());
        }
        break;
    default:
        VL_ASSERT(false, "value of authorization invalid");
    }

    if (request.usesHawk()) {
        auto hawkAuth = request.hawkAuth();
        hawkAuth->setExt(token);
        serializer.setValue(hawkAuth->requestHeader(), VLNetworkAuthorizationHeaderKey);
        hawkAuth->setExt(std::nullopt);
    } else if (token) {
        serializer.setValue("Bearer " + *token, VLNetworkAuthorizationHeaderKey);
    }
    if (request.disableHawk()) {
        serializer.setValue(VLString::trueValue(), VLNetworkHawkBypassHeader);
    }
    serializer.setValue(userAgentValue(), VLNetworkUserAgentHeaderKey);
    serializer.setValue(deviceIdentifier(), VLNetworkVisitorIdHeaderKey);
    if (isProtectedUrl(request.url())) {
        serializer.setValue(ns::Bundle::mainBundle()->bundleIdentifier().value_or(""), VLNetworkBundleIdHeaderKey);
        serializer.setValue(botProtectionSensorData(), VLNetworkSensorDataHeaderKey);
    }
}

std::string VLNetwork::userAgentValue() const {
    std::lock_guard lock(settingsMutex_);
    if (!userAgentValue_) {
        const auto device = ui::Device::currentDevice();
        userAgentValue_ = ns::format("%@/%@ (iOS %@; %@; Scale/%0.2f)", VLAppInfo::appName(), VLAppInfo::appVersion(),
                                     device->systemVersion(), device->machine(), ui::Screen::mainScreen()->scale());
    }
    return *userAgentValue_;
}

void VLNetwork::setUserAgentValue(std::string value) {
    std::lock_guard lock(settingsMutex_);
    userAgentValue_ = std::move(value);
}

std::string VLNetwork::deviceIdentifier() {
    static const std::string identifier = [] {
        auto keychain = VLKeychainManager::manager();
        if (auto stored = nonEmpty(keychain->stringForKey(VLNetworkDeviceIdentifierKey))) {
            return *stored;
        }
        std::string text = ns::UUID().UUIDString();
        text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        keychain->setString(text, VLNetworkDeviceIdentifierKey);
        return text;
    }();
    return identifier;
}

bool VLNetwork::isProtectedUrl(const ns::URL& url) const {
    return VLBotProtection::isProtectedUrl(url);
}

std::string VLNetwork::botProtectionSensorData() const {
    return VLBotProtection::botProtectionSensorData();
}

void VLNetwork::confgureAkamai() {
    BotProtection::SensorData::configure();
}

bool VLNetwork::validateHawkServerAuthHeaders(const ns::HTTPURLResponsePtr& response,
                                              const hawk::Authenticator& hawkAuth, ns::ErrorPtr* error) {
    if (response && response->valueForHTTPHeaderField(VLNetworkHawkBypassHeader)) {
        return true;
    }
    const std::string header =
        response ? response->valueForHTTPHeaderField("Server-Authorization").value_or("") : std::string();
    auto failure = hawkAuth.validateResponseHeader(header);
    // The local stub server signs nothing. Asked only once the signature does not check out: the setting
    // lives in the keychain, whose file would otherwise be read for every signed answer.
    if (failure && sharedInstance()->useLocalhost()) {
        return true;
    }
    if (failure) {
        VL_LOG_ERROR("Hawk Auth error in BFN response: %@", failure->localizedDescription());
        if (error) {
            *error = failure;
        }
        return false;
    }
    return true;
}

bool VLNetwork::validateHawkTimeSkewHeaders(const ns::HTTPURLResponsePtr& response,
                                            const hawk::Authenticator& hawkAuth) {
    if (response && response->valueForHTTPHeaderField(VLNetworkHawkBypassHeader)) {
        return true;
    }
    const std::string header =
        response ? response->valueForHTTPHeaderField("Www-Authenticate").value_or("") : std::string();
    return hawkAuth.readTimeSkew(header);
}

std::optional<std::string> VLNetwork::applicationToken() const {
    std::lock_guard lock(settingsMutex_);
    return applicationToken_;
}

void VLNetwork::setApplicationToken(std::optional<std::string> token) {
    std::lock_guard lock(settingsMutex_);
    applicationToken_ = std::move(token);
}

std::optional<std::string> VLNetwork::consumerKey() const {
    std::lock_guard lock(settingsMutex_);
    return consumerKey_;
}

void VLNetwork::setConsumerKey(std::optional<std::string> key) {
    std::lock_guard lock(settingsMutex_);
    consumerKey_ = std::move(key);
}

std::optional<std::string> VLNetwork::consumerSecret() const {
    std::lock_guard lock(settingsMutex_);
    return consumerSecret_;
}

void VLNetwork::setConsumerSecret(std::optional<std::string> secret) {
    std::lock_guard lock(settingsMutex_);
    consumerSecret_ = std::move(secret);
}
