#pragma once
// Reverse geocoding without a network service: the places the device's geocoder knows are a list set by
// tests, the gallery or the app (none by default); a position gets the nearest known place within 50 km,
// else the "no result" error. Answers on the main queue, as the platform's geocoder does.

#include "CoreLocation/Location.h"
#include "CoreLocation/LocationManager.h"

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cl {

inline constexpr long kCLErrorGeocodeFoundNoResult = 8;
inline constexpr long kCLErrorGeocodeCanceled = 10;

class Placemark : public ns::Object {
public:
    [[nodiscard]] std::string className() const override { return "CLPlacemark"; }

    std::shared_ptr<Location> location;
    std::optional<std::string> locality;
    std::optional<std::string> subLocality;
    std::optional<std::string> administrativeArea;
    std::optional<std::string> ISOcountryCode;
    std::optional<std::string> country;
};

class Geocoder : public ns::Object {
public:
    using Completion =
        std::function<void(const std::vector<std::shared_ptr<Placemark>>& placemarks, const ns::ErrorPtr& error)>;

    [[nodiscard]] std::string className() const override { return "CLGeocoder"; }

    // The known places (shared by every geocoder; reset between tests).
    static void setKnownPlaces(std::vector<std::shared_ptr<Placemark>> places);
    [[nodiscard]] static std::vector<std::shared_ptr<Placemark>> knownPlaces();

    // One request at a time: a second one while the first is pending fails at once, as on the phone.
    void reverseGeocodeLocation(const std::shared_ptr<Location>& location, Completion completion);
    // The pending request answers with kCLErrorGeocodeCanceled.
    void cancelGeocode();
    [[nodiscard]] bool isGeocoding() const { return static_cast<bool>(pending_); }

private:
    void finish(const std::vector<std::shared_ptr<Placemark>>& placemarks, const ns::ErrorPtr& error);

    Completion pending_;
    std::uint64_t generation_ = 0;
};

} // namespace cl
