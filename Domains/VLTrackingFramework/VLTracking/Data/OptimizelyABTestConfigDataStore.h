#pragma once
// The experiment streams over the experiments manager: the answer computed when observe() is called, then
// one freshly computed answer per VLABTestConfigDidUpdateNotification (from any sender), on the posting
// thread, equal answers included. Each computation asks the manager again, with its exposure records.

#include "VLTracking/Data/ExperimentsDataStore.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "Foundation/IO/NotificationCenter.h"

#include <memory>
#include <string>

class OptimizelyABTestConfigDataStore : public ExperimentsDataStore,
                                        public FeatureFlagEnabledDataStore,
                                        public FeatureVariantDataStore {
public:
    // The first label keeps its historical spelling.
    explicit OptimizelyABTestConfigDataStore(
        std::shared_ptr<ns::NotificationCenter> notificiationCenter = ns::NotificationCenter::defaultCenter(),
        std::shared_ptr<VLOptimizelyManager> optimizely = VLOptimizelyManager::sharedInstance());

    [[nodiscard]] rx::Observable<std::map<std::string, Experiment>>
    observe(const std::vector<std::string>& keys) override;
    [[nodiscard]] rx::Observable<bool> observe(const std::string& flagKey) override;
    [[nodiscard]] rx::Observable<std::string> observe(const std::string& experimentKey, const std::string& experimentID,
                                                      const std::string& defaultKey) override;

    [[nodiscard]] const std::string& notificationName() const { return notificationName_; }

    // The experiments answer for a list of keys (a key is an experiment when the configuration's top-level
    // list holds it, else a flag).
    [[nodiscard]] static std::map<std::string, Experiment> experimentsFor(VLOptimizelyManager& optimizely,
                                                                          const std::vector<std::string>& keys);

private:
    template <class T, class Compute> rx::Observable<T> stream(Compute compute);

    const std::string notificationName_ = VLABTestConfigDidUpdateNotification;
    std::shared_ptr<ns::NotificationCenter> notificationCenter_;
    std::shared_ptr<VLOptimizelyManager> optimizely_;
};
