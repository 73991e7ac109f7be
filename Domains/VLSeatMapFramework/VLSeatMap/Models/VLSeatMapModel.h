#pragma once
// A venue configuration's seat map: its sections by id and in document order, each section's zone, and
// the SVG text the seat-map layer draws. Map space is 4096 by 4096 units, origin top left.

#include "VLSeatMap/Models/VLSeatMapSection.h"

#include "UIKit/Core/Geometry.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr double VLSeatMapModelMapWidth = 4096.0;
inline constexpr double VLSeatMapModelMapHeight = 4096.0;

class VLSeatMapModel : public ns::Object {
public:
    using SectionDictionary = std::map<std::string, VLSeatMapSectionPtr, std::less<>>;
    using ZoneDictionary = std::map<std::string, std::string, std::less<>>;

    VLSeatMapModel() = default;
    // One section per object member other than "bbox" and ""; nothing, or a value that is not an object,
    // gives an empty model.
    [[nodiscard]] static std::shared_ptr<VLSeatMapModel> initWithDictionary(const std::optional<ns::Value>& document);

    // The whole map as SVG text, every element filled with `fillColor`; none without sections.
    [[nodiscard]] std::optional<std::string> svgRepresentationWithFillColor(std::string_view fillColor) const;
    // Ids of the sections whose zone id is `zoneId`, in `sections` order; none matches an absent id.
    [[nodiscard]] std::vector<std::string> sectionIdsInZone(const std::optional<std::string>& zoneId) const;
    // Ids of every section sharing a zone with one of `sectionIds` (those included), in `sections` order.
    [[nodiscard]] std::vector<std::string>
    sectionIdsInTheSameZoneAsSectionIds(const std::vector<std::string>& sectionIds) const;

    [[nodiscard]] const SectionDictionary& sectionDictionary() const { return sectionDictionary_; }
    void setSectionDictionary(SectionDictionary v) { sectionDictionary_ = std::move(v); }
    // Section id to that section's zone id.
    [[nodiscard]] const ZoneDictionary& zoneDictionary() const { return zoneDictionary_; }
    void setZoneDictionary(ZoneDictionary v) { zoneDictionary_ = std::move(v); }
    [[nodiscard]] const std::vector<VLSeatMapSectionPtr>& sections() const { return sections_; }
    void setSections(std::vector<VLSeatMapSectionPtr> v) { sections_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& venueId() const { return venueId_; }
    void setVenueId(std::optional<std::string> v) { venueId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& configId() const { return configId_; }
    void setConfigId(std::optional<std::string> v) { configId_ = std::move(v); }
    [[nodiscard]] ui::Size mapSize() const { return mapSize_; }
    void setMapSize(ui::Size v) { mapSize_ = v; }

    [[nodiscard]] std::string className() const override { return "VLSeatMapModel"; }

private:
    SectionDictionary sectionDictionary_;
    ZoneDictionary zoneDictionary_;
    std::vector<VLSeatMapSectionPtr> sections_;
    std::optional<std::string> venueId_;
    std::optional<std::string> configId_;
    ui::Size mapSize_{VLSeatMapModelMapWidth, VLSeatMapModelMapHeight};
};

using VLSeatMapModelPtr = std::shared_ptr<VLSeatMapModel>;
