#pragma once
// The least of the buyer's price-alert service the zero-inventory page needs: the signed-in user's alerts
// on an event, creating one and deleting one (user-token calls under /user/customers/v1/<guid>/pricealerts).

#include "VLNetwork/VLNetworkError.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class VLPriceAlert;

class VLPriceAlertManager : public ns::Object {
public:
    using Alerts = std::vector<std::shared_ptr<VLPriceAlert>>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLPriceAlertManager> sharedInstance();

    void getPriceAlertsForEvent(const std::string& eventId, std::function<void(const Alerts&)> success,
                                Failure failure);
    // Sets the alert's id from the answer.
    void postCreatePriceAlert(const std::shared_ptr<VLPriceAlert>& alert, std::function<void()> success,
                              Failure failure);
    void deletePriceAlert(const std::string& alertId, std::function<void()> success, Failure failure);

    [[nodiscard]] std::string className() const override { return "VLPriceAlertManager"; }
};
