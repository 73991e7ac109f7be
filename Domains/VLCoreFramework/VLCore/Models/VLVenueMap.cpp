#include "VLCore/Models/VLVenueMap.h"

#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Format.h"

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

using VLModelFields::field;
using enum VLModelFields::Flag;

// Format and type are looked up from the format id after the table.
struct VLVenueMap::Fields {
    static constexpr auto all = std::tuple{
        field(&VLVenueMap::rowOverlaySwitch_, {.key = "rowOverlaySwitch"}, KeyPath),
        field(&VLVenueMap::viewFromSection_, {.key = "viewFromSection"}, KeyPath),
        field(&VLVenueMap::rowScrubbing_, {.key = "rowScrubbing"}, KeyPath),
        field(&VLVenueMap::sectionScrubbing_, {.key = "sectionScrubbing"}, KeyPath),
        field(&VLVenueMap::virtualRealityEnabled_, {.key = "virtualRealityEnabled"}, KeyPath),
        field(&VLVenueMap::format_, {.key = "mapFormatId"}, NotRead),
        field(&VLVenueMap::type_, {.key = "mapType"}, NotRead),
    };
};

std::shared_ptr<VLVenueMap> VLVenueMap::initWithDictionary(const ns::Value& dictionary) {
    auto map = std::make_shared<VLVenueMap>();
    VLModelFields::readJSON(*map, Fields::all, dictionary);
    const auto formatId = VLDictionary::numberValueForKeyPath(dictionary, "mapFormatId");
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
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLVenueMap> VLVenueMap::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto map = std::make_shared<VLVenueMap>();
    VLModelFields::decodeFields(*map, coder, Fields::all);
    return map;
}
