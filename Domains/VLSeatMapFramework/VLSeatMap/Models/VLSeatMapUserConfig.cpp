#include "VLSeatMap/Models/VLSeatMapUserConfig.h"

void VLSeatMapUserConfig::resetOption() {
    zoneMode_ = 0;
    multiSelectSection_ = shouldDefaultMultiSelectSection_;
}

bool VLSeatMapUserConfig::isEqual(const ns::Object* other) const {
    const auto* config = dynamic_cast<const VLSeatMapUserConfig*>(other);
    return config && config->zoneMode_ == zoneMode_ &&
           config->shouldDefaultMultiSelectSection_ == shouldDefaultMultiSelectSection_ &&
           config->multiSelectSection_ == multiSelectSection_;
}

std::size_t VLSeatMapUserConfig::hash() const {
    return static_cast<std::size_t>(zoneMode_) ^ static_cast<std::size_t>(multiSelectSection_) ^
           static_cast<std::size_t>(shouldDefaultMultiSelectSection_);
}
