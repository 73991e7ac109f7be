#pragma once
// What the newer features depend on to read experiments and flags as streams: each stream gives the
// current answer first and a new one whenever the experiment configuration is announced as changed; it
// never ends and never fails.

#include "VLTracking/Data/Experiment.h"

#include "Rx/Observable.h"

#include <map>
#include <string>
#include <vector>

class ExperimentsDataStore {
public:
    virtual ~ExperimentsDataStore() = default;
    // Key -> what the key is, with its answer.
    [[nodiscard]] virtual rx::Observable<std::map<std::string, Experiment>>
    observe(const std::vector<std::string>& keys) = 0;
};

class FeatureFlagEnabledDataStore {
public:
    virtual ~FeatureFlagEnabledDataStore() = default;
    [[nodiscard]] virtual rx::Observable<bool> observe(const std::string& flagKey) = 0;
};

class FeatureVariantDataStore {
public:
    virtual ~FeatureVariantDataStore() = default;
    [[nodiscard]] virtual rx::Observable<std::string>
    observe(const std::string& experimentKey, const std::string& experimentID, const std::string& defaultKey) = 0;
};
