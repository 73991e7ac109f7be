// The application's own screens.

#include "Gallery.h"

#include "Source/Controllers/VLChangeDeviceRegionTableViewController.h"
#include "Source/Controllers/VLGeoFenceViewController.h"
#include "Source/Controllers/VLOfflineScreenVC.h"
#include "Source/Controllers/VLTabBarViewController.h"
#include "Source/Screens/VLLoginViewController.h"
#include "Source/Screens/VLPageScreens.h"
#include "Source/Utilities/VLLocalNotificationManager.h"
#include "Source/VLAppDelegate.h"

#include "VLCore/Models/VLLocationModel.h"
#include "VLCore/VLCoreLibrary.h"
#include "VLLocation/Managers/VLLocationManager.h"

#include "CoreLocation/Location.h"
#include "UIKit/Controllers/Application.h"
#include "UIKit/Controllers/NavigationController.h"

#include "VLUIKit/Categories/UIViewController+VLUIKit.h"

#include "VLCore/Models/VLEvent.h"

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

// The application's root: the tab bar as the delegate installs it once the root has appeared (signed out, so
// the account tabs hold sign-in screens).
gallery::Registrar tabBar{
    {"velbrin-tab-bar", "Velbrin",
     [] {
         auto delegate = std::make_shared<VLAppDelegate>();
         auto root = std::make_shared<VLTabBarViewController>();
         delegate->setRootViewController(root);
         ui::Application::sharedApplication()->setDelegate(delegate);
         return std::shared_ptr<ui::ViewController>(root);
     },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>&) { gallery::settle(); }}};

gallery::Registrar offline{
    {"velbrin-offline-screen", "Velbrin",
     [] {
         return std::shared_ptr<ui::ViewController>(
             std::make_shared<VLNavigationController>(std::make_shared<VLOfflineScreenVC>()));
     },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>&) { gallery::settle(); }}};

gallery::Registrar signIn{
    {"velbrin-sign-in", "Velbrin",
     [] {
         auto login = std::make_shared<VLLoginViewController>(VLLoginTypeProfile);
         login->setCloseButtonEnabled(true);
         login->setTitle("Profile");
         return std::shared_ptr<ui::ViewController>(std::make_shared<VLNavigationController>(login));
     },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>&) { gallery::settle(); }}};

gallery::Registrar deviceRegion{
    {"velbrin-device-region", "Velbrin",
     [] {
         auto screen = std::make_shared<VLChangeDeviceRegionTableViewController>();
         screen->setTitle("Device Region");
         return std::shared_ptr<ui::ViewController>(std::make_shared<ui::NavigationController>(screen));
     },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>&) { gallery::settle(); }}};

} // namespace
