#pragma once
// The analytics configuration that forwards five tags to the marketing-messaging service: four custom events
// with properties and the purchase; registered last at start-up.

#include "VLTracking/Analytics/VLAnalyticsConfiguration.h"

#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class AnalyticsBrazeConfig : public VLAnalyticsConfiguration {
public:
    [[nodiscard]] static std::shared_ptr<AnalyticsBrazeConfig> sharedInstance();

    [[nodiscard]] bool filter(const VLAnalyticsEvent& event) override;
    void append(const VLAnalyticsEvent& event) override;

    // The runtime name start-up reaches it under.
    [[nodiscard]] static std::string className() { return "VLAnalyticsBrazeConfig"; }

    class Handler {
    public:
        using Function = std::function<void(const VLAnalyticsEvent&)>;
        static const Function performerViewHandler;
        static const Function eventViewHandler;
        static const Function ticketViewHandler;
        static const Function ticketCheckoutViewHandler;
        static const Function eventPurchaseHandler;

        // Asynchronously on the main queue, in the order the handlers ran.
        static void sendBrazeEvent(const std::string& name, const std::optional<ns::Value>& properties);
        static void sendBrazePurchase(const std::string& productId, const std::string& currency,
                                      const ns::Decimal& price, const std::optional<ns::Value>& properties);
    };

private:
    [[nodiscard]] static const std::map<std::string, Handler::Function>& eventMapping();
};
