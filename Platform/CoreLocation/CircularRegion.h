#pragma once
// A circle on the earth that region monitoring and location-triggered notifications watch: centre, radius in
// metres, an identifier and whether entering and leaving it are reported.

#include "CoreLocation/LocationCoordinate2D.h"

#include "Foundation/Core/Object.h"

#include <string>

namespace cl {

class CircularRegion : public ns::Object {
public:
    CircularRegion(LocationCoordinate2D center, double radius, std::string identifier)
        : center_(center), radius_(radius), identifier_(std::move(identifier)) {}

    [[nodiscard]] std::string className() const override { return "CLCircularRegion"; }
    [[nodiscard]] std::string description() const override;

    [[nodiscard]] const LocationCoordinate2D& center() const { return center_; }
    [[nodiscard]] double radius() const { return radius_; }
    [[nodiscard]] const std::string& identifier() const { return identifier_; }
    [[nodiscard]] bool notifyOnEntry() const { return notifyOnEntry_; }
    void setNotifyOnEntry(bool notify) { notifyOnEntry_ = notify; }
    [[nodiscard]] bool notifyOnExit() const { return notifyOnExit_; }
    void setNotifyOnExit(bool notify) { notifyOnExit_ = notify; }

    // Whether the coordinate lies within the radius of the centre (great-circle distance).
    [[nodiscard]] bool containsCoordinate(const LocationCoordinate2D& coordinate) const;

private:
    LocationCoordinate2D center_;
    double radius_;
    std::string identifier_;
    bool notifyOnEntry_ = true;
    bool notifyOnExit_ = true;
};

} // namespace cl
