#include "VLTracking/Data/OptimizelyABTestConfigDataStore.h"

#include "Rx/NotificationStream.h"

OptimizelyABTestConfigDataStore::OptimizelyABTestConfigDataStore(
    std::shared_ptr<ns::NotificationCenter> notificiationCenter, std::shared_ptr<VLOptimizelyManager> optimizely)
    : notificationCenter_(std::move(notificiationCenter)), optimizely_(std::move(optimizely)) {}

template <class T, class Compute> rx::Observable<T> OptimizelyABTestConfigDataStore::stream(Compute compute) {
    // The streams do not own the manager: the process-wide one outlives them.
    std::weak_ptr<VLOptimizelyManager> manager = optimizely_;
    auto first = rx::Observable<T>::just(compute(*optimizely_));
    auto updates = rx::notifications(notificationCenter_, notificationName_)
                       .compactMap([manager, compute](const ns::Notification&) -> std::optional<T> {
                           if (const auto strong = manager.lock()) {
                               return compute(*strong);
                           }
                           return std::nullopt;
                       });
    return rx::Observable<T>::concat({first, updates});
}

std::map<std::string, Experiment>
OptimizelyABTestConfigDataStore::experimentsFor(VLOptimizelyManager& optimizely, const std::vector<std::string>& keys) {
    std::map<std::string, Experiment> out;
    for (const auto& key : keys) {
        std::shared_ptr<VLOptimizelyExperiment> found;
        for (const auto& experiment : optimizely.experiments()) {
            if (experiment->experimentKey() == key) {
                found = experiment;
                break;
            }
        }
        Experiment answer{key, Experiment::featureFlag(false)};
        if (found) {
            const std::string variation =
                optimizely.variationKeyForExperimentKey(found->experimentKey(), found->experimentId(), "");
            answer.type = Experiment::variant(variation.empty() ? std::nullopt : std::optional(variation));
        } else {
            answer.type = Experiment::featureFlag(optimizely.isFeatureEnabled(key));
        }
        out.insert_or_assign(key, std::move(answer));
    }
    return out;
}

rx::Observable<std::map<std::string, Experiment>>
OptimizelyABTestConfigDataStore::observe(const std::vector<std::string>& keys) {
    return stream<std::map<std::string, Experiment>>(
        [keys](VLOptimizelyManager& optimizely) { return experimentsFor(optimizely, keys); });
}

rx::Observable<bool> OptimizelyABTestConfigDataStore::observe(const std::string& flagKey) {
    return stream<bool>([flagKey](VLOptimizelyManager& optimizely) { return optimizely.isFeatureEnabled(flagKey); });
}

rx::Observable<std::string> OptimizelyABTestConfigDataStore::observe(const std::string& experimentKey,
                                                                     const std::string& experimentID,
                                                                     const std::string& defaultKey) {
    return stream<std::string>([experimentKey, experimentID, defaultKey](VLOptimizelyManager& optimizely) {
        return optimizely.variationKeyForExperimentKey(experimentKey, experimentID, defaultKey);
    });
}
