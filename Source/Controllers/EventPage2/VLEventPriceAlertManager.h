#pragma once
// The least of the price-alert entry of an event: signs the buyer in first, then opens the alert editor for
// the buyer's alert, or for a new one with the selected quantity.

#include "Foundation/Core/Object.h"

#include <memory>

class VLEvent;
class VLPriceAlert;
class VLEventPageRoutingViewControllerProtocol;

class VLEventPriceAlertManager : public ns::Object {
public:
    void showPriceAlertPageWithAlert(const std::shared_ptr<VLPriceAlert>& alert, const std::shared_ptr<VLEvent>& event,
                                     unsigned long long selectedQuantity,
                                     const std::shared_ptr<VLEventPageRoutingViewControllerProtocol>& container);
    [[nodiscard]] std::string className() const override { return "VLEventPriceAlertManager"; }

private:
    std::weak_ptr<VLEventPageRoutingViewControllerProtocol> container_;
};
