#include "VLTracking/Analytics/VLAnalyticsSwrveConfig.h"

#include "VLTracking/Analytics/VLAnalyticsConstants.h"

#include "Engagement/SDK.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Dispatch/DispatchQueue.h"

#include <utility>
#include <vector>

namespace {

using Handler = void (VLAnalyticsSwrveConfig::*)(const VLAnalyticsEvent&, const std::string&);

// Handlers by name, as the map refers to them.
const std::map<std::string, Handler>& handlersByName() {
    static const std::map<std::string, Handler> handlers = {
        {"handle_kAnalyticsTagMenuHome:swrveKey:", &VLAnalyticsSwrveConfig::handle_kAnalyticsTagMenuHome},
        {"handle_kAnalyticsTagMenuExplore:swrveKey:", &VLAnalyticsSwrveConfig::handleWithoutPayload},
        {"handle_kAnalyticsTagMenuSell:swrveKey:", &VLAnalyticsSwrveConfig::handleWithoutPayload},
        {"handle_kAnalyticsTagMenuMyTickets:swrveKey:", &VLAnalyticsSwrveConfig::handleWithoutPayload},
        {"handle_kAnalyticsTagMenuProfile:swrveKey:", &VLAnalyticsSwrveConfig::handleWithoutPayload},
        {"handle_kAnalyticsTagTicketsOrder:swrveKey:", &VLAnalyticsSwrveConfig::handleWithoutPayload},
        {"handle_kAnalyticsTagTicketsOrderHistory:swrveKey:", &VLAnalyticsSwrveConfig::handleWithoutPayload},
        {"handle_kAnalyticsTagProfilePriceAlerts:swrveKey:", &VLAnalyticsSwrveConfig::handleWithoutPayload},
        {"handle_kAnalyticsTagEventDetail:swrveKey:", &VLAnalyticsSwrveConfig::handle_kAnalyticsTagEventDetail},
        {"handle_kAnalyticsTagEventFavorite:swrveKey:", &VLAnalyticsSwrveConfig::handle_kAnalyticsTagEventFavorite},
        {"handle_kAnalyticsTagEventPurchase:swrveKey:", &VLAnalyticsSwrveConfig::handle_kAnalyticsTagEventPurchase},
    };
    return handlers;
}

// Payload key <- extra key.
using Copies = std::vector<std::pair<std::string, std::string>>;

const Copies& eventCopies() {
    static const Copies copies = {
        {"event_id", kAnalyticsTagEventDetailKeyEventId},
        {"event_date", kAnalyticsTagEventDetailKeyEventDate},
        {"days_to_event", kAnalyticsTagEventDetailKeyDaysToEvent},
        {"venue_id", kAnalyticsTagEventDetailKeyVenueId},
        {"event_category", kAnalyticsTagEventDetailKeyGenre},
        {"performer", kAnalyticsTagEventDetailKeyMainPerformerId},
    };
    return copies;
}

const Copies& purchaseCopies() {
    static const Copies copies = {
        {"event_id", kAnalyticsTagEventPurchaseKeyEventId},
        {"event_name", kAnalyticsTagEventPurchaseKeyEventName},
        {"event_date", kAnalyticsTagEventPurchaseKeyEventDate},
        {"days_to_event", kAnalyticsTagEventPurchaseKeyDaysToEvent},
        {"venue_id", kAnalyticsTagEventPurchaseKeyVenueId},
        {"quantity", kAnalyticsTagEventPurchaseKeyQuantity},
        {"ticket_price", kAnalyticsTagEventPurchaseKeyTicketPrice},
        {"total_price", kAnalyticsTagEventPurchaseKeyTotalPrice},
        {"checkout_method", kAnalyticsTagEventPurchaseKeyCheckoutMethod},
        {"event_category", kAnalyticsTagEventPurchaseKeyEventGenre},
        {"performer", kAnalyticsTagEventPurchaseKeyMainPerformerId},
    };
    return copies;
}

// Values pass as they are; a missing one leaves its key out.
ns::Value copied(const VLAnalyticsEvent& event, const Copies& copies) {
    ns::Value payload = ns::Value::object();
    const ns::Value extra = event.extra().value_or(ns::Value::object());
    for (const auto& [payloadKey, extraKey] : copies) {
        if (const auto value = extra.find(extraKey); value && !value->isNull()) {
            payload.set(payloadKey, *value);
        }
    }
    return payload;
}

} // namespace

