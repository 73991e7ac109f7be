#pragma once
// Developer screen: where the device was last seen and, for every pending venue geofence reminder, the
// venue's name and whether that position lies inside the reminder's circle. Built once when the view loads.

#include "UIKit/Controllers/ViewController.h"

class VLGeoFenceViewController : public ui::ViewController {
public:
    [[nodiscard]] std::string className() const override { return "VLGeoFenceViewController"; }
    void viewDidLoad() override;

    static constexpr double kHeaderY = 60;
    static constexpr double kLabelWidth = 320;
    static constexpr double kLabelHeight = 25;
    static constexpr double kRowSpacing = 10;
};
