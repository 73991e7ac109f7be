#pragma once
// The app's secure store: texts, data, JSON documents and archived objects by key, in one keychain service
// per manager, surviving restarts. Values are never logged.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/Data.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

inline const std::string VLLoginTokenAccessTokenKey = "VLLoginTokenAccessTokenKey";
inline const std::string VLLoginTokenRefreshTokenKey = "VLLoginTokenRefreshTokenKey";
inline const std::string VLLoginTokenExpirationDateKey = "VLLoginTokenExpirationDateKey";
inline const std::string VLSellLastSavedListingData = "VLSellFlowLastSavedListingData";

class VLKeychainManager : public ns::Object {
public:
    // Items of one keychain service; an empty directory means <data>/Keychain.
    explicit VLKeychainManager(std::string service, std::string directory = {});

    // The default store and the biometric credentials store.
    [[nodiscard]] static std::shared_ptr<VLKeychainManager> manager();
    [[nodiscard]] static std::shared_ptr<VLKeychainManager> touchIdManager();
    static void resetSharedInstanceForTesting();
    // The serial queue callers use to keep keychain work off the main thread, and a wait for its tasks.
    [[nodiscard]] static std::shared_ptr<ns::DispatchQueue> keychainQueue();
    static void flushQueue();

    [[nodiscard]] const std::string& service() const { return service_; }

    // None when unset. Setting none removes the key; false when the store could not be written.
    [[nodiscard]] std::optional<std::string> stringForKey(std::string_view key) const;
    bool setString(const std::optional<std::string>& value, std::string_view key);
    [[nodiscard]] std::optional<ns::Data> dataForKey(std::string_view key) const;
    bool setData(const std::optional<ns::Data>& value, std::string_view key);
    [[nodiscard]] std::optional<ns::Value> JSONObjectForKey(std::string_view key) const;
    bool setJSONObject(const std::optional<ns::Value>& value, std::string_view key);
    // Archived objects; reading decodes only the allowed classes (none when absent, unreadable or of
    // another class). Setting nullptr removes the key.
    bool setCodeable(const std::shared_ptr<const ns::Object>& object, std::string_view key);
    [[nodiscard]] std::shared_ptr<ns::Object> codeableForKey(std::string_view key,
                                                             const ns::KeyedUnarchiver::ClassSet& classes) const;
    // Removes every item of this store.
    void wipeAllData();

    [[nodiscard]] std::string className() const override { return "VLKeychainManager"; }

private:
    std::string service_;
    std::string directory_;
};
