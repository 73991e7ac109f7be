#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLKeychainManager.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/UserDefaults.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::optional<std::string> keychainString(std::string_view key) {
    return VLKeychainManager::manager()->stringForKey(key);
}

void setKeychainString(const std::optional<std::string>& value, std::string_view key) {
    VLKeychainManager::manager()->setString(value, key);
}

bool isEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

// The first character, a to z raised to upper case.
std::string initial(const std::string& name) {
    std::string first = ns::text::substringToIndex(name, 1);
    if (first.size() == 1 && first[0] >= 'a' && first[0] <= 'z') {
        first[0] = static_cast<char>(first[0] - 'a' + 'A');
    }
    return first;
}

} // namespace

std::shared_ptr<VLUser> VLUser::currentUser() {
    static const std::shared_ptr<VLUser> user = std::make_shared<VLUser>();
    return user;
}

std::optional<std::string> VLUser::firstName() const {
    return keychainString(VLUserFirstNameKey);
}
void VLUser::setFirstName(const std::optional<std::string>& value) {
    setKeychainString(value, VLUserFirstNameKey);
}
std::optional<std::string> VLUser::lastName() const {
    return keychainString(VLUserLastNameKey);
}
void VLUser::setLastName(const std::optional<std::string>& value) {
    setKeychainString(value, VLUserLastNameKey);
}
std::optional<std::string> VLUser::guid() const {
    return keychainString(VLUserGuidKey);
}
void VLUser::setGuid(const std::optional<std::string>& value) {
    setKeychainString(value, VLUserGuidKey);
}
std::optional<std::string> VLUser::email() const {
    return keychainString(VLUserEmailKey);
}
void VLUser::setEmail(const std::optional<std::string>& value) {
    setKeychainString(value, VLUserEmailKey);
}
std::optional<std::string> VLUser::password() const {
    return keychainString(VLUserPasswordKey);
}
void VLUser::setPassword(const std::optional<std::string>& value) {
    setKeychainString(value, VLUserPasswordKey);
}
std::optional<std::string> VLUser::accessToken() const {
    return keychainString(VLLoginTokenAccessTokenKey);
}
void VLUser::setAccessToken(const std::optional<std::string>& value) {
    setKeychainString(value, VLLoginTokenAccessTokenKey);
}
std::optional<std::string> VLUser::refreshToken() const {
    return keychainString(VLLoginTokenRefreshTokenKey);
}
void VLUser::setRefreshToken(const std::optional<std::string>& value) {
    setKeychainString(value, VLLoginTokenRefreshTokenKey);
}
std::optional<std::string> VLUser::deviceToken() const {
    return keychainString(VLUserDeviceTokenKey);
}
void VLUser::setDeviceToken(const std::optional<std::string>& value) {
    setKeychainString(value, VLUserDeviceTokenKey);
}

ns::Date VLUser::tokenExpiration() const {
    const auto text = keychainString(VLLoginTokenExpirationDateKey);
    // Lenient reading, as the platform's text-to-number: an unreadable text is 0.
    const double seconds = text ? std::strtod(text->c_str(), nullptr) : 0.0;
    return ns::Date::dateWithTimeIntervalSince1970(seconds);
}

void VLUser::setTokenExpiration(const std::optional<ns::Date>& value) {
    const double seconds = value ? value->timeIntervalSince1970() : 0.0;
    setKeychainString(value ? ns::format("%f", seconds) : std::string("0"), VLLoginTokenExpirationDateKey);
}

std::string VLUser::isFacebookUserKey() const {
    return ns::format("VLUserIsFacebookUser:%@", guid());
}

bool VLUser::isFacebookUser() {
    if (!isLoggedIn()) {
        return false;
    }
    const std::string key = isFacebookUserKey();
    if (const auto stored = keychainString(key)) {
        return VLString::boolValue(*stored);
    }
    const auto legacy = ns::UserDefaults::standardUserDefaults()->objectForKey(key);
    if (!legacy) {
        return false;
    }
    const bool flag = legacy->boolValue().value_or(false);
    setIsFacebookUser(flag);
    return flag;
}

void VLUser::setIsFacebookUser(bool value) {
    if (isEmpty(guid())) {
        return;
    }
    setKeychainString(value ? VLString::trueValue() : VLString::falseValue(), isFacebookUserKey());
}

bool VLUser::isLoggedIn() const {
    return !isEmpty(accessToken()) && !isEmpty(guid());
}

bool VLUser::isNewUser() const {
    return signupDate_ && ns::Date::now().timeIntervalSinceDate(*signupDate_) < 360.0;
}

std::string VLUser::nameAbbreviation() const {
    const auto first = firstName();
    const auto last = lastName();
    std::string out;
    if (!isEmpty(first)) {
        out += initial(*first);
    }
    if (!isEmpty(last)) {
        out += initial(*last);
    }
    return out;
}

std::string VLUser::fullName() const {
    const auto first = firstName();
    const auto last = lastName();
    if (!isEmpty(first) && !isEmpty(last)) {
        return ns::format("%@ %@", *first, *last);
    }
    if (!isEmpty(first)) {
        return *first;
    }
    return isEmpty(last) ? std::string() : *last;
}

std::string VLUser::recentRecipientsKey() {
    return ns::format("VLRecentTransferUsers%@", currentUser()->guid());
}

std::optional<std::vector<std::string>> VLUser::recentTransferRecipients() const {
    return ns::UserDefaults::standardUserDefaults()->stringArrayForKey(recentRecipientsKey());
}

void VLUser::addRecentTransferRecipient(std::string_view recipient) {
    const std::string key = recentRecipientsKey();
    const auto defaults = ns::UserDefaults::standardUserDefaults();
    std::vector<std::string> list = defaults->stringArrayForKey(key).value_or(std::vector<std::string>{});
    std::erase(list, std::string(recipient));
    list.insert(list.begin(), std::string(recipient));
    ns::PropertyValue::Array stored(list.begin(), list.end());
    defaults->setObject(ns::PropertyValue(std::move(stored)), key);
}
