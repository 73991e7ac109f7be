#pragma once
// The user signed in on this device. Every field but two lives in the keychain and is read and written
// there on each access, so the sign-in survives restarts of the application and of its extensions.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Posted by the account session after a sign-in and after a log-out.
inline const std::string VLNotificationUserLoggedIn = "VLNotificationUserLoggedIn";
inline const std::string VLNotificationUserLoggedOut = "VLNotificationUserLoggedOut";

inline const std::string VLUserFirstNameKey = "VelbUserKeyChainFirstNameKey";
inline const std::string VLUserLastNameKey = "VelbUserKeyChainLastNameKey";
inline const std::string VLUserGuidKey = "VLUserGuidKey";
inline const std::string VLUserEmailKey = "VLUserEmailKey";
inline const std::string VLUserPasswordKey = "VLUserPasswordKey";
inline const std::string VLUserDeviceTokenKey = "VLUserDeviceTokenKey";

class VLUser : public ns::Object {
public:
    VLUser() = default;

    // The shared instance, made once; it lives for the whole process.
    [[nodiscard]] static std::shared_ptr<VLUser> currentUser();

    [[nodiscard]] std::optional<std::string> firstName() const;
    void setFirstName(const std::optional<std::string>& value);
    [[nodiscard]] std::optional<std::string> lastName() const;
    void setLastName(const std::optional<std::string>& value);
    [[nodiscard]] virtual std::optional<std::string> guid() const;
    virtual void setGuid(const std::optional<std::string>& value);
    [[nodiscard]] std::optional<std::string> email() const;
    void setEmail(const std::optional<std::string>& value);
    [[nodiscard]] std::optional<std::string> password() const;
    void setPassword(const std::optional<std::string>& value);
    [[nodiscard]] virtual std::optional<std::string> accessToken() const;
    virtual void setAccessToken(const std::optional<std::string>& value);
    [[nodiscard]] std::optional<std::string> refreshToken() const;
    void setRefreshToken(const std::optional<std::string>& value);
    // 1 January 1970 when none is stored; never absent.
    [[nodiscard]] ns::Date tokenExpiration() const;
    // None is stored as "0".
    void setTokenExpiration(const std::optional<ns::Date>& value);
    [[nodiscard]] std::optional<std::string> deviceToken() const;
    void setDeviceToken(const std::optional<std::string>& value);

    // "VLUserIsFacebookUser:<guid>".
    [[nodiscard]] std::string isFacebookUserKey() const;
    // NO while signed out; a flag found only in the user defaults (older store) moves to the keychain.
    [[nodiscard]] bool isFacebookUser();
    // Ignored without a guid.
    void setIsFacebookUser(bool value);

    [[nodiscard]] bool isLoggedIn() const;
    // Signed up less than 360 seconds ago in this process.
    [[nodiscard]] bool isNewUser() const;
    [[nodiscard]] std::string nameAbbreviation() const;
    [[nodiscard]] std::string fullName() const;

    // Recent ticket-transfer recipients of the current user, newest first, in the user defaults.
    [[nodiscard]] static std::string recentRecipientsKey();
    [[nodiscard]] std::optional<std::vector<std::string>> recentTransferRecipients() const;
    void addRecentTransferRecipient(std::string_view recipient);

    [[nodiscard]] const std::optional<ns::Date>& signupDate() const { return signupDate_; }
    void setSignupDate(const std::optional<ns::Date>& value) { signupDate_ = value; }
    [[nodiscard]] bool useShippingContact() const { return useShippingContact_; }
    void setUseShippingContact(bool value) { useShippingContact_ = value; }

    [[nodiscard]] std::string className() const override { return "VLUser"; }

private:
    std::optional<ns::Date> signupDate_;
    bool useShippingContact_ = false;
};
