#pragma once
// Owner of the regional configuration document for the whole process: loads it (for now from the
// document among the library's resources), builds one VLI18nConfiguration per country or country and
// state on demand and caches it. Any thread.

#include "VLCore/Managers/VLI18nConfiguration.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

inline const std::string VLI18nConfigurationRestOfWorldKey = "rest_of_world";
inline const std::string VLI18nConfigurationBaseKey = "base";
inline const std::string VLI18nConfigurationDefaultKey = "default";

class VLI18nConfigurationManager : public ns::Object {
public:
    VLI18nConfigurationManager() = default;

    [[nodiscard]] static std::shared_ptr<VLI18nConfigurationManager> sharedInstance();
    static void resetSharedInstanceForTesting();

    [[nodiscard]] std::string className() const override { return "VLI18nConfigurationManager"; }

    // The record of the device's current country.
    [[nodiscard]] std::shared_ptr<VLI18nConfiguration> deviceConfiguration();
    [[nodiscard]] std::shared_ptr<VLI18nConfiguration>
    configurationForCountryCode(const std::optional<std::string>& countryCode);
    // Never null: a country without an entry gets the "rest_of_world" record; a state without an entry
    // its country's.
    [[nodiscard]] std::shared_ptr<VLI18nConfiguration>
    configurationForCountryCode(const std::optional<std::string>& countryCode,
                                const std::optional<std::string>& stateCode);

    // Replaces the document (country-first form) and drops the built records.
    void setConfigurations(const ns::Value& configurations, const std::optional<std::string>& fileVersion);
    [[nodiscard]] std::optional<std::string> configFileVersion() const;
    // The document in use, loaded on first use; null when no source yields one.
    [[nodiscard]] ns::Value configurationDictionary();

protected:
    // Loads the document from its source; nullopt when the source yields nothing. Called under the lock.
    [[nodiscard]] virtual std::optional<ns::Value> loadConfigurationDictionary();
    // The document among the library's resources.
    [[nodiscard]] static std::optional<ns::Value> resourceConfigurationDictionary();
    // Builds the record of one layer choice; a subclass may return a richer record.
    [[nodiscard]] virtual std::shared_ptr<VLI18nConfiguration>
    makeConfiguration(const ns::Value& countryRegion, const ns::Value& baseRegion, const ns::Value& stateRegion);

    // Guards the document, its version and the cache; re-entrant because operations call one another.
    mutable std::recursive_mutex lock_;

private:
    const ns::Value& configurationDictionaryLocked();

    std::optional<ns::Value> configurationDictionary_;
    std::optional<std::string> configFileVersion_;
    std::map<std::string, std::shared_ptr<VLI18nConfiguration>, std::less<>> allI18nConfigurations_;
};
