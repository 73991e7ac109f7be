#include "VLSeatMap/Models/VLSeatMapRenderConfiguration.h"

void VLSeatMapRenderConfiguration::setConfig(const VLSeatMapSectionRenderConfigurationPtr& config,
                                             std::string_view sectionId) {
    if (config) {
        configDict_.insert_or_assign(std::string(sectionId), config);
    } else if (const auto found = configDict_.find(sectionId); found != configDict_.end()) {
        configDict_.erase(found);
    }
}

VLSeatMapSectionRenderConfigurationPtr
VLSeatMapRenderConfiguration::configForSectionId(std::string_view sectionId) const {
    const auto found = configDict_.find(sectionId);
    return found == configDict_.end() ? defaultSectionConfig_ : found->second;
}
