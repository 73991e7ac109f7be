#include "VLCore/Models/VLVenueMap.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

namespace {
long lookUp(const std::map<long, long>& table, const std::optional<ns::Value>& id) {
    // Only whole numbers are ids; 4.5 is no format.
    if (!id || id->doubleValue() != static_cast<double>(id->integerValue())) {
        return 0;
    }
    const auto found = table.find(static_cast<long>(id->integerValue()));
    return found == table.end() ? 0 : found->second;
}
} // namespace

std::map<long, long> VLVenueMap::formatEnumMapping() {
    return {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
}

std::map<long, long> VLVenueMap::typeEnumMapping() {
    return {{0, 0}, {1, 1}, {2, 2}};
}

std::shared_ptr<VLVenueMap> VLVenueMap::initWithDictionary(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto map = std::make_shared<VLVenueMap>();
    map->rowOverlaySwitch_ = boolValueForKeyPath(dictionary, "rowOverlaySwitch");
    map->viewFromSection_ = boolValueForKeyPath(dictionary, "viewFromSection");
    map->rowScrubbing_ = boolValueForKeyPath(dictionary, "rowScrubbing");
    map->sectionScrubbing_ = boolValueForKeyPath(dictionary, "sectionScrubbing");
    map->virtualRealityEnabled_ = boolValueForKeyPath(dictionary, "virtualRealityEnabled");
    const auto formatId = numberValueForKeyPath(dictionary, "mapFormatId");
    map->format_ = lookUp(formatEnumMapping(), formatId);
    // The response carries no type id of its own; the format id doubles as it.
    map->type_ = lookUp(typeEnumMapping(), formatId);
    return map;
}

std::string VLVenueMap::description() const {
    long formatId = 0;
    for (const auto& [id, value] : formatEnumMapping()) {
        if (value == format_) {
            formatId = id;
            break;
        }
    }
    return ns::format("%@\nsectionScrubbing: %d\nrowScrubbing: %d\nviewFromSection: %d\nrowOverlaySwitch: %d\n"
                      "format: %ld\ntype: %ld",
                      ns::Object::description(), sectionScrubbing_ ? 1 : 0, rowScrubbing_ ? 1 : 0,
                      viewFromSection_ ? 1 : 0, rowOverlaySwitch_ ? 1 : 0, formatId, type_);
}

void VLVenueMap::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeBool(rowOverlaySwitch_, "rowOverlaySwitch");
    coder.encodeBool(viewFromSection_, "viewFromSection");
    coder.encodeBool(rowScrubbing_, "rowScrubbing");
    coder.encodeBool(sectionScrubbing_, "sectionScrubbing");
    coder.encodeBool(virtualRealityEnabled_, "virtualRealityEnabled");
    coder.encodeInteger(format_, "mapFormatId");
    coder.encodeInteger(type_, "mapType");
}

std::shared_ptr<VLVenueMap> VLVenueMap::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto map = std::make_shared<VLVenueMap>();
    map->rowOverlaySwitch_ = coder.decodeBoolForKey("rowOverlaySwitch");
    map->viewFromSection_ = coder.decodeBoolForKey("viewFromSection");
    map->rowScrubbing_ = coder.decodeBoolForKey("rowScrubbing");
    map->sectionScrubbing_ = coder.decodeBoolForKey("sectionScrubbing");
    map->virtualRealityEnabled_ = coder.decodeBoolForKey("virtualRealityEnabled");
    map->format_ = coder.decodeIntegerForKey("mapFormatId");
    map->type_ = coder.decodeIntegerForKey("mapType");
    return map;
}
