#include "VLCore/Presentation/VLVenueLookup.h"

#include "VLCore/Models/VLVenue.h"

#include "CoreLocation/Location.h"

#include <cmath>
#include <numbers>

namespace VLVenueLookup {

namespace {
constexpr double kWorldSize = 268435456.0;
} // namespace

bool MapRect::containsPoint(const MapPoint& point) const {
    return point.x >= origin.x && point.x < origin.x + width && point.y >= origin.y && point.y < origin.y + height;
}

MapPoint mapPointForCoordinate(const cl::LocationCoordinate2D& coordinate) {
    const double latitude = coordinate.latitude * std::numbers::pi / 180.0;
    const double x = (coordinate.longitude + 180.0) / 360.0 * kWorldSize;
    const double y =
        (1.0 - std::log(std::tan(latitude) + 1.0 / std::cos(latitude)) / std::numbers::pi) / 2.0 * kWorldSize;
    return {x, y};
}

std::shared_ptr<VLVenue> first(const std::vector<std::shared_ptr<VLVenue>>& venues, const MapRect& rect) {
    for (const auto& venue : venues) {
        if (venue && venue->location() && rect.containsPoint(mapPointForCoordinate(venue->location()->coordinate()))) {
            return venue;
        }
    }
    return nullptr;
}

} // namespace VLVenueLookup
