#pragma once
// The marketing-analytics manager the application supplies at start-up, reachable from library and
// feature code without knowing its implementation.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <string>

// Implemented by the application.
class MarketingAnalyticsManager {
public:
    virtual ~MarketingAnalyticsManager() = default;
    // `items`: an array of item dictionaries.
    virtual void trackInitiatePurchase(double totalPrice, const std::string& currency, const ns::Value& items) = 0;
    virtual void trackPurchase(const std::string& orderId, double totalPrice, const std::string& currency,
                               const ns::Value& items) = 0;
    virtual void trackListingSuccess(ns::Value& properties) = 0;
    virtual void trackViewItem(const std::string& eventId) = 0;
    virtual void trackCompleteRegistration() = 0;
    virtual void trackLogin() = 0;
};

class MarketingAnalyticsManagerContainer : public ns::Object {
public:
    // Replaces any earlier manager.
    static void setInstance(std::shared_ptr<MarketingAnalyticsManager> instance);
    // The stored manager; with none stored (the extensions never store one) a manager that does nothing,
    // so the caller's report is skipped and the program goes on.
    [[nodiscard]] static std::shared_ptr<MarketingAnalyticsManager> getInstance();
    [[nodiscard]] static bool hasInstance();
    static void resetForTesting();

    [[nodiscard]] std::string className() const override { return "MarketingAnalyticsManagerContainer"; }
};
