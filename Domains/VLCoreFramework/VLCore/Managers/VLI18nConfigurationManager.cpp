#include "VLCore/Managers/VLI18nConfigurationManager.h"

#include "VLUtilities/Core/VLAppInfo.h"
#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLDiskUtilities.h"
#include "VLUtilities/Core/VLFirebaseManager.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UserDefaults.h"
#include "UIKit/Controllers/Application.h"

namespace {

// Posted by an extension's host when it goes to the background.
const std::string kExtensionHostWillResignActiveNotification = "NSExtensionHostWillResignActiveNotification";

bool isDottedVersion(std::string_view version) {
    if (version.empty() || version.front() == '.' || version.back() == '.') {
        return false;
    }
    bool previousDot = false;
    for (const char c : version) {
        if (c == '.') {
            if (previousDot) {
                return false;
            }
            previousDot = true;
        } else if (c >= '0' && c <= '9') {
            previousDot = false;
        } else {
            return false;
        }
    }
    return true;
}

ns::ErrorPtr configurationError(long code, std::string_view reason) {
    return ns::Error::make(VLI18nConfigurationErrorDomain, code,
                           ns::Value::object({{"NSLocalizedDescription", ns::Value(reason)}}));
}

} // namespace

VLI18nConfigurationManager::VLI18nConfigurationManager() {
    const auto center = ns::NotificationCenter::defaultCenter();
    for (const auto* name :
         {&ui::UIApplicationWillTerminateNotification, &kExtensionHostWillResignActiveNotification}) {
        observers_.push_back(center->addObserverForName(*name, nullptr, nullptr,
                                                        [this](const ns::Notification&) { saveConfiguration(); }));
    }
}

VLI18nConfigurationManager::~VLI18nConfigurationManager() = default;

std::shared_ptr<VLI18nConfigurationManager> VLI18nConfigurationManager::sharedInstance() {
    return vl::shared<VLI18nConfigurationManager>();
}

void VLI18nConfigurationManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLI18nConfigurationManager>();
}

std::shared_ptr<VLI18nConfiguration> VLI18nConfigurationManager::deviceConfiguration() {
    return configurationForCountryCode(VLLocale::currentCountryCode());
}

std::shared_ptr<VLI18nConfiguration>
VLI18nConfigurationManager::configurationForCountryCode(const std::optional<std::string>& countryCode) {
    return configurationForCountryCode(countryCode, std::nullopt);
}

std::shared_ptr<VLI18nConfiguration>
VLI18nConfigurationManager::configurationForCountryCode(const std::optional<std::string>& countryCode,
                                                        const std::optional<std::string>& stateCode) {
    std::lock_guard lock(lock_);
    const ns::Value& document = configurationDictionaryLocked();

    std::optional<ns::Value> countryLayer;
    if (countryCode && !countryCode->empty()) {
        countryLayer = VLDictionary::dictionaryValueForKey(document, *countryCode);
    }
    std::string cacheKey = VLI18nConfigurationRestOfWorldKey;
    if (countryLayer) {
        cacheKey = *countryCode;
        if (stateCode && VLDictionary::dictionaryValueForKey(*countryLayer, *stateCode)) {
            cacheKey = ns::format("%@.%@", *countryCode, *stateCode);
        }
    }
    if (const auto cached = allI18nConfigurations_.find(cacheKey); cached != allI18nConfigurations_.end()) {
        return cached->second;
    }

    const ns::Value layer =
        countryLayer
            ? *countryLayer
            : VLDictionary::dictionaryValueForKey(document, VLI18nConfigurationRestOfWorldKey).value_or(ns::Value());
    const ns::Value baseRegion = VLDictionary::dictionaryValueForKeyPath(
        VLDictionary::dictionaryValueForKey(document, VLI18nConfigurationBaseKey).value_or(ns::Value()),
        VLI18nConfigurationDefaultKey, ns::Value());
    const ns::Value countryRegion =
        VLDictionary::dictionaryValueForKey(layer, VLI18nConfigurationDefaultKey).value_or(ns::Value());
    ns::Value stateRegion;
    if (stateCode) {
        stateRegion = VLDictionary::dictionaryValueForKey(layer, *stateCode).value_or(ns::Value());
    }
    auto configuration = makeConfiguration(countryRegion, baseRegion, stateRegion);
    allI18nConfigurations_.emplace(cacheKey, configuration);
    return configuration;
}

