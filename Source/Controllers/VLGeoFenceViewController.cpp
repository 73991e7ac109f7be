#include "Source/Controllers/VLGeoFenceViewController.h"

#include "Source/Utilities/VLLocalNotificationManager.h"

#include "VLCore/Models/VLLocationModel.h"
#include "VLLocation/Managers/VLLocationManager.h"

#include "CoreLocation/Location.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Color.h"

#include "Foundation/Core/Format.h"

void VLGeoFenceViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::whiteColor());
    setTitle("GeoFence Debugging");

    const auto physical = VLLocationManager::physicalLocation();
    cl::LocationCoordinate2D coordinate{0, 0};
    if (physical && physical->location()) {
        coordinate = physical->location()->coordinate();
    }
    auto header = std::make_shared<ui::Label>(ui::Rect{0, kHeaderY, kLabelWidth, kLabelHeight});
    header->setText(ns::format("Lat: %f, Long: %f, City: %@", coordinate.latitude, coordinate.longitude,
                               physical ? physical->city() : std::nullopt));
    header->setAccessibilityIdentifier("GeoFenceHeader");
    view()->addSubview(header);

    VLLocalNotificationManager::sharedInstance()->getAllLocalNotificationWithCategory(
        VLLocalNotificationGeoFenceReminderCategory,
        ui::weakly(this, [coordinate, hasPosition = physical && physical->location()](
                             VLGeoFenceViewController& self, const std::vector<un::NotificationRequest>& requests) {
            double y = kHeaderY;
            for (const auto& request : requests) {
                y += kRowSpacing + kLabelHeight;
                const auto trigger = std::dynamic_pointer_cast<un::LocationNotificationTrigger>(request.trigger);
                const bool inside =
                    hasPosition && trigger && trigger->region() && trigger->region()->containsCoordinate(coordinate);
                auto row = std::make_shared<ui::Label>(ui::Rect{0, y, kLabelWidth, kLabelHeight});
                row->setText(ns::format("Venue Name: %@, In Region: %@",
                                        request.content.userInfo["venueName"].stringValue(), inside ? 1 : 0));
                self.view()->addSubview(row);
            }
        }));
}
