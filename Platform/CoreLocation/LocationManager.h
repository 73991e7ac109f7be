#pragma once
// The device's location service as apps see it: authorisation states, a one-shot position
// (requestLocation) and a continuing one (startUpdatingLocation), reported to a weakly held delegate on
// the main queue. What the "device" knows and how its person answers the permission prompt comes from
// LocationSource, which tests script and the app sets from a setting or a launch option.

#include "CoreLocation/Location.h"

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace cl {

enum AuthorizationStatus : long {
    kCLAuthorizationStatusNotDetermined = 0,
    kCLAuthorizationStatusRestricted = 1,
    kCLAuthorizationStatusDenied = 2,
    kCLAuthorizationStatusAuthorizedAlways = 3,
    kCLAuthorizationStatusAuthorizedWhenInUse = 4,
};

// Desired accuracies, in metres.
inline constexpr double kCLLocationAccuracyBest = -1.0;
inline constexpr double kCLLocationAccuracyKilometer = 1000.0;
inline constexpr double kCLLocationAccuracyThreeKilometers = 3000.0;

inline const std::string kCLErrorDomain = "kCLErrorDomain";
enum CLError : long { kCLErrorLocationUnknown = 0, kCLErrorDenied = 1 };

class LocationManager;

class LocationManagerDelegate {
public:
    virtual ~LocationManagerDelegate() = default;
    // Positions, oldest first.
    virtual void didUpdateLocations(LocationManager& /*manager*/,
                                    const std::vector<std::shared_ptr<const Location>>& /*locations*/) {}
    virtual void didFailWithError(LocationManager& /*manager*/, const ns::ErrorPtr& /*error*/) {}
    virtual void didChangeAuthorizationStatus(LocationManager& /*manager*/, AuthorizationStatus /*status*/) {}
};

class LocationManager : public ns::Object {
public:
    [[nodiscard]] std::string className() const override { return "CLLocationManager"; }

    [[nodiscard]] static AuthorizationStatus authorizationStatus();
    // Off for the whole device.
    [[nodiscard]] static bool locationServicesEnabled();

    [[nodiscard]] std::shared_ptr<LocationManagerDelegate> delegate() const { return delegate_.lock(); }
    // Also enlists the manager for authorisation changes.
    void setDelegate(const std::shared_ptr<LocationManagerDelegate>& delegate);
    [[nodiscard]] double desiredAccuracy() const { return desiredAccuracy_; }
    void setDesiredAccuracy(double metres) { desiredAccuracy_ = metres; }

    // Shows the system prompt when the person has not decided yet; the answer arrives through
    // didChangeAuthorizationStatus. Does nothing once decided.
    void requestWhenInUseAuthorization();
    // One position, or a failure: kCLErrorDenied without permission, kCLErrorLocationUnknown when the
    // device knows no position.
    void requestLocation();
    // The current position now and every later one until stopped (nothing while not permitted).
    void startUpdatingLocation();
    void stopUpdatingLocation();
    [[nodiscard]] bool isUpdatingLocation() const { return updating_; }
    // The most recent position this manager delivered.
    [[nodiscard]] std::shared_ptr<const Location> location() const { return lastLocation_; }

private:
    friend class LocationSource;
    void deliverPosition(const std::shared_ptr<const Location>& position);
    void deliverFailure(long code);
    void deliverStatus(AuthorizationStatus status);

    std::weak_ptr<LocationManagerDelegate> delegate_;
    double desiredAccuracy_ = kCLLocationAccuracyBest;
    bool updating_ = false;
    std::shared_ptr<const Location> lastLocation_;
};

} // namespace cl
