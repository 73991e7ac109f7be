#pragma once
// The one place that knows where the user searches: the chosen location (what every search is limited
// to; none means all locations), the device's last position and the last eight chosen places, kept in
// the standard user defaults and announced by notification; plus the one-shot device position request.
// State operations are static; the location-service callbacks go to the shared instance.

#include "VLCore/Models/VLLocationModel.h"

#include "CoreLocation/LocationManager.h"
#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

inline const std::string VLUserLocationDidUpdateNotification = "VLUserLocationDidUpdateNotification";
inline const std::string VLPhysicalLocationDidUpdateNotification = "VLPhysicalLocationDidUpdateNotification";

inline const std::string VLUserLocationKey = "VLUserLocationKey";
inline const std::string VLPhysicalLocationKey = "VLPhysicalLocationKey";
inline const std::string VLRecentLocationsKey = "VLRecentLocationsKey";
// The file in which older versions kept the recent list, in the application-support folder.
inline const std::string VLLocationManagerOldDataFileName = "appData";

// A new chosen location this close to the current one, with a radius this close, does not replace it.
inline constexpr double VLLocationManagerSamePlaceDistance = 5000.0;
inline constexpr double VLLocationManagerSamePlaceRadiusDifference = 5000.0;
inline constexpr std::size_t VLLocationManagerRecentMaximum = 8;

class VLLocationManager : public ns::Object {
public:
    using LocationPtr = std::shared_ptr<VLLocationModel>;
    using Completion = std::function<void(const LocationPtr& location)>;
    using PendingRequest = std::pair<std::shared_ptr<cl::LocationManager>, Completion>;

    VLLocationManager();
    [[nodiscard]] static std::shared_ptr<VLLocationManager> sharedInstance();
    static void resetSharedInstanceForTesting();
    [[nodiscard]] std::string className() const override { return "VLLocationManager"; }

    // --- Stored state ---
    // Moves the recent list of older versions into the user defaults, once per process.
    static void migrateOldLocationData();
    [[nodiscard]] static std::string oldLocationDataPath();
    [[nodiscard]] static LocationPtr chosenLocation();
    // Replaces the chosen location unless it is the same place (within 5 km and a 5 km radius difference),
    // posts VLUserLocationDidUpdateNotification synchronously and adds the place (without the GPS flag)
    // to the recent list.
    static void setChosenLocation(const LocationPtr& location);
    [[nodiscard]] static LocationPtr physicalLocation();
    // Stores it and posts VLPhysicalLocationDidUpdateNotification on the main queue.
    static void setPhysicalLocation(const LocationPtr& location);
    // Newest first; empty when none or unreadable.
    [[nodiscard]] static std::vector<LocationPtr> recentLocations();
    static void addRecentLocation(const LocationPtr& location);

    // The one-shot requests in flight, each with its caller's completion.
    [[nodiscard]] static std::vector<PendingRequest> locationManagers();
    [[nodiscard]] static std::size_t pendingRequestCount();

    // --- Device position ---
    // A location-service manager reporting to the receiver, accuracy three kilometres.
    [[nodiscard]] std::shared_ptr<cl::LocationManager> standardLocationManager();
    // Asks once for the device position (permission must have been asked for already), stores it as the
    // physical location and completes with the nearest city (GPS flag set), the bare position when the
    // service knows none, or none on any failure. Main thread.
    void getUserLocation(Completion completion);
    void locationManagerDidUpdateLocations(cl::LocationManager& manager,
                                           const std::vector<std::shared_ptr<const cl::Location>>& locations);
    void locationManagerDidFailWithError(cl::LocationManager& manager, const ns::ErrorPtr& error);

    // On the UK site: London when nothing is chosen, else the latest British recent place when the chosen
    // one is abroad.
    void initChosenLocationForUK();
    [[nodiscard]] static LocationPtr ukDefaultLocation();

private:
    class Delegate;
    // Takes the request of `manager` out of the list; its completion, or null.
    static Completion finishRequest(const cl::LocationManager& manager);

    std::shared_ptr<Delegate> delegate_;
};
