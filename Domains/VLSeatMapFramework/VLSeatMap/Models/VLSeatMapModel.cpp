#include "VLSeatMap/Models/VLSeatMapModel.h"

#include <set>

std::shared_ptr<VLSeatMapModel> VLSeatMapModel::initWithDictionary(const std::optional<ns::Value>& document) {
    auto model = std::make_shared<VLSeatMapModel>();
    model->mapSize_ = {VLSeatMapModelMapWidth, VLSeatMapModelMapHeight};
    if (!document || !document->isObject()) {
        return model;
    }
    for (const auto& [name, value] : document->members()) {
        if (name == "bbox" || name.empty() || !value.isObject()) {
            continue;
        }
        auto section = VLSeatMapSection::initWithDictionary(value);
        section->setSectionId(name);
        model->zoneDictionary_[name] = section->zoneId();
        model->sectionDictionary_[name] = section;
        model->sections_.push_back(std::move(section));
    }
    return model;
}

std::optional<std::string> VLSeatMapModel::svgRepresentationWithFillColor(std::string_view fill) const {
    if (sections_.empty()) {
        return std::nullopt;
    }
    // Inserted as they stand: the layer's SVG reader expects exactly these element forms.
    std::string elements = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<svg>\n";
    // The text is large (megabytes for a stadium): its size first, so it is written without regrowing.
    constexpr std::size_t kElementText = 49; // the fixed text of an element, less the row's
    constexpr std::size_t kRowText = 8;
    std::size_t size = elements.size() + 6;
    for (const auto& section : sections_) {
        const std::size_t idSize = section->sectionId() ? section->sectionId()->size() : 0;
        size += kElementText + fill.size() + idSize + (section->path() ? section->path()->size() : 0);
        if (section->rows()) {
            for (const auto& [rowKey, row] : *section->rows()) {
                size += kElementText + kRowText + fill.size() + idSize + (row->path() ? row->path()->size() : 0) +
                        (row->rowId() ? row->rowId()->size() : 0);
            }
        }
    }
    elements.reserve(size);
    for (const auto& section : sections_) {
        static const std::string kNone;
        const std::string& sectionId = section->sectionId() ? *section->sectionId() : kNone;
        if (section->path() && !section->path()->empty()) {
            elements.append("<path d=\"").append(*section->path()).append("\" fill=\"").append(fill);
            elements.append("\" stroke-width=\"0\" section=\"").append(sectionId).append("\"/>\n");
        }
        if (!section->rows()) {
            continue;
        }
        for (const auto& [rowKey, row] : *section->rows()) {
            if (!row->rowId() || row->rowId()->empty()) {
                continue;
            }
            // A row without a path is written with empty data, which the layer skips.
            elements.append("<path d=\"").append(row->path() ? *row->path() : kNone).append("\" fill=\"");
            elements.append(fill).append("\" stroke-width=\"0\" section=\"").append(sectionId);
            elements.append("\" row=\"").append(*row->rowId()).append("\" />\n");
        }
    }
    elements += "</svg>";
    return elements;
}

std::vector<std::string> VLSeatMapModel::sectionIdsInZone(const std::optional<std::string>& zoneId) const {
    std::vector<std::string> ids;
    if (!zoneId) {
        return ids;
    }
    for (const auto& section : sections_) {
        if (section->zoneId() == *zoneId && section->sectionId()) {
            ids.push_back(*section->sectionId());
        }
    }
    return ids;
}

std::vector<std::string>
VLSeatMapModel::sectionIdsInTheSameZoneAsSectionIds(const std::vector<std::string>& sectionIds) const {
    std::set<std::string, std::less<>> zones;
    for (const auto& id : sectionIds) {
        if (const auto found = sectionDictionary_.find(id); found != sectionDictionary_.end()) {
            zones.insert(found->second->zoneId());
        }
    }
    std::vector<std::string> ids;
    for (const auto& section : sections_) {
        if (zones.contains(section->zoneId()) && section->sectionId()) {
            ids.push_back(*section->sectionId());
        }
    }
    return ids;
}