std::shared_ptr<VLI18nConfiguration> VLI18nConfigurationManager::makeConfiguration(const ns::Value& countryRegion,
                                                                                   const ns::Value& baseRegion,
                                                                                   const ns::Value& stateRegion) {
    return VLI18nConfiguration::initWithDictionary(countryRegion, baseRegion, stateRegion);
}

bool VLI18nConfigurationManager::setConfigurations(const ns::Value& configurations,
                                                   const std::optional<std::string>& fileVersion) {
    if (!configurations.isObject()) {
        VL_LOG_ERROR("Refused a configuration document that is not an object");
        return false;
    }
    {
        std::lock_guard lock(lock_);
        configurationDictionary_ = configurations;
        configFileVersion_ = fileVersion;
        allI18nConfigurations_.clear();
    }
    ns::DispatchQueue::main()->async([] {
        ns::NotificationCenter::defaultCenter()->postNotificationName(VLI18nConfigurationManagerUpdateNotification);
    });
    return true;
}

ns::ErrorPtr VLI18nConfigurationManager::setConfigurationsWithData(const ns::Data& data, std::string_view fileVersion) {
    if (!isDottedVersion(fileVersion)) {
        VL_LOG_ERROR("Refused a configuration file of unknown version");
        return configurationError(VLI18nConfigurationErrorUnknownVersion, "unknown configuration version");
    }
    std::optional<ns::Data> plain = data;
    if (data.length() >= 2 && data.bytes()[0] == 0x1f && data.bytes()[1] == 0x8b) {
        plain = data.gunzipped();
    }
    const auto document = plain ? ns::Value::parseJSON(plain->toString()) : std::nullopt;
    if (!document) {
        VL_LOG_ERROR("Refused a configuration file that could not be read");
        return configurationError(VLI18nConfigurationErrorUnreadable, "unreadable configuration file");
    }
    if (!isValidConfigurationDocument(*document)) {
        VL_LOG_ERROR("Refused a configuration file that is not a configuration document");
        return configurationError(VLI18nConfigurationErrorNotADocument, "not a configuration document");
    }
    setConfigurations(*document, std::string(fileVersion));
    return nullptr;
}

void VLI18nConfigurationManager::setRemoteConfigAsSource() {
    std::lock_guard lock(lock_);
    remoteConfigAsSource_ = true;
    configurationDictionary_.reset();
    allI18nConfigurations_.clear();
}

bool VLI18nConfigurationManager::remoteConfigAsSource() const {
    std::lock_guard lock(lock_);
    return remoteConfigAsSource_;
}

std::optional<std::string> VLI18nConfigurationManager::configFileVersion() const {
    std::lock_guard lock(lock_);
    return configFileVersion_;
}

std::vector<std::string> VLI18nConfigurationManager::supportedCountries() {
    std::lock_guard lock(lock_);
    std::vector<std::string> countries;
    for (const auto& key : configurationDictionaryLocked().keys()) {
        if (key != VLI18nConfigurationRestOfWorldKey && key != VLI18nConfigurationBaseKey) {
            countries.push_back(key);
        }
    }
    return countries;
}

void VLI18nConfigurationManager::saveConfiguration() {
    ns::Value document;
    std::optional<std::string> version;
    {
        std::lock_guard lock(lock_);
        document = configurationDictionaryLocked();
        version = configFileVersion_;
    }
    if (!version) {
        return;
    }
    if (!VLDiskUtilities::sharedInstance()->setValue(document, VLI18nConfigurationManagerKeyConfigurations)) {
        VL_LOG_ERROR("The configuration document could not be saved");
        return;
    }
    const auto defaults = ns::UserDefaults::standardUserDefaults();
    defaults->setObject(ns::PropertyValue(*version), VLI18nConfigurationManagerKeyFileVersion);
    defaults->setObject(ns::PropertyValue(VLAppInfo::appVersion()), VLI18nConfigurationManagerKeyVersion);
}

ns::Value VLI18nConfigurationManager::configurationDictionary() {
    std::lock_guard lock(lock_);
    return configurationDictionaryLocked();
}

const ns::Value& VLI18nConfigurationManager::configurationDictionaryLocked() {
    static const ns::Value none;
    if (!configurationDictionary_) {
        // A source that yields nothing is tried again at the next use.
        configurationDictionary_ = loadConfigurationDictionary();
    }
    return configurationDictionary_ ? *configurationDictionary_ : none;
}

