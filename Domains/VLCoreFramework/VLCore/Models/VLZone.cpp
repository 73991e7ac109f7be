#include "VLCore/Models/VLZone.h"

#include <functional>

bool VLZone::isEqual(const ns::Object* other) const {
    const auto* zone = dynamic_cast<const VLZone*>(other);
    return zone && zoneId_ && zone->zoneId_ && *zoneId_ == *zone->zoneId_;
}

std::size_t VLZone::hash() const {
    return zoneId_ ? std::hash<std::string>{}(*zoneId_) : 0;
}
