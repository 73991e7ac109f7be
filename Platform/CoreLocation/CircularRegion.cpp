#include "CoreLocation/CircularRegion.h"

#include "CoreLocation/Location.h"

#include "Foundation/Core/Format.h"

namespace cl {

bool CircularRegion::containsCoordinate(const LocationCoordinate2D& coordinate) const {
    if (!LocationCoordinate2DIsValid(coordinate) || !LocationCoordinate2DIsValid(center_)) {
        return false;
    }
    return Location(center_).distanceFromLocation(Location(coordinate)) <= radius_;
}

std::string CircularRegion::description() const {
    return ns::format("CLCircularRegion (identifier:'%@', center:<%+.8f,%+.8f>, radius:%.2fm)", identifier_,
                      center_.latitude, center_.longitude, radius_);
}

} // namespace cl