std::optional<ns::Value> VLI18nConfigurationManager::loadConfigurationDictionary() {
    if (remoteConfigAsSource_) {
        const auto remote = VLFirebaseManager::sharedManager()->remoteConfigData();
        if (!remote || !remote->isObject()) {
            return std::nullopt;
        }
        return mapToTheOldSchema(*remote);
    }
    const auto savedBy = ns::UserDefaults::standardUserDefaults()->stringForKey(VLI18nConfigurationManagerKeyVersion);
    if (savedBy && *savedBy == VLAppInfo::appVersion()) {
        auto saved = VLDiskUtilities::sharedInstance()->valueForKey(VLI18nConfigurationManagerKeyConfigurations);
        if (saved && isValidConfigurationDocument(*saved)) {
            return saved;
        }
        // A damaged saved copy must not leave the user without a configuration: the shipped one serves.
        VL_LOG_ERROR("The saved configuration could not be read; using the bundled one");
    }
    return resourceConfigurationDictionary();
}

std::optional<ns::Value> VLI18nConfigurationManager::resourceConfigurationDictionary() {
    const auto path = ns::Bundle::mainBundle()->pathForResource("VLI18nConfiguration", "json");
    if (!path) {
        VL_LOG_ERROR("VLI18nConfiguration.json is missing from the resources");
        return std::nullopt;
    }
    const auto data = ns::Data::contentsOfFile(*path);
    auto document = data ? ns::Value::parseJSON(data->toString()) : std::nullopt;
    if (!document || !document->isObject()) {
        VL_LOG_ERROR("VLI18nConfiguration.json could not be read");
        return std::nullopt;
    }
    return document;
}

bool VLI18nConfigurationManager::isValidConfigurationDocument(const ns::Value& document) {
    return document.isObject() && document[VLI18nConfigurationBaseKey].isObject();
}

ns::Value VLI18nConfigurationManager::mapToTheOldSchema(const ns::Value& sectionFirst) {
    ns::Value result = ns::Value::object();
    for (const auto& [section, layers] : sectionFirst.members()) {
        if (!layers.isObject()) {
            continue;
        }
        for (const auto& [layer, regions] : layers.members()) {
            if (!regions.isObject()) {
                continue;
            }
            for (const auto& [region, values] : regions.members()) {
                if (!values.isObject()) {
                    continue;
                }
                ns::Value layerObject = result[layer].isObject() ? result[layer] : ns::Value::object();
                ns::Value regionObject = layerObject[region].isObject() ? layerObject[region] : ns::Value::object();
                regionObject.set(section, values);
                layerObject.set(region, regionObject);
                result.set(layer, layerObject);
            }
        }
    }
    return result;
}

ns::Value VLI18nConfigurationManager::mapToTheNewSchema(const ns::Value& countryFirst) {
    ns::Value result = ns::Value::object();
    for (const auto& [layer, regions] : countryFirst.members()) {
        if (!regions.isObject()) {
            continue;
        }
        for (const auto& [region, sections] : regions.members()) {
            if (!sections.isObject()) {
                continue;
            }
            for (const auto& [section, values] : sections.members()) {
                if (!values.isObject()) {
                    continue;
                }
                ns::Value sectionObject = result[section].isObject() ? result[section] : ns::Value::object();
                ns::Value layerObject = sectionObject[layer].isObject() ? sectionObject[layer] : ns::Value::object();
                layerObject.set(region, values);
                sectionObject.set(layer, layerObject);
                result.set(section, sectionObject);
            }
        }
    }
    return result;
}

namespace {
std::string legalURL(const std::optional<std::string>& configured, std::string_view fallbackPath) {
    return configured ? *configured : VLProductionWebsiteURL + std::string(fallbackPath);
}
} // namespace

std::string VLI18nConfigurationUtil::privacyPolicyURL() {
    return legalURL(VLI18nConfigurationManager::sharedInstance()->deviceConfiguration()->privacyPolicyURL(),
                    "/legal/?section=pp");
}

std::string VLI18nConfigurationUtil::userAgreementURL() {
    return legalURL(VLI18nConfigurationManager::sharedInstance()->deviceConfiguration()->userAgreementURL(),
                    "/legal/?section=ua");
}

std::string VLI18nConfigurationUtil::legalTermsURL() {
    return legalURL(VLI18nConfigurationManager::sharedInstance()->deviceConfiguration()->legalTermsURL(), "/legal/");
}

std::string VLI18nConfigurationUtil::helpCenterURL() {
    const auto url = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration()->helpCenterUrl();
    return url ? *url : VLHelpCenterWebsiteURL;
}
