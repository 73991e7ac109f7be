#pragma once
// Two remotely switchable tracking toggles read from a feature flag's variables: whether the tag manager
// and whether the web-analytics reporting are on. Off whenever the flag is off for the running build.

#include "VLTracking/Models/VLOptimizelyManager.h"

#include "Foundation/Core/Object.h"

#include <memory>
#include <string>

class TrackingFeatureManager : public ns::Object {
protected:
    struct Private {};

public:
    explicit TrackingFeatureManager(Private);

    [[nodiscard]] static std::shared_ptr<TrackingFeatureManager> shared();
    static void resetSharedForTesting();

    [[nodiscard]] bool isTealiumEnabled() const;
    [[nodiscard]] bool isOmnitureEnabled() const;

    [[nodiscard]] std::string className() const override { return "TrackingFeatureManager"; }

private:
    [[nodiscard]] bool toggle(const std::string& variableKey) const;

    std::shared_ptr<VLOptimizelyManager> optimizely_;
    const std::string kFeatureToggle = "TEALIUM-14-FEATURE-TOGGLE";
    const std::string kTealiumEnabled = "TEALIUM-ENABLED";
    const std::string kOmnitureEnabled = "OMNITURE-ENABLED";
};
