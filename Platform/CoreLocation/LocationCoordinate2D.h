#pragma once
// A coordinate in degrees and the platform's validity test.

namespace cl {

struct LocationCoordinate2D {
    double latitude = 0;
    double longitude = 0;

    friend bool operator==(const LocationCoordinate2D&, const LocationCoordinate2D&) = default;
};

// Latitude within ±90 and longitude within ±180 degrees (NaN is invalid).
[[nodiscard]] inline bool LocationCoordinate2DIsValid(const LocationCoordinate2D& coordinate) {
    return coordinate.latitude >= -90.0 && coordinate.latitude <= 90.0 && coordinate.longitude >= -180.0 &&
           coordinate.longitude <= 180.0;
}

[[nodiscard]] inline LocationCoordinate2D LocationCoordinate2DMake(double latitude, double longitude) {
    return {latitude, longitude};
}

} // namespace cl
