#pragma once
// One section's paints by state; a state without one leaves the drawing as it is (no fallback).

#include "VLSeatMap/Models/VLSeatMapSectionStateRenderConfiguration.h"

#include "Foundation/Core/Object.h"

#include <map>
#include <memory>

// The states the section and row layers draw; any integer may be stored.
enum VLSeatMapSectionState : long {
    VLSeatMapSectionStateUnavailable = 0,
    VLSeatMapSectionStateAvailable = 1,
    VLSeatMapSectionStateSelected = 2,
};

class VLSeatMapSectionRenderConfiguration : public ns::Object {
public:
    // Stores the paint for `state`, replacing an earlier one; nullptr removes it.
    void setConfig(const VLSeatMapSectionStateRenderConfigurationPtr& config, long state);
    [[nodiscard]] VLSeatMapSectionStateRenderConfigurationPtr configForState(long state) const;

    [[nodiscard]] const std::map<long, VLSeatMapSectionStateRenderConfigurationPtr>& configs() const {
        return configs_;
    }
    [[nodiscard]] std::string className() const override { return "VLSeatMapSectionRenderConfiguration"; }

private:
    std::map<long, VLSeatMapSectionStateRenderConfigurationPtr> configs_;
};

using VLSeatMapSectionRenderConfigurationPtr = std::shared_ptr<VLSeatMapSectionRenderConfiguration>;
