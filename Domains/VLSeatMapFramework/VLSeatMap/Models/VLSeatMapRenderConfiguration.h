#pragma once
// A map's paints by section id, with a default for sections that have none of their own.

#include "VLSeatMap/Models/VLSeatMapSectionRenderConfiguration.h"

#include "Foundation/Core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

class VLSeatMapRenderConfiguration : public ns::Object {
public:
    using ConfigDictionary = std::map<std::string, VLSeatMapSectionRenderConfigurationPtr, std::less<>>;

    // Stores the section's configuration, replacing an earlier one; nullptr removes it.
    void setConfig(const VLSeatMapSectionRenderConfigurationPtr& config, std::string_view sectionId);
    // The section's own configuration, else the default (which may be none).
    [[nodiscard]] VLSeatMapSectionRenderConfigurationPtr configForSectionId(std::string_view sectionId) const;

    [[nodiscard]] const VLSeatMapSectionRenderConfigurationPtr& defaultSectionConfig() const {
        return defaultSectionConfig_;
    }
    void setDefaultSectionConfig(VLSeatMapSectionRenderConfigurationPtr v) { defaultSectionConfig_ = std::move(v); }
    [[nodiscard]] const ConfigDictionary& configDict() const { return configDict_; }
    void setConfigDict(ConfigDictionary v) { configDict_ = std::move(v); }

    [[nodiscard]] std::string className() const override { return "VLSeatMapRenderConfiguration"; }

private:
    VLSeatMapSectionRenderConfigurationPtr defaultSectionConfig_;
    ConfigDictionary configDict_;
};

using VLSeatMapRenderConfigurationPtr = std::shared_ptr<VLSeatMapRenderConfiguration>;
