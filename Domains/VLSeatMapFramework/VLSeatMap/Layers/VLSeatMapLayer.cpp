#include "VLSeatMap/Layers/VLSeatMapLayer.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLString.h"

#include "UIKit/Core/Transaction.h"

#include "Foundation/Core/Assert.h"

#include <algorithm>

namespace {

const std::string* attribute(const ui::SVGPathElement& element, std::string_view name) {
    const auto found = element.attributes.find(name);
    return found == element.attributes.end() ? nullptr : &found->second;
}

// The outline moved into the layer's own coordinates.
ui::BezierPath localPath(const ui::BezierPath& path, const ui::Rect& box) {
    ui::BezierPath moved = path;
    moved.applyTransform(ui::AffineTransform::makeTranslation(-box.origin.x, -box.origin.y));
    return moved;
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
    auto document = ui::parseSVGPathElements(*svg);
    for (const auto& problem : document.problems) {
        // One bad outline costs its own shape only; the rest of the map is drawn.
        VL_LOG_WARNING("Seat map path skipped: %@", problem);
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
    sectionsContainingRowLayer_.clear();
    sectionDictionary_.clear();
    rowDictionary_.clear();

    // Both passes skip the same paths: look at each once. The rows of a section follow one another, so the
    // last section found is asked first.
    std::vector<UsablePath> usable;
    usable.reserve(document.paths.size());
    const std::string* lastId = nullptr;
    const VLSeatMapSectionPtr* lastSection = nullptr;
    for (auto& element : document.paths) {
        const std::string* sectionId = attribute(element, "section");
        if (!sectionId) {
            continue;
        }
        if (!lastId || *lastId != *sectionId) {
            const auto found = sectionData.find(*sectionId);
            lastId = sectionId;
            lastSection = found == sectionData.end() || !found->second ? nullptr : &found->second;
        }
        if (!lastSection) {
            continue;
        }
        if (const std::string* display = attribute(element, "display"); display && *display == "none") {
            continue;
        }
        const ui::Rect box = element.path.bounds();
        if (box.isNull() || (box.size.width == 0 && box.size.height == 0)) {
            continue;
        }
        usable.push_back({&element, lastSection, box, attribute(element, "row")});
    }

    ui::Transaction::begin();
    ui::Transaction::setDisableActions(true);
    addPaths(usable, PassType::Sections);
    insertSublayer(rowsLayer_, 0);
    addPaths(usable, PassType::Rows);
    setNeedsLayout();
    ui::Transaction::commit();
}

void VLSeatMapLayer::addPaths(const std::vector<UsablePath>& paths, PassType type) {
    for (const auto& path : paths) {
        const bool hasRow = path.rowId && !path.rowId->empty();
        if (type == PassType::Sections && !hasRow) {
            addPathForSection(*path.element, *path.section);
        } else if (type == PassType::Rows && hasRow) {
            addPathForRow(*path.element, *path.rowId, *path.section);
        }
    }
}

void VLSeatMapLayer::addPathForSection(ui::SVGPathElement& element, const VLSeatMapSectionPtr& section) {
    auto layer = std::make_shared<VLSeatMapSectionLayer>();
    // Each element reaches one pass only, so its path can be taken.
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
    sectionPaths_.push_back(std::move(path));
    sectionDictionary_.insert_or_assign(section->sectionId().value_or(""), std::move(layer));
}

void VLSeatMapLayer::addPathForRow(ui::SVGPathElement& element, const std::string& rowId,
                                   const VLSeatMapSectionPtr& section) {
    VLSeatMapRowPtr row;
    if (section->rows()) {
        if (const auto found = section->rows()->find(rowId); found != section->rows()->end()) {
            row = found->second;
        }
    }
    if (!row) {
        return; // a row its section does not have is dropped
    }
    auto layer = std::make_shared<VLSeatMapRowLayer>();
    layer->setBezierPath(std::move(element.path));
    layer->setPath(layer->bezierPath());
    layer->setFillRule(layer->bezierPath().usesEvenOddFillRule ? ui::kCAFillRuleEvenOdd : ui::kCAFillRuleNonZero);
    static const std::string kNoId;
    const std::string& sectionId = section->sectionId() ? *section->sectionId() : kNoId;
    layer->setRenderConfig(renderConfig_->configForSectionId(sectionId));
    layer->setDefaultFillColor(section->sectionColor());
    layer->setState(VLSeatMapSectionStateUnavailable);
    layer->setSection(section);
    layer->setRow(std::move(row));
    // Rows show only in row-level mode, and a row without listings not even then.
    layer->setHidden(true);
    rowsLayer_->addSublayer(layer);
    auto& rows = rowDictionary_[sectionId];
    if (rows.empty()) {
        sectionsContainingRowLayer_.insert(sectionId);
    }
    rows.push_back(std::move(layer));
}

void VLSeatMapLayer::layoutSublayers() {
    ui::Layer::layoutSublayers();
    VL_ASSERT(sectionLayers_.size() == sectionPaths_.size(), "must be equal");
    auto place = [](VLSeatMapBaseLayer& layer, const ui::BezierPath& path, const ui::Rect& box) {
        layer.setFrame(box);
        layer.setPath(localPath(path, box));
    };
    for (std::size_t i = 0; i < sectionLayers_.size(); ++i) {
        place(*sectionLayers_[i], sectionPaths_[i], sectionLayers_[i]->bezierPathBounds());
    }
    for (const auto& [sectionId, rows] : rowDictionary_) {
        for (const auto& row : rows) {
            place(*row, row->bezierPath(), row->bezierPathBounds());
        }
    }
}

void VLSeatMapLayer::setRowLevelMode(bool rowLevelMode) {
    rowLevelMode_ = rowLevelMode;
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
    for (std::size_t i = 0; i < sectionLayers_.size(); ++i) {
        const ui::Rect& box = sectionLayers_[i]->bezierPathBounds();
        if (point.x < box.minX() || point.x > box.maxX() || point.y < box.minY() || point.y > box.maxY()) {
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
    const auto rows = rowDictionary_.find(*sectionId);
    return rows != rowDictionary_.end() && !rows->second.empty();
}

ui::Size VLSeatMapLayer::preferredFrameSize() const {
    double minX = 0, minY = 0, maxX = 0, maxY = 0; // the map origin is always inside
    for (const auto& layer : sectionLayers_) {
        const ui::Rect& box = layer->bezierPathBounds();
        minX = std::min(minX, box.minX()), minY = std::min(minY, box.minY());
        maxX = std::max(maxX, box.maxX()), maxY = std::max(maxY, box.maxY());
    }
    return {maxX - minX, maxY - minY};
}

void VLSeatMapLayer::stateDidChangeForSectionLayer(VLSeatMapSectionLayer& sectionLayer) {
    const auto& section = sectionLayer.section();
    if (!section) {
        return;
    }
    const auto rows = rowDictionary_.find(section->sectionId().value_or(""));
    if (rows == rowDictionary_.end()) {
        return;
    }
    const long state = sectionLayer.state();
    if (state == VLSeatMapSectionStateUnavailable || state == VLSeatMapSectionStateAvailable) {
        for (const auto& row : rows->second) {
            row->setState(state);
        }
    } else if (state == VLSeatMapSectionStateSelected) {
        for (const auto& row : rows->second) {
            const bool hasTicket = rowHasTicketAtSection(section->sectionId(), row->row()->rowId());
            row->setState(hasTicket ? VLSeatMapSectionStateSelected : VLSeatMapSectionStateUnavailable);
        }
    }
}
