#pragma once
// Fetches, dates and groups the delivery windows of listings; here only the derivation of delivery
// methods from windows that the listing model uses.

#include "Foundation/Core/Object.h"

#include <memory>
#include <vector>

class VLDeliveryMethod;
class VLFulfillmentWindow;

class VLFulfillmentWindowManager : public ns::Object {
public:
    // Each window's own delivery method (the same objects) in window order, given the window's end time
    // when it has no date and the window's display name when there is one; windows without one add none.
    [[nodiscard]] static std::vector<std::shared_ptr<VLDeliveryMethod>>
    deliveryMethodsFromFulfillmentWindows(const std::vector<std::shared_ptr<VLFulfillmentWindow>>& windows);

    [[nodiscard]] std::string className() const override { return "VLFulfillmentWindowManager"; }
};
