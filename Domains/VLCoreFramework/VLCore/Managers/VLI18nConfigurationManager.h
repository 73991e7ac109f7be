#pragma once
// Owner of the regional configuration document for the whole process: loads it from the remote
// configuration service, the copy saved on the device or the document among the library's resources,
// accepts new documents from the configuration refresh, builds one VLI18nConfiguration per country or
// country and state on demand and caches it, saves the document when the process ends and announces
// every new document. Any thread.

#include "VLCore/Managers/VLI18nConfiguration.h"

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Data.h"
#include "Foundation/IO/ObserverToken.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline const std::string VLI18nConfigurationRestOfWorldKey = "rest_of_world";
inline const std::string VLI18nConfigurationBaseKey = "base";
inline const std::string VLI18nConfigurationDefaultKey = "default";

// Disk-store key of the saved document.
inline const std::string VLI18nConfigurationManagerKeyConfigurations = "VLI18nConfigurationManagerKeyConfigurationsV4";
// User-defaults key of the application version that saved the document.
inline const std::string VLI18nConfigurationManagerKeyVersion = "VLI18nConfigurationManagerKeyVersionV4";
// User-defaults key of the saved document's version.
inline const std::string VLI18nConfigurationManagerKeyFileVersion = "VLI18nConfigurationManagerKeyFileVersion";
// Posted on the default centre, on the main thread, without object or user information, after each new
// document.
inline const std::string VLI18nConfigurationManagerUpdateNotification = "VLI18nConfigurationManagerUpdateNotification";

inline const std::string VLI18nConfigurationErrorDomain = "VLI18nConfigurationErrorDomain";
enum : long {
    // The file is neither JSON nor gzip-compressed JSON.
    VLI18nConfigurationErrorUnreadable = 1,
    // The JSON is not a country-first document with a "base" layer.
    VLI18nConfigurationErrorNotADocument = 2,
    // The version is missing or not dotted numbers.
    VLI18nConfigurationErrorUnknownVersion = 3,
};

class VLI18nConfigurationManager : public ns::Object {
public:
    VLI18nConfigurationManager();
    ~VLI18nConfigurationManager() override;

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

    // Replaces the document (country-first form), drops the built records and announces it. A value that
    // is not an object is refused (the document in use stays) and false is returned.
    bool setConfigurations(const ns::Value& configurations, const std::optional<std::string>& fileVersion);
    // A downloaded file (JSON, plain or gzip-compressed) with its published version. A damaged file, one
    // that is not a document with a "base" layer, or a version that is not dotted numbers never replaces
    // the document in use; the error says why.
    [[nodiscard]] ns::ErrorPtr setConfigurationsWithData(const ns::Data& data, std::string_view fileVersion);
    // Makes the remote configuration service the source; the next use loads from it.
    void setRemoteConfigAsSource();
    [[nodiscard]] bool remoteConfigAsSource() const;
    [[nodiscard]] std::optional<std::string> configFileVersion() const;
    // The document's country codes ("base" and "rest_of_world" left out), in no particular order.
    [[nodiscard]] std::vector<std::string> supportedCountries();
    // Saves a document that came with a version (and only then records its version and the application
    // version in the user defaults).
    void saveConfiguration();
    // The document in use, loaded on first use; null when no source yields one.
    [[nodiscard]] ns::Value configurationDictionary();

    // The section-first form of the remote service pivoted to the country-first form, and back.
    [[nodiscard]] static ns::Value mapToTheOldSchema(const ns::Value& sectionFirst);
    [[nodiscard]] static ns::Value mapToTheNewSchema(const ns::Value& countryFirst);
    // A country-first document: an object whose "base" layer is an object.
    [[nodiscard]] static bool isValidConfigurationDocument(const ns::Value& document);

protected:
    // Loads the document from its source; nullopt when the source yields nothing. Called under the lock.
    [[nodiscard]] virtual std::optional<ns::Value> loadConfigurationDictionary();
    // The document among the library's resources.
    [[nodiscard]] static std::optional<ns::Value> resourceConfigurationDictionary();
    // Builds the record of one layer choice; a subclass may return a richer record.
    [[nodiscard]] virtual std::shared_ptr<VLI18nConfiguration>
    makeConfiguration(const ns::Value& countryRegion, const ns::Value& baseRegion, const ns::Value& stateRegion);

    // Guards the document, its version, the source flag and the cache; re-entrant because operations
    // call one another.
    mutable std::recursive_mutex lock_;

private:
    const ns::Value& configurationDictionaryLocked();

    bool remoteConfigAsSource_ = false;
    std::optional<ns::Value> configurationDictionary_;
    std::optional<std::string> configFileVersion_;
    std::map<std::string, std::shared_ptr<VLI18nConfiguration>, std::less<>> allI18nConfigurations_;
    std::vector<ns::ObserverToken> observers_;
};

// The legal URLs of the device's country, with fixed fall-backs on the production web site.
class VLI18nConfigurationUtil {
public:
    VLI18nConfigurationUtil() = delete;

    [[nodiscard]] static std::string privacyPolicyURL();
    [[nodiscard]] static std::string userAgreementURL();
    [[nodiscard]] static std::string legalTermsURL();
    [[nodiscard]] static std::string helpCenterURL();
};

// The marketplace's production web site and help centre (settings of the build).
inline const std::string VLProductionWebsiteURL = "https://www.velbrin.com";
inline const std::string VLHelpCenterWebsiteURL = "https://help.velbrin.com";
