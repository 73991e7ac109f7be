#pragma once
// A position on the earth as models hold it: a coordinate, kept in keyed archives by its degrees.
// Immutable.

#include "CoreLocation/LocationCoordinate2D.h"

#include "Foundation/Core/Object.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <string>

namespace ns {
class KeyedUnarchiver;
}

namespace cl {

class Location : public ns::Object, public ns::Coding {
public:
    Location(double latitude, double longitude) : coordinate_{latitude, longitude} {}
    explicit Location(const LocationCoordinate2D& coordinate) : coordinate_(coordinate) {}

    [[nodiscard]] const LocationCoordinate2D& coordinate() const { return coordinate_; }
    // Great-circle distance in metres.
    [[nodiscard]] double distanceFromLocation(const Location& other) const;

    [[nodiscard]] std::string className() const override { return "CLLocation"; }
    [[nodiscard]] std::string description() const override;
    // Same coordinate.
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<Location> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    LocationCoordinate2D coordinate_;
};

} // namespace cl