VLAnalyticsSwrveConfig::VLAnalyticsSwrveConfig()
    : eventMap_{
          {kAnalyticsTagMenuHome, {"menu.home", "handle_kAnalyticsTagMenuHome:swrveKey:"}},
          {kAnalyticsTagMenuExplore, {"menu.explore", "handle_kAnalyticsTagMenuExplore:swrveKey:"}},
          {kAnalyticsTagMenuSell, {"menu.sell", "handle_kAnalyticsTagMenuSell:swrveKey:"}},
          {kAnalyticsTagMenuMyTickets, {"menu.my_tickets", "handle_kAnalyticsTagMenuMyTickets:swrveKey:"}},
          {kAnalyticsTagMenuProfile, {"menu.profile", "handle_kAnalyticsTagMenuProfile:swrveKey:"}},
          {kAnalyticsTagTicketsOrder, {"tickets.order", "handle_kAnalyticsTagTicketsOrder:swrveKey:"}},
          {kAnalyticsTagTicketsOrderHistory,
           {"tickets.order_history", "handle_kAnalyticsTagTicketsOrderHistory:swrveKey:"}},
          {kAnalyticsTagProfilePriceAlerts,
           {"profile.price_alerts", "handle_kAnalyticsTagProfilePriceAlerts:swrveKey:"}},
          {kAnalyticsTagEventDetail, {"event.detail", "handle_kAnalyticsTagEventDetail:swrveKey:"}},
          {kAnalyticsTagEventFavorite, {"event.favorite", "handle_kAnalyticsTagEventFavorite:swrveKey:"}},
          {kAnalyticsTagEventPurchase, {"event.purchase", "handle_kAnalyticsTagEventPurchase:swrveKey:"}},
      } {}

std::shared_ptr<VLAnalyticsSwrveConfig> VLAnalyticsSwrveConfig::sharedInstance() {
    return vl::shared<VLAnalyticsSwrveConfig>();
}

bool VLAnalyticsSwrveConfig::filter(const VLAnalyticsEvent& event) {
    return eventMap_.contains(event.tag());
}

void VLAnalyticsSwrveConfig::append(const VLAnalyticsEvent& event) {
    const auto row = eventMap_.find(event.tag());
    if (row == eventMap_.end()) {
        return;
    }
    const auto handler = handlersByName().find(row->second.handler);
    if (handler == handlersByName().end()) {
        return;
    }
    (this->*(handler->second))(event, row->second.swrveKey);
}

void VLAnalyticsSwrveConfig::sendSwrveEvent(const std::string& name, const std::optional<ns::Value>& payload) {
    ns::DispatchQueue::main()->async([name, payload] { engagement::SDK::shared().event(name, payload); });
}

void VLAnalyticsSwrveConfig::handle_kAnalyticsTagMenuHome(const VLAnalyticsEvent& event, const std::string& swrveKey) {
    const auto source = event.extra() ? event.extra()->find(kAnalyticsTagMenuHomeKeySource) : std::nullopt;
    if (source && !source->isNull()) {
        sendSwrveEvent(swrveKey, ns::Value::object({{kAnalyticsTagMenuHomeKeySource, *source}}));
    } else {
        sendSwrveEvent(swrveKey, std::nullopt);
    }
}

void VLAnalyticsSwrveConfig::handleWithoutPayload(const VLAnalyticsEvent&, const std::string& swrveKey) {
    sendSwrveEvent(swrveKey, std::nullopt);
}

void VLAnalyticsSwrveConfig::handle_kAnalyticsTagEventDetail(const VLAnalyticsEvent& event,
                                                             const std::string& swrveKey) {
    sendSwrveEvent(swrveKey, copied(event, eventCopies()));
}

void VLAnalyticsSwrveConfig::handle_kAnalyticsTagEventFavorite(const VLAnalyticsEvent& event,
                                                               const std::string& swrveKey) {
    sendSwrveEvent(swrveKey, copied(event, eventCopies()));
}

void VLAnalyticsSwrveConfig::handle_kAnalyticsTagEventPurchase(const VLAnalyticsEvent& event,
                                                               const std::string& swrveKey) {
    sendSwrveEvent(swrveKey, copied(event, purchaseCopies()));
}
