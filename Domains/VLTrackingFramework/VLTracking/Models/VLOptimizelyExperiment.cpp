#include "VLTracking/Models/VLOptimizelyExperiment.h"

#include "VLUtilities/Core/VLModelFields.h"

namespace {

// Ids may come as numbers or texts.
std::string readText(const ns::Value& dictionary, std::string_view key) {
    const ns::Value value = dictionary[key];
    return value.isNull() ? std::string() : value.descriptionOfScalar();
}

// Only entries whose variation is a text.
ns::Value readForced(const ns::Value& dictionary, std::string_view key) {
    ns::Value out = ns::Value::object();
    for (const auto& [user, variation] : dictionary[key].members()) {
        if (variation.isString()) {
            out.set(user, variation);
        }
    }
    return out;
}

} // namespace

struct VLOptimizelyExperiment::Fields {
    using M = VLOptimizelyExperiment;
    static constexpr auto all = std::tuple{
        VLModelFields::field(&M::experimentId_, {.key = "id"}, VLModelFields::NotArchived, readText),
        VLModelFields::field(&M::experimentKey_, {.key = "key"}, VLModelFields::NotArchived, readText),
        VLModelFields::field(&M::forcedVariations_, {.key = "forcedVariations"}, VLModelFields::NotArchived,
                             readForced),
    };
};

std::shared_ptr<VLOptimizelyExperiment> VLOptimizelyExperiment::initWithDictionary(const ns::Value& dictionary) {
    auto experiment = std::make_shared<VLOptimizelyExperiment>();
    VLModelFields::readJSON(*experiment, Fields::all, dictionary);
    return experiment;
}

std::map<std::string, std::string> VLOptimizelyExperiment::forcedVariations() const {
    std::map<std::string, std::string> out;
    for (const auto& [user, variation] : forcedVariations_.members()) {
        out[user] = variation.stringValue();
    }
    return out;
}

void VLOptimizelyExperiment::setForcedVariations(const std::map<std::string, std::string>& forcedVariations) {
    forcedVariations_ = ns::Value::object();
    for (const auto& [user, variation] : forcedVariations) {
        forcedVariations_.set(user, variation);
    }
}

bool VLOptimizelyExperiment::isEqual(const ns::Object* other) const {
    return VLModelFields::isEqual(*this, other, Fields::all);
}

std::size_t VLOptimizelyExperiment::hash() const {
    return VLModelFields::hashFields(*this, Fields::all);
}
