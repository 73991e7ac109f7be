#pragma once
// The analytics configuration that forwards eleven tags to the engagement SDK as named events with small
// payloads; registered first at start-up.

#include "VLTracking/Analytics/VLAnalyticsConfiguration.h"

#include "Foundation/Core/Value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class VLAnalyticsSwrveConfig : public VLAnalyticsConfiguration {
public:
    struct Row {
        std::string swrveKey; // the engagement event name
        std::string handler;  // the handler's name, resolved when an event arrives
    };

    VLAnalyticsSwrveConfig();
    [[nodiscard]] static std::shared_ptr<VLAnalyticsSwrveConfig> sharedInstance();

    [[nodiscard]] bool filter(const VLAnalyticsEvent& event) override;
    void append(const VLAnalyticsEvent& event) override;

    [[nodiscard]] const std::map<std::string, Row>& eventMap() const { return eventMap_; }

    // Asynchronously on the main queue, so events reach the SDK in the order they were appended.
    static void sendSwrveEvent(const std::string& name, const std::optional<ns::Value>& payload);

    void handle_kAnalyticsTagMenuHome(const VLAnalyticsEvent& event, const std::string& swrveKey);
    // The menu, tickets and price-alert handlers send no payload.
    void handleWithoutPayload(const VLAnalyticsEvent& event, const std::string& swrveKey);
    void handle_kAnalyticsTagEventDetail(const VLAnalyticsEvent& event, const std::string& swrveKey);
    void handle_kAnalyticsTagEventFavorite(const VLAnalyticsEvent& event, const std::string& swrveKey);
    void handle_kAnalyticsTagEventPurchase(const VLAnalyticsEvent& event, const std::string& swrveKey);

private:
    std::map<std::string, Row> eventMap_;
};
