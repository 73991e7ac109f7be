#pragma once
// One row of a section, drawn in row-level mode from its section's paints: a row without listings (state
// 0) takes the selected paint at half opacity, an available row is outlined in black, every row 2 wide.

#include "VLSeatMap/Layers/VLSeatMapBaseLayer.h"
#include "VLSeatMap/Models/VLSeatMapRow.h"
#include "VLSeatMap/Models/VLSeatMapSection.h"
#include "VLSeatMap/Models/VLSeatMapSectionRenderConfiguration.h"

#include <memory>

class VLSeatMapRowLayer : public VLSeatMapBaseLayer {
public:
    [[nodiscard]] std::string className() const override { return "VLSeatMapRowLayer"; }

    void setState(long state);
    // Whether setState(state) with these paints sets every paint, so no earlier state shows through.
    [[nodiscard]] static bool statePaintsFully(const VLSeatMapSectionRenderConfigurationPtr& renderConfig, long state);
    [[nodiscard]] long state() const { return state_; }

    [[nodiscard]] const VLSeatMapRowPtr& row() const { return row_; }
    void setRow(VLSeatMapRowPtr v) { row_ = std::move(v); }
    [[nodiscard]] const VLSeatMapSectionPtr& section() const { return section_; }
    void setSection(VLSeatMapSectionPtr v) { section_ = std::move(v); }
    [[nodiscard]] const VLSeatMapSectionRenderConfigurationPtr& renderConfig() const { return renderConfig_; }
    void setRenderConfig(VLSeatMapSectionRenderConfigurationPtr v) { renderConfig_ = std::move(v); }

private:
    VLSeatMapRowPtr row_;
    VLSeatMapSectionPtr section_;
    VLSeatMapSectionRenderConfigurationPtr renderConfig_;
    long state_ = VLSeatMapSectionStateUnavailable;
};

using VLSeatMapRowLayerPtr = std::shared_ptr<VLSeatMapRowLayer>;
