#pragma once
// The interactive seat map: one shape layer per section outline and per row of the model's SVG text, in map
// units (4096 by 4096), with look-ups by id, section states carried to the rows, the section hit test and
// the row-level view that screens switch on when zoomed in.
// Row layers (most of a map's layers, all hidden outside row-level mode) are made when row-level mode first
// comes on or something asks for rows (rowsLayer, rowDictionary, the row look-up), whichever is first;
// until then each row keeps its outline and the states its section passed to it, so the layers come out as
// they would have been made at once.

#include "VLSeatMap/Layers/VLSeatMapLayerDelegate.h"
#include "VLSeatMap/Layers/VLSeatMapRowLayer.h"
#include "VLSeatMap/Layers/VLSeatMapSectionLayer.h"
#include "VLSeatMap/Layers/VLSeatMapSectionLayerDelegate.h"
#include "VLSeatMap/Models/VLSeatMapModel.h"
#include "VLSeatMap/Models/VLSeatMapRenderConfiguration.h"

#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/SVGPath.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Screens show rows once the map is drawn at least 1/7 of its size (zoom scale), and sections below that.
inline constexpr double VLSeatMapRowLevelInverseZoomLimit = 7.0;

class VLSeatMapLayer : public ui::Layer, public VLSeatMapSectionLayerDelegate {
public:
    VLSeatMapLayer();
    [[nodiscard]] static std::shared_ptr<VLSeatMapLayer> layer() { return std::make_shared<VLSeatMapLayer>(); }
    [[nodiscard]] std::string className() const override { return "VLSeatMapLayer"; }

    // Builds every layer anew from the document; an empty or absent text leaves the map as it is.
    void setSvgString(const std::optional<std::string>& svg, const VLSeatMapModel::SectionDictionary& sectionData);
    void setRowLevelMode(bool rowLevelMode);
    [[nodiscard]] bool rowLevelMode() const { return rowLevelMode_; }
    // Whether a screen at this zoom scale shows rows: 1 / zoomScale at most 7.
    [[nodiscard]] static bool wantsRowLevelModeAtZoomScale(double zoomScale);

    // State 1 for the sections named, 0 for the rest.
    void setInitialSectionStateWithSectionIds(const std::vector<std::string>& sectionIds);
    // State 0 for the sections not named; the others keep theirs.
    void showOnlySectionsWithSectionIds(const std::vector<std::string>& sectionIds);

    // The first section (in document order) whose outline holds the point in map units; rows are never hit.
    [[nodiscard]] VLSeatMapSectionLayerPtr layerContainingPoint(ui::Point point) const;
    [[nodiscard]] VLSeatMapSectionLayerPtr layerAtSectionId(std::string_view sectionId) const;
    // The section's row layer whose row id equals `rowId` without regard to case.
    [[nodiscard]] VLSeatMapRowLayerPtr layerAtSectionId(std::string_view sectionId, std::string_view rowId) const;
    [[nodiscard]] std::vector<std::string> selectedSectionIds() const;
    [[nodiscard]] std::vector<VLSeatMapSectionLayerPtr> layersInZones(const std::vector<std::string>& zoneIds) const;
    [[nodiscard]] bool rowHasTicketAtSection(const std::optional<std::string>& sectionId,
                                             const std::optional<std::string>& rowId) const;
    [[nodiscard]] bool hasRowLevelDataForSection(const std::optional<std::string>& sectionId) const;

    [[nodiscard]] ui::Size preferredFrameSize() const override;
    void layoutSublayers() override;
    void stateDidChangeForSectionLayer(VLSeatMapSectionLayer& sectionLayer) override;

    [[nodiscard]] const VLSeatMapRenderConfigurationPtr& renderConfig() const { return renderConfig_; }
    void setRenderConfig(VLSeatMapRenderConfigurationPtr v) { renderConfig_ = std::move(v); }
    // The container of the row layers, beneath the sections.
    [[nodiscard]] const std::shared_ptr<ui::Layer>& rowsLayer() const {
        makeRowLayers();
        return rowsLayer_;
    }
    [[nodiscard]] std::shared_ptr<VLSeatMapLayerDelegate> mapDelegate() const { return mapDelegate_.lock(); }
    void setMapDelegate(std::weak_ptr<VLSeatMapLayerDelegate> v) { mapDelegate_ = std::move(v); }
    [[nodiscard]] const std::map<std::string, VLSeatMapSectionLayerPtr, std::less<>>& sectionDictionary() const {
        return sectionDictionary_;
    }
    [[nodiscard]] const std::vector<ui::BezierPath>& sectionPaths() const { return sectionPaths_; }
    [[nodiscard]] const std::vector<VLSeatMapSectionLayerPtr>& sectionLayers() const { return sectionLayers_; }
    [[nodiscard]] const std::map<std::string, std::vector<VLSeatMapRowLayerPtr>, std::less<>>& rowDictionary() const {
        makeRowLayers();
        return rowDictionary_;
    }
    // Whether the row layers exist yet.
    [[nodiscard]] bool rowLayersMade() const { return pendingRows_.empty(); }
    [[nodiscard]] const std::set<std::string, std::less<>>& sectionsContainingRowLayer() const {
        return sectionsContainingRowLayer_;
    }

private:
    void addPathForSection(ui::SVGPathElementInText& element, const VLSeatMapSectionPtr& section);
    // A row whose layer is not made yet: what the layer would hold, and the states its section passed on
    // since (oldest first; none: still unavailable, as made).
    struct PendingRow {
        ui::BezierPath path;
        VLSeatMapSectionPtr section;
        VLSeatMapRowPtr row;
        VLSeatMapSectionRenderConfigurationPtr renderConfig;
        std::vector<long> states;
    };
    void makeRowLayers() const;
    void placeRowLayer(VLSeatMapRowLayer& layer) const;

    bool rowLevelMode_ = false;
    VLSeatMapRenderConfigurationPtr renderConfig_;
    std::shared_ptr<ui::Layer> rowsLayer_;
    std::weak_ptr<VLSeatMapLayerDelegate> mapDelegate_;
    std::map<std::string, VLSeatMapSectionLayerPtr, std::less<>> sectionDictionary_;
    std::vector<ui::BezierPath> sectionPaths_;
    std::vector<VLSeatMapSectionLayerPtr> sectionLayers_;
    // The outlines' boxes side by side as edges, so the hit test's walk over them is a few plain compares.
    struct Box {
        double minX, minY, maxX, maxY;
    };
    std::vector<Box> sectionBoxes_;
    // Made on first need (see the top of this file): filled by makeRowLayers() from the pending rows.
    mutable std::map<std::string, std::vector<VLSeatMapRowLayerPtr>, std::less<>> rowDictionary_;
    mutable std::vector<PendingRow> pendingRows_; // in document order
    mutable std::map<std::string, std::vector<std::size_t>, std::less<>> pendingRowsBySection_;
    std::set<std::string, std::less<>> sectionsContainingRowLayer_;
    bool laidOut_ = false; // since the last document: new row layers are placed as the layout would
};

using VLSeatMapLayerPtr = std::shared_ptr<VLSeatMapLayer>;
