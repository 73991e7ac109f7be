#pragma once
// The guest session of a looked-up order: its user id, access token and expiry, kept in the keychain.
// The session is valid while it has a token and its expiry (when known) lies in the future.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"

#include <memory>
#include <optional>
#include <string>

inline const std::string VLGuestCredentialGuidKey = "VLGuestCredentialGuidKey";
inline const std::string VLGuestCredentialAccessTokenKey = "VLGuestCredentialAccessTokenKey";
inline const std::string VLGuestCredentialExpirationDateKey = "VLGuestCredentialExpirationDateKey";

class VLGuestCredentialManager : public ns::Object {
public:
    [[nodiscard]] static std::shared_ptr<VLGuestCredentialManager> sharedInstance();
    static void resetSharedInstanceForTesting();

    [[nodiscard]] std::optional<std::string> guid() const;
    void setGuid(const std::optional<std::string>& guid);
    [[nodiscard]] std::optional<std::string> accessToken() const;
    void setAccessToken(const std::optional<std::string>& token);
    // When unset, the token's own "exp" claim counts, if it has one.
    [[nodiscard]] std::optional<ns::Date> expirationDate() const;
    void setExpirationDate(const std::optional<ns::Date>& date);
    // Stores the three at once.
    void setGuestSession(const std::optional<std::string>& guid, const std::optional<std::string>& token,
                         const std::optional<ns::Date>& expirationDate);

    // A non-empty token that has not expired (against ns::Date::now()).
    [[nodiscard]] bool isValid() const;
    void clearGuestSession();

    [[nodiscard]] std::string className() const override { return "VLGuestCredentialManager"; }
};
