#pragma once
// One section outline of the seat map, painted by its state from the section's render configuration; in
// row-level mode its fill is clear so the rows beneath show.

#include "VLSeatMap/Layers/VLSeatMapBaseLayer.h"
#include "VLSeatMap/Layers/VLSeatMapSectionLayerDelegate.h"
#include "VLSeatMap/Models/VLSeatMapSection.h"
#include "VLSeatMap/Models/VLSeatMapSectionRenderConfiguration.h"

#include <memory>

class VLSeatMapSectionLayer : public VLSeatMapBaseLayer {
public:
    [[nodiscard]] std::string className() const override { return "VLSeatMapSectionLayer"; }

    // Applies the state's paint (unchanged when the configuration lacks it) and tells the delegate.
    void setState(long state);
    [[nodiscard]] long state() const { return state_; }
    // The fill alone: clear in row-level mode, else the paint's fill or the default colour.
    void setupFillColorWithConfig(const VLSeatMapSectionStateRenderConfigurationPtr& config);
    void setRowLevelMode(bool rowLevelMode);
    [[nodiscard]] bool rowLevelMode() const { return rowLevelMode_; }

    [[nodiscard]] const VLSeatMapSectionPtr& section() const { return section_; }
    void setSection(VLSeatMapSectionPtr v) { section_ = std::move(v); }
    [[nodiscard]] const VLSeatMapSectionRenderConfigurationPtr& renderConfig() const { return renderConfig_; }
    void setRenderConfig(VLSeatMapSectionRenderConfigurationPtr v) { renderConfig_ = std::move(v); }
    [[nodiscard]] std::shared_ptr<VLSeatMapSectionLayerDelegate> mapDelegate() const { return mapDelegate_.lock(); }
    void setMapDelegate(std::weak_ptr<VLSeatMapSectionLayerDelegate> v) { mapDelegate_ = std::move(v); }

private:
    bool rowLevelMode_ = false;
    VLSeatMapSectionPtr section_;
    VLSeatMapSectionRenderConfigurationPtr renderConfig_;
    long state_ = VLSeatMapSectionStateUnavailable;
    std::weak_ptr<VLSeatMapSectionLayerDelegate> mapDelegate_;
};

using VLSeatMapSectionLayerPtr = std::shared_ptr<VLSeatMapSectionLayer>;
