#include "VLSeatMap/Layers/VLSeatMapLayer.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLString.h"

#include "UIKit/Core/Transaction.h"

#include "Foundation/Core/Assert.h"

#include <algorithm>

namespace {

// The layer at its outline's box, with the outline moved into the layer's own coordinates.
void place(VLSeatMapBaseLayer& layer, const ui::BezierPath& path) {
    const ui::Rect& box = layer.bezierPathBounds();
    layer.setFrame(box);
    ui::BezierPath moved = path;
    moved.applyTransform(ui::AffineTransform::makeTranslation(-box.origin.x, -box.origin.y));
    layer.setPath(std::move(moved));
}

} // namespace

VLSeatMapLayer::VLSeatMapLayer() : renderConfig_(std::make_shared<VLSeatMapRenderConfiguration>()) {}

bool VLSeatMapLayer::wantsRowLevelModeAtZoomScale(double zoomScale) {
    return zoomScale > 0 && 1.0 / zoomScale <= VLSeatMapRowLevelInverseZoomLimit;
}

void VLSeatMapLayer::setSvgString(const std::optional<std::string>& svg,
                                  const VLSeatMapModel::SectionDictionary& sectionData) {
    if (!svg || svg->empty()) {
        return;
    }
    for (const auto& layer : sectionLayers_) {
        layer->removeFromSuperlayer();
    }
    sectionLayers_.clear();
    if (rowsLayer_) {
        rowsLayer_->removeFromSuperlayer();
    }
    rowsLayer_ = ui::Layer::layer();
    sectionPaths_.clear();
    sectionBoxes_.clear();
    sectionsContainingRowLayer_.clear();
    sectionDictionary_.clear();
    rowDictionary_.clear();
    pendingRows_.clear();
    pendingRowsBySection_.clear();
    laidOut_ = false;

    // The rows of a section follow one another: what was found for the last section id is asked first.
    std::optional<std::string_view> lastId;
    const VLSeatMapSectionPtr* lastSection = nullptr;
    VLSeatMapSectionRenderConfigurationPtr lastRowConfig;
    std::vector<std::size_t>* lastRowIndices = nullptr;
    std::vector<std::string> problems;
    ui::Transaction::begin();
    ui::Transaction::setDisableActions(true);
    ui::readSVGPathElements(
        *svg,
        [&](ui::SVGPathElementInText& element) {
            const auto sectionId = element.attribute("section");
            if (!sectionId) {
                return;
            }
            if (lastId != sectionId) {
                const auto found = sectionData.find(*sectionId);
                lastId = sectionId;
                lastSection = found == sectionData.end() || !found->second ? nullptr : &found->second;
                lastRowConfig = nullptr;
                lastRowIndices = nullptr;
            }
            if (!lastSection || element.attribute("display") == "none") {
                return;
            }
            const ui::Rect box = element.path.bounds();
            if (box.isNull() || (box.size.width == 0 && box.size.height == 0)) {
                return;
            }
            const auto rowId = element.attribute("row");
            if (!rowId || rowId->empty()) {
                addPathForSection(element, *lastSection);
                return;
            }
            // A row: its layer is made on first need (see the header).
            const VLSeatMapSectionPtr& section = *lastSection;
            VLSeatMapRowPtr row;
            if (section->rows()) {
                if (const auto found = section->rows()->find(*rowId); found != section->rows()->end()) {
                    row = found->second;
                }
            }
            if (!row) {
                return; // a row its section does not have is dropped
            }
            if (!lastRowIndices) {
                static const std::string kNoId;
                const std::string& id = section->sectionId() ? *section->sectionId() : kNoId;
                lastRowConfig = renderConfig_->configForSectionId(id);
                lastRowIndices = &pendingRowsBySection_[id];
                sectionsContainingRowLayer_.insert(id);
            }
            lastRowIndices->push_back(pendingRows_.size());
            pendingRows_.push_back({std::move(element.path), section, std::move(row), lastRowConfig, {}});
        },
        problems);
    for (const auto& problem : problems) {
        // One bad outline costs its own shape only; the rest of the map is drawn.
        VL_LOG_WARNING("Seat map path skipped: %@", problem);
    }
    insertSublayer(rowsLayer_, 0);
    setNeedsLayout();
    ui::Transaction::commit();
}

