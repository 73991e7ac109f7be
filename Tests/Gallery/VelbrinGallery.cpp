// The application's own screens.

#include "Gallery.h"

#include "Source/Controllers/VLGeoFenceViewController.h"
#include "Source/Utilities/VLLocalNotificationManager.h"

#include "VLCore/Models/VLLocationModel.h"
#include "VLCore/VLCoreLibrary.h"
#include "VLLocation/Managers/VLLocationManager.h"

#include "CoreLocation/Location.h"
#include "UIKit/Controllers/NavigationController.h"

namespace {

void addGeofence(const std::string& venueId, const std::string& name, double latitude, double longitude) {
    auto region = std::make_shared<cl::CircularRegion>(cl::LocationCoordinate2D{latitude, longitude},
                                                       VLLocalNotificationManager::kGeofenceRadius, venueId);
    region->setNotifyOnExit(false);
    un::UserNotificationCenter::currentNotificationCenter()->addNotificationRequest(
        VLLocalNotificationManager::createLocalNotificationForGeoFenceWithLocation(region, name, venueId), nullptr);
}

gallery::Registrar geofence{
    {"velbrin-geofence-debug", "Velbrin",
     [] {
         VLCore::registerLibraryHooks();
         auto here = std::make_shared<VLLocationModel>();
         here->setLocation(std::make_shared<cl::Location>(40.750504, -73.993439));
         here->setCity("New York");
         VLLocationManager::setPhysicalLocation(here);
         addGeofence("1", "Garden Arena", 40.750504, -73.993439);
         addGeofence("2", "Harbor Stadium", 40.829643, -73.926175);
         addGeofence("3", "Lakeside Hall", 41.878876, -87.635918);
         return std::shared_ptr<ui::ViewController>(
             std::make_shared<ui::NavigationController>(std::make_shared<VLGeoFenceViewController>()));
     },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>&) { gallery::settle(); }}};

} // namespace
