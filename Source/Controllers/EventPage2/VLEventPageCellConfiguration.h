#pragma once
// The display flags of the listing rows, derived by the coordinator each time the event data arrives.

#include "Foundation/Core/Object.h"

#include <memory>

class VLEvent;
class VLSeatFilterParameter;

class VLEventPageCellConfiguration : public ns::Object {
public:
    // From the filter's all-in flag, the venue configuration and the regional configuration of the venue.
    [[nodiscard]] static std::shared_ptr<VLEventPageCellConfiguration>
    configurationWith(const std::shared_ptr<VLSeatFilterParameter>& filter, const std::shared_ptr<VLEvent>& event);

    bool isAllInPrice = false;
    bool shouldHideBestValue = false;
    bool isGeneralAdmission = false;
    bool shouldShowSellerIconTrait = false;

    [[nodiscard]] std::string className() const override { return "VLEventPageCellConfiguration"; }
};