void VLSeatMapLayer::addPathForSection(ui::SVGPathElementInText& element, const VLSeatMapSectionPtr& section) {
    auto layer = std::make_shared<VLSeatMapSectionLayer>();
    ui::BezierPath path = std::move(element.path);
    if (element.transform) {
        path.applyTransform(*element.transform);
    }
    layer->setBezierPath(path);
    layer->setPath(path);
    layer->setFillRule(path.usesEvenOddFillRule ? ui::kCAFillRuleEvenOdd : ui::kCAFillRuleNonZero);
    layer->setDefaultFillColor(section->sectionColor());
    layer->setRenderConfig(renderConfig_->configForSectionId(section->sectionId().value_or("")));
    layer->setMapDelegate(selfAs<VLSeatMapLayer>());
    layer->setState(VLSeatMapSectionStateUnavailable);
    layer->setSection(section);
    insertSublayer(layer, sectionLayers_.size());
    sectionLayers_.push_back(layer);
    const ui::Rect& box = layer->bezierPathBounds();
    sectionBoxes_.push_back({box.minX(), box.minY(), box.maxX(), box.maxY()});
    sectionPaths_.push_back(std::move(path));
    sectionDictionary_.insert_or_assign(section->sectionId().value_or(""), std::move(layer));
}

void VLSeatMapLayer::makeRowLayers() const {
    if (pendingRows_.empty()) {
        return;
    }
    ui::Transaction::begin();
    ui::Transaction::setDisableActions(true);
    const VLSeatMapSection* lastSection = nullptr;
    std::vector<VLSeatMapRowLayerPtr>* lastRows = nullptr;
    for (auto& pending : pendingRows_) {
        auto layer = std::make_shared<VLSeatMapRowLayer>();
        layer->setBezierPath(std::move(pending.path));
        if (laidOut_) {
            placeRowLayer(*layer);
        } else {
            layer->setPath(layer->bezierPath());
        }
        layer->setFillRule(layer->bezierPath().usesEvenOddFillRule ? ui::kCAFillRuleEvenOdd : ui::kCAFillRuleNonZero);
        layer->setRenderConfig(std::move(pending.renderConfig));
        layer->setDefaultFillColor(pending.section->sectionColor());
        // As made at once: unavailable, then each state passed on (the first may repaint everything itself).
        if (pending.states.empty() ||
            !VLSeatMapRowLayer::statePaintsFully(layer->renderConfig(), pending.states.front())) {
            layer->setState(VLSeatMapSectionStateUnavailable);
        }
        for (const long state : pending.states) {
            layer->setState(state);
        }
        layer->setSection(pending.section);
        layer->setRow(std::move(pending.row));
        // Rows show only in row-level mode, and a row without listings not even then.
        layer->setHidden(true);
        rowsLayer_->addSublayer(layer);
        if (pending.section.get() != lastSection) {
            lastSection = pending.section.get();
            lastRows = &rowDictionary_[pending.section->sectionId().value_or("")];
        }
        lastRows->push_back(std::move(layer));
    }
    pendingRows_.clear();
    pendingRowsBySection_.clear();
    ui::Transaction::commit();
}

void VLSeatMapLayer::layoutSublayers() {
    ui::Layer::layoutSublayers();
    VL_ASSERT(sectionLayers_.size() == sectionPaths_.size(), "must be equal");
    for (std::size_t i = 0; i < sectionLayers_.size(); ++i) {
        place(*sectionLayers_[i], sectionPaths_[i]);
    }
    // Rows not made yet are placed when they are.
    for (const auto& [sectionId, rows] : rowDictionary_) {
        for (const auto& row : rows) {
            placeRowLayer(*row);
        }
    }
    laidOut_ = true;
}

void VLSeatMapLayer::placeRowLayer(VLSeatMapRowLayer& layer) const {
    place(layer, layer.bezierPath());
}

void VLSeatMapLayer::setRowLevelMode(bool rowLevelMode) {
    rowLevelMode_ = rowLevelMode;
    if (rowLevelMode) {
        makeRowLayers();
    }
    for (const auto& sectionId : sectionsContainingRowLayer_) {
        if (const auto layer = layerAtSectionId(sectionId)) {
            layer->setRowLevelMode(rowLevelMode);
        }
    }
    for (const auto& [sectionId, rows] : rowDictionary_) {
        for (const auto& row : rows) {
            row->setHidden(row->state() == VLSeatMapSectionStateUnavailable || !rowLevelMode);
        }
    }
}

void VLSeatMapLayer::setInitialSectionStateWithSectionIds(const std::vector<std::string>& sectionIds) {
    const std::set<std::string_view> named(sectionIds.begin(), sectionIds.end());
    for (const auto& [sectionId, layer] : sectionDictionary_) {
        layer->setState(named.contains(sectionId) ? VLSeatMapSectionStateAvailable : VLSeatMapSectionStateUnavailable);
    }
}

void VLSeatMapLayer::showOnlySectionsWithSectionIds(const std::vector<std::string>& sectionIds) {
    const std::set<std::string_view> named(sectionIds.begin(), sectionIds.end());
    for (const auto& [sectionId, layer] : sectionDictionary_) {
        if (!named.contains(sectionId)) {
            layer->setState(VLSeatMapSectionStateUnavailable);
        }
    }
}

