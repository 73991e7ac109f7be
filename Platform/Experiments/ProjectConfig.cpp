#include "Experiments/ProjectConfig.h"

namespace experiments {

namespace {

Experiment readExperiment(const ns::Value& entry) {
    Experiment e;
    e.id = entry["id"].descriptionOfScalar();
    e.key = entry["key"].stringValue();
    e.status = entry["status"].stringValue();
    for (const auto& v : entry["variations"].elements()) {
        e.variations.push_back({v["id"].descriptionOfScalar(), v["key"].stringValue()});
    }
    for (const auto& t : entry["trafficAllocation"].elements()) {
        e.trafficAllocation.emplace_back(t["entityId"].descriptionOfScalar(),
                                         static_cast<int>(t["endOfRange"].integerValue()));
    }
    for (const auto& [user, variation] : entry["forcedVariations"].members()) {
        e.forcedVariations[user] = variation.stringValue();
    }
    e.audience = entry["audience"];
    e.json = entry;
    return e;
}

} // namespace

const Variation* Experiment::variationWithKey(std::string_view wanted) const {
    for (const auto& v : variations) {
        if (v.key == wanted) {
            return &v;
        }
    }
    return nullptr;
}

const Variation* Experiment::variationWithId(std::string_view wanted) const {
    for (const auto& v : variations) {
        if (v.id == wanted) {
            return &v;
        }
    }
    return nullptr;
}

std::optional<ProjectConfig> ProjectConfig::parse(std::string_view datafile) {
    const auto root = ns::Value::parseJSON(datafile);
    if (!root || !root->isObject() || !(*root)["experiments"].isArray()) {
        return std::nullopt;
    }
    ProjectConfig config;
    config.revision_ = (*root)["revision"].descriptionOfScalar();
    for (const auto& entry : (*root)["experiments"].elements()) {
        config.experiments_.push_back(readExperiment(entry));
    }
    for (const auto& group : (*root)["groups"].elements()) {
        for (const auto& entry : group["experiments"].elements()) {
            config.groupedExperiments_.push_back(readExperiment(entry));
        }
    }
    for (const auto& entry : (*root)["featureFlags"].elements()) {
        FeatureFlag flag;
        flag.key = entry["key"].stringValue();
        flag.enabled = entry["enabled"].boolValue();
        if (entry.contains("rolloutPercentage")) {
            flag.rolloutPercentage = static_cast<int>(entry["rolloutPercentage"].integerValue());
        }
        if (entry["variables"].isObject()) {
            flag.variables = entry["variables"];
        }
        config.featureFlags_.push_back(std::move(flag));
    }
    return config;
}

const Experiment* ProjectConfig::experimentWithKey(std::string_view key) const {
    for (const auto* list : {&experiments_, &groupedExperiments_}) {
        for (const auto& e : *list) {
            if (e.key == key) {
                return &e;
            }
        }
    }
    return nullptr;
}

const FeatureFlag* ProjectConfig::featureFlagWithKey(std::string_view key) const {
    for (const auto& f : featureFlags_) {
        if (f.key == key) {
            return &f;
        }
    }
    return nullptr;
}

} // namespace experiments
