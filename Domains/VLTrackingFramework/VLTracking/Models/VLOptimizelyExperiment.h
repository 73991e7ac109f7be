#pragma once
// One experiment of the current experiments configuration: id, key and the users forced to a variation.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <map>
#include <memory>
#include <string>

class VLOptimizelyExperiment : public ns::Object {
public:
    VLOptimizelyExperiment() = default;
    // From the experiment's entry of the datafile.
    [[nodiscard]] static std::shared_ptr<VLOptimizelyExperiment> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::string& experimentId() const { return experimentId_; }
    void setExperimentId(std::string v) { experimentId_ = std::move(v); }
    [[nodiscard]] const std::string& experimentKey() const { return experimentKey_; }
    void setExperimentKey(std::string v) { experimentKey_ = std::move(v); }
    // User id -> variation key.
    [[nodiscard]] std::map<std::string, std::string> forcedVariations() const;
    void setForcedVariations(const std::map<std::string, std::string>& forcedVariations);

    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;
    [[nodiscard]] std::string className() const override { return "VLOptimizelyExperiment"; }

private:
    struct Fields;
    std::string experimentId_;
    std::string experimentKey_;
    ns::Value forcedVariations_ = ns::Value::object(); // user id -> variation key texts
};