VLSeatMapSectionLayerPtr VLSeatMapLayer::layerContainingPoint(ui::Point point) const {
    for (std::size_t i = 0; i < sectionBoxes_.size(); ++i) {
        const Box& box = sectionBoxes_[i];
        if (point.x < box.minX || point.x > box.maxX || point.y < box.minY || point.y > box.maxY) {
            continue;
        }
        if (sectionLayers_[i]->bezierPath().containsPoint(point)) {
            return sectionLayers_[i];
        }
    }
    return nullptr;
}

VLSeatMapSectionLayerPtr VLSeatMapLayer::layerAtSectionId(std::string_view sectionId) const {
    const auto found = sectionDictionary_.find(sectionId);
    return found == sectionDictionary_.end() ? nullptr : found->second;
}

VLSeatMapRowLayerPtr VLSeatMapLayer::layerAtSectionId(std::string_view sectionId, std::string_view rowId) const {
    makeRowLayers();
    const auto rows = rowDictionary_.find(sectionId);
    if (rows == rowDictionary_.end()) {
        return nullptr;
    }
    for (const auto& layer : rows->second) {
        if (layer->row() && layer->row()->rowId() && VLString::isEqualToCaselessString(*layer->row()->rowId(), rowId)) {
            return layer;
        }
    }
    return nullptr;
}

std::vector<std::string> VLSeatMapLayer::selectedSectionIds() const {
    std::vector<std::string> ids;
    for (const auto& layer : sectionLayers_) {
        if (layer->state() == VLSeatMapSectionStateSelected && layer->section() && layer->section()->sectionId()) {
            ids.push_back(*layer->section()->sectionId());
        }
    }
    return ids;
}

std::vector<VLSeatMapSectionLayerPtr> VLSeatMapLayer::layersInZones(const std::vector<std::string>& zoneIds) const {
    std::vector<VLSeatMapSectionLayerPtr> layers;
    for (const auto& layer : sectionLayers_) {
        if (layer->section() &&
            std::find(zoneIds.begin(), zoneIds.end(), layer->section()->zoneId()) != zoneIds.end()) {
            layers.push_back(layer);
        }
    }
    return layers;
}

bool VLSeatMapLayer::rowHasTicketAtSection(const std::optional<std::string>& sectionId,
                                           const std::optional<std::string>& rowId) const {
    if (!sectionId || !rowId) {
        return false;
    }
    const auto delegate = mapDelegate();
    return delegate && delegate->rowHasTicketAtSection(*sectionId, *rowId);
}

bool VLSeatMapLayer::hasRowLevelDataForSection(const std::optional<std::string>& sectionId) const {
    if (!sectionId) {
        return false;
    }
    return sectionsContainingRowLayer_.contains(*sectionId);
}

ui::Size VLSeatMapLayer::preferredFrameSize() const {
    double minX = 0, minY = 0, maxX = 0, maxY = 0; // the map origin is always inside
    for (const Box& box : sectionBoxes_) {
        minX = std::min(minX, box.minX), minY = std::min(minY, box.minY);
        maxX = std::max(maxX, box.maxX), maxY = std::max(maxY, box.maxY);
    }
    return {maxX - minX, maxY - minY};
}

void VLSeatMapLayer::stateDidChangeForSectionLayer(VLSeatMapSectionLayer& sectionLayer) {
    const auto& section = sectionLayer.section();
    if (!section) {
        return;
    }
    const long state = sectionLayer.state();
    if (state != VLSeatMapSectionStateUnavailable && state != VLSeatMapSectionStateAvailable &&
        state != VLSeatMapSectionStateSelected) {
        return;
    }
    auto rowState = [&](const VLSeatMapRowPtr& row) {
        if (state != VLSeatMapSectionStateSelected) {
            return state;
        }
        const bool hasTicket = rowHasTicketAtSection(section->sectionId(), row->rowId());
        return hasTicket ? long{VLSeatMapSectionStateSelected} : long{VLSeatMapSectionStateUnavailable};
    };
    const std::string_view sectionId = section->sectionId() ? std::string_view(*section->sectionId()) : "";
    if (const auto rows = rowDictionary_.find(sectionId); rows != rowDictionary_.end()) {
        for (const auto& row : rows->second) {
            row->setState(rowState(row->row()));
        }
        return;
    }
    const auto pending = pendingRowsBySection_.find(sectionId);
    if (pending == pendingRowsBySection_.end()) {
        return;
    }
    for (const std::size_t index : pending->second) {
        // Kept for the layer to go through when it is made; a state that sets every paint ends the list.
        PendingRow& row = pendingRows_[index];
        const long next = rowState(row.row);
        if (VLSeatMapRowLayer::statePaintsFully(row.renderConfig, next)) {
            row.states.clear();
        }
        if (row.states.empty() || row.states.back() != next) {
            row.states.push_back(next);
        }
    }
}
