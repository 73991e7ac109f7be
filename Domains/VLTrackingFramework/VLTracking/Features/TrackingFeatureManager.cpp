#include "VLTracking/Features/TrackingFeatureManager.h"

#include "VLUtilities/Core/VLShared.h"

namespace {

// The one instance; the initialiser stays private to everyone else.
struct SharedTrackingFeatureManager : TrackingFeatureManager {
    SharedTrackingFeatureManager() : TrackingFeatureManager(Private{}) {}
};

} // namespace

TrackingFeatureManager::TrackingFeatureManager(Private) : optimizely_(VLOptimizelyManager::sharedInstance()) {}

std::shared_ptr<TrackingFeatureManager> TrackingFeatureManager::shared() {
    return vl::shared<SharedTrackingFeatureManager>();
}

void TrackingFeatureManager::resetSharedForTesting() {
    vl::resetShared<SharedTrackingFeatureManager>();
}

bool TrackingFeatureManager::toggle(const std::string& variableKey) const {
    return optimizely_->isFeatureEnabledInCurrentVersion(kFeatureToggle) &&
           optimizely_->getFeatureVariableBoolean(kFeatureToggle, variableKey);
}

bool TrackingFeatureManager::isTealiumEnabled() const {
    return toggle(kTealiumEnabled);
}

bool TrackingFeatureManager::isOmnitureEnabled() const {
    return toggle(kOmnitureEnabled);
}
