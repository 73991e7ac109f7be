#pragma once
// The experiments configuration of a project, read from a datafile (JSON):
//
//   {"revision": "3",
//    "experiments": [{"id", "key", "status": "Running", "variations": [{"id", "key"}],
//                     "trafficAllocation": [{"entityId": variation id, "endOfRange": 0...10000}],
//                     "forcedVariations": {user id: variation key},
//                     "audience": {attribute: [accepted values]}}],
//    "groups": [{"id", "experiments": [...]}],
//    "featureFlags": [{"key", "enabled", "rolloutPercentage": 0...100, "variables": {name: bool or number}}]}
//
// Experiments inside groups can be activated but are not listed among the top-level ones.

#include "Foundation/Core/Value.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace experiments {

struct Variation {
    std::string id;
    std::string key;
};

struct Experiment {
    std::string id;
    std::string key;
    std::string status;
    std::vector<Variation> variations;
    std::vector<std::pair<std::string, int>> trafficAllocation; // variation id, end of range (exclusive)
    std::map<std::string, std::string> forcedVariations;        // user id -> variation key
    ns::Value audience;                                         // attribute -> accepted values
    ns::Value json;                                             // the entry as the datafile has it

    [[nodiscard]] const Variation* variationWithKey(std::string_view key) const;
    [[nodiscard]] const Variation* variationWithId(std::string_view id) const;
};

struct FeatureFlag {
    std::string key;
    bool enabled = false;
    int rolloutPercentage = 100;
    ns::Value variables = ns::Value::object();
};

class ProjectConfig {
public:
    // None when the text is not a datafile.
    [[nodiscard]] static std::optional<ProjectConfig> parse(std::string_view datafile);

    [[nodiscard]] const std::string& revision() const { return revision_; }
    // Top-level experiments in datafile order.
    [[nodiscard]] const std::vector<Experiment>& experiments() const { return experiments_; }
    // Any experiment, top-level or grouped.
    [[nodiscard]] const Experiment* experimentWithKey(std::string_view key) const;
    [[nodiscard]] const FeatureFlag* featureFlagWithKey(std::string_view key) const;

private:
    std::string revision_;
    std::vector<Experiment> experiments_;
    std::vector<Experiment> groupedExperiments_;
    std::vector<FeatureFlag> featureFlags_;
};

} // namespace experiments
