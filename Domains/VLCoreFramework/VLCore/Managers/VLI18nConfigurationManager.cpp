#include "VLCore/Managers/VLI18nConfigurationManager.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/Data.h"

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
    if (countryCode) {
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

void VLI18nConfigurationManager::setConfigurations(const ns::Value& configurations,
                                                   const std::optional<std::string>& fileVersion) {
    std::lock_guard lock(lock_);
    configurationDictionary_ = configurations;
    configFileVersion_ = fileVersion;
    allI18nConfigurations_.clear();
}

std::optional<std::string> VLI18nConfigurationManager::configFileVersion() const {
    std::lock_guard lock(lock_);
    return configFileVersion_;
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
