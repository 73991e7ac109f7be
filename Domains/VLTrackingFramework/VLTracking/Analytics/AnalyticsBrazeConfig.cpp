#include "VLTracking/Analytics/AnalyticsBrazeConfig.h"

#include "VLTracking/Analytics/VLAnalyticsConstants.h"
#include "VLTracking/Models/VLBrazeManager.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Text.h"
#include "Foundation/Dispatch/DispatchQueue.h"

#include <utility>
#include <vector>

namespace {

ns::Value extraOf(const VLAnalyticsEvent& event) {
    return event.extra().value_or(ns::Value::object());
}

// A missing value is sent as the empty text.
ns::Value orEmpty(const ns::Value& extra, const std::string& key) {
    const auto value = extra.find(key);
    return value && !value->isNull() ? *value : ns::Value("");
}

// Property <- extra key.
ns::Value properties(const VLAnalyticsEvent& event, const std::vector<std::pair<std::string, std::string>>& rows) {
    const ns::Value extra = extraOf(event);
    ns::Value out = ns::Value::object();
    for (const auto& [property, key] : rows) {
        out.set(property, orEmpty(extra, key));
    }
    return out;
}

} // namespace

const AnalyticsBrazeConfig::Handler::Function AnalyticsBrazeConfig::Handler::performerViewHandler =
    [](const VLAnalyticsEvent& event) {
        sendBrazeEvent("Performer_View", properties(event, {{"performer_id", kAnalyticsTagPerformerKeyId},
                                                            {"performer_name", kAnalyticsTagPerformerKeyName}}));
    };

const AnalyticsBrazeConfig::Handler::Function AnalyticsBrazeConfig::Handler::eventViewHandler =
    [](const VLAnalyticsEvent& event) {
        sendBrazeEvent("Event_View", properties(event, {{"event_id", kAnalyticsTagEventDetailKeyEventId},
                                                        {"event_description", kAnalyticsTagEventDetailKeyEventName}}));
    };

const AnalyticsBrazeConfig::Handler::Function AnalyticsBrazeConfig::Handler::ticketViewHandler =
    [](const VLAnalyticsEvent& event) {
        sendBrazeEvent("Tickets_View", properties(event, {{"event_id", kAnalyticsTagTicketKeyEventId},
                                                          {"event_description", kAnalyticsTagTicketKeyEventName},
                                                          {"listing_id", kAnalyticsTagTicketKeyListingId},
                                                          {"quantity", kAnalyticsTagTicketKeyQuantity}}));
    };

const AnalyticsBrazeConfig::Handler::Function AnalyticsBrazeConfig::Handler::ticketCheckoutViewHandler =
    [](const VLAnalyticsEvent& event) {
        ns::Value values = properties(event, {{"event_id", kAnalyticsTagTicketKeyEventId},
                                              {"event_description", kAnalyticsTagTicketKeyEventName},
                                              {"listing_id", kAnalyticsTagTicketKeyListingId}});
        values.set("quantity", 1);
        sendBrazeEvent("Checkout_View", values);
    };

const AnalyticsBrazeConfig::Handler::Function AnalyticsBrazeConfig::Handler::eventPurchaseHandler =
    [](const VLAnalyticsEvent& event) {
        const ns::Value extra = extraOf(event);
        const auto currency = extra[kAnalyticsTagEventPurchaseKeyCurrency].asString();
        const auto productId = extra[kAnalyticsTagEventPurchaseKeyProductId].asString();
        if (!currency || !productId) {
            return;
        }
        const ns::Value total = extra[kAnalyticsTagEventPurchaseKeyTotalPrice];
        ns::Value values = properties(event, {{"transaction_id", kAnalyticsTagEventPurchaseKeyOrderId},
                                              {"event_id", kAnalyticsTagEventPurchaseKeyEventId},
                                              {"performer_id", kAnalyticsTagEventPurchaseKeyMainPerformerId},
                                              {"grouping_id", kAnalyticsTagEventPurchaseKeyGroupingId},
                                              {"category_id", kAnalyticsTagEventPurchaseKeyEventGenre},
                                              {"venue_id", kAnalyticsTagEventPurchaseKeyVenueId},
                                              {"event_date_utc", kAnalyticsTagEventPurchaseKeyEventDate},
                                              {"event_description", kAnalyticsTagEventPurchaseKeyEventName}});
        values.set("price", total);
        values.set("currency", *currency);
        values.set("quantity", 1);
        values.set("productId", *productId);
        // The price passes through a 32-bit float, as it always has.
        float price = 0;
        if (total.isNumber()) {
            price = static_cast<float>(total.doubleValue());
        } else if (total.isString()) {
            price = ns::text::floatValue(total.stringValue());
        } else {
            return;
        }
        sendBrazePurchase(*productId, *currency, ns::Decimal::fromDouble(static_cast<double>(price)), values);
    };

void AnalyticsBrazeConfig::Handler::sendBrazeEvent(const std::string& name, const std::optional<ns::Value>& props) {
    ns::DispatchQueue::main()->async([name, props] { VLBrazeManager::logEvent(name, props); });
}

void AnalyticsBrazeConfig::Handler::sendBrazePurchase(const std::string& productId, const std::string& currency,
                                                      const ns::Decimal& price, const std::optional<ns::Value>& props) {
    ns::DispatchQueue::main()->async(
        [productId, currency, price, props] { VLBrazeManager::logPurchase(productId, currency, price, props); });
}

const std::map<std::string, AnalyticsBrazeConfig::Handler::Function>& AnalyticsBrazeConfig::eventMapping() {
    static const std::map<std::string, Handler::Function> mapping = {
        {kAnalyticsTagPerformerPage, Handler::performerViewHandler},
        {kAnalyticsTagEventDetail, Handler::eventViewHandler},
        {kAnalyticsTagTicketDetail, Handler::ticketViewHandler},
        {kAnalyticsTagTicketCheckoutPage, Handler::ticketCheckoutViewHandler},
        {kAnalyticsTagEventPurchase, Handler::eventPurchaseHandler},
    };
    return mapping;
}

std::shared_ptr<AnalyticsBrazeConfig> AnalyticsBrazeConfig::sharedInstance() {
    return vl::shared<AnalyticsBrazeConfig>();
}

bool AnalyticsBrazeConfig::filter(const VLAnalyticsEvent& event) {
    return !event.tag().empty() && eventMapping().contains(event.tag());
}

void AnalyticsBrazeConfig::append(const VLAnalyticsEvent& event) {
    const auto handler = eventMapping().find(event.tag());
    if (handler != eventMapping().end()) {
        handler->second(event);
    }
}
