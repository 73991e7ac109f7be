#include "VLSeatMap/Models/VLSeatMapSectionRenderConfiguration.h"

void VLSeatMapSectionRenderConfiguration::setConfig(const VLSeatMapSectionStateRenderConfigurationPtr& config,
                                                    long state) {
    if (config) {
        configs_[state] = config;
    } else {
        configs_.erase(state);
    }
}

VLSeatMapSectionStateRenderConfigurationPtr VLSeatMapSectionRenderConfiguration::configForState(long state) const {
    const auto found = configs_.find(state);
    return found == configs_.end() ? nullptr : found->second;
}
