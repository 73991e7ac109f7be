#pragma once
// The one object the application asks about experiments: an experiment's variation (else the caller's
// default), feature flags and variables, and whether a feature is on for the running build. It keeps the
// installation's user id, the user attributes, tester overrides per experiment and the variation keys the
// event page caches, and records every exposure and flag answer through the tracking client. Every
// question answers at once on the caller's thread and never fails: without a configuration the answer is
// the default, off or zero.

#include "VLTracking/Models/VLOptimizelyConstants.h"
#include "VLTracking/Models/VLOptimizelyExperiment.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Data.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace experiments {
class Client;
}

class VLOptimizelyManager : public ns::Object {
public:
    VLOptimizelyManager();

    [[nodiscard]] static std::shared_ptr<VLOptimizelyManager> sharedInstance();
    static void resetSharedInstanceForTesting();

    // Builds the SDK client from the datafile it saved earlier, else from `defaultConfig`.
    void setupWithSDKKey(const std::string& sdkKey, const ns::Data& defaultConfig);

    // Activates the experiment (for the tester override's user when there is one) and answers its variation,
    // else `defaultKey`; an answer from the service is recorded as an exposure.
    [[nodiscard]] std::string variationKeyForExperimentKey(const std::string& experimentKey,
                                                           const std::string& experimentId,
                                                           const std::string& defaultKey);
    // The same, cached under `variantKey` for later reads with getVariantKey().
    void setVariationKeyForExperimentKey(const std::string& experimentKey, const std::string& experimentId,
                                         const std::string& defaultKey, const std::string& variantKey);
    [[nodiscard]] std::optional<std::string> getVariantKey(const std::string& variantKey) const;

    // Records the answer.
    [[nodiscard]] bool isFeatureEnabled(const std::string& featureKey);
    // Records nothing.
    [[nodiscard]] bool getIsFeatureEnabled(const std::string& featureKey) const;
    [[nodiscard]] bool getFeatureVariableBoolean(const std::string& featureKey, const std::string& variableKey) const;
    [[nodiscard]] long getFeatureVariableInteger(const std::string& featureKey, const std::string& variableKey) const;
    // The flag is on and the build is newer than MAJOR×10000 + MINOR×1000 + SUBMINOR of its variables.
    [[nodiscard]] bool isFeatureEnabledInCurrentVersion(const std::string& key) const;

    void recordABTestOnOmnitureWithExperimentKey(const std::string& experimentKey, const std::string& experimentId,
                                                 const std::string& variationName, const std::string& variationId);
    void recordFeatureFlagWithFeatureKey(const std::string& featureKey, bool isEnabled);

    // The installation's user id (an upper-case UUID made and stored on first use).
    [[nodiscard]] std::string deviceId() const;
    // Top-level experiments of the current configuration; empty before set-up.
    [[nodiscard]] std::vector<std::shared_ptr<VLOptimizelyExperiment>> experiments() const;
    [[nodiscard]] std::optional<std::string> userIdForTestId(const std::string& experimentKey) const;
    void setUserId(const std::string& userId, const std::string& experimentKey);

    // "device_type", "version_number" and "country".
    [[nodiscard]] static ns::Value optimizelyAttributes();

    [[nodiscard]] const std::shared_ptr<experiments::Client>& client() const { return client_; }
    void setClient(std::shared_ptr<experiments::Client> client) { client_ = std::move(client); }
    [[nodiscard]] const std::optional<std::map<std::string, std::string>>& variantKeysDictionary() const {
        return variantKeysDictionary_;
    }
    void setVariantKeysDictionary(std::optional<std::map<std::string, std::string>> v) {
        variantKeysDictionary_ = std::move(v);
    }
    [[nodiscard]] const ns::Value& attributes() const { return optimizelyAttributes_; }
    void setOptimizelyAttributes(ns::Value attributes) { optimizelyAttributes_ = std::move(attributes); }

    [[nodiscard]] std::string className() const override { return "VLOptimizelyManager"; }

private:
    std::shared_ptr<experiments::Client> client_;
    std::optional<std::map<std::string, std::string>> variantKeysDictionary_;
    ns::Value optimizelyAttributes_;
};

inline const std::string kOptimizelyDeviceIdKey = "Optimizely_Device_Id";
