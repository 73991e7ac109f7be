#pragma once
// The least of a buyer's price alert on an event that the event page keeps and passes on, and the
// notification posted when an alert is created, updated or deleted (the alert travels as the
// notification's user object, the operation in its user info).

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>

inline const std::string VLPriceAlertUpdatedNotification = "VLPriceAlertUpdatedNotification";
inline const std::string VLPriceAlertOperationObject = "VLPriceAlertOperationObject";
inline const std::string VLPriceAlertOperation = "VLPriceAlertOperation";
inline const std::string VLPriceAlertOperationCreated = "VLPriceAlertOperationCreated";
inline const std::string VLPriceAlertOperationUpdated = "VLPriceAlertOperationUpdated";
inline const std::string VLPriceAlertOperationDeleted = "VLPriceAlertOperationDeleted";
inline const std::string VLPriceAlertInvalidMaxAlertsReachedErrorKey =
    "MAX_PRICEALERTS_PEREVENT_LIMIT_OR_MAX_TOTAL_PRICEALERTS_LIMIT_REACHED";
inline const std::string VLPriceAlertExpiredEventIdErrorKey = "EXPIRED_OR_INACTIVE_EVENT";

class VLPriceAlert : public ns::Object {
public:
    // "id", "eventId", "quantity", "maxPrice"; never fails.
    [[nodiscard]] static std::shared_ptr<VLPriceAlert> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& alertId() const { return alertId_; }
    void setAlertId(std::optional<std::string> v) { alertId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& eventId() const { return eventId_; }
    void setEventId(std::optional<std::string> v) { eventId_ = std::move(v); }
    [[nodiscard]] long long quantity() const { return quantity_; }
    void setQuantity(long long v) { quantity_ = v; }
    [[nodiscard]] long long maxPrice() const { return maxPrice_; }
    void setMaxPrice(long long v) { maxPrice_ = v; }

    // Posts the update notification for this alert.
    void postUpdate(const std::string& operation);

    [[nodiscard]] std::string className() const override { return "VLPriceAlert"; }

private:
    std::optional<std::string> alertId_;
    std::optional<std::string> eventId_;
    long long quantity_ = 0;
    long long maxPrice_ = 0;
};
