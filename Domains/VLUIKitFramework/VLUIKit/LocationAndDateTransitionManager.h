#pragma once
// The transitioning delegate with which the location and date filter bars open their pickers: it offers
// nothing, so the pickers keep the custom modal style while the platform's default presentation and
// animations run.

#include "Foundation/Core/Object.h"
#include "UIKit/Controllers/ViewControllerTransitioningDelegate.h"

class LocationAndDateTransitionManager : public ns::Object, public ui::ViewControllerTransitioningDelegate {
public:
    [[nodiscard]] std::string className() const override { return "LocationAndDateTransitionManager"; }
};
