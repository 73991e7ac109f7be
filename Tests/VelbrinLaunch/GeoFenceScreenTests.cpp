#include "LaunchTestSupport.h"

#include "Source/Controllers/VLGeoFenceViewController.h"
#include "Source/Utilities/VLLocalNotificationManager.h"

#include "VLCore/Models/VLLocationModel.h"
#include "VLLocation/Managers/VLLocationManager.h"

#include "CoreLocation/Location.h"
#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Testing/UITesting.h"

using namespace launchtest;

namespace {

namespace uit = ui::testing;

class GeoFenceScreenTest : public LaunchTest {
protected:
    static void addGeofence(const std::string& id, const std::string& name, double lat, double lon) {
        auto region = std::make_shared<cl::CircularRegion>(cl::LocationCoordinate2D{lat, lon}, 200.0, id);
        un::UserNotificationCenter::currentNotificationCenter()->addNotificationRequest(
            VLLocalNotificationManager::createLocalNotificationForGeoFenceWithLocation(region, name, id), nullptr);
    }

    // The label texts of the screen, top to bottom, with their frames' y.
    static std::vector<std::pair<double, std::string>> rows(const ui::View& view) {
        std::vector<std::pair<double, std::string>> found;
        for (const auto& subview : view.subviews()) {
            if (const auto label = std::dynamic_pointer_cast<ui::Label>(subview)) {
                found.emplace_back(label->frame().origin.y, label->text());
            }
        }
        return found;
    }
};

} // namespace

TEST_F(GeoFenceScreenTest, ShowsEachReminderAndWhetherTheDeviceIsInside) {
    auto here = std::make_shared<VLLocationModel>();
    here->setLocation(std::make_shared<cl::Location>(40.7505, -73.9934));
    here->setCity("New York");
    VLLocationManager::setPhysicalLocation(here);
    addGeofence("1", "Garden", 40.7505, -73.9934);
    addGeofence("2", "Far Hall", 41.0, -73.0);
    auto screen = std::make_shared<VLGeoFenceViewController>();
    uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>&) {
        ASSERT_TRUE(uit::runUntil([&] { return rows(*screen->view()).size() == 3; }));
        EXPECT_EQ(screen->title(), "GeoFence Debugging");
        const auto r = rows(*screen->view());
        EXPECT_EQ(r[0], std::make_pair(60.0, std::string("Lat: 40.750500, Long: -73.993400, City: New York")));
        EXPECT_EQ(r[1], std::make_pair(95.0, std::string("Venue Name: Garden, In Region: 1")));
        EXPECT_EQ(r[2], std::make_pair(130.0, std::string("Venue Name: Far Hall, In Region: 0")));
    });
}

TEST_F(GeoFenceScreenTest, WithoutAPositionEveryRowIsOutside) {
    addGeofence("1", "Null Island Arena", 0, 0);
    auto screen = std::make_shared<VLGeoFenceViewController>();
    uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>&) {
        ASSERT_TRUE(uit::runUntil([&] { return rows(*screen->view()).size() == 2; }));
        const auto r = rows(*screen->view());
        EXPECT_EQ(r[0].second, "Lat: 0.000000, Long: 0.000000, City: (null)");
        EXPECT_EQ(r[1].second, "Venue Name: Null Island Arena, In Region: 0");
    });
}

TEST_F(GeoFenceScreenTest, NoRemindersShowOnlyTheHeader) {
    auto screen = std::make_shared<VLGeoFenceViewController>();
    uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>&) {
        uit::runUntil([] { return false; }, 0.1);
        EXPECT_EQ(rows(*screen->view()).size(), 1u);
    });
}
