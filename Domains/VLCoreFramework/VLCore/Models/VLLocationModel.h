#pragma once
// A place to search around: a city with its state and country, a position, a search radius and whether
// it is the device's own position. Kept in the user defaults as a keyed archive.

#include "CoreLocation/Location.h"
#include "CoreLocation/LocationCoordinate2D.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <optional>
#include <string>

namespace ns {
class KeyedUnarchiver;
}

// The default search radius (50 miles), the smallest kept and the one that means everywhere, in metres.
inline constexpr double VLLocationDefaultRadiusInMeters = 80467.2;
inline constexpr double VLLocationModelMinimumRadius = 1000.0;
inline constexpr double VLLocationModelMaximumWorldDistance = 6371000.0;

inline const std::string VLLocationCodingKeyIdentifier = "identifier";
inline const std::string VLLocationCodingKeyName = "name";
inline const std::string VLLocationCodingKeyCity = "city";
inline const std::string VLLocationCodingKeyState = "state";
inline const std::string VLLocationCodingKeyStateCode = "stateCode";
inline const std::string VLLocationCodingKeyCountry = "country";
inline const std::string VLLocationCodingKeyCountryCode = "countryCode";
inline const std::string VLLocationCodingKeyLocation = "location";
inline const std::string VLLocationCodingKeySelectedRadiusInMeters = "selectedRadiusInMeters";
inline const std::string VLLocationCodingKeyLatitude = "latitude";
inline const std::string VLLocationCodingKeyLongitude = "longitude";

class VLLocationModel : public ns::Object, public ns::Coding {
public:
    using LocationPtr = std::shared_ptr<const cl::Location>;

    VLLocationModel() = default;
    // One element of the locations search; the position is always made (missing degrees count as 0) and
    // the radius is the default.
    explicit VLLocationModel(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLLocationModel> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& identifier() const { return identifier_; }
    void setIdentifier(std::optional<std::string> v) { identifier_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> v) { name_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& city() const { return city_; }
    void setCity(std::optional<std::string> v) { city_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& state() const { return state_; }
    void setState(std::optional<std::string> v) { state_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& stateCode() const { return stateCode_; }
    void setStateCode(std::optional<std::string> v) { stateCode_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& country() const { return country_; }
    void setCountry(std::optional<std::string> v) { country_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& countryCode() const { return countryCode_; }
    void setCountryCode(std::optional<std::string> v) { countryCode_ = std::move(v); }
    [[nodiscard]] const LocationPtr& location() const { return location_; }
    void setLocation(LocationPtr v) { location_ = std::move(v); }
    // A stored radius under the minimum (or none) is replaced by the default when read.
    [[nodiscard]] double selectedRadiusInMeters() const;
    void setSelectedRadiusInMeters(std::optional<double> v) { selectedRadiusInMeters_ = v; }
    [[nodiscard]] bool isGPSLocation() const { return isGPSLocation_; }
    void setIsGPSLocation(bool v) { isGPSLocation_ = v; }

    // Short and long display texts.
    [[nodiscard]] std::string locationString() const;
    [[nodiscard]] std::string extendedLocationString() const;
    // "%.3f,%.3f" of the position (0.000,0.000 without one).
    [[nodiscard]] std::string coordinateString() const;
    [[nodiscard]] static std::string coordinateStringWithCoordinate(const cl::LocationCoordinate2D& coordinate);
    // The city or the country code is missing or empty.
    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] bool hasSameNameAs(const VLLocationModel& other) const;
    [[nodiscard]] bool isCoordinateEqualToCoordinate(const cl::LocationCoordinate2D& coordinate) const;

    [[nodiscard]] virtual std::shared_ptr<VLLocationModel> copy() const;

    [[nodiscard]] std::string className() const override { return "VLLocationModel"; }
    [[nodiscard]] std::string description() const override;
    using ns::Object::isEqual;
    // Same position, radius (as read) and GPS flag; names take no part.
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLLocationModel> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    [[nodiscard]] cl::LocationCoordinate2D coordinate() const;
    // Steps shared by both display texts; nullopt when the last step decides.
    [[nodiscard]] std::optional<std::string> commonLocationString() const;

    std::optional<std::string> identifier_;
    std::optional<std::string> name_;
    std::optional<std::string> city_;
    std::optional<std::string> state_;
    std::optional<std::string> stateCode_;
    std::optional<std::string> country_;
    std::optional<std::string> countryCode_;
    LocationPtr location_;
    mutable std::optional<double> selectedRadiusInMeters_;
    bool isGPSLocation_ = false;
};
