#pragma once
// The first venue that lies inside a map rectangle, in the map's projected coordinates (a spherical
// Mercator plane of 2^28 points on a side, origin at the north-west corner).

#include "CoreLocation/LocationCoordinate2D.h"

#include <memory>
#include <vector>

class VLVenue;

namespace VLVenueLookup {

struct MapPoint {
    double x = 0;
    double y = 0;
};

struct MapRect {
    MapPoint origin;
    double width = 0;
    double height = 0;
    // Origin inclusive, far edges exclusive.
    [[nodiscard]] bool containsPoint(const MapPoint& point) const;
};

[[nodiscard]] MapPoint mapPointForCoordinate(const cl::LocationCoordinate2D& coordinate);

// Venues without a location never match.
[[nodiscard]] std::shared_ptr<VLVenue> first(const std::vector<std::shared_ptr<VLVenue>>& venues, const MapRect& rect);

} // namespace VLVenueLookup
