#include "VLUtilities/Core/VLGuestCredentialManager.h"

#include "VLUtilities/Core/VLJWT.h"
#include "VLUtilities/Core/VLKeychainManager.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"

std::shared_ptr<VLGuestCredentialManager> VLGuestCredentialManager::sharedInstance() {
    return vl::shared<VLGuestCredentialManager>();
}
void VLGuestCredentialManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLGuestCredentialManager>();
}

std::optional<std::string> VLGuestCredentialManager::guid() const {
    return VLKeychainManager::manager()->stringForKey(VLGuestCredentialGuidKey);
}

void VLGuestCredentialManager::setGuid(const std::optional<std::string>& guid) {
    VLKeychainManager::manager()->setString(guid, VLGuestCredentialGuidKey);
}

std::optional<std::string> VLGuestCredentialManager::accessToken() const {
    return VLKeychainManager::manager()->stringForKey(VLGuestCredentialAccessTokenKey);
}

void VLGuestCredentialManager::setAccessToken(const std::optional<std::string>& token) {
    VLKeychainManager::manager()->setString(token, VLGuestCredentialAccessTokenKey);
}

std::optional<ns::Date> VLGuestCredentialManager::expirationDate() const {
    if (auto stored = VLKeychainManager::manager()->stringForKey(VLGuestCredentialExpirationDateKey)) {
        if (auto seconds = ns::text::parseDouble(*stored)) {
            return ns::Date(*seconds);
        }
    }
    if (auto token = accessToken()) {
        if (auto exp = VLJWT::expirationTime(*token)) {
            return ns::Date(*exp);
        }
    }
    return std::nullopt;
}

void VLGuestCredentialManager::setExpirationDate(const std::optional<ns::Date>& date) {
    VLKeychainManager::manager()->setString(date ? std::optional(ns::numberDescription(date->timeIntervalSince1970()))
                                                 : std::nullopt,
                                            VLGuestCredentialExpirationDateKey);
}

void VLGuestCredentialManager::setGuestSession(const std::optional<std::string>& guid,
                                               const std::optional<std::string>& token,
                                               const std::optional<ns::Date>& expirationDate) {
    setGuid(guid);
    setAccessToken(token);
    setExpirationDate(expirationDate);
}

bool VLGuestCredentialManager::isValid() const {
    const auto token = accessToken();
    if (!token || token->empty()) {
        return false;
    }
    const auto expiry = expirationDate();
    return !expiry || ns::Date::now().isBefore(*expiry);
}

void VLGuestCredentialManager::clearGuestSession() {
    setGuestSession(std::nullopt, std::nullopt, std::nullopt);
}
