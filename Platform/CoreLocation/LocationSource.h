#pragma once
// The position and the permission state of the "device" behind every LocationManager: one per process,
// scripted by tests and set by the app from the "VLDeviceLocation" setting or a `--location LAT,LON`
// launch option. There is no network geolocation: without a configured position the device knows none.
// Its person answers the permission prompt at once with promptAnswer(), or, when that is unset, when a
// test calls answerPrompt().

#include "CoreLocation/LocationCoordinate2D.h"
#include "CoreLocation/LocationManager.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cl {

// The user-defaults key that may hold a "LAT,LON" position for the device.
inline const std::string LocationSourcePositionDefaultsKey = "VLDeviceLocation";

class LocationSource {
public:
    // The process's source; enlisted in ns::SharedState, so each test starts from a fresh one.
    [[nodiscard]] static std::shared_ptr<LocationSource> shared();
    static void resetSharedForTesting();

    // "LAT,LON" in degrees (blanks allowed around each part); nullopt unless both are numbers in range.
    [[nodiscard]] static std::optional<LocationCoordinate2D> parseCoordinate(std::string_view text);
    // The position of `--location LAT,LON` (or `--location=LAT,LON`) in the launch arguments, else of the
    // setting; a position given this way also counts as permitted while in use. Returns whether one was
    // found.
    bool configureFromLaunch(const std::vector<std::string>& arguments);

    [[nodiscard]] AuthorizationStatus authorizationStatus() const;
    // Announces the change to every live manager (on the main queue), as the settings app would.
    void setAuthorizationStatus(AuthorizationStatus status);
    [[nodiscard]] bool locationServicesEnabled() const;
    void setLocationServicesEnabled(bool enabled);

    [[nodiscard]] std::optional<LocationCoordinate2D> position() const;
    // Moves the device; managers that are updating hear the new position.
    void setPosition(std::optional<LocationCoordinate2D> position);

    // How the person answers the next prompt; nullopt leaves prompts open until answerPrompt().
    // Defaults to allowing use while the app is open.
    void setPromptAnswer(std::optional<AuthorizationStatus> answer);
    [[nodiscard]] std::optional<AuthorizationStatus> promptAnswer() const;
    [[nodiscard]] bool isPromptShowing() const;
    // Prompts shown so far.
    [[nodiscard]] int promptCount() const;
    // Answers an open prompt; false when none is showing.
    bool answerPrompt(AuthorizationStatus answer);

private:
    friend class LocationManager;
    void add(const std::shared_ptr<LocationManager>& manager);
    void showPrompt();
    [[nodiscard]] std::vector<std::shared_ptr<LocationManager>> liveManagers() const;

    mutable std::mutex mutex_;
    AuthorizationStatus status_ = kCLAuthorizationStatusNotDetermined;
    bool servicesEnabled_ = true;
    std::optional<LocationCoordinate2D> position_;
    std::optional<AuthorizationStatus> promptAnswer_ = kCLAuthorizationStatusAuthorizedWhenInUse;
    bool promptShowing_ = false;
    int promptCount_ = 0;
    std::vector<std::weak_ptr<LocationManager>> managers_;
};

} // namespace cl
