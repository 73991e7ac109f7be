#include "VLTracking/Models/VLOptimizelyManager.h"

#include "VLTracking/Models/VLTrackingClient.h"

#include "Experiments/Client.h"

#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/UUID.h"
#include "Foundation/IO/UserDefaults.h"
#include "UIKit/Controllers/Device.h"

#include <cstdint>

namespace {

std::optional<std::string> bundleVersionText() {
    return ns::Bundle::mainBundle()->objectForInfoDictionaryKey(ns::kCFBundleVersionKey).asString();
}

std::shared_ptr<ns::UserDefaults> defaults() {
    return ns::UserDefaults::standardUserDefaults();
}

} // namespace

VLOptimizelyManager::VLOptimizelyManager() : optimizelyAttributes_(optimizelyAttributes()) {}

std::shared_ptr<VLOptimizelyManager> VLOptimizelyManager::sharedInstance() {
    return vl::shared<VLOptimizelyManager>();
}

void VLOptimizelyManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLOptimizelyManager>();
}

ns::Value VLOptimizelyManager::optimizelyAttributes() {
    std::string deviceType;
    switch (ui::Device::currentDevice()->userInterfaceIdiom()) {
    case ui::UserInterfaceIdiomPhone:
        deviceType = "phone";
        break;
    case ui::UserInterfaceIdiomPad:
        deviceType = "tablet";
        break;
    default:
        break;
    }
    // The leading digits of the build, 0 without one.
    const long long version = ns::text::longLongValue(bundleVersionText().value_or(""));
    std::string country = VLLocale::currentCountryCode();
    if (country.empty()) {
        country = NSLocaleCountryCode_UnitedStates;
    }
    return ns::Value::object({{"device_type", deviceType}, {"version_number", version}, {"country", country}});
}

void VLOptimizelyManager::setupWithSDKKey(const std::string& sdkKey, const ns::Data& defaultConfig) {
    experiments::DatafileConfig config{std::nullopt, sdkKey};
    auto datafileManager = std::make_shared<experiments::DatafileManager>(config, VLOptimizelyDatafileFetchInterval);
    experiments::Manager manager(sdkKey, datafileManager, defaultConfig.toString());
    manager.setDatafileConfig(datafileManager->datafileConfig());
    client_ = manager.initialize();
}

std::string VLOptimizelyManager::variationKeyForExperimentKey(const std::string& experimentKey,
                                                              const std::string& experimentId,
                                                              const std::string& defaultKey) {
    const std::string userId = userIdForTestId(experimentKey).value_or(deviceId());
    std::optional<experiments::Variation> variation;
    if (client_) {
        variation = client_->activate(experimentKey, userId, optimizelyAttributes_);
    }
    const std::string description =
        variation ? ns::format("<Variation: id=%@ key=%@>", variation->id, variation->key) : "(null)";
    VL_LOG_INFO("Variation for test %@ (%@) is %@", experimentKey, experimentId, description);
    if (!variation || variation->key.empty()) {
        return defaultKey;
    }
    recordABTestOnOmnitureWithExperimentKey(experimentKey, experimentId, variation->key, variation->id);
    return variation->key;
}

void VLOptimizelyManager::setVariationKeyForExperimentKey(const std::string& experimentKey,
                                                          const std::string& experimentId,
                                                          const std::string& defaultKey,
                                                          const std::string& variantKey) {
    const std::string answer = variationKeyForExperimentKey(experimentKey, experimentId, defaultKey);
    if (!variantKeysDictionary_) {
        variantKeysDictionary_.emplace();
    }
    (*variantKeysDictionary_)[variantKey] = answer;
}

std::optional<std::string> VLOptimizelyManager::getVariantKey(const std::string& variantKey) const {
    if (!variantKeysDictionary_) {
        return std::nullopt;
    }
    const auto found = variantKeysDictionary_->find(variantKey);
    return found == variantKeysDictionary_->end() ? std::nullopt : std::optional(found->second);
}

