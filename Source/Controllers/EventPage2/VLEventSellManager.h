#pragma once
// The least of the sell flow's entry for an event: presents the sell flow's placeholder screen.

#include "Foundation/Core/Object.h"

#include <memory>

class VLEvent;
class VLEventPageRoutingViewControllerProtocol;

class VLEventSellManager : public ns::Object {
public:
    [[nodiscard]] static std::shared_ptr<VLEventSellManager> sharedInstance();
    void showSellFlowForEvent(const std::shared_ptr<VLEvent>& event,
                              const std::shared_ptr<VLEventPageRoutingViewControllerProtocol>& container);
    [[nodiscard]] std::string className() const override { return "VLEventSellManager"; }
};
