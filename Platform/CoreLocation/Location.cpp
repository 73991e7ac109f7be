#include "CoreLocation/Location.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <cmath>
#include <functional>

namespace cl {
namespace {
constexpr double kEarthRadiusMetres = 6371009.0;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
} // namespace

double Location::distanceFromLocation(const Location& other) const {
    const double lat1 = coordinate_.latitude * kRadiansPerDegree;
    const double lat2 = other.coordinate_.latitude * kRadiansPerDegree;
    const double dLat = lat2 - lat1;
    const double dLon = (other.coordinate_.longitude - coordinate_.longitude) * kRadiansPerDegree;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1) * std::cos(lat2) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthRadiusMetres * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

std::string Location::description() const {
    return ns::format("<%+.8f,%+.8f>", coordinate_.latitude, coordinate_.longitude);
}

bool Location::isEqual(const ns::Object* other) const {
    const auto* location = dynamic_cast<const Location*>(other);
    return location && location->coordinate_ == coordinate_;
}

std::size_t Location::hash() const {
    return std::hash<double>{}(coordinate_.latitude) ^ (std::hash<double>{}(coordinate_.longitude) << 1);
}

void Location::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeDouble(coordinate_.latitude, "latitude");
    coder.encodeDouble(coordinate_.longitude, "longitude");
}

std::shared_ptr<Location> Location::initWithCoder(ns::KeyedUnarchiver& coder) {
    return std::make_shared<Location>(coder.decodeDoubleForKey("latitude"), coder.decodeDoubleForKey("longitude"));
}

} // namespace cl