bool VLOptimizelyManager::isFeatureEnabled(const std::string& featureKey) {
    const bool enabled = getIsFeatureEnabled(featureKey);
    recordFeatureFlagWithFeatureKey(featureKey, enabled);
    return enabled;
}

bool VLOptimizelyManager::getIsFeatureEnabled(const std::string& featureKey) const {
    return client_ && client_->isFeatureEnabled(featureKey, deviceId(), optimizelyAttributes_);
}

bool VLOptimizelyManager::getFeatureVariableBoolean(const std::string& featureKey,
                                                    const std::string& variableKey) const {
    return client_ && client_->getFeatureVariableBoolean(featureKey, variableKey, deviceId(), optimizelyAttributes_)
                          .value_or(false);
}

long VLOptimizelyManager::getFeatureVariableInteger(const std::string& featureKey,
                                                    const std::string& variableKey) const {
    if (!client_) {
        return 0;
    }
    const auto value = client_->getFeatureVariableInteger(featureKey, variableKey, deviceId(), optimizelyAttributes_);
    // The service's integers are 32-bit; wider values wrap as they always have.
    return value ? static_cast<long>(static_cast<std::int32_t>(*value)) : 0;
}

bool VLOptimizelyManager::isFeatureEnabledInCurrentVersion(const std::string& key) const {
    if (!getIsFeatureEnabled(key)) {
        return false;
    }
    const long long build = ns::text::parseInteger(bundleVersionText().value_or("-1")).value_or(-1);
    if (build == -1) {
        return true;
    }
    // Minor versions weigh 1000, as the gate has always computed it (2.3.4 requires a build above 23004).
    const long required = getFeatureVariableInteger(key, "MAJOR-VERSION") * 10000 +
                          getFeatureVariableInteger(key, "MINOR-VERSION") * 1000 +
                          getFeatureVariableInteger(key, "SUBMINOR-VERSION");
    return required < build;
}

void VLOptimizelyManager::recordABTestOnOmnitureWithExperimentKey(const std::string& experimentKey,
                                                                  const std::string& experimentId,
                                                                  const std::string& variationName,
                                                                  const std::string& variationId) {
    const std::string value =
        ns::format("%@(%@)", experimentKey, experimentId) + ":" + ns::format("%@(%@)", variationName, variationId);
    VLTrackingClient::sharedClient()->queueImpressionByKey(std::nullopt, ns::Value::object({{kTrackingList2, value}}));
}

void VLOptimizelyManager::recordFeatureFlagWithFeatureKey(const std::string& featureKey, bool isEnabled) {
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        std::nullopt,
        ns::Value::object({{kTrackingList2, ns::format("%@(%@)", featureKey, isEnabled ? "true" : "false")}}));
}

std::string VLOptimizelyManager::deviceId() const {
    auto store = defaults();
    if (auto stored = store->stringForKey(kOptimizelyDeviceIdKey)) {
        return *stored;
    }
    const std::string made = ns::text::uppercased(ns::UUID().UUIDString());
    store->setObject(ns::PropertyValue(made), kOptimizelyDeviceIdKey);
    return made;
}

std::vector<std::shared_ptr<VLOptimizelyExperiment>> VLOptimizelyManager::experiments() const {
    std::vector<std::shared_ptr<VLOptimizelyExperiment>> out;
    if (client_) {
        for (const auto& experiment : client_->config().experiments()) {
            out.push_back(VLOptimizelyExperiment::initWithDictionary(experiment.json));
        }
    }
    return out;
}

std::optional<std::string> VLOptimizelyManager::userIdForTestId(const std::string& experimentKey) const {
    return defaults()->stringForKey(experimentKey);
}

void VLOptimizelyManager::setUserId(const std::string& userId, const std::string& experimentKey) {
    defaults()->setObject(ns::PropertyValue(userId), experimentKey);
}
